/*
 * Parses the --scale option, enlarges an image by a whole factor and writes it as PNG. The callers
 * use them in that order: scaleOption on argv, magnified on the finished picture, writePng on the
 * result.
 */
#include "PictureFiles.h"

#include <iostream>

namespace tavrik::pictures
{
int scaleOption (int argc, char* argv[], int first)
{
    int scale = 1;

    // The loop stops one short of the end so that argv[i + 1] exists. A later --scale overrides an
    // earlier one, and a non-numeric value reads as 0, which is raised to 1.
    for (int i = first; i + 1 < argc; ++i)
        if (juce::String (argv[i]) == "--scale")
            scale = juce::jlimit (1, 4, juce::String (argv[i + 1]).getIntValue());

    return scale;
}

juce::Image magnified (const juce::Image& image, int scale)
{
    // Scale 1 or less returns the same image without drawing.
    if (scale <= 1)
        return image;

    juce::Image big (juce::Image::ARGB, image.getWidth() * scale, image.getHeight() * scale, true);
    juce::Graphics g (big);
    // Nearest-neighbour resampling keeps each source pixel a sharp block instead of blending
    // edges, so scale 3 turns a 10 x 8 image into 30 x 24.
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    g.drawImageTransformed (image, juce::AffineTransform::scale ((float) scale));
    return big;
}

bool writePng (const juce::Image& image, const juce::File& file)
{
    file.getParentDirectory().createDirectory();
    // The old file goes first because FileOutputStream appends to an existing file rather than
    // replacing it.
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat png;

    if (! out.openedOk() || ! png.writeImageToStream (image, out))
    {
        std::cerr << "cannot write " << file.getFullPathName() << "\n";
        return false;
    }

    return true;
}
} // namespace tavrik::pictures
