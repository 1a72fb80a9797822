#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Image buttons that draw their own state image at natural size at a fixed
// offset (no scaling, no overlay colours):
//   the down image while the button is toggled on (a press alone does not
//   show it), else the over image while the mouse is over the button or
//   pressing it, else the normal image.
// The images are the framework's own (set with juce::ImageButton::setImages),
// resolved as the framework resolves them: a missing over image falls back to
// the normal one, a missing down image to the over one. Neither button takes
// keyboard focus.

// The header's bypass button and the denoise section's Adapt button: the
// image at (1, 3).
class TavrikImageButton : public juce::ImageButton
{
public:
    TavrikImageButton();
    ~TavrikImageButton() override;

    // Written by the editor.
    bool highlighted = false;             // host automation highlight
    juce::Colour highlightColour { 0x00000000 };

protected:
    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    juce::Image normalImage, overImage, downImage; // as the last paint resolved them

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TavrikImageButton)
};

// The band graph's solo switches: the same drawing with the image at (5, 5).
class TavrikSoloButton : public juce::ImageButton
{
public:
    TavrikSoloButton();
    ~TavrikSoloButton() override;

    // Written by the editor.
    bool highlighted = false;             // host automation highlight
    juce::Colour highlightColour { 0x00000000 };

protected:
    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    juce::Image normalImage, overImage, downImage; // as the last paint resolved them

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TavrikSoloButton)
};
