// Every control built where the bundle has no artwork at all (this program's
// folder has no Resources folder): each constructs, draws nothing for its
// images, and every size taken from a missing image is 0. Nothing fails.

#include "ControlTestSupport.h"
#include "DrawingRecorder.h"
#include "TavrikHighlightBox.h"
#include "TavrikImageButton.h"
#include "TavrikIntensity.h"
#include "TavrikMouseStage.h"
#include "TavrikRanges.h"
#include "TavrikSliderTooltip.h"
#include "TavrikToggleButton.h"
#include "VerazOrezarozuviImageComponent.h"
#include "VerazOrezarozuviLookAndFeel.h"
#include "VerazOrezarozuviSlider.h"
#include "VerazOrezarozuviSliderDual.h"
#include "VerazOrezarozuviTextButton.h"
#include "VerazOrezarozuviUtilities.h"
#include "VerazOrezarozuviVolumeBar.h"

#include <optional>

namespace
{
using namespace tavrik::testing;

TEST (MissingArtwork, ThisProgramHasNoResourcesFolder)
{
    ASSERT_FALSE (VerazOrezarozuviUtilities::GetResourceFile ("./Resources").exists());
    EXPECT_TRUE (TavrikArtwork::load ("./Resources/knob/singleKnobNormal.png").isNull());
    EXPECT_EQ (TavrikArtwork::filmStripOf (TavrikArtwork::load ("./Resources/knob/dualKnobNormal.png")).frameCount, 0);
}

TEST (MissingArtwork, SlidersDrawNothingInAnyLookAtAnyValue)
{
    for (auto style : { juce::Slider::LinearHorizontal, juce::Slider::LinearVertical, juce::Slider::LinearBar,
                        juce::Slider::RotaryVerticalDrag })
        for (double v : { 0.0, 0.55, 0.56, 1.0 })
        {
            VerazOrezarozuviSlider s ("Slider");
            s.setRange (0.0, 1.0, 0.0);
            s.setValue (v);
            s.setSliderStyle (style);
            s.setSize (120, 130);
            EXPECT_TRUE (isFullyClear (render (s))) << "style " << (int) style << " at " << v;
        }

    VerazOrezarozuviSliderDual dual ("Dual");
    dual.setSize (164, 162);
    dual.setValue (5.0);
    EXPECT_TRUE (isFullyClear (render (dual)));
}

TEST (MissingArtwork, OutlinesStillShowWhereTheirGeometryAllows)
{
    // The knob's outline does not depend on its image.
    VerazOrezarozuviSlider knob ("Denoise");
    knob.setSliderStyle (juce::Slider::RotaryVerticalDrag);
    knob.setSize (40, 40);
    knob.highlighted = true;
    knob.highlightColour = highlightRed;
    EXPECT_GT (strongestCoverage (render (knob), { 18, 0, 4, 3 }, highlightRed), 100);
}

TEST (MissingArtwork, ButtonsAndBoxDrawNothingWithoutImages)
{
    VerazOrezarozuviTextButton text;
    text.setSize (147, 23);
    text.setSelectedText (1);
    // The text's rows come from the missing image's height: nothing at all.
    EXPECT_TRUE (isFullyClear (render (text)));

    TavrikImageButton image;
    image.setSize (88, 29);
    image.setToggleState (true, juce::dontSendNotification);
    EXPECT_TRUE (isFullyClear (render (image)));

    TavrikSoloButton solo;
    solo.setSize (20, 20);
    EXPECT_TRUE (isFullyClear (render (solo)));

    TavrikHighlightBox box;
    box.setSize (143, 68);
    EXPECT_TRUE (isFullyClear (render (box)));
}

TEST (MissingArtwork, GripLineRunsFromZeroToOne)
{
    VerazOrezarozuviImageComponent grip;
    grip.setSize (22, 198);
    const auto image = render (grip);

    EXPECT_TRUE (hasColour (image, 0, 99, juce::Colours::grey));
    EXPECT_TRUE (isClear (image, 11, 99));
    // With no picture there is no custom cursor.
    EXPECT_EQ (grip.getMouseCursor(), juce::MouseCursor());
}

TEST (MissingArtwork, LookAndFeelSizesAreZeroAndTextStillDraws)
{
    VerazOrezarozuviLookAndFeel lnf;

    int w = -1, h = -1;
    lnf.getIdealPopupMenuItemSize ("Load", false, 25, w, h);
    EXPECT_EQ (w, 0);
    EXPECT_EQ (h, 0);
    lnf.getIdealPopupMenuItemSize ("Type B", false, 25, w, h);
    EXPECT_EQ (w, 143);
    EXPECT_EQ (h, 0);

    // No background image, but the text is drawn.
    juce::TextButton preset ("Default");
    preset.setLookAndFeel (&lnf);
    preset.setSize (171, 23);
    juce::Image face (juce::Image::ARGB, 171, 23, true);
    {
        juce::Graphics g (face);
        lnf.drawButtonText (g, preset, false, false);
    }
    EXPECT_FALSE (isFullyClear (face));
    preset.setLookAndFeel (nullptr);

    juce::Image item (juce::Image::ARGB, 60, 20, true);
    {
        juce::Graphics g (item);
        lnf.drawPopupMenuItem (g, { 0, 0, 60, 20 }, false, true, true, false, true, "Help", {}, nullptr, nullptr);
    }
    EXPECT_FALSE (isFullyClear (item));

    TavrikToggleButton toggle ({}, {}, {}, false);
    toggle.setLookAndFeel (&lnf);
    toggle.setSize (72, 24);
    toggle.setToggleState (true, juce::dontSendNotification);
    EXPECT_TRUE (isFullyClear (render (toggle)));
    toggle.setLookAndFeel (nullptr);
}

//==============================================================================
// Hands an image to the shared image cache as if it had been decoded from the
// bundle path, so that one image of a control exists while the others stay
// missing. The cache forgets it again once nothing uses it.
struct CachedArtwork
{
    CachedArtwork (const char* path, juce::Image image)
    {
        juce::ImageCache::addImageToCache (image, VerazOrezarozuviUtilities::GetResourceFile (path).hashCode64());
    }

