// Measurements of the finished look that the image sizes alone do not pin:
// the header's shapes share one vertical centre, the meter's numbers stand
// clear of their ticks, the smallest texts are bright enough to read, the
// knob sections' halos stay faint (a dimmed section must look dimmed), and
// the knob scale's end labels keep off the halo ring.
//
// Positions are the editor's, from the generator's window layout; contrast
// is the WCAG ratio of relative luminances, which is what "readable" means
// for text on a dark ground.

#include "ArtworkFiles.h"
#include "WindowLayout.h"

#include <juce_graphics/juce_graphics.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
namespace layout = tavrik::artwork::layout;
using tavrik::artworktest::decode;

double linearChannel (juce::uint8 c)
{
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow ((v + 0.055) / 1.055, 2.4);
}

double luminance (juce::Colour c)
{
    return 0.2126 * linearChannel (c.getRed()) + 0.7152 * linearChannel (c.getGreen()) + 0.0722 * linearChannel (c.getBlue());
}

double contrast (juce::Colour a, juce::Colour b)
{
    const double la = luminance (a), lb = luminance (b);
    return (juce::jmax (la, lb) + 0.05) / (juce::jmin (la, lb) + 0.05);
}

// The strongest contrast in an area of an image against a reference colour.
double peakContrast (const juce::Image& image, juce::Rectangle<int> area, juce::Colour reference)
{
    double peak = 1.0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            peak = juce::jmax (peak, contrast (image.getPixelAt (x, y), reference));

    return peak;
}

// First and last row (inclusive) whose pixels satisfy the test somewhere.
template <typename RowTest>
juce::Range<int> rowsWhere (const juce::Image& image, RowTest&& test)
{
    int first = -1, last = -1;

    for (int y = 0; y < image.getHeight(); ++y)
        if (test (y))
        {
            first = first < 0 ? y : first;
            last = y;
        }

    return first < 0 ? juce::Range<int>() : juce::Range<int> (first, last + 1);
}

// The vertical centre, in window rows, of what an image draws: the rows
// where some pixel is at least half opaque.
double drawnCentre (const juce::Image& image, int windowTop)
{
    const auto rows = rowsWhere (image, [&] (int y)
    {
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getAlpha() >= 128)
                return true;

        return false;
    });

    return windowTop + (rows.getStart() + rows.getEnd()) * 0.5;
}

TEST (ArtworkLook, HeaderShapesShareOneVerticalCentre)
{
    // The look-and-feel centres the preset name in the preset button's 23 px,
    // so 11.5 is the line; the bypass button draws its image 3 px below its
    // top, the others fill their bounds one to one.
    struct Shape { const char* path; int windowTop; };
    const Shape shapes[] = {
        { "header/byPassNormal.png", layout::bypassButton.getY() + 3 },
        { "header/byPassHover.png", layout::bypassButton.getY() + 3 },
        { "header/byPassActive.png", layout::bypassButton.getY() + 3 },
        { "ab/activeA.png", layout::abButton.getY() },
        { "ab/activeB.png", layout::abButton.getY() },
        { "header/tavrikBtn.png", layout::aboutButton.getY() },
        { "header/compName.png", layout::companyButton.getY() },
    };

    for (const auto& s : shapes)
    {
        const auto image = decode (s.path);
        ASSERT_TRUE (image.isValid()) << s.path;
        EXPECT_NEAR (drawnCentre (image, s.windowTop), 11.5, 0.5) << s.path;
    }

    // The preset box is opaque (it hides the framework's button background):
    // its box is where the middle column differs from the bar colour round it.
    for (const char* path : { "combo box/normal.png", "combo box/hover.png" })
    {
        const auto image = decode (path);
        ASSERT_TRUE (image.isValid()) << path;
        const int middle = image.getWidth() / 2;
        const auto bar = image.getPixelAt (middle, 0);
        const auto box = rowsWhere (image, [&] (int y) { return image.getPixelAt (middle, y) != bar; });
        EXPECT_NEAR (layout::presetButton.getY() + (box.getStart() + box.getEnd()) * 0.5, 11.5, 0.5) << path;
        EXPECT_GE (box.getLength(), 15) << path;
    }
}

TEST (ArtworkLook, MeterNumbersStandClearOfTheirTicks)
{
    // Along each mark's rows, right of the meter's columns: the tick, then at
    // least three columns with nothing bright, then the number. Bright means
    // well above the panel beside the number.
    const auto bg = decode ("bg.png");
    ASSERT_TRUE (bg.isValid());

    for (double db : { 0.0, -6.0, -12.0, -24.0 })
    {
        const int y = (int) (layout::levelMeter.getBottom() - std::pow (10.0, (db + 45.0) / 24.0));
        const auto panel = bg.getPixelAt (layout::outputPanel.getRight() - 3, y - 7);

        std::vector<bool> bright;

        for (int x = layout::levelMeter.getRight(); x < layout::outputPanel.getRight(); ++x)
        {
            bool any = false;

            for (int row = y - 1; row <= y + 1; ++row)
            {
                const auto c = bg.getPixelAt (x, row);
                any = any || (luminance (c) > luminance (panel) && contrast (c, panel) >= 1.8);
            }

            bright.push_back (any);
        }

        // Runs of bright columns: the first is the tick, the second the number.
        std::vector<juce::Range<int>> runs;

        for (int i = 0; i < (int) bright.size(); ++i)
            if (bright[(size_t) i])
            {
                if (runs.empty() || runs.back().getEnd() != i)
                    runs.push_back ({ i, i + 1 });
                else
                    runs.back().setEnd (i + 1);
            }

        ASSERT_GE (runs.size(), 2u) << db << " dB";
        EXPECT_GE (runs[1].getStart() - runs[0].getEnd(), 3) << db << " dB: the tick runs into the number";
    }
}

