// The text field that both band labels open for a typed percent: its
// colours, font, input restrictions, and no border or indents, so that the
// typed text is not pushed out of the small labels.

#include "ControlTestSupport.h"
#include "TavrikIntensity.h"
#include "TavrikRanges.h"

namespace
{
void expectBandLabelField (juce::Label& label, const char* which)
{
    label.showEditor();
    auto* field = label.getCurrentTextEditor();
    ASSERT_NE (field, nullptr) << which;

    EXPECT_TRUE (field->getText().isEmpty()) << which;
    EXPECT_EQ (field->getPasswordCharacter(), 0) << which;
    EXPECT_EQ (field->findColour (juce::TextEditor::backgroundColourId).getARGB(), 0x00000000u) << which;
    EXPECT_EQ (field->findColour (juce::TextEditor::textColourId), juce::Colours::white) << which;
    EXPECT_EQ (field->findColour (juce::TextEditor::highlightColourId), juce::Colours::grey) << which;
    EXPECT_EQ (field->findColour (juce::TextEditor::highlightedTextColourId), juce::Colours::black) << which;
    EXPECT_EQ (field->findColour (juce::TextEditor::outlineColourId).getARGB(), 0x00000000u) << which;
    EXPECT_EQ (field->findColour (juce::TextEditor::focusedOutlineColourId).getARGB(), 0x00000000u) << which;
    EXPECT_EQ (field->getFont(), juce::Font (12.0f, juce::Font::bold)) << which;

    EXPECT_EQ (field->getBorder(), juce::BorderSize<int>()) << which;
    EXPECT_EQ (field->getLeftIndent(), 0) << which;
    EXPECT_EQ (field->getTopIndent(), 0) << which;
    EXPECT_EQ (field->getBounds(), label.getLocalBounds()) << which;

    // Digits, "%" and "-" only, five at most.
    field->insertTextAtCaret ("1a2.%-9 87");
    EXPECT_EQ (field->getText(), "12%-9") << which;

    label.hideEditor (true);
}

TEST (BandLabelField, IsTheSameSmallFieldForBothBandLabels)
{
    TavrikIntensity knob;
    knob.setSize (76, 22);
    expectBandLabelField (*knob.label, "intensity label");

    TavrikRanges range;
    range.label->setBounds (10, 10, 35, 11);
    expectBandLabelField (*range.label, "range label");
}
} // namespace
