/*
 * Renders the synthetic artwork tables declared in the header into PNG files under a resources
 * folder. There is one drawing helper per table kind, and each draws a table entry into a fresh
 * ARGB image: a vertical film strip, a flat or two-part image, or an image with one colour per
 * row. writeSyntheticArtwork first removes the whole folder. It then writes every entry of the
 * three tables at its relative path and keeps going after a failed file. It returns false if any
 * write failed.
 */
#include "SyntheticArtwork.h"

namespace tavrik::synthetic
{
namespace
{
bool writePng (const juce::Image& image, const juce::File& file)
{
    if (! file.getParentDirectory().createDirectory())
        return false;

    // JUCE's FileOutputStream writes after any existing content, so the old file is removed first;
    // otherwise a second PNG would be appended to it.
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat png;
    return out.openedOk() && png.writeImageToStream (image, out);
}

juce::Image strip (const StripFile& s)
{
    // Frames are stacked vertically, and frame i fills rows i x side up to (i + 1) x side. For
    // example, the 8-pixel single knob strip with 60 frames is an 8 x 480 image.
    juce::Image image (juce::Image::ARGB, s.side, s.side * s.frames, true);
    juce::Graphics g (image);

    for (int i = 0; i < s.frames; ++i)
    {
        g.setColour (frameColour (s.strip, i));
        g.fillRect (0, i * s.side, s.side, s.side);
    }

    return image;
}

juce::Image single (const ImageFile& f)
{
    juce::Image image (juce::Image::ARGB, f.width, f.height, true);
    juce::Graphics g (image);

    g.setColour (juce::Colour (f.colour));
    g.fillAll();

    // A splitColour of 0 means a flat image. A nonzero splitX paints columns 0 to splitX - 1, so
    // sliderLed's split at 51 gives columns 0 to 50. With splitX at 0, rows 0 to splitY - 1 are
    // painted instead.
    if (f.splitColour != 0)
    {
        g.setColour (juce::Colour (f.splitColour));
        if (f.splitX > 0)
            g.fillRect (0, 0, f.splitX, f.height);
        else
            g.fillRect (0, 0, f.width, f.splitY);
    }

    return image;
}

juce::Image graded (const GradedFile& f)
{
    juce::Image image (juce::Image::ARGB, f.width, f.height, true);
    juce::Graphics g (image);

    for (int y = 0; y < f.height; ++y)
    {
        g.setColour (rowColour (y));
        g.fillRect (0, y, f.width, 1);
    }

    return image;
}
} // namespace

bool writeSyntheticArtwork (const juce::File& resources)
{
    if (resources.exists() && ! resources.deleteRecursively())
        return false;

    bool ok = true;

    for (const auto& s : stripFiles)
        ok = writePng (strip (s), resources.getChildFile (s.path)) && ok;

    for (const auto& f : imageFiles)
        ok = writePng (single (f), resources.getChildFile (f.path)) && ok;

    for (const auto& f : gradedFiles)
        ok = writePng (graded (f), resources.getChildFile (f.path)) && ok;

    return ok;
}
} // namespace tavrik::synthetic
