#include "VerazOrezarozuviImageComponent.h"

#include "TavrikArtwork.h"

VerazOrezarozuviImageComponent::VerazOrezarozuviImageComponent()
{
    gripImage = TavrikArtwork::load ("./Resources/spectrum/grip.png");

    // Without its picture (or with one too small to hold the hot spot) the
    // grip keeps the ordinary pointer rather than an invisible cursor.
    if (gripImage.isValid() && gripImage.getBounds().contains (7, 0))
        setMouseCursor (juce::MouseCursor (gripImage, 7, 0, 1.0f));
}

VerazOrezarozuviImageComponent::~VerazOrezarozuviImageComponent() = default;

void VerazOrezarozuviImageComponent::mouseMove (const juce::MouseEvent&)
{
    hovered = true;
}

void VerazOrezarozuviImageComponent::mouseExit (const juce::MouseEvent&)
{
    hovered = false;
}

void VerazOrezarozuviImageComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::transparentWhite);

    g.setColour (hovered ? juce::Colours::whitesmoke : juce::Colours::grey);

    const float x = (float) gripImage.getWidth() * 0.5f;
    g.drawLine (x, 0.0f, x + 1.0f, (float) getHeight(), 3.0f);
}
