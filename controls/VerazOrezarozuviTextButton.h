#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The advanced panel's "Denoise Type" selector: a button drawn from a normal
// and a hover image (stretched to the button's width at the image's own
// height) with the selected type as white text. The editor opens the type
// menu when it is clicked. It never takes keyboard focus.
class VerazOrezarozuviTextButton : public juce::TextButton
{
public:
    VerazOrezarozuviTextButton();
    ~VerazOrezarozuviTextButton() override;

    // "Type A" for 1, "Type B" for 2, "Type C" for 3, empty for any other
    // number; also becomes the button's text.
    void setSelectedText (int type);

    // Written by the editor.
    bool highlighted = false;             // host automation highlight
    juce::Colour highlightColour { 0x00000000 };

protected:
    // Draws everything itself; the look-and-feel's button drawing is not used.
    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    juce::String selectedText;
    juce::Image normalImage, hoverImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VerazOrezarozuviTextButton)
};
