/*
 * Paints both image buttons through one routine: each paint copies the button's framework images
 * into its own fields, picks one by toggle state, then hover, draws it at the class's offset and
 * outlines the button when highlighted.
 */
#include "TavrikImageButton.h"

#include "TavrikArtwork.h"

namespace
{
// The members bind to the calling button's own image fields, so the assignments below write into
// them.
struct ResolvedImages
{
    juce::Image& normal;
    juce::Image& over;
    juce::Image& down;
};

void paintStateImage (juce::Graphics& g, juce::ImageButton& button, ResolvedImages images, juce::Point<int> offset,
                      bool highlighted, juce::Colour highlightColour)
{
    images.normal = button.getNormalImage();
    images.over = button.getOverImage();
    images.down = button.getDownImage();

    // Toggle state wins over hover: a toggled-on button shows its down image even while hovered.
    const auto& image = button.getToggleState() ? images.down
                      : button.isMouseOverOrDragging() ? images.over
                      : images.normal;

    TavrikArtwork::drawNatural (g, image, offset.x, offset.y);

    if (highlighted)
        TavrikArtwork::drawHighlightOutline (g, highlightColour, button.getLocalBounds().toFloat(), 5.0f, 1.0f);
}

void stayOutOfKeyboardFocus (juce::Component& c)
{
    c.setWantsKeyboardFocus (false);
    // Without this, a click would still take the keyboard focus.
    c.setMouseClickGrabsKeyboardFocus (false);
}
} // namespace

TavrikImageButton::TavrikImageButton()
{
    stayOutOfKeyboardFocus (*this);
}

TavrikImageButton::~TavrikImageButton() = default;

void TavrikImageButton::paintButton (juce::Graphics& g, bool, bool)
{
    paintStateImage (g, *this, { normalImage, overImage, downImage }, { 1, 3 }, highlighted, highlightColour);
}

TavrikSoloButton::TavrikSoloButton()
{
    stayOutOfKeyboardFocus (*this);
}

TavrikSoloButton::~TavrikSoloButton() = default;

void TavrikSoloButton::paintButton (juce::Graphics& g, bool, bool)
{
    paintStateImage (g, *this, { normalImage, overImage, downImage }, { 5, 5 }, highlighted, highlightColour);
}
