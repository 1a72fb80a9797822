// The level meter: the level of a peak, the two columns, the bottom LED and
// the level law.
//
// Synthetic artwork (SyntheticArtwork.h): base 6 x 40, lit image 6 x 40 (rows
// 0 ... 19 and 20 ... 39 in two colours, so that a probe tells which rows of
// it are shown), bottom LED 4 x 3 (narrower than the column, so that the lit
// rows beside it stay visible). The meter is 21 x 40: the left column at
// x 0 ... 5, the right one at 9 + 6 = 15 ... 20.

#include "ControlTestSupport.h"
#include "DrawingRecorder.h"
#include "VerazOrezarozuviVolumeBar.h"

#include <cfloat>
#include <limits>
#include <string>
#include <vector>

namespace
{
using namespace tavrik::testing;
namespace colour = tavrik::synthetic::colour;

constexpr juce::int32 silence = VerazOrezarozuviVolumeBar::silenceLevel;

std::unique_ptr<VerazOrezarozuviVolumeBar> makeMeter (juce::int32 left, juce::int32 right = -60)
{
    auto m = std::make_unique<VerazOrezarozuviVolumeBar>();
    m->setSize (21, 40);
    m->levelLeft = left;
    m->levelRight = right;
    return m;
}

//==============================================================================
TEST (VolumeBar, StartsAtMinusSixtyOnBothChannels)
{
    VerazOrezarozuviVolumeBar m;
    EXPECT_EQ (m.levelLeft, -60);
    EXPECT_EQ (m.levelRight, -60);
    EXPECT_EQ (m.getNumChildComponents(), 0);
}

TEST (VolumeBar, LevelOfAPeakIsItsWholeDecibelsTruncated)
{
    struct Case { float peak; juce::int32 level; };
    const Case cases[] = {
        { 1.0f, 0 },
        { 0.5f, -6 },        // -6.02
        { 0.001f, -60 },
        { 0.0011f, -59 },    // -59.17, toward zero
        { 1.41f, 2 },        // 2.98
        { 1.42f, 3 },
        { 2.0f, 6 },
        { FLT_MAX, 770 },
        { std::numeric_limits<float>::denorm_min(), -897 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (VerazOrezarozuviVolumeBar::levelForPeak (c.peak), c.level) << c.peak;
}

TEST (VolumeBar, SilenceAndUndefinedPeaksGiveTheSilenceLevel)
{
    EXPECT_LE (silence, -50);

    for (float peak : { 0.0f, -0.0f, -0.5f, std::numeric_limits<float>::quiet_NaN(),
                        std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity() })
        EXPECT_EQ (VerazOrezarozuviVolumeBar::levelForPeak (peak), silence) << peak;
}

//==============================================================================
// One column at a few levels, probed on the left channel: at x 2 the bottom
// LED covers the last three rows, at x 5 the lit rows beside it show.
struct ColumnCase
{
    const char* what;
    juce::int32 level;
    std::vector<Probe> probes;
};

void PrintTo (const ColumnCase& c, std::ostream* os) { *os << c.what; }

class VolumeBarColumn : public ::testing::TestWithParam<ColumnCase> {};

TEST_P (VolumeBarColumn, ShowsTheLitImageFromTheBottomUp)
{
    const auto& c = GetParam();
    auto m = makeMeter (c.level);
    expectProbesIn (render (*m), c.probes, c.what);
}

INSTANTIATE_TEST_SUITE_P (Levels, VolumeBarColumn, ::testing::Values (
    // Above +3 dB: the whole lit image, no bottom LED.
    ColumnCase { "PlusFour", 4, { { 2, 0, colour::meterLitTop }, { 2, 19, colour::meterLitTop }, { 2, 20, colour::meterLit },
                                  { 2, 39, colour::meterLit }, { 5, 39, colour::meterLit } } },
    // +3 dB asks for 100 pixels of a 40-pixel image: held at the image's
    // height, the whole image shows in place, with the bottom LED.
    ColumnCase { "PlusThree", 3, { { 2, 0, colour::meterLitTop }, { 2, 19, colour::meterLitTop }, { 2, 20, colour::meterLit },
                                   { 5, 39, colour::meterLit }, { 2, 37, colour::meterBottomLed },
                                   { 2, 39, colour::meterBottomLed } } },
    // -10 dB: H = 10^(35/24) = 28.7: rows 11 ... 39 of the lit image at
    // rows 11 ... 39, unscaled.
    ColumnCase { "MinusTen", -10, { { 2, 10, colour::meterBase }, { 2, 11, colour::meterLitTop }, { 2, 19, colour::meterLitTop },
                                    { 2, 20, colour::meterLit }, { 5, 38, colour::meterLit }, { 2, 38, colour::meterBottomLed } } },
    // -21 dB lights 10 pixels.
    ColumnCase { "MinusTwentyOne", -21, { { 5, 29, colour::meterBase }, { 5, 30, colour::meterLit }, { 5, 39, colour::meterLit } } },
    // -45 dB lights 1 pixel, and so does -49 (H = 0.68).
    ColumnCase { "MinusFortyFive", -45, { { 5, 38, colour::meterBase }, { 5, 39, colour::meterLit },
                                          { 2, 39, colour::meterBottomLed } } },
    ColumnCase { "MinusFortyNine", -49, { { 5, 38, colour::meterBase }, { 5, 39, colour::meterLit },
                                          { 2, 36, colour::meterBase }, { 2, 39, colour::meterBottomLed } } },
    // -50 dB and below: the base only.
    ColumnCase { "MinusFifty", -50, { { 2, 0, colour::meterBase }, { 5, 39, colour::meterBase }, { 2, 39, colour::meterBase } } },
    ColumnCase { "MinusSixty", -60, { { 5, 39, colour::meterBase }, { 2, 39, colour::meterBase } } },
    ColumnCase { "Silence", silence, { { 2, 0, colour::meterBase }, { 5, 39, colour::meterBase },
                                       { 2, 39, colour::meterBase } } }),
    [] (const auto& info) { return std::string (info.param.what); });

TEST (VolumeBar, ColumnsAreDrawnAtTheirOwnLevels)
{
    // Left silent, right full; nothing between the columns.
    auto m = makeMeter (silence, 4);
    expectProbes (*m, { { 5, 0, colour::meterBase }, { 6, 20, 0 }, { 14, 20, 0 }, { 15, 0, colour::meterLitTop },
                        { 20, 39, colour::meterLit } }, "left silent, right +4");

    m->levelLeft = 4;
    m->levelRight = -60;
    expectProbes (*m, { { 5, 0, colour::meterLitTop }, { 15, 0, colour::meterBase }, { 20, 39, colour::meterBase } },
                  "left +4, right -60");
}

TEST (VolumeBar, TheRightColumnStartsAtGapPlusBaseWidthWhateverTheWidth)
{
    for (int width : { 21, 41, 60 })
    {
        auto m = makeMeter (-60, 4);
        m->setSize (width, 40);
        expectProbes (*m, { { 14, 10, 0 }, { 15, 10, colour::meterLitTop }, { 20, 10, colour::meterLitTop } },
                      "width " + std::to_string (width));

        if (width > 21)
            expectProbes (*m, { { 21, 10, 0 }, { width - 1, 10, 0 } }, "width " + std::to_string (width));
    }
}

TEST (VolumeBar, NoDrawingOfZeroSize)
{
    for (juce::int32 level : { silence, -100, -50, -49, -45, -21, 0, 2, 3, 4, 100, std::numeric_limits<juce::int32>::max() })
    {
        auto m = makeMeter (level, level);
        EXPECT_EQ (joined (degenerateDrawingOf (*m)), "") << level;
    }
}
} // namespace
