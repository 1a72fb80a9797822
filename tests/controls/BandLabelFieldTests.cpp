// The text field that both band labels open for a typed percent: its
// colours (its selected text readable), font, input restrictions, and no
// border or indents, so that the typed text is not pushed out of the small
// labels; and what a typed value leaves marked on its control.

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
    // The field opens with its text selected: the text keeps its colour
    // on a dark grey selection, readable with or without the focus.
    EXPECT_EQ (field->findColour (juce::TextEditor::highlightColourId), juce::Colours::darkgrey) << which;
    EXPECT_EQ (field->findColour (juce::TextEditor::highlightedTextColourId), juce::Colours::white) << which;
    EXPECT_GE (tavrik::testing::selectedTextContrast (*field), 7.0) << which;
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

// A typed value that leaves a band control where it is sends no
// notification: nothing would consume a typed mark, so none is left (it
// would make the next wheel step or drag a typed change too). The value
// before the typing is kept either way, for the Link.
template <typename Control>
void expectTypedMarkOnlyOnAChange (double start, const char* typed, bool changes)
{
    Control c;
    c.setValue (start, juce::dontSendNotification);
    c.label->setText (typed, juce::dontSendNotification);
    c.labelTextChanged (c.label.get());

    EXPECT_EQ (c.typedValue, changes) << typed;
    EXPECT_DOUBLE_EQ ((double) c.valueBeforeTyping, (double) (decltype (c.valueBeforeTyping)) start) << typed;
    tavrik::testing::runMessageLoopFor (0); // the range control's notification
}
} // namespace

TEST (BandLabelField, ATypedValueThatChangesNothingLeavesNoTypedMark)
{
    expectTypedMarkOnlyOnAChange<TavrikIntensity> (0.5, "50", false);
    expectTypedMarkOnlyOnAChange<TavrikIntensity> (1.0, "150", false);
    expectTypedMarkOnlyOnAChange<TavrikIntensity> (0.0, "-5", false);
    expectTypedMarkOnlyOnAChange<TavrikIntensity> (0.5, "40", true);

    expectTypedMarkOnlyOnAChange<TavrikRanges> (0.46, "50", false);
    expectTypedMarkOnlyOnAChange<TavrikRanges> (0.01, "150", false);
    expectTypedMarkOnlyOnAChange<TavrikRanges> (0.9, "0", false);
    expectTypedMarkOnlyOnAChange<TavrikRanges> (0.46, "40", true);
}
