// Every control built where the bundle has no artwork at all (this program's
// folder has no Resources folder): each constructs, draws nothing for its
// images, and every size taken from a missing image is 0. Nothing fails.

#include "ControlTestSupport.h"
#include "TavrikHighlightBox.h"
#include "TavrikImageButton.h"
#include "TavrikSliderTooltip.h"
#include "TavrikToggleButton.h"
#include "VerazOrezarozuviImageComponent.h"
#include "VerazOrezarozuviLookAndFeel.h"
#include "VerazOrezarozuviSlider.h"
#include "VerazOrezarozuviSliderDual.h"
#include "VerazOrezarozuviTextButton.h"
#include "VerazOrezarozuviUtilities.h"
#include "VerazOrezarozuviVolumeBar.h"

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
