#pragma once

// The artwork tree under test, read back as the controls would see it.
//
// By default the tree the build generated; TAVRIK_ARTWORK_UNDER_TEST names
// another folder (a bundle's Resources folder, which carries a copy).

#include <juce_graphics/juce_graphics.h>

#include <cstdlib>
#include <string>

namespace tavrik::artworktest
{
inline juce::File artworkRoot()
{
    if (const char* folder = std::getenv ("TAVRIK_ARTWORK_UNDER_TEST"); folder != nullptr && *folder != 0)
        return juce::File (folder);

    return juce::File (TAVRIK_ARTWORK_DIR);
}

inline juce::File artworkFile (const std::string& path)
{
    return artworkRoot().getChildFile (path);
}

// The PNG file decoded, or an invalid image when it is missing or unreadable.
inline juce::Image decode (const std::string& path)
{
    juce::FileInputStream in (artworkFile (path));

    if (! in.openedOk())
        return {};

    juce::PNGImageFormat png;

    if (! png.canUnderstand (in) || ! in.setPosition (0))
        return {};

    return png.decodeImage (in);
}
} // namespace tavrik::artworktest
