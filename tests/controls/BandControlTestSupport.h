#pragma once

// Typing into a label's field and watching value changes, for the band
// control tests.

#include "ControlTestSupport.h"

#include <vector>

namespace tavrik::testing
{
// Types into the label's open field as keystrokes would (the field's input
// restrictions apply, the typed text replaces the selection), presses
// Return, and lets the field's messages arrive.
inline void typeAndReturn (juce::Label& label, const juce::String& text)
{
    auto* field = label.getCurrentTextEditor();
    ASSERT_NE (field, nullptr);
    field->selectAll();
    field->insertTextAtCaret (text);
    field->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    runMessageLoopFor (0);
}

// The values a slider reports to its listeners, in order.
struct ValueLog : juce::Slider::Listener
{
    void sliderValueChanged (juce::Slider* s) override { values.push_back (s->getValue()); }
    std::vector<double> values;
};
} // namespace tavrik::testing
