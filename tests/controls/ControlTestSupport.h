#pragma once

// Rendering and pixel probes for the controls tests.

#include "SyntheticArtwork.h"
#include "TavrikMessageLoop.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

namespace tavrik::testing
{
// The component painted on its own into an ARGB image of its size
// (transparent where it draws nothing), without a window.
inline juce::Image render (juce::Component& c)
{
    return c.createComponentSnapshot (c.getLocalBounds(), true, 1.0f);
}

inline std::string describe (juce::Colour c)
{
    return c.toDisplayString (true).toStdString();
}

inline juce::Colour at (const juce::Image& image, int x, int y)
{
    return image.getPixelAt (x, y);
}

// Exact colour comparison (the synthetic images are flat, so pixels inside
// a drawn image keep their colour exactly).
inline ::testing::AssertionResult hasColour (const juce::Image& image, int x, int y, juce::Colour expected)
{
    const auto actual = at (image, x, y);

    if (actual.getARGB() == expected.getARGB())
        return ::testing::AssertionSuccess();

    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << describe (actual)
                                         << ", expected " << describe (expected);
}

inline ::testing::AssertionResult hasColour (const juce::Image& image, int x, int y, std::uint32_t expected)
{
    return hasColour (image, x, y, juce::Colour (expected));
}

inline ::testing::AssertionResult isClear (const juce::Image& image, int x, int y)
{
    const auto actual = at (image, x, y);

    if (actual.getAlpha() == 0)
        return ::testing::AssertionSuccess();

    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << describe (actual) << ", expected nothing";
}

inline bool isFullyClear (const juce::Image& image)
{
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getAlpha() != 0)
                return false;

    return true;
}

// Where a rendered image differs from another one of the same size (empty
// when they are the same).
inline juce::Rectangle<int> differences (const juce::Image& a, const juce::Image& b)
{
    juce::Rectangle<int> area;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y).getARGB() != b.getPixelAt (x, y).getARGB())
                area = area.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : area.getUnion ({ x, y, 1, 1 });

    return area;
}

// Pixel probes: (x, y, expected colour); a zero colour means nothing drawn.
struct Probe { int x, y; std::uint32_t colour; };

template <typename Probes>
void expectProbesIn (const juce::Image& image, const Probes& probes, const std::string& what)
{
    for (const auto& p : probes)
    {
        if (p.colour == 0)
            EXPECT_TRUE (isClear (image, p.x, p.y)) << what;
        else
            EXPECT_TRUE (hasColour (image, p.x, p.y, p.colour)) << what;
    }
}

// The probes of the component as it renders now.
inline void expectProbes (juce::Component& c, std::initializer_list<Probe> probes, const std::string& what)
{
    expectProbesIn (render (c), probes, what);
}

// The film-strip frame whose colour the pixel shows, if it shows one of the
// given strip.
inline std::optional<int> frameAt (const juce::Image& image, int x, int y, synthetic::Strip strip)
{
    const auto c = at (image, x, y);

    for (int i = 0; i < 60; ++i)
        if (c.getARGB() == synthetic::frameColour (strip, i).getARGB())
            return i;

    return std::nullopt;
}

// The strongest alpha of `colour`'s hue among the pixels of an area: an
// anti-aliased outline covers its pixels only partly.
inline int strongestCoverage (const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour)
{
    int strongest = 0;
    area = area.getIntersection (image.getBounds());

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            const auto p = image.getPixelAt (x, y);

            if (p.getAlpha() > 0 && std::abs ((int) p.getRed() - (int) colour.getRed()) < 3
                && std::abs ((int) p.getGreen() - (int) colour.getGreen()) < 3
                && std::abs ((int) p.getBlue() - (int) colour.getBlue()) < 3)
                strongest = juce::jmax (strongest, (int) p.getAlpha());
        }

    return strongest;
}

// An image of one flat colour, as an image button or toggle is given.
inline juce::Image flat (int w, int h, juce::Colour c)
{
    juce::Image image (juce::Image::ARGB, w, h, true);
    juce::Graphics (image).fillAll (c);
    return image;
}

// The brightest pixel (by its weakest channel) of an area: text drawn in a
// colour over darker images never gets brighter than that colour, and
// reaches it in its glyphs' cores.
inline int brightest (const juce::Image& image, juce::Rectangle<int> area)
{
    int best = 0;
    area = area.getIntersection (image.getBounds());

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            const auto p = image.getPixelAt (x, y);

            if (p.getAlpha() == 255) // partly covered pixels over nothing carry rounding noise
                best = juce::jmax (best, juce::jmin ((int) p.getRed(), (int) p.getGreen(), (int) p.getBlue()));
        }

    return best;
}

// The colour that marks a highlight outline in the tests.
inline const juce::Colour highlightRed { 0xffff2020 };

// The contrast of two opaque colours as the web's accessibility guideline
// measures it, from their relative luminance: 1 for equal colours, 21 for
// black on white. Small text wants 7 or more.
inline double contrastRatio (juce::Colour a, juce::Colour b)
{
    const auto luminance = [] (juce::Colour c)
    {
        const auto linear = [] (juce::uint8 channel)
        {
            const double v = channel / 255.0;
            return v <= 0.04045 ? v / 12.92 : std::pow ((v + 0.055) / 1.055, 2.4);
        };

        return 0.2126 * linear (c.getRed()) + 0.7152 * linear (c.getGreen()) + 0.0722 * linear (c.getBlue());
    };

    const double la = luminance (a), lb = luminance (b);
    return (juce::jmax (la, lb) + 0.05) / (juce::jmin (la, lb) + 0.05);
}

// How the selected text of a value field reads: its colour against the
// selection laid over the dark ground behind every field, at full alpha
// (the field has the keyboard focus) and at the half alpha the framework
// gives the selection of a field without it; the weaker of the two.
inline double selectedTextContrast (const juce::TextEditor& field)
{
    const auto text = field.findColour (juce::TextEditor::highlightedTextColourId);
    const auto selection = field.findColour (juce::TextEditor::highlightColourId);
    double weakest = 21.0;

    for (float alpha : { 1.0f, 0.5f })
        weakest = juce::jmin (weakest, contrastRatio (text, juce::Colours::black.overlaidWith (selection.withMultipliedAlpha (alpha))));

    return weakest;
}
} // namespace tavrik::testing
