#pragma once

#include "TavrikArtwork.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The second film-strip knob of the two-channel modes: a ring drawn at
// natural size at (2, 0) around the main knob, with a hover strip. It keeps
// the framework's value mapping over its real range.
class VerazOrezarozuviSliderDual : public juce::Slider
{
public:
    explicit VerazOrezarozuviSliderDual (juce::String name);
    ~VerazOrezarozuviSliderDual() override;

    void mouseExit (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    // Written by the editor.
    double defaultValue = 0.0;            // what a modifier-click restores
    juce::int16 hoverTicks = 0;           // refresh ticks the mouse has rested here
    bool highlighted = false;             // host automation highlight
    juce::Colour highlightColour { 0x00000000 };

private:
    juce::Image ringNormal, ringHover;
    TavrikArtwork::FilmStrip ringFrames; // from the normal strip, used for both

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VerazOrezarozuviSliderDual)
};
