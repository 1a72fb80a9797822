#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The artifact-control switches: a toggle button (a click toggles it) that
// carries its normal, over and on images for the look-and-feel to draw
// (VerazOrezarozuviLookAndFeel::drawToggleButton). It never takes keyboard
// focus.
class TavrikToggleButton : public juce::ToggleButton
{
public:
    // The last argument is kept with the button and has no effect.
    TavrikToggleButton (juce::Image normal, juce::Image over, juce::Image on, bool flag);
    ~TavrikToggleButton() override;

    const juce::Image& getNormalImage() const noexcept { return normalImage; }
    const juce::Image& getOverImage() const noexcept   { return overImage; }
    const juce::Image& getOnImage() const noexcept     { return onImage; }

    // Written by the editor.
    bool highlighted = false;             // host automation highlight
    juce::Colour highlightColour { 0x00000000 };

private:
    juce::Image normalImage, overImage, onImage;
    bool extraFlag;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TavrikToggleButton)
};
