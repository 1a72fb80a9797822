// The inventory is the contract between the controls' geometry and the
// artwork: these tests pin the sizes that the drawing code depends on.

#include "ArtworkInventory.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{
using tavrik::artwork::ArtworkEntry;
using tavrik::artwork::artworkInventory;
using tavrik::artwork::stripFrameCount;

const ArtworkEntry* find (const std::string& path)
{
    for (const auto& e : artworkInventory)
        if (path == e.path)
            return &e;

    return nullptr;
}

const ArtworkEntry& entry (const std::string& path)
{
    static const ArtworkEntry missing { "", 0, 0, 0, nullptr };
    const auto* e = find (path);
    EXPECT_NE (e, nullptr) << path;
    return e != nullptr ? *e : missing;
}

TEST (ArtworkInventory, ListsEveryFileOnce)
{
    std::set<std::string> paths;

    for (const auto& e : artworkInventory)
    {
        EXPECT_TRUE (paths.insert (e.path).second) << "listed twice: " << e.path;
        EXPECT_TRUE (std::string (e.path).size() > 4 && std::string (e.path).substr (std::string (e.path).size() - 4) == ".png") << e.path;
        EXPECT_NE (e.path[0], '/') << e.path;
    }

    EXPECT_EQ (paths.size(), 144u);
}

TEST (ArtworkInventory, KeepsTheNamesTheControlsLoad)
{
    // Folder names with a space, and one file name with its historic typo.
    for (const char* path : { "combo box/normal.png", "combo box/subMenu.png", "knob/single knob base.png",
                              "artifactControl/advanced/hignHover.png", "header/byPassNormal.png",
                              "buttons/advanceNormal.png", "buttons/advancedHover.png", "spectrum/metrics.png" })
        EXPECT_NE (find (path), nullptr) << path;

    EXPECT_EQ (find ("artifactControl/advanced/highHover.png"), nullptr);
}

TEST (ArtworkInventory, StripsHave101SquareFramesAndHoverStripsMatch)
{
    int strips = 0;

    for (const auto& e : artworkInventory)
    {
        if (e.frames == 1)
        {
            EXPECT_EQ (e.normalStrip, nullptr) << e.path;
            continue;
        }

        ++strips;
        EXPECT_EQ (e.frames, stripFrameCount) << e.path;
        EXPECT_EQ (e.height, e.width * e.frames) << e.path;

        if (e.normalStrip != nullptr)
        {
            const auto& normal = entry (e.normalStrip);
            EXPECT_EQ (e.width, normal.width) << e.path;
            EXPECT_EQ (e.height, normal.height) << e.path;
            EXPECT_EQ (normal.normalStrip, nullptr) << e.path;
        }
    }

    EXPECT_EQ (strips, 5);
}

// Sizes the layout fixes exactly: components sized to their image, images
// stretched or scaled to fit a component, and sizes that feed the geometry.
TEST (ArtworkInventory, ExactSizesTheLayoutRequires)
{
    struct Size { const char* path; int w, h; };
    const Size sizes[] = {
        { "bg.png", 732, 580 }, { "bgAdvanced.png", 162, 580 }, { "tooltip.png", 95, 39 },
        { "header/tavrikBtn.png", 120, 29 }, { "header/compName.png", 92, 30 }, { "ab/activeA.png", 69, 18 },
        { "qn/quenlor.png", 732, 23 }, { "qn/Logo.png", 115, 23 }, { "qn/HelpIcon.png", 25, 23 },
        { "knob/singleKnobNormal.png", 108, 108 * 101 }, { "knob/dualKnobNormal.png", 160, 160 * 101 },
        { "knob/single knob base.png", 152, 153 }, { "spectrum/spectrumKnob.png", 26, 26 * 101 },
        { "buttons/singleNormal.png", 52, 24 }, { "buttons/linkNorm.png", 58, 24 }, { "buttons/advanceNormal.png", 20, 29 },
        { "signalPath/DN/dnBtnNormal.png", 70, 32 }, { "signalPath/DR/derevBtnNormal.png", 71, 32 },
        { "signalPath/DN/dnActive.png", 102, 50 }, { "signalPath/CASCADE/cascadeActive.png", 126, 50 },
        { "signalPath/PARALLEL/parallelActive.png", 100, 100 }, { "signalPath/PARALLEL/parallelLabel.png", 131, 12 },
        { "signalPath/PARALLEL/sliderBase.png", 102, 26 }, { "output/volumeSlider.png", 18, 123 },
        { "output/clip.png", 18, 8 }, { "output/base.png", 16, 95 }, { "output/l.png", 16, 95 },
        { "output/inNormal.png", 39, 25 }, { "output/outNormal.png", 38, 25 }, { "output/rightActive.png", 39, 25 },
        { "spectrum/metrics.png", 709, 213 }, { "spectrum/hoverMask.png", 41, 180 },
        { "indications/indicOff.png", 40, 14 }, { "indications/reverbLabel.png", 42, 14 },
        { "indications/advancedNrml.png", 76, 26 }, { "artifactControl/advanced/highNorm.png", 54, 27 },
        { "denoise/advanced/labelDenoise.png", 90, 26 }, { "dereverb/advanced/labelDerev.png", 127, 15 },
        { "artifactControl/advanced/impuls.png", 51, 22 },
    };

    for (const auto& s : sizes)
    {
        const auto& e = entry (s.path);
        EXPECT_EQ (e.width, s.w) << s.path;
        EXPECT_EQ (e.height, s.h) << s.path;
    }

    EXPECT_EQ (entry ("spectrum/grip.png").width, 22);          // the line sits at half its width, 11
    EXPECT_EQ (entry ("combo box/normal.png").height, 23);      // the Denoise Type button's height
}

