#include "VerazOrezarozuviTextButton.h"

#include "TavrikArtwork.h"

VerazOrezarozuviTextButton::VerazOrezarozuviTextButton()
    : juce::TextButton (juce::String(), juce::String())
{
    normalImage = TavrikArtwork::load ("./Resources/combo box/normal.png");
    hoverImage = TavrikArtwork::load ("./Resources/combo box/hover.png");

    setWantsKeyboardFocus (false);
    setMouseClickGrabsKeyboardFocus (false);
}

VerazOrezarozuviTextButton::~VerazOrezarozuviTextButton() = default;

void VerazOrezarozuviTextButton::setSelectedText (int type)
{
    const char* text = "";

    switch (type)
    {
        case 1:  text = "Type A"; break;
        case 2:  text = "Type B"; break;
        case 3:  text = "Type C"; break;
        default: break;
    }

    // The window's refresh sets the type ten times a second: the text is
    // only built again when it changes.
    if (selectedText != text)
        selectedText = text;

    setButtonText (selectedText);
}

void VerazOrezarozuviTextButton::paintButton (juce::Graphics& g, bool, bool)
{
    const int w = getWidth();

    g.setColour (juce::Colours::white);

    // Hover (or pressed) follows the mouse alone; being disabled changes nothing.
    const auto& image = isMouseOverOrDragging() ? hoverImage : normalImage;
    g.drawImage (image, 0, 0, w, image.getHeight(), 0, 0, image.getWidth(), image.getHeight());

    // The text sits in the image's rows, in the context's current font.
    g.drawText (selectedText, 0, 0, w, normalImage.getHeight(), juce::Justification::centred, true);

    if (highlighted && isVisible())
        TavrikArtwork::drawHighlightOutline (g, highlightColour, getLocalBounds().toFloat(), 5.0f, 2.0f);
}
