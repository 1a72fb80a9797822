#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A band-edge grip of the band graph: a thin vertical line that the editor
// drags sideways to move a band edge. Over the grip the mouse pointer becomes
// the grip picture (hot spot (7, 0)); the picture itself is never drawn, its
// width only places the line at half of it.
//
// The line is whitesmoke while the mouse is over the grip and grey otherwise.
// Moving the mouse does not repaint: the colour changes at the next repaint
// that something else (the editor's refresh) causes.
class VerazOrezarozuviImageComponent : public juce::Component
{
public:
    VerazOrezarozuviImageComponent();
    ~VerazOrezarozuviImageComponent() override;

    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    bool hovered = false;
    juce::Image gripImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VerazOrezarozuviImageComponent)
};