    ~CachedArtwork() { juce::ImageCache::releaseUnusedImages(); }
};

juce::Image flatImage (int w, int h)
{
    return flat (w, h, juce::Colour (0xff3070a0));
}

TEST (MissingArtwork, IntensityKnobDrawsNothingButStillShowsItsValue)
{
    tavrik::testing::MouseStage stage;
    TavrikIntensity k;
    k.setSize (76, 22);
    k.setValue (0.42);
    stage.place (k, { 20, 20 });

    EXPECT_TRUE (isFullyClear (paintOnly (k).image));

    stage.moveMouseTo (k, { 10, 10 });
    render (k);
    EXPECT_EQ (k.label->getText(), "42%");
}

TEST (MissingArtwork, IntensityStripWithoutAWholeFrameAsksForNoEmptyDrawing)
{
    // Wider than tall: no frame fits, so every frame size is 0.
    const CachedArtwork wide ("./Resources/spectrum/spectrumKnob.png", flatImage (30, 20));
    TavrikIntensity k;
    k.setSize (76, 22);
    k.setValue (0.5);

    const auto painting = paintOnly (k);
    EXPECT_TRUE (isFullyClear (painting.image));
    EXPECT_EQ (painting.emptyRectangles(), 0);
}

TEST (MissingArtwork, RangeControlWithoutItsBadgeDrawsOnlyItsLine)
{
    // With no mask either, and with a mask but no badge: the mask's source
    // is as wide as the badge, so none of it is drawn.
    for (bool withMask : { false, true })
    {
        std::optional<CachedArtwork> mask;

        if (withMask)
            mask.emplace ("./Resources/spectrum/hoverMask.png", flatImage (60, 180));

        TavrikRanges r;
        r.setSize (60, 180);
        r.setValue (0.5);

        const auto painting = paintOnly (r);
        EXPECT_TRUE (hasColour (painting.image, 0, 90, juce::Colours::white)) << withMask;
        EXPECT_TRUE (hasColour (painting.image, 59, 90, juce::Colours::white)) << withMask;
        EXPECT_TRUE (isClear (painting.image, 10, 91)) << withMask;
        EXPECT_TRUE (isClear (painting.image, 10, 120)) << withMask;
        EXPECT_EQ (painting.emptyRectangles(), 0) << withMask;
    }
}

TEST (MissingArtwork, RangeBadgeTextSitsAtTheLinesCentre)
{
    // No badge: the text's rectangle is (50, 92, 35, 9), right and bottom:
    // its glyphs lie right of the band's centre, about the line.
    tavrik::testing::MouseStage stage;
    TavrikRanges r;
    r.setSize (100, 180);
    r.setValue (0.5);
    stage.place (r, { 20, 20 });
    stage.moveMouseTo (r, { 10, 10 });

    const auto image = paintOnly (r).image;
    EXPECT_GT (brightest (image, { 60, 91, 26, 10 }), 200);
    EXPECT_EQ (brightest (image, { 0, 60, 100, 25 }), 0);
    EXPECT_EQ (brightest (image, { 0, 91, 50, 30 }), 0);
    EXPECT_EQ (brightest (image, { 86, 91, 14, 30 }), 0);
}

TEST (MissingArtwork, MeterDrawsNothingAtAnyLevel)
{
    VerazOrezarozuviVolumeBar meter;
    meter.setSize (41, 95);

    for (juce::int32 level : { VerazOrezarozuviVolumeBar::silenceLevel, -60, -49, 0, 3, 4 })
    {
        meter.levelLeft = level;
        meter.levelRight = level;
        EXPECT_TRUE (isFullyClear (render (meter))) << level;
    }
}

TEST (MissingArtwork, BubbleStillShowsItsTexts)
{
    TavrikSliderTooltip bubble;
    bubble.setSize (95, 39);
    bubble.resetOpacity (255, "Denoise", 0.5);
    const auto image = render (bubble);

    EXPECT_TRUE (isClear (image, 2, 2)) << "no image";
    EXPECT_GT (strongestCoverage (image, { 0, 23, 95, 11 }, juce::Colours::snow), 200) << "the value";
    EXPECT_GT (strongestCoverage (image, { 0, 7, 95, 10 }, juce::Colours::snow), 200) << "the title";
}
} // namespace