// Images drawn at natural size at an offset inside a smaller component must
// fit, or they are clipped.
TEST (ArtworkInventory, NaturalSizeImagesFitTheirComponent)
{
    struct Fit { const char* path; int maxW, maxH; };
    const Fit fits[] = {
        { "header/byPassNormal.png", 87, 26 }, { "denoise/adaptNrml.png", 63, 26 },
        { "artifactControl/artifactOff.png", 70, 22 }, { "artifactControl/advanced/offActive.png", 74, 19 },
        { "spectrum/normal.png", 15, 15 }, { "spectrum/hover.png", 15, 15 }, { "spectrum/active.png", 15, 15 },
        { "dereverb/advanced/sliderBase.png", 101, 15 }, { "dereverb/advanced/sliderKnob.png", 18, 17 },
        { "dereverb/advanced/sliderLed.png", 101, 13 }, { "output/volumeKnob.png", 18, 123 },
        { "output/volumeLed.png", 18, 123 }, { "signalPath/PARALLEL/sliderKnob.png", 102, 20 },
    };

    for (const auto& f : fits)
    {
        const auto& e = entry (f.path);
        EXPECT_GT (e.width, 0) << f.path;
        EXPECT_LE (e.width, f.maxW) << f.path;
        EXPECT_LE (e.height, f.maxH) << f.path;
    }
}

TEST (ArtworkInventory, StateImagesShareOneSize)
{
    const std::vector<std::vector<const char*>> groups = {
        { "header/byPassNormal.png", "header/byPassHover.png", "header/byPassActive.png" },
        { "denoise/adaptNrml.png", "denoise/adaptHvr.png", "denoise/adaptActv.png" },
        { "artifactControl/artifactOff.png", "artifactControl/artifactOn.png" },
        { "artifactControl/advanced/offActive.png", "artifactControl/advanced/onActive.png" },
        { "spectrum/normal.png", "spectrum/hover.png", "spectrum/active.png" },
        { "combo box/normal.png", "combo box/hover.png" },
        { "combo box/middle.png", "combo box/hoverItem.png", "combo box/middleSubF.png", "combo box/subMenu.png" },
        { "output/base.png", "output/l.png" },
        { "output/clip.png", "output/clipOn.png" },
        { "indications/indicOff.png", "indications/noiseBut.png", "indications/reverbBut.png",
          "indications/fusionBut.png", "indications/dryBut.png", "indications/wetBut.png" },
    };

    for (const auto& group : groups)
        for (const char* path : group)
        {
            EXPECT_EQ (entry (path).width, entry (group.front()).width) << path;
            EXPECT_EQ (entry (path).height, entry (group.front()).height) << path;
        }
}

TEST (ArtworkInventory, BarGeometryCloses)
{
    // Output fader: the LED column (y 9 ... 9 + LED height) ends inside the
    // always-lit bottom LED, so that its truncated height never leaves a gap;
    // the knob's lowest position (LED height - 9) stays on the track.
    const auto& track = entry ("output/volumeSlider.png");
    const auto& led = entry ("output/volumeLed.png");
    const auto& bottom = entry ("output/volumeLedStart.png");
    const auto& knob = entry ("output/volumeKnob.png");
    EXPECT_GT (9 + led.height, track.height - 9 - bottom.height);
    EXPECT_LE (9 + led.height, track.height - 9);
    EXPECT_LE (led.height + 9 + knob.height, track.height);

    // Advanced bars: at full value the lit end (4 + LED width - 6) lies
    // under the knob (base width - 18 ... base width).
    const auto& base = entry ("dereverb/advanced/sliderBase.png");
    const auto& barLed = entry ("dereverb/advanced/sliderLed.png");
    EXPECT_EQ (entry ("dereverb/advanced/sliderKnob.png").width, 18);
    EXPECT_GE (4 + barLed.width - 6, base.width - 18);
    EXPECT_LE (4 + barLed.width - 6, base.width);

    // Balance bar: the LED spans the bar. Above 0.55 the right half of the
    // LED image is drawn from the middle, trunc (v x LED width - 32) wide, so
    // the lit part ends at 51 + that / 2; at every step up to full value that
    // end lies under the knob (trunc (v x (102 - knob width)) plus its
    // width): no dark gap before the knob, no lit end beyond it. (Below 0.55
    // the tests in ArtworkInControlsTests.cpp draw the real bar.)
    const auto& balanceLed = entry ("signalPath/PARALLEL/sliderLed.png");
    const auto& balanceKnob = entry ("signalPath/PARALLEL/sliderKnob.png");
    EXPECT_EQ (balanceLed.width, 102);

    for (int step = 551; step <= 1000; ++step)
    {
        const double v = step / 1000.0;
        const int knobX = (int) (v * (102 - balanceKnob.width));
        const double litEnd = 51 + (int) (v * balanceLed.width - 32) / 2.0;
        EXPECT_GE (litEnd, knobX) << "v = " << v;
        EXPECT_LE (litEnd, knobX + balanceKnob.width) << "v = " << v;
    }

    EXPECT_EQ (entry ("signalPath/PARALLEL/ledMiddle.png").height, balanceLed.height);

    // Meter: the bottom LED is a column slice; the badge's width is the
    // mask's source width.
    EXPECT_EQ (entry ("output/ledStart.png").width, entry ("output/base.png").width);
    EXPECT_LT (entry ("output/ledStart.png").height, entry ("output/base.png").height);
    EXPECT_LE (entry ("output/base.png").width, 16);
    EXPECT_GE (entry ("spectrum/hoverMask.png").width, entry ("spectrum/dbLabel.png").width);
}

} // namespace
