// The image sliders: each look's geometry, the film-strip frame and hover
// rule, the highlight outlines, the value mapping of the fader, dragging and
// the hover counter.
//
// Synthetic artwork (SyntheticArtwork.h): horizontal bar base 101 x 13, knob
// 18 x 13, LED 89 x 7 (first 6 columns a colour that must never show); fader
// track 10 x 60, LED 10 x 40, knob 10 x 8, bottom LED 10 x 3; balance base
// 102 x 26, knob 4 x 14, LED 102 x 6 (left and right half in two colours),
// middle LED 3 x 6; knob strips of 60 frames 8 x 8, ring strips of 60
// frames 10 x 10.

#include "ControlTestSupport.h"
#include "DrawingRecorder.h"
#include "TavrikMouseStage.h"
#include "VerazOrezarozuviSlider.h"
#include "VerazOrezarozuviSliderDual.h"

namespace
{
using namespace tavrik::testing;
namespace colour = tavrik::synthetic::colour;
using tavrik::synthetic::Strip;

struct SliderSetup
{
    juce::Slider::SliderStyle style;
    int width, height;
};

std::unique_ptr<VerazOrezarozuviSlider> makeSlider (SliderSetup setup, double value, double max = 1.0)
{
    auto s = std::make_unique<VerazOrezarozuviSlider> ("Test Slider");
    s->setRange (0.0, max, 0.0);
    s->setValue (value, juce::dontSendNotification);
    s->setSliderStyle (setup.style);
    s->setSize (setup.width, setup.height);
    return s;
}

const SliderSetup horizontalBar { juce::Slider::LinearHorizontal, 101, 17 };
const SliderSetup verticalFader { juce::Slider::LinearVertical, 10, 60 };
const SliderSetup bipolarBar { juce::Slider::LinearBar, 102, 26 };
const SliderSetup rotaryKnob { juce::Slider::RotaryVerticalDrag, 20, 20 };

//==============================================================================
TEST (SliderConstruction, HasNoTextBoxAndDoesNotSnapToTheMouse)
{
    VerazOrezarozuviSlider s ("Denoise");
    EXPECT_EQ (s.getName(), "Denoise");
    EXPECT_EQ (s.getTextBoxPosition(), juce::Slider::NoTextBox);
    EXPECT_FALSE (s.isTextBoxEditable());
    EXPECT_FALSE (s.getSliderSnapsToMousePosition());
    EXPECT_EQ (s.getSliderStyle(), juce::Slider::LinearHorizontal); // the framework's default until the editor sets one
    EXPECT_EQ (s.defaultValue, 0.0);
    EXPECT_EQ (s.hoverTicks, 0);
    EXPECT_FALSE (s.highlighted);
    EXPECT_EQ (s.highlightColour.getARGB(), 0x00000000u);
    EXPECT_EQ (s.getNumChildComponents(), 0);

    VerazOrezarozuviSliderDual d ("Denoise Dual");
    EXPECT_EQ (d.getName(), "Denoise Dual");
    EXPECT_EQ (d.getTextBoxPosition(), juce::Slider::NoTextBox);
    EXPECT_FALSE (d.getSliderSnapsToMousePosition());
    EXPECT_EQ (d.hoverTicks, 0);
    EXPECT_FALSE (d.highlighted);
    EXPECT_EQ (d.highlightColour.getARGB(), 0x00000000u);
}

//==============================================================================
TEST (HorizontalBar, DrawsBaseLedAndKnobFromTheValue)
{
    // v = 0: no LED, knob at 0 ... 17.
    auto s = makeSlider (horizontalBar, 0.0);
    expectProbes (*s, { { 30, 6, colour::barBase }, { 5, 6, colour::barKnob }, { 30, 1, 0 }, { 30, 15, 0 } }, "v = 0");

    // v = 0.5: LED from x 4, 44 wide of which the 83 shown source columns
    // fill 41; knob at trunc (0.5 x 83) = 41.
    s->setValue (0.5);
    expectProbes (*s, { { 4, 6, colour::barLed }, { 30, 6, colour::barLed }, { 40, 6, colour::barLed },
                        { 41, 6, colour::barKnob }, { 58, 6, colour::barKnob }, { 59, 6, colour::barBase },
                        { 30, 3, colour::barBase }, { 30, 11, colour::barBase }, { 70, 6, colour::barBase } }, "v = 0.5");

    // v = 1: LED 4 ... 86 under the knob at 83 ... 100.
    s->setValue (1.0);
    expectProbes (*s, { { 80, 6, colour::barLed }, { 82, 6, colour::barLed }, { 83, 6, colour::barKnob },
                        { 100, 6, colour::barKnob } }, "v = 1");
}

TEST (HorizontalBar, NeverShowsTheLedImagesFirstColumns)
{
    auto s = makeSlider (horizontalBar, 1.0);
    const auto image = render (*s);

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            ASSERT_NE (image.getPixelAt (x, y).getARGB(), colour::barLedHidden) << x << ", " << y;
}

TEST (HorizontalBar, TimeConstantSliderAtItsTopDrawsItsKnobAtTheEnd)
{
    // Range 0 ... 0.99: the knob sits at trunc (0.99 x 83) = 82.
    auto s = makeSlider (horizontalBar, 0.99, 0.99);
    expectProbes (*s, { { 81, 6, colour::barLed }, { 82, 6, colour::barKnob }, { 99, 6, colour::barKnob },
                        { 100, 6, colour::barBase } }, "v = 0.99 of 0.99");
}

//==============================================================================
TEST (VerticalFader, AtZeroTheLedColumnIsFullAndTheKnobClampsToMinusOne)
{
    auto s = makeSlider (verticalFader, 0.0);
    // Knob top -9 clamps to -1: rows 0 ... 6; the LED column from row 9;
    // the bottom LED at 60 - 9 - 3 = 48 ... 50, over the column's last row.
    expectProbes (*s, { { 5, 0, colour::faderKnob }, { 5, 6, colour::faderKnob }, { 5, 7, colour::faderTrack },
                        { 5, 8, colour::faderTrack }, { 5, 9, colour::faderLed }, { 5, 47, colour::faderLed },
                        { 5, 48, colour::faderBottomLed }, { 5, 50, colour::faderBottomLed },
                        { 5, 51, colour::faderTrack }, { 5, 59, colour::faderTrack } }, "v = 0");
}

TEST (VerticalFader, AtOneThereIsNoLedColumnAndTheKnobSitsAtLedHeightMinusNine)
{
    auto s = makeSlider (verticalFader, 1.0);
    expectProbes (*s, { { 5, 20, colour::faderTrack }, { 5, 30, colour::faderTrack }, { 5, 31, colour::faderKnob },
                        { 5, 38, colour::faderKnob }, { 5, 39, colour::faderTrack }, { 5, 45, colour::faderTrack },
                        { 5, 49, colour::faderBottomLed } }, "v = 1");
}

TEST (VerticalFader, TheColumnShrinksBelowTheKnob)
{
    // v = 0.5: column rows 29 ... 48, knob at 20 - 9 = 11.
    auto s = makeSlider (verticalFader, 0.5);
    expectProbes (*s, { { 5, 10, colour::faderTrack }, { 5, 11, colour::faderKnob }, { 5, 18, colour::faderKnob },
                        { 5, 28, colour::faderTrack }, { 5, 29, colour::faderLed }, { 5, 47, colour::faderLed },
                        { 5, 49, colour::faderBottomLed } }, "v = 0.5");
}

TEST (VerticalFader, ProportionRunsOppositeToTheValue)
{
    auto fader = makeSlider (verticalFader, 0.0);
    EXPECT_DOUBLE_EQ (fader->proportionOfLengthToValue (0.25), 0.75);
    EXPECT_DOUBLE_EQ (fader->valueToProportionOfLength (0.25), 0.75);
    EXPECT_DOUBLE_EQ (fader->proportionOfLengthToValue (1.0), 0.0);

    // Every other look: the value is the proportion, whatever the range.
    for (auto setup : { horizontalBar, bipolarBar, rotaryKnob })
    {
        auto s = makeSlider (setup, 0.0, 0.5);
        EXPECT_DOUBLE_EQ (s->proportionOfLengthToValue (0.25), 0.25);
        EXPECT_DOUBLE_EQ (s->valueToProportionOfLength (0.4), 0.4);
    }
}

//==============================================================================
TEST (BipolarBar, UpToPoint55TheLedRunsFromTheKnobToTheMiddle)
{
    // v = 0.55: LED (32, 10, 18, 6) from the whole image (left half then
    // right half), middle LED at 51 - 3 = 48, knob at trunc (0.55 x 98) = 53.
    auto s = makeSlider (bipolarBar, 0.55);
    expectProbes (*s, { { 20, 12, colour::balanceBase }, { 31, 12, colour::balanceBase }, { 33, 12, colour::balanceLedLeft },
                        { 46, 12, colour::balanceLedRight }, { 48, 12, colour::balanceMiddleLed },
                        { 50, 12, colour::balanceMiddleLed }, { 51, 12, colour::balanceBase },
                        { 53, 12, colour::balanceKnob }, { 56, 12, colour::balanceKnob }, { 57, 12, colour::balanceBase },
                        { 33, 9, colour::balanceBase }, { 33, 16, colour::balanceBase } }, "v = 0.55");
}

TEST (BipolarBar, AbovePoint55TheRightHalfRunsFromTheMiddle)
{
    // v = 0.56: LED (51, 10, 25, 6) from the right half only (51 of the 102
    // requested source columns exist: 12.5 pixels), no middle LED, knob at 54.
    auto s = makeSlider (bipolarBar, 0.56);
    expectProbes (*s, { { 40, 12, colour::balanceBase }, { 49, 12, colour::balanceBase }, { 50, 12, colour::balanceBase },
                        { 51, 12, colour::balanceLedRight }, { 53, 12, colour::balanceLedRight },
                        { 54, 12, colour::balanceKnob }, { 57, 12, colour::balanceKnob },
                        { 58, 12, colour::balanceLedRight }, { 62, 12, colour::balanceLedRight },
                        { 64, 12, colour::balanceBase } }, "v = 0.56");

    const auto image = render (*s);
    for (int x = 0; x < image.getWidth(); ++x)
        EXPECT_NE (image.getPixelAt (x, 12).getARGB(), colour::balanceLedLeft) << x;
}

TEST (BipolarBar, EndsOfTheRange)
{
    // v = 0: LED (4, 10, 47, 6) to the middle LED, knob at 0.
    auto s = makeSlider (bipolarBar, 0.0);
    expectProbes (*s, { { 1, 12, colour::balanceKnob }, { 5, 12, colour::balanceLedLeft }, { 47, 12, colour::balanceLedRight },
                        { 49, 12, colour::balanceMiddleLed }, { 52, 12, colour::balanceBase } }, "v = 0");

    // v = 1: right half 51 ... 86, knob at 98.
    s->setValue (1.0);
    expectProbes (*s, { { 84, 12, colour::balanceLedRight }, { 90, 12, colour::balanceBase },
                        { 99, 12, colour::balanceKnob } }, "v = 1");
}

TEST (BipolarBar, StretchesItsBaseOverTheComponent)
{
    auto s = makeSlider (bipolarBar, 0.0);
    s->setSize (204, 26);
    // The middle and the LED geometry follow the component's width; the LED
    // row, the knob row and the LED's start follow the base image.
    expectProbes (*s, { { 200, 24, colour::balanceBase }, { 99, 12, colour::balanceMiddleLed },
                        { 5, 12, colour::balanceLedLeft } }, "204 wide, v = 0");
}

//==============================================================================
TEST (RotaryKnob, StretchesTheChosenFrameOverTheComponent)
{
    struct Case { double v; int frame; };
    const Case cases[] = { { 0.0, 0 }, { 0.5, 30 }, { 0.2, 12 }, { 0.999, 59 }, { 1.0, 59 } };

    for (const auto& c : cases)
    {
        auto s = makeSlider (rotaryKnob, c.v);
        const auto image = render (*s);
        EXPECT_EQ (frameAt (image, 10, 10, Strip::knobNormal), c.frame) << "v " << c.v;
        EXPECT_EQ (frameAt (image, 2, 2, Strip::knobNormal), c.frame) << "v " << c.v;
        EXPECT_EQ (frameAt (image, 17, 17, Strip::knobNormal), c.frame) << "v " << c.v;
    }
}

TEST (RotaryKnob, FollowsItsOwnRange)
{
    auto s = makeSlider (rotaryKnob, 0.0);
    s->setRange (-1.0, 1.0, 0.0);

    s->setValue (-1.0);
    EXPECT_EQ (frameAt (render (*s), 10, 10, Strip::knobNormal), 0);
    s->setValue (0.0);
    EXPECT_EQ (frameAt (render (*s), 10, 10, Strip::knobNormal), 30);
    s->setValue (1.0);
    EXPECT_EQ (frameAt (render (*s), 10, 10, Strip::knobNormal), 59);
}

TEST (RotaryKnob, ShowsTheHoverStripOnlyWhileHoveredAndEnabled)
{
    MouseStage stage;
    auto s = makeSlider (rotaryKnob, 0.5);
    stage.place (*s, { 10, 10 });

    EXPECT_EQ (frameAt (render (*s), 10, 10, Strip::knobNormal), 30);

    stage.moveMouseToCentreOf (*s);
    ASSERT_TRUE (s->isMouseOverOrDragging());
    EXPECT_EQ (frameAt (render (*s), 10, 10, Strip::knobHover), 30);

    // Disabled itself, or through its parent: the normal strip.
    s->setEnabled (false);
    EXPECT_EQ (frameAt (render (*s), 10, 10, Strip::knobNormal), 30);
    s->setEnabled (true);
    stage.getWindow().setEnabled (false);
    EXPECT_EQ (frameAt (render (*s), 10, 10, Strip::knobNormal), 30);
    stage.getWindow().setEnabled (true);

    stage.moveMouseAway();
    EXPECT_EQ (frameAt (render (*s), 10, 10, Strip::knobNormal), 30);
}

TEST (RotaryKnob, KeepsTheHoverStripWhileDraggingOffTheKnob)
{
    MouseStage stage;
    auto s = makeSlider (rotaryKnob, 0.5);
    stage.place (*s, { 10, 10 });

    stage.pressAt (*s, { 10, 10 });
    stage.dragTo (*s, { 150, 10 }); // far off the knob, button held
    EXPECT_TRUE (s->isMouseOverOrDragging());
    EXPECT_TRUE (frameAt (render (*s), 10, 10, Strip::knobHover).has_value());
    stage.release();
}

//==============================================================================
TEST (DualKnob, DrawsTheFrameAtNaturalSizeAtTwoZero)
{
    VerazOrezarozuviSliderDual s ("Denoise Dual");
    s.setSliderStyle (juce::Slider::RotaryVerticalDrag);
    s.setRange (0.0, 1.0, 0.0);
    s.setSize (20, 14);

    struct Case { double v; int frame; };
    for (const auto& c : { Case { 0.0, 0 }, Case { 0.5, 30 }, Case { 1.0, 59 } })
    {
        s.setValue (c.v);
        const auto image = render (s);
        EXPECT_EQ (frameAt (image, 2, 0, Strip::ringNormal), c.frame);
        EXPECT_EQ (frameAt (image, 11, 9, Strip::ringNormal), c.frame);
        EXPECT_TRUE (isClear (image, 1, 5));
        EXPECT_TRUE (isClear (image, 12, 5));
        EXPECT_TRUE (isClear (image, 5, 10));
    }
}

TEST (DualKnob, ShowsTheHoverStripOnlyWhileHoveredAndEnabled)
{
    MouseStage stage;
    VerazOrezarozuviSliderDual s ("Denoise Dual");
    s.setSliderStyle (juce::Slider::RotaryVerticalDrag);
    s.setRange (0.0, 1.0, 0.0);
    s.setValue (1.0);
    s.setSize (20, 14);
    stage.place (s, { 10, 10 });

    stage.moveMouseTo (s, { 6, 5 });
    EXPECT_EQ (frameAt (render (s), 6, 5, Strip::ringHover), 59);
    s.setEnabled (false);
    EXPECT_EQ (frameAt (render (s), 6, 5, Strip::ringNormal), 59);
}

//==============================================================================
// The host highlight: an outline over the artwork in the highlight colour, at
// each look's rectangle, never when the colour is still transparent, and for
// most looks only while the slider is visible.
struct OutlineCase
{
    const char* look;
    SliderSetup setup;
    double value;
    juce::Rectangle<int> outline; // the outline's rectangle (the line straddles its edges)
    bool drawnWhenInvisible;
};

void PrintTo (const OutlineCase& c, std::ostream* os) { *os << c.look; }

class SliderOutline : public ::testing::TestWithParam<OutlineCase> {};

TEST_P (SliderOutline, IsDrawnOnlyWhenHighlightedWithAVisibleColour)
{
    const auto& c = GetParam();
    auto s = makeSlider (c.setup, c.value);
    s->setVisible (true);

    const auto plain = render (*s);

    s->highlighted = true;
    EXPECT_TRUE (differences (render (*s), plain).isEmpty()) << "transparent colour";

    s->highlightColour = highlightRed;
    const auto area = differences (render (*s), plain);
    EXPECT_FALSE (area.isEmpty());
    EXPECT_TRUE (c.outline.expanded (1).contains (area)) << area.toString() << " outside " << c.outline.toString();
    // The line runs along all four edges.
    EXPECT_LE (area.getX(), c.outline.getX());
    EXPECT_GE (area.getRight(), c.outline.getRight());
    EXPECT_LE (area.getY(), juce::jmax (0, c.outline.getY()));
    EXPECT_GE (area.getBottom(), c.outline.getBottom());

    s->setVisible (false);
    EXPECT_EQ (differences (render (*s), plain).isEmpty(), ! c.drawnWhenInvisible);

    s->setVisible (true);
    s->highlighted = false;
    EXPECT_TRUE (differences (render (*s), plain).isEmpty()) << "not highlighted";
}

INSTANTIATE_TEST_SUITE_P (Looks, SliderOutline, ::testing::Values (
    // (v (B - 17), 1, 17, 11), B = 101
    OutlineCase { "HorizontalBar", horizontalBar, 0.5, { 42, 1, 17, 11 }, false },
    // (0, knob top clamped to 0 ... LED height + 9, knob width, knob height - 4)
    OutlineCase { "FaderAtZero", verticalFader, 0.0, { 0, 0, 10, 4 }, false },
    OutlineCase { "FaderAtOne", verticalFader, 1.0, { 0, 31, 10, 4 }, false },
    // (v (w - knob width), base height / 3 - 2, knob width, knob height)
    OutlineCase { "BipolarBar", bipolarBar, 0.5, { 49, 6, 4, 14 }, false },
    // (2, 1, w - 4, h - 2), corner 100: an ellipse, drawn even when invisible
    OutlineCase { "RotaryKnob", rotaryKnob, 0.5, { 2, 1, 16, 18 }, true }),
    [] (const auto& info) { return std::string (info.param.look); });

TEST (DualKnobOutline, IsACircleAtTwoZeroOnlyWhenVisible)
{
    VerazOrezarozuviSliderDual s ("Denoise Dual");
    s.setSliderStyle (juce::Slider::RotaryVerticalDrag);
    s.setSize (164, 162);
    s.setVisible (true);
    const auto plain = render (s);

    s.highlighted = true;
    EXPECT_TRUE (differences (render (s), plain).isEmpty());

    s.highlightColour = highlightRed;
    const auto image = render (s);
    const auto area = differences (image, plain);
    EXPECT_TRUE (juce::Rectangle<int> (1, 0, 162, 161).contains (area)) << area.toString();
    EXPECT_GT (strongestCoverage (image, { 80, 155, 4, 6 }, highlightRed), 100); // bottom of the circle
    EXPECT_GT (strongestCoverage (image, { 0, 78, 4, 4 }, highlightRed), 100);   // left
    EXPECT_EQ (strongestCoverage (image, { 2, 0, 10, 10 }, highlightRed), 0);    // a circle: the corner stays clear

    s.setVisible (false);
    EXPECT_TRUE (differences (render (s), plain).isEmpty());
}

//==============================================================================
TEST (OtherSliderStyles, DrawNothing)
{
    for (auto style : { juce::Slider::LinearBarVertical, juce::Slider::Rotary, juce::Slider::RotaryHorizontalDrag,
                        juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::TwoValueHorizontal,
                        juce::Slider::TwoValueVertical, juce::Slider::ThreeValueHorizontal,
                        juce::Slider::ThreeValueVertical })
    {
        auto s = makeSlider ({ style, 120, 120 }, 0.5);
        s->highlighted = true;
        s->highlightColour = highlightRed;
        EXPECT_TRUE (isFullyClear (render (*s))) << "style " << (int) style;
    }
}

TEST (SliderValues, AnUndefinedValueIsDrawnAsTheMinimum)
{
    // Only undefined data can put NaN into a slider; it must still draw sanely.
    for (auto setup : { horizontalBar, verticalFader, bipolarBar, rotaryKnob })
    {
        auto s = makeSlider (setup, 0.0);
        const auto atMinimum = render (*s);
        s->setValue (std::numeric_limits<double>::quiet_NaN(), juce::dontSendNotification);
        EXPECT_TRUE (differences (render (*s), atMinimum).isEmpty()) << (int) setup.style;
    }
}

//==============================================================================
TEST (SliderDragging, UpwardsLowersTheFaderAndRightwardsRaisesTheBar)
{
    MouseStage stage;

    // The framework's relative drag: 250 pixels for the whole range.
    auto fader = makeSlider (verticalFader, 0.5);
    stage.place (*fader, { 10, 10 });
    stage.pressAt (*fader, { 5, 30 });
    EXPECT_DOUBLE_EQ (fader->getValue(), 0.5) << "a press does not move the value";
    stage.dragTo (*fader, { 5, -20 });
    EXPECT_NEAR (fader->getValue(), 0.3, 1e-9);
    stage.release();

    auto bar = makeSlider (horizontalBar, 0.5);
    stage.place (*bar, { 100, 10 });
    stage.pressAt (*bar, { 95, 8 }); // far right of the knob
    EXPECT_DOUBLE_EQ (bar->getValue(), 0.5);
    stage.dragTo (*bar, { 145, 8 });
    EXPECT_NEAR (bar->getValue(), 0.7, 1e-9);
    stage.release();
}

TEST (SliderDragging, TimeConstantSliderStopsAtItsMaximum)
{
    MouseStage stage;
    auto s = makeSlider (horizontalBar, 0.5, 0.99);
    s->setRange (0.0, 0.99, 0.01);
    stage.place (*s, { 10, 10 });
    stage.pressAt (*s, { 50, 8 });
    stage.dragTo (*s, { 350, 8 });
    EXPECT_DOUBLE_EQ (s->getValue(), 0.99);
    stage.release();

    expectProbes (*s, { { 82, 6, colour::barKnob }, { 81, 6, colour::barLed } }, "dragged to the end");
}

TEST (SliderHover, LeavingResetsTheHoverTicksAtOnce)
{
    MouseStage stage;
    VerazOrezarozuviSlider s ("Dereverb");
    s.setSliderStyle (juce::Slider::RotaryVerticalDrag);
    s.setSize (20, 20);
    VerazOrezarozuviSliderDual d ("Dereverb Dual");
    d.setSize (20, 20);
    stage.place (s, { 0, 0 });
    stage.place (d, { 40, 0 });

    s.hoverTicks = 40;
    d.hoverTicks = 40;
    stage.moveMouseToCentreOf (s);
    EXPECT_EQ (s.hoverTicks, 40) << "entering keeps the count";
    stage.moveMouseToCentreOf (d);
    EXPECT_EQ (s.hoverTicks, 0);
    EXPECT_EQ (d.hoverTicks, 40);
    stage.moveMouseAway();
    EXPECT_EQ (d.hoverTicks, 0);
    EXPECT_FALSE (s.isMouseOverOrDragging());
}
} // namespace

namespace
{
// No look asks the renderer for an image drawing of zero or negative size
// (the LED of the bar at 0, the fader's column at 1, the balance LED's
// right form below 32 / LED width), nor for one from an empty source.
TEST (SliderDrawing, NoDrawingOfZeroSize)
{
    for (auto setup : { horizontalBar, verticalFader, bipolarBar, rotaryKnob, SliderSetup { juce::Slider::RotaryVerticalDrag, 0, 0 } })
        for (double v : { 0.0, 0.2, 0.3, 0.55, 0.56, 1.0 })
        {
            auto s = makeSlider (setup, v);
            EXPECT_EQ (joined (degenerateDrawingOf (*s)), "") << "style " << (int) setup.style << " at " << v;
        }

    VerazOrezarozuviSliderDual dual ("Denoise Dual");
    dual.setSliderStyle (juce::Slider::RotaryVerticalDrag);
    dual.setSize (20, 14);
    EXPECT_EQ (joined (degenerateDrawingOf (dual)), "");
}
} // namespace
