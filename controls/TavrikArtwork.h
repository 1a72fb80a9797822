#pragma once

#include <juce_graphics/juce_graphics.h>

// What every artwork-drawn control shares: loading an image from the bundle,
// cutting a film strip into frames and choosing the frame for a value,
// turning value-dependent coordinates into whole pixels, and the host
// highlight outline.
namespace TavrikArtwork
{
// The image at a bundle path such as "./Resources/knob/singleKnobNormal.png",
// decoded once through the shared image cache, so that every control loading
// the same path shares one bitmap. A missing or undecodable file gives a null
// image (width and height 0, draws nothing); nothing is reported.
juce::Image load (const juce::String& path);

// Several images of the bundle decoded at once, each on a thread of its own,
// and put into the shared image cache (on the calling thread) so that the
// controls' own loads find them there. For the few very large images (the
// knob film strips are megapixels each), whose decoding one after another
// would make opening the window slow. Images already in the cache are taken
// from it. The caller keeps the returned images while it builds the controls
// that load them, which keeps them in the cache meanwhile.
juce::Array<juce::Image> loadTogether (const juce::StringArray& paths);

// The numbers of a film strip: square frames stacked vertically, each as wide
// as the image. All three are 0 for a null image (or one wider than tall).
struct FilmStrip
{
    int frameCount = 0;       // image height / image width, integer division
    float frameHeight = 0.0f; // image height / frameCount, integer division
    float frameWidth = 0.0f;  // image width
};

FilmStrip filmStripOf (const juce::Image& strip);

// The frame shown for value v of the range min ... max: trunc (count x
// (v - min) / (max - min)) limited to 0 ... count - 1. A value outside the
// range shows the first or last frame; an empty or undefined range (or an
// undefined value) shows the first.
int frameIndex (const FilmStrip& strip, double v, double min, double max);

// Where frame `index` lies in the strip: x 0, y trunc (index x frame height),
// the frame's whole width and height.
juce::Rectangle<int> frameSource (const FilmStrip& strip, int index);

// A value-dependent coordinate as a whole pixel: truncated toward zero (36.9
// gives 36, -0.5 gives 0). An undefined value gives 0 and a huge one is held
// inside the range the renderer copes with, so that no value can turn into an
// out-of-range integer.
int toPixel (double coordinate);

// Draws an image unscaled with its top-left corner at (x, y); a null image
// draws nothing.
void drawNatural (juce::Graphics& g, const juce::Image& image, int x, int y);

// juce::Graphics::drawImage with whole-pixel destination and source
// rectangles: the source is scaled to the destination, and the part of the
// source outside the image is cut off while the scale stays. A destination or
// source whose width or height is zero or negative draws nothing: such a
// drawing shows nothing anyway, the renderer asserts on it in debug builds,
// and an empty source would make the scale a division by zero.
void drawImagePart (juce::Graphics& g, const juce::Image& image, juce::Rectangle<int> destination,
                    juce::Rectangle<int> source);

// The host's automation highlight: a rounded-rectangle outline in the
// highlight colour over the artwork, never a tint. A transparent colour (the
// value before the host first asks) draws nothing visible.
void drawHighlightOutline (juce::Graphics& g, juce::Colour colour, juce::Rectangle<float> area,
                           float cornerSize, float thickness);
} // namespace TavrikArtwork
