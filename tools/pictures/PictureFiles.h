#pragma once

// What the review tools that draw the plug-in into PNG files share: the
// magnification a reviewer asks for on the command line and the writing of
// one picture.

#include <juce_graphics/juce_graphics.h>

namespace tavrik::pictures
{
// The value of "--scale N" among the arguments from argv[first] on, limited
// to 1 ... 4; 1 when the option is absent.
int scaleOption (int argc, char* argv[], int first);

// The image magnified by a whole factor, each pixel a square block of the
// same colour, so that a picture shows exactly the pixels a user sees.
juce::Image magnified (const juce::Image& image, int scale);

// Writes the image as PNG, replacing an existing file and creating the
// folder; false (with the reason on standard error) when it cannot.
bool writePng (const juce::Image& image, const juce::File& file);
} // namespace tavrik::pictures
