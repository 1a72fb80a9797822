// Checks the artwork tree the build generated: every file of the inventory is
// there, decodes, has its size, strips are made of square frames, and the
// images are transparent or opaque where the controls rely on it.
//
// The same checks run against each bundle's Resources folder, which carries
// a copy of the tree: TAVRIK_ARTWORK_UNDER_TEST names the folder to check
// instead of the generated one.

#include "ArtworkFiles.h"
#include "ArtworkInventory.h"

#include <juce_graphics/juce_graphics.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <string>

namespace
{
using tavrik::artwork::ArtworkEntry;
using tavrik::artwork::artworkCount;
using tavrik::artwork::artworkInventory;
using tavrik::artwork::stripFrameCount;
using tavrik::artworktest::artworkFile;
using tavrik::artworktest::decode;

juce::uint8 alphaAt (const juce::Image& image, int x, int y)
{
    return image.getPixelAt (x, y).getAlpha();
}

// Calls fn (x, y, pixel pointer) for every pixel of the rectangle.
void forEachPixel (const juce::Image& image, juce::Rectangle<int> area,
                   const std::function<void (int, int, const juce::uint8*)>& fn)
{
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            fn (x, y, data.getPixelPointer (x, y));
}

bool isFullyTransparentIn (const juce::Image& image, juce::Rectangle<int> area)
{
    bool clear = true;
    forEachPixel (image, area, [&] (int x, int y, const juce::uint8*) { clear = clear && alphaAt (image, x, y) == 0; });
    return clear;
}

std::string testName (const ::testing::TestParamInfo<size_t>& info)
{
    std::string name;

    for (const char* c = artworkInventory[info.param].path; *c != 0; ++c)
        name += std::isalnum ((unsigned char) *c) ? *c : '_';

    return name;
}

class GeneratedImage : public ::testing::TestWithParam<size_t> {};

TEST_P (GeneratedImage, ExistsDecodesAndHasItsSize)
{
    const auto& e = artworkInventory[GetParam()];
    ASSERT_TRUE (artworkFile (e.path).existsAsFile()) << artworkFile (e.path).getFullPathName();

    const auto image = decode (e.path);
    ASSERT_TRUE (image.isValid()) << e.path << " does not decode as PNG";
    EXPECT_EQ (image.getWidth(), e.width);
    EXPECT_EQ (image.getHeight(), e.height);

    if (e.frames > 1)
    {
        // Frame count = height / width (integer division): exactly square frames.
        EXPECT_EQ (image.getHeight() % image.getWidth(), 0);
        EXPECT_EQ (image.getHeight() / image.getWidth(), stripFrameCount);
    }
}

TEST_P (GeneratedImage, IsActuallyDrawn)
{
    const auto& e = artworkInventory[GetParam()];
    const auto image = decode (e.path);
    ASSERT_TRUE (image.isValid());

    bool anyVisible = false, varies = false;
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
    const auto* first = data.getPixelPointer (0, 0);

    forEachPixel (image, image.getBounds(), [&] (int x, int y, const juce::uint8* p)
    {
        anyVisible = anyVisible || alphaAt (image, x, y) > 0;
        varies = varies || std::memcmp (p, first, (size_t) data.pixelStride) != 0;
    });

    EXPECT_TRUE (anyVisible) << e.path << " is fully transparent";
    EXPECT_TRUE (varies) << e.path << " is one flat colour";
}

INSTANTIATE_TEST_SUITE_P (Inventory, GeneratedImage, ::testing::Range<size_t> (0, artworkCount), testName);

TEST (GeneratedStrips, HoverStripsMatchTheirNormalStripAndFramesShowTheValue)
{
    for (const auto& e : artworkInventory)
    {
        if (e.frames == 1)
            continue;

        const auto strip = decode (e.path);
        ASSERT_TRUE (strip.isValid()) << e.path;

        if (e.normalStrip != nullptr)
        {
            const auto normal = decode (e.normalStrip);
            EXPECT_EQ (strip.getWidth(), normal.getWidth()) << e.path;
            EXPECT_EQ (strip.getHeight(), normal.getHeight()) << e.path;
        }

        // The first and the last frame differ: the value is visible.
        const int side = strip.getWidth();
        bool differs = false;
        const juce::Image::BitmapData data (strip, juce::Image::BitmapData::readOnly);

        for (int y = 0; y < side && ! differs; ++y)
            differs = std::memcmp (data.getLinePointer (y), data.getLinePointer ((e.frames - 1) * side + y),
                                   (size_t) (side * data.pixelStride)) != 0;

        EXPECT_TRUE (differs) << e.path;
    }
}

// Single pixels the controls' drawing depends on.
TEST (GeneratedImages, TransparentAndOpaqueWhereTheControlsNeedIt)
{
    enum class Expect { transparent, opaque, visible };
    struct Probe { const char* path; int x, y; Expect expect; const char* why; };

    const Probe probes[] = {
        { "knob/dualKnobNormal.png", 80, 80, Expect::transparent, "the knob and its scale show through the ring" },
        { "knob/dualKnobHover.png", 80, 100 * 160 + 80, Expect::transparent, "the ring's last frame too" },
        { "knob/dualKnobNormal.png", 80, 80 - 73, Expect::opaque, "the ring itself is solid" },
        { "knob/singleKnobNormal.png", 1, 1, Expect::transparent, "the scale shows in the knob's corners" },
        { "knob/singleKnobNormal.png", 54, 54, Expect::opaque, "the knob cap is solid" },
        { "knob/single knob base.png", 76, 76, Expect::opaque, "the plate behind the knob is solid" },
        { "spectrum/metrics.png", 340, 100, Expect::opaque, "the spectrum display draws no background" },
        { "spectrum/metrics.png", 1, 1, Expect::opaque, "the plot reaches the display's first column" },
        { "spectrum/grip.png", 7, 0, Expect::visible, "the cursor's hot spot lies on its picture" },
        { "bg.png", 0, 0, Expect::opaque, "the window background" },
        { "bg.png", 731, 579, Expect::opaque, "the window background" },
        { "bgAdvanced.png", 161, 579, Expect::opaque, "the panel background" },
        { "tooltip.png", 47, 28, Expect::visible, "the bubble behind the value" },
    };

    for (const auto& p : probes)
    {
        const auto image = decode (p.path);
        ASSERT_TRUE (image.isValid()) << p.path;
        const int alpha = alphaAt (image, p.x, p.y);

        switch (p.expect)
        {
            case Expect::transparent: EXPECT_EQ (alpha, 0) << p.path << ": " << p.why; break;
            case Expect::opaque:      EXPECT_EQ (alpha, 255) << p.path << ": " << p.why; break;
            case Expect::visible:     EXPECT_GT (alpha, 0) << p.path << ": " << p.why; break;
        }
    }
}

TEST (GeneratedImages, BackgroundsAndTextButtonFacesAreOpaque)
{
    // The framework paints its own button background before the text-button
    // face, and nothing lies behind the window backgrounds.
    for (const char* path : { "bg.png", "bgAdvanced.png", "combo box/normal.png", "combo box/hover.png", "output/base.png", "output/l.png" })
    {
        const auto image = decode (path);
        ASSERT_TRUE (image.isValid()) << path;
        bool opaque = true;
        forEachPixel (image, image.getBounds(), [&] (int x, int y, const juce::uint8*) { opaque = opaque && alphaAt (image, x, y) == 255; });
        EXPECT_TRUE (opaque) << path;
    }
}

TEST (GeneratedImages, BalanceLabelLeavesTheBarAreaClear)
{
    // The label lies under the 102 px balance bar (label columns 14..116);
    // only its two ends can be seen.
    const auto label = decode ("signalPath/PARALLEL/parallelLabel.png");
    ASSERT_TRUE (label.isValid());
    EXPECT_TRUE (isFullyTransparentIn (label, { 14, 0, 103, label.getHeight() }));
    EXPECT_FALSE (isFullyTransparentIn (label, { 0, 0, 14, label.getHeight() }));
    EXPECT_FALSE (isFullyTransparentIn (label, { 117, 0, label.getWidth() - 117, label.getHeight() }));
}

TEST (GeneratedImages, HoverMaskIsUniformAcross)
{
    // Only the first badge-width columns are used, stretched over the band.
    const auto mask = decode ("spectrum/hoverMask.png");
    ASSERT_TRUE (mask.isValid());

    for (int y = 0; y < mask.getHeight(); ++y)
        for (int x = 1; x < mask.getWidth(); ++x)
            ASSERT_EQ (mask.getPixelAt (x, y).getARGB(), mask.getPixelAt (0, y).getARGB()) << "row " << y;
}

TEST (GeneratedImages, IntensityKnobFaceStaysInTheVisibleRows)
{
    // The 22 px high knob shows only rows 0..21 of each 26 px frame.
    const auto strip = decode ("spectrum/spectrumKnob.png");
    ASSERT_TRUE (strip.isValid());

    for (int frame = 0; frame < stripFrameCount; frame += 10)
    {
        int strongest = 0;
        forEachPixel (strip, { 0, frame * 26 + 22, 26, 4 }, [&] (int x, int y, const juce::uint8*)
        {
            strongest = std::max (strongest, (int) alphaAt (strip, x, y));
        });
        EXPECT_LT (strongest, 40) << "frame " << frame;
    }
}

} // namespace
