#include "TavrikArtwork.h"

#include "VerazOrezarozuviUtilities.h"

#include <cmath>
#include <system_error>
#include <thread>
#include <vector>

namespace TavrikArtwork
{
juce::Image load (const juce::String& path)
{
    return juce::ImageCache::getFromFile (VerazOrezarozuviUtilities::GetResourceFile (path));
}

juce::Array<juce::Image> loadTogether (const juce::StringArray& paths)
{
    const auto count = (size_t) paths.size();
    std::vector<juce::File> files (count);
    std::vector<juce::Image> images (count);
    std::vector<bool> decodedHere (count, false);
    std::vector<std::thread> decoders;

    for (size_t i = 0; i < count; ++i)
    {
        files[i] = VerazOrezarozuviUtilities::GetResourceFile (paths[(int) i]);
        images[i] = juce::ImageCache::getFromHashCode (files[i].hashCode64());

        if (images[i].isNull())
        {
            decodedHere[i] = true;

            try
            {
                decoders.emplace_back ([&files, &images, i] { images[i] = juce::ImageFileFormat::loadFrom (files[i]); });
            }
            catch (const std::system_error&)
            {
                // No thread to spare: decoded here instead, and the threads
                // already started are still joined below.
                images[i] = juce::ImageFileFormat::loadFrom (files[i]);
            }
        }
    }

    for (auto& decoder : decoders)
        decoder.join();

    juce::Array<juce::Image> result;

    for (size_t i = 0; i < count; ++i)
    {
        // The same key the cache gives a file it decodes itself.
        if (decodedHere[i] && images[i].isValid())
            juce::ImageCache::addImageToCache (images[i], files[i].hashCode64());

        result.add (images[i]);
    }

    return result;
}

FilmStrip filmStripOf (const juce::Image& strip)
{
    FilmStrip numbers;

    if (strip.isNull() || strip.getWidth() <= 0)
        return numbers;

    numbers.frameCount = strip.getHeight() / strip.getWidth();

    if (numbers.frameCount > 0)
    {
        numbers.frameHeight = (float) (strip.getHeight() / numbers.frameCount);
        numbers.frameWidth = (float) strip.getWidth();
    }

    return numbers;
}

int frameIndex (const FilmStrip& strip, double v, double min, double max)
{
    if (strip.frameCount <= 0)
        return 0;

    const double scaled = strip.frameCount * ((v - min) / (max - min));

    // Comparisons rather than a cast first: a value below the range (and an
    // undefined one) gives frame 0, one at or above the top the last frame,
    // so the cast below only ever sees 0 ... frameCount.
    if (! (scaled >= 0.0))
        return 0;

    if (scaled >= (double) strip.frameCount)
        return strip.frameCount - 1;

    return (int) scaled;
}

juce::Rectangle<int> frameSource (const FilmStrip& strip, int index)
{
    return { 0, (int) ((float) index * strip.frameHeight), (int) strip.frameWidth, (int) strip.frameHeight };
}

int toPixel (double coordinate)
{
    // JUCE's renderer works with coordinates well inside +-2^30; any pixel
    // position of a real control is far smaller.
    constexpr double limit = 1 << 28;

    if (std::isnan (coordinate))
        return 0;

    return (int) juce::jlimit (-limit, limit, coordinate);
}

void drawNatural (juce::Graphics& g, const juce::Image& image, int x, int y)
{
    drawImagePart (g, image, { x, y, image.getWidth(), image.getHeight() }, image.getBounds());
}

void drawImagePart (juce::Graphics& g, const juce::Image& image, juce::Rectangle<int> destination,
                    juce::Rectangle<int> source)
{
    // Rectangle::isEmpty is true for a zero or negative width or height.
    if (image.isNull() || destination.isEmpty() || source.isEmpty())
        return;

    g.drawImage (image, destination.getX(), destination.getY(), destination.getWidth(), destination.getHeight(),
                 source.getX(), source.getY(), source.getWidth(), source.getHeight());
}

void drawHighlightOutline (juce::Graphics& g, juce::Colour colour, juce::Rectangle<float> area,
                           float cornerSize, float thickness)
{
    g.setColour (colour);
    g.drawRoundedRectangle (area, cornerSize, thickness);
}
} // namespace TavrikArtwork
