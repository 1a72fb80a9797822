#pragma once

#include "TavrikArtwork.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The editor's ordinary slider, drawn entirely from artwork. One class with
// four looks, chosen by the slider style the editor gives each instance:
//
//   LinearHorizontal   thin bar with a sliding knob (the advanced panel)
//   LinearVertical     fader over an LED column (output gain); its value runs
//                      opposite to its drawn position: the top is 0
//   LinearBar          bipolar bar, balanced in the middle (Parallel Balance)
//   RotaryVerticalDrag film-strip knob stretched over the component
//
// Every other style draws nothing. The slider never shows a text box, and a
// press on a linear track does not move the value: dragging changes it
// relative to the value at the press.
class VerazOrezarozuviSlider : public juce::Slider
{
public:
    explicit VerazOrezarozuviSlider (juce::String name);
    ~VerazOrezarozuviSlider() override;

    void mouseExit (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    // On the vertical fader the proportion is 1 - value (dragging upwards
    // lowers the value); on every other look the value is the proportion.
    // The range and any skew are ignored: the editor gives these sliders
    // ranges from 0 to at most 1.
    double proportionOfLengthToValue (double proportion) override;
    double valueToProportionOfLength (double value) override;

    // Written by the editor.
    double defaultValue = 0.0;            // what a modifier-click restores
    juce::int16 hoverTicks = 0;           // refresh ticks the mouse has rested here
    bool highlighted = false;             // host automation highlight
    juce::Colour highlightColour { 0x00000000 };

private:
    void paintHorizontalBar (juce::Graphics&, double v);
    void paintVerticalFader (juce::Graphics&, double v);
    void paintBipolarBar (juce::Graphics&, double v);
    void paintRotaryKnob (juce::Graphics&, double v);

    juce::Image balanceBase, balanceKnob, balanceLed, balanceMiddleLed;
    juce::Image barBase, barKnob, barLed;
    juce::Image knobNormal;
    juce::Image faderTrack, faderLed, faderKnob;
    juce::Image knobHover;
    juce::Image faderBottomLed;

    TavrikArtwork::FilmStrip knobFrames; // from the normal strip, used for both

    const int faderMargin = 9;           // track top to LED column top, in pixels
    const float outlineThickness = 1.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VerazOrezarozuviSlider)
};
