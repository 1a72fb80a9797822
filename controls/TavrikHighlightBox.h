#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// An empty component that the editor lays around a group of radio buttons,
// so that the host highlight of the group's parameter has somewhere to draw:
// an outline when highlighted, nothing at all otherwise (whatever lies under
// it stays visible).
class TavrikHighlightBox : public juce::Component
{
public:
    TavrikHighlightBox();
    ~TavrikHighlightBox() override;

    void paint (juce::Graphics&) override;

    // Written by the editor.
    bool highlighted = false;             // host automation highlight
    juce::Colour highlightColour { 0x00000000 };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TavrikHighlightBox)
};
