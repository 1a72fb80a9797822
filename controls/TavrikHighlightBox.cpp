/*
 * Draws the host highlight outline around the whole box while `highlighted` is set, and otherwise
 * draws nothing.
 */
#include "TavrikHighlightBox.h"

#include "TavrikArtwork.h"

TavrikHighlightBox::TavrikHighlightBox() = default;

TavrikHighlightBox::~TavrikHighlightBox() = default;

void TavrikHighlightBox::paint (juce::Graphics& g)
{
    // When not highlighted nothing is painted, so whatever lies under the box stays visible.
    if (highlighted)
        TavrikArtwork::drawHighlightOutline (g, highlightColour, getLocalBounds().toFloat(), 5.0f, 1.0f);
}
