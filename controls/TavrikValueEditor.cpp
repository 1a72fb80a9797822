#include "TavrikValueEditor.h"

#include "TavrikFieldFocus.h"

namespace
{
// A field takes the display's keyboard focus as soon as it is on the screen
// (the framework's label then gives it the framework's focus, which needs the
// window to hold the display's), and gives it back when the label deletes it.
class ValueField : public juce::TextEditor
{
public:
    ValueField() : juce::TextEditor (juce::String(), 0), focus (*this) {}

    void parentHierarchyChanged() override
    {
        juce::TextEditor::parentHierarchyChanged();
        focus.take();
    }

    void visibilityChanged() override
    {
        juce::TextEditor::visibilityChanged();
        focus.take();
    }

private:
    TavrikFieldFocus focus;
};
} // namespace

namespace TavrikValueEditor
{
juce::TextEditor* create (const juce::Font& font, juce::Colour textColour, int maximumLength,
                          const juce::String& allowedCharacters)
{
    auto* editor = new ValueField();

    editor->setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000));
    editor->setColour (juce::TextEditor::textColourId, textColour);
    // The field opens with its whole text selected. Black on mid grey reads
    // as grey on grey at these sizes; the text keeps its own light colour on
    // a dark grey, which also stays readable when the framework halves the
    // selection's alpha for a field without keyboard focus.
    editor->setColour (juce::TextEditor::highlightColourId, juce::Colours::darkgrey);
    editor->setColour (juce::TextEditor::highlightedTextColourId, textColour);
    editor->setColour (juce::TextEditor::outlineColourId, juce::Colour (0x00000000));
    editor->setColour (juce::TextEditor::focusedOutlineColourId, juce::Colour (0x00000000));

    // The caret in the text's colour: the look-and-feel's black caret would
    // be invisible on the dark ground behind every field.
    editor->setColour (juce::CaretComponent::caretColourId, textColour);

    editor->setFont (font);
    editor->setInputRestrictions (maximumLength, allowedCharacters);

    editor->setBorder ({});
    editor->setIndents (0, 0);

    return editor;
}
} // namespace TavrikValueEditor
