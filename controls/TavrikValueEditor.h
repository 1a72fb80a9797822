#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The small text field that a fading value label opens when it is
// double-clicked (returned from the label's createEditorComponent, which
// takes ownership): empty, no password character, transparent background and
// outlines, a dark grey selection with the text in its own colour, and the
// label's own font, text colour (also the caret's and the selected text's),
// length limit and allowed characters.
//
// The field fills its label exactly (the framework's label gives it the
// label's bounds), so it has no border and no indents: with the framework's
// defaults (a one-pixel border and four-pixel indents) a 12-pixel font in an
// 11-pixel label would be pushed half out of sight.
namespace TavrikValueEditor
{
juce::TextEditor* create (const juce::Font& font, juce::Colour textColour, int maximumLength,
                          const juce::String& allowedCharacters);
} // namespace TavrikValueEditor
