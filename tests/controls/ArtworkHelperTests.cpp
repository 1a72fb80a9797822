// The helpers every control shares: artwork loading, film-strip numbers and
// frame choice, pixel truncation, and the percent texts.

#include "ControlTestSupport.h"
#include "TavrikArtwork.h"
#include "TavrikPercent.h"

#include <cmath>
#include <limits>

namespace
{
using namespace TavrikArtwork;
using tavrik::synthetic::Strip;

TEST (Artwork, LoadsThroughTheBundleFolderAndSharesOneBitmap)
{
    const auto a = load ("./Resources/knob/singleKnobNormal.png");
    const auto b = load ("Resources/knob/singleKnobNormal.png"); // same file without "./"

    ASSERT_TRUE (a.isValid());
    EXPECT_EQ (a.getWidth(), 8);
    EXPECT_EQ (a.getHeight(), 480);
    // The image cache hands out one decoded bitmap for one file.
    EXPECT_EQ (a.getPixelData(), b.getPixelData());
}

TEST (Artwork, MissingOrUndecodableFilesGiveNullImages)
{
    const auto missing = load ("./Resources/knob/noSuchKnob.png");
    EXPECT_TRUE (missing.isNull());
    EXPECT_EQ (missing.getWidth(), 0);
    EXPECT_EQ (missing.getHeight(), 0);

    // A folder is not an image either.
    EXPECT_TRUE (load ("./Resources/knob").isNull());
}

TEST (FilmStripNumbers, ComeFromSquareFramesStackedVertically)
{
    const auto strip = filmStripOf (load ("./Resources/knob/singleKnobNormal.png"));
    EXPECT_EQ (strip.frameCount, 60);
    EXPECT_EQ (strip.frameHeight, 8.0f);
    EXPECT_EQ (strip.frameWidth, 8.0f);

    // Not square: the count is an integer division, the frame height follows it.
    const auto tall = filmStripOf (juce::Image (juce::Image::ARGB, 10, 35, true));
    EXPECT_EQ (tall.frameCount, 3);
    EXPECT_EQ (tall.frameHeight, 11.0f);
    EXPECT_EQ (tall.frameWidth, 10.0f);
}

TEST (FilmStripNumbers, AreZeroForAMissingOrWiderThanTallImage)
{
    for (const auto& image : { juce::Image(), juce::Image (juce::Image::ARGB, 20, 10, true) })
    {
        const auto strip = filmStripOf (image);
        EXPECT_EQ (strip.frameCount, 0);
        EXPECT_EQ (strip.frameHeight, 0.0f);
        EXPECT_EQ (strip.frameWidth, 0.0f);
        EXPECT_EQ (frameIndex (strip, 0.5, 0.0, 1.0), 0);
        EXPECT_TRUE (frameSource (strip, 0).isEmpty());
    }
}

TEST (FrameChoice, TruncatesAndClampsToTheStrip)
{
    const FilmStrip sixty { 60, 8.0f, 8.0f };

    struct Case { double v, min, max; int frame; };
    const Case cases[] = {
        { 0.0, 0.0, 1.0, 0 },
        { 1.0, 0.0, 1.0, 59 },       // at the maximum: the last frame, not a 61st
        { 0.999, 0.0, 1.0, 59 },
        { 0.5, 0.0, 1.0, 30 },
        { 0.2, 0.0, 1.0, 12 },       // 60 x 0.2 = 12.000000000000002
        { 0.0166, 0.0, 1.0, 0 },     // 0.996 truncates
        { 0.0167, 0.0, 1.0, 1 },
        { -0.3, 0.0, 1.0, 0 },       // below the minimum: the first frame
        { 1.7, 0.0, 1.0, 59 },
        { 0.75, 0.5, 1.0, 30 },      // the slider's own range
        { 0.99, 0.0, 0.99, 59 },
        { 0.4, 0.5, 0.5, 0 },        // an empty range
        { std::numeric_limits<double>::quiet_NaN(), 0.0, 1.0, 0 },
        { std::numeric_limits<double>::infinity(), 0.0, 1.0, 59 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (frameIndex (sixty, c.v, c.min, c.max), c.frame) << "v " << c.v << " in " << c.min << " ... " << c.max;
}

TEST (FrameChoice, OneFramePerHundredthWith101Frames)
{
    // The real knobs: 101 frames and a 0.01 step give frame k for value k / 100.
    const FilmStrip strip { 101, 108.0f, 108.0f };

    for (int k = 0; k <= 100; ++k)
        EXPECT_EQ (frameIndex (strip, k * 0.01, 0.0, 1.0), k) << k;

    // The same values after a trip through single precision, as parameter
    // values arrive from the host.
    for (int k = 0; k <= 100; ++k)
        EXPECT_EQ (frameIndex (strip, (double) (float) (k * 0.01), 0.0, 1.0), k) << k;
}

TEST (FrameChoice, SourceRectangleIsTheWholeFrame)
{
    const FilmStrip strip { 60, 8.0f, 8.0f };
    EXPECT_EQ (frameSource (strip, 0), juce::Rectangle<int> (0, 0, 8, 8));
    EXPECT_EQ (frameSource (strip, 59), juce::Rectangle<int> (0, 472, 8, 8));

    const FilmStrip uneven { 3, 11.0f, 10.0f };
    EXPECT_EQ (frameSource (uneven, 2), juce::Rectangle<int> (0, 22, 10, 11));
}

TEST (PixelCoordinates, TruncateTowardZero)
{
    EXPECT_EQ (toPixel (36.9), 36);
    EXPECT_EQ (toPixel (-0.5), 0);
    EXPECT_EQ (toPixel (-1.7), -1);
    EXPECT_EQ (toPixel (0.0), 0);
    EXPECT_EQ (toPixel (std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_GT (toPixel (std::numeric_limits<double>::infinity()), 1 << 20);
    EXPECT_LT (toPixel (-std::numeric_limits<double>::infinity()), -(1 << 20));
}

TEST (PercentText, IsTheNearestWholePercent)
{
    struct Case { double v; const char* text; };
    const Case cases[] = {
        { 0.429, "43" }, { 0.0, "0" }, { 1.0, "100" }, { 0.999, "100" }, { 0.5, "50" }, { 0.421, "42" },
        { 0.29, "29" },   // 0.29 x 100 = 28.999999999999996
        { 0.58, "58" },   // 57.99999999999999
        { -0.004, "0" }, { -0.42, "-42" },
        { std::numeric_limits<double>::quiet_NaN(), "0" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (TavrikPercent::wholePercentText (c.v), juce::String (c.text)) << c.v;
}

TEST (TypedPercent, DropsTheLastCharacterWhenThereIsAPercentSign)
{
    struct Case { const char* typed; float value; };
    const Case cases[] = {
        { "50%", 50.0f }, { "50", 50.0f },   // the same number with or without the sign
        { "5%0", 5.0f },                     // loses its last character, "5%", reads 5
        { "%50", 0.0f },                     // "%5": no leading number
        { "-20%", -20.0f }, { "  42 %", 42.0f }, { "12.5%", 12.5f },
        { "", 0.0f }, { "%", 0.0f }, { "abc", 0.0f }, { "7abc", 7.0f },
        { "100%%", 100.0f },
        { "nan", 0.0f }, { "inf%", 0.0f },   // never an undefined value
    };

    for (const auto& c : cases)
        EXPECT_EQ (TavrikPercent::readTypedPercent (c.typed), c.value) << '"' << c.typed << '"';
}

TEST (TypedPercent, IsNarrowedToSinglePrecision)
{
    EXPECT_EQ (TavrikPercent::readTypedPercent ("33.3333333333"), 33.3333333333f);
    EXPECT_EQ (TavrikPercent::readTypedPercent ("1e60"), std::numeric_limits<float>::max());
}
} // namespace