TEST (ArtworkLook, SmallTextsStandOutFromTheirGround)
{
    // The smallest texts reach at least 4.5:1 against the ground they sit on
    // (their brightest pixel, anti-aliasing included).
    const auto advanced = decode ("bgAdvanced.png");
    ASSERT_TRUE (advanced.isValid());

    struct Label { const char* path; juce::Rectangle<int> block; int x, y; };
    const Label labels[] = {
        { "denoise/advanced/fastNoise.png", layout::denoiseBlock, 11, 69 },
        { "denoise/advanced/slowNoise.png", layout::denoiseBlock, 133, 69 },
        { "dereverb/advanced/fastLF.png", layout::dereverbBlock, 10, 94 },
        { "dereverb/advanced/slowHF.png", layout::dereverbBlock, 132, 131 },
        { "artifactControl/advanced/min.png", layout::artifactBlock, 14, 80 },
        { "artifactControl/advanced/max.png", layout::artifactBlock, 132, 80 },
    };

    for (const auto& l : labels)
    {
        const auto image = decode (l.path);
        ASSERT_TRUE (image.isValid()) << l.path;
        const auto at = l.block.getPosition() + juce::Point<int> (l.x, l.y);
        double peak = 1.0;

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
            {
                const auto ground = advanced.getPixelAt (at.x + x, at.y + y);
                peak = juce::jmax (peak, contrast (ground.overlaidWith (image.getPixelAt (x, y)), ground));
            }

        EXPECT_GE (peak, 4.5) << l.path;
    }

    // Scale numbers in the window background, each against the panel beside it.
    const auto bg = decode ("bg.png");
    ASSERT_TRUE (bg.isValid());

    struct Text { const char* what; juce::Rectangle<int> area; juce::Point<int> ground; };
    const Text texts[] = {
        { "fader scale -6", { 583, 349, 24, 10 }, { 580, 354 } },
        { "fader scale dB", { 583, 398, 24, 10 }, { 580, 403 } },
        { "meter scale -6", { 706, 354, 21, 11 }, { 725, 352 } },
        { "meter scale -24", { 706, 389, 21, 11 }, { 725, 387 } },
    };

    for (const auto& t : texts)
        EXPECT_GE (peakContrast (bg, t.area, bg.getPixelAt (t.ground.x, t.ground.y)), 4.5) << t.what;

    const auto strip = decode ("qn/quenlor.png");
    ASSERT_TRUE (strip.isValid());
    EXPECT_GE (peakContrast (strip, { 250, 2, 230, 20 }, strip.getPixelAt (200, 12)), 4.5) << "bottom strip's line";

    const auto knobBase = decode ("knob/single knob base.png");
    ASSERT_TRUE (knobBase.isValid());
    EXPECT_GE (peakContrast (knobBase, { 38, 120, 78, 12 }, knobBase.getPixelAt (76, 136)), 4.5) << "knob scale's labels";
}

TEST (ArtworkLook, KnobHalosStayFaint)
{
    // Across the halo ring (radius 81) on the knobs' centre row, left of each
    // knob base, nothing stands out of the panel by more than 1.3:1: the ring
    // is not dimmed with the section's controls.
    const auto bg = decode ("bg.png");
    ASSERT_TRUE (bg.isValid());

    const int row = (int) layout::denoiseKnobCentre.y;

    for (int offset : { 0, layout::dereverbOffset })
    {
        const int ringX = (int) layout::denoiseKnobCentre.x - 81 + offset;
        const auto panel = bg.getPixelAt (ringX - 10, row);
        EXPECT_LE (peakContrast (bg, { ringX - 6, row, 11, 1 }, panel), 1.3) << "halo at x " << ringX;
    }
}

TEST (ArtworkLook, KnobScaleLabelsKeepOffTheHaloRing)
{
    // The knob base shares its centre with the halo ring (radius 81) and the
    // dual knob's ring (outer radius 78): beyond the bezel (radius 72) it
    // draws nothing brighter than its shadow.
    const auto base = decode ("knob/single knob base.png");
    ASSERT_TRUE (base.isValid());

    const juce::Point<float> centre (base.getWidth() * 0.5f, base.getHeight() * 0.5f);
    float brightest = 0.0f;

    for (int y = 0; y < base.getHeight(); ++y)
        for (int x = 0; x < base.getWidth(); ++x)
            if (centre.getDistanceFrom ({ x + 0.5f, y + 0.5f }) >= 73.0f)
            {
                const auto c = base.getPixelAt (x, y);
                brightest = juce::jmax (brightest, c.getBrightness() * c.getFloatAlpha());
            }

    EXPECT_LT (brightest, 0.1f);
}
} // namespace
