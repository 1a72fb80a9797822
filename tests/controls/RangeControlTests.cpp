// The band range control and its text label: construction, the line's row,
// the hover mask, the badge and its percent, typed percents, double-click
// editing, the label hidden by a width change, the drag bookkeeping of the
// Link fields, and drawing that never asks for an empty rectangle.
//
// Synthetic artwork (SyntheticArtwork.h): the badge is 20 x 8 in one colour;
// the hover mask is 10 x 120 with a colour per row, narrower than the badge
// and shorter than the 180-pixel band.

#include "BandControlTestSupport.h"
#include "ControlTestSupport.h"
#include "DrawingRecorder.h"
#include "TavrikMouseStage.h"
#include "TavrikRanges.h"

#include <locale>

namespace
{
using namespace tavrik::testing;
namespace colour = tavrik::synthetic::colour;
using tavrik::synthetic::rowColour;

constexpr int bandWidth = 60, bandHeight = 180;

std::unique_ptr<TavrikRanges> makeRange (double value, int w = bandWidth, int h = bandHeight)
{
    auto r = std::make_unique<TavrikRanges>();
    r->setSize (w, h);
    r->setValue (value, juce::dontSendNotification);
    return r;
}

// The row of the white line in the control's own drawing, at a column the
// mask does not reach; -1 when there is none.
int lineRow (TavrikRanges& r)
{
    const auto image = paintOnly (r).image;

    for (int y = 0; y < image.getHeight(); ++y)
        if (image.getPixelAt (bandWidth - 1, y) == juce::Colours::white)
            return y;

    return -1;
}

// Opens the field the user's way: the mouse rests on the band at (5, 5),
// the control is painted (which prepares the badge's percent and the
// geometry the field is placed by), then a double-click there.
void openField (TavrikRanges& r, MouseStage& stage)
{
    stage.moveMouseTo (r, { 5, 5 });
    render (r);
    stage.doubleClickAt (r, { 5, 5 });
}

// The percent the hover badge shows, as the double-clicked field then
// offers it.
juce::String shownPercent (TavrikRanges& r, MouseStage& stage)
{
    stage.place (r, { 20, 20 });
    openField (r, stage);
    const auto text = r.label->getText();
    r.label->hideEditor (true);
    stage.moveMouseAway();
    return text;
}

//==============================================================================
TEST (RangeControl, IsBuiltAsTheBandGraphExpects)
{
    TavrikRanges r;

    EXPECT_TRUE (r.getName().isEmpty());
    EXPECT_EQ (r.getMinimum(), 0.01);
    EXPECT_EQ (r.getMaximum(), 0.9);
    EXPECT_EQ (r.getInterval(), 0.01);
    EXPECT_EQ (r.getSliderStyle(), juce::Slider::LinearVertical);
    EXPECT_EQ (r.getTextBoxPosition(), juce::Slider::NoTextBox);
    EXPECT_FALSE (r.getSliderSnapsToMousePosition());
    EXPECT_EQ (r.getMouseCursor(), juce::MouseCursor (juce::MouseCursor::PointingHandCursor));

    EXPECT_DOUBLE_EQ (r.rangeSpan, 0.89);
    EXPECT_EQ (r.defaultValue, 0.32);
    EXPECT_EQ (r.linkLowerBound, 0.01);
    EXPECT_EQ (r.linkUpperBound, 0.9);

    for (bool flag : { r.resetArmed, r.ownParameterOnly, r.typedValue, r.movedByDrag, r.movedByWheel,
                       r.lowerLimitFrozen, r.upperLimitFrozen, r.highlighted })
        EXPECT_FALSE (flag);

    EXPECT_EQ (r.highlightColour.getARGB(), 0x00000000u);

    // The label is the control's only child, hidden at the back.
    auto& label = *r.label;
    ASSERT_EQ (r.getNumChildComponents(), 1);
    EXPECT_EQ (r.getChildComponent (0), &label);
    EXPECT_FALSE (label.isVisible());
    EXPECT_TRUE (label.getName().isEmpty());
    EXPECT_TRUE (label.getText().isEmpty());
    EXPECT_EQ (label.opacity, 255);
    EXPECT_FALSE (label.fading);
    EXPECT_EQ (label.getFont(), juce::Font (12.0f, juce::Font::bold));
    EXPECT_EQ (label.findColour (juce::Label::backgroundColourId).getARGB(), 0x00000000u);
    EXPECT_EQ (label.findColour (juce::Label::textColourId), juce::Colours::white);
    EXPECT_EQ (label.getJustificationType(), juce::Justification::centred);
    EXPECT_FALSE (label.isEditableOnSingleClick());
    EXPECT_TRUE (label.isEditableOnDoubleClick());
    EXPECT_FALSE (label.doesLossOfFocusDiscardChanges());
}

//==============================================================================
TEST (RangeControl, TheLineStandsAtTheValuesHeight)
{
    struct Case { double v; int row; };
    // trunc (180 - 180 v): 0.9 gives 18, 0.01 gives trunc (178.2) = 178.
    const Case cases[] = { { 0.9, 18 }, { 0.01, 178 }, { 0.5, 90 }, { 0.32, 122 }, { 0.33, 120 } };

    for (const auto& c : cases)
    {
        auto r = makeRange (c.v);
        EXPECT_EQ (lineRow (*r), c.row) << c.v;

        // One pixel high, across the whole band.
        const auto image = paintOnly (*r).image;
        EXPECT_TRUE (hasColour (image, bandWidth - 1, c.row, juce::Colours::white));
        EXPECT_TRUE (hasColour (image, 30, c.row, juce::Colours::white)) << c.v;
        EXPECT_TRUE (isClear (image, bandWidth - 1, c.row - 1));
        EXPECT_TRUE (isClear (image, bandWidth - 1, c.row + 1));
    }
}

TEST (RangeControl, TheHighlightColoursTheLineOnlyWhileVisible)
{
    auto r = makeRange (0.5);
    r->setVisible (true);
    r->highlighted = true;
    r->highlightColour = highlightRed;
    EXPECT_TRUE (hasColour (paintOnly (*r).image, bandWidth - 1, 90, highlightRed));

    r->setVisible (false);
    EXPECT_TRUE (hasColour (paintOnly (*r).image, bandWidth - 1, 90, juce::Colours::white));
}

TEST (RangeControl, TheMaskShowsItsOwnRowsBelowTheLineStretchedByTheBadgesWidth)
{
    // v = 0.5: line at 90; mask (0, 90, 60, 120 - 90) from source (0, 90, 20,
    // 30), of which the mask's 10 columns exist: they cover x 0 ... 29.
    auto r = makeRange (0.5);
    const auto image = paintOnly (*r).image;

    EXPECT_TRUE (hasColour (image, 0, 90, rowColour (90))) << "over the line";
    EXPECT_TRUE (hasColour (image, 5, 100, rowColour (100)));
    EXPECT_TRUE (hasColour (image, 29, 119, rowColour (119)));
    EXPECT_TRUE (isClear (image, 5, 120)) << "below the mask's last row";
    EXPECT_TRUE (isClear (image, 30, 100)) << "beyond the mask's columns";
    EXPECT_TRUE (isClear (image, 5, 89)) << "above the line";
    EXPECT_TRUE (hasColour (image, 30, 90, juce::Colours::white));
}

TEST (RangeControl, NoMaskWhereNoRowsAreLeftBelowTheLine)
{
    // v = 0.1: the line at 162 lies below the mask's 120 rows.
    auto r = makeRange (0.1);
    const auto painting = paintOnly (*r);

    EXPECT_TRUE (hasColour (painting.image, 0, 162, juce::Colours::white));
    EXPECT_TRUE (isClear (painting.image, 0, 163));
    EXPECT_EQ (painting.emptyRectangles(), 0);
}

// Dragging a grip changes a band's width, a new value moves the line, and
// the band graph cuts the last band off at its edge: after each, the mask in
// the parent is that of the band and line as they are now, as a control made
// that way draws it, never what an earlier paint drew.
TEST (RangeControl, TheMaskFollowsTheBandAndTheLineAfterTheyChange)
{
    struct Change
    {
        const char* what;
        int width;
        double value;
        int x; // in a parent 80 wide
    };

    for (const auto& change : { Change { "narrower band", 40, 0.5, 0 }, Change { "wider band", 75, 0.5, 0 },
                                Change { "line higher", bandWidth, 0.6, 0 }, Change { "line lower", bandWidth, 0.4, 0 },
                                Change { "band cut off by the parent", bandWidth, 0.5, 50 } })
    {
        juce::Component parent, freshParent;
        parent.setSize (80, bandHeight);
        freshParent.setSize (80, bandHeight);

        auto r = makeRange (0.5);
        parent.addAndMakeVisible (*r);
        render (parent);

        r->setBounds (change.x, 0, change.width, bandHeight);
        r->setValue (change.value, juce::dontSendNotification);

        auto fresh = makeRange (change.value, change.width);
        freshParent.addAndMakeVisible (*fresh);
        fresh->setTopLeftPosition (change.x, 0);

        EXPECT_TRUE (differences (render (parent), render (freshParent)).isEmpty()) << change.what;
    }

    // A narrower band no longer shows the wider one's mask: at width 40 the
    // mask's 10 columns cover x 0 ... 19.
    auto r = makeRange (0.5);
    paintOnly (*r);
    r->setSize (40, bandHeight);
    const auto image = paintOnly (*r).image;
    EXPECT_TRUE (hasColour (image, 19, 100, rowColour (100)));
    EXPECT_TRUE (isClear (image, 25, 100));
}

TEST (RangeControl, AsksForNoDrawingWithoutArea)
{
    for (auto size : { juce::Point<int> (0, bandHeight), juce::Point<int> (bandWidth, 0), juce::Point<int> (0, 0),
                       juce::Point<int> (bandWidth, bandHeight) })
        for (double v : { 0.01, 0.1, 0.5, 0.9 })
        {
            auto r = makeRange (v, size.x, size.y);
            EXPECT_EQ (paintOnly (*r).emptyRectangles(), 0) << size.toString() << " at " << v;
        }
}

//==============================================================================
TEST (RangeControl, HoveringDrawsTheBadgeCentredOnTheLineWithThePercent)
{
    MouseStage stage;
    auto r = makeRange (0.5);
    stage.place (*r, { 20, 20 });

    const auto idle = paintOnly (*r).image;
    EXPECT_TRUE (isClear (idle, 25, 88)) << "no badge without hover";

    stage.moveMouseTo (*r, { 5, 5 });
    const auto image = paintOnly (*r).image;

    // Badge at (trunc (30 - 10), trunc (90 - 4)) = (20, 86), 20 x 8.
    EXPECT_TRUE (hasColour (image, 20, 86, colour::rangeBadge));
    EXPECT_TRUE (hasColour (image, 21, 93, colour::rangeBadge));
    EXPECT_TRUE (isClear (image, 19, 87)); // left of the badge
    EXPECT_TRUE (isClear (image, 35, 85));

    // The percent, snow, right and bottom in (20, 88, 35, 9): "45%" runs past
    // the badge's right edge, below the line.
    EXPECT_GT (brightest (image, { 40, 91, 15, 7 }), 200);
    EXPECT_EQ (brightest (idle, { 40, 91, 15, 7 }), 0);
    EXPECT_FALSE (r->label->isVisible());
}

TEST (RangeControl, TheBadgeShowsZeroAtTheTopAndAHundredAtTheBottom)
{
    struct Case { double v; const char* shown; };
    // The typed percent nearest each value: (0.9 - v) / 0.89 x 100, rounded.
    const Case cases[] = { { 0.9, "0%" }, { 0.89, "1%" }, { 0.01, "100%" }, { 0.46, "49%" }, { 0.68, "25%" },
                           { 0.02, "99%" }, { 0.45, "51%" } };

    MouseStage stage;

    for (const auto& c : cases)
    {
        auto r = makeRange (c.v);
        EXPECT_EQ (shownPercent (*r, stage), c.shown) << c.v;
    }
}

// Every percent reads back as typed on the badge and in the field the next
// double-click opens, though the grid's 90 steps cannot give each of the 101
// percents a step of its own (4 and 5 both land on 0.86).
TEST (RangeControl, ATypedPercentReadsBackAsTyped)
{
    MouseStage stage;
    auto r = makeRange (0.32);
    stage.place (*r, { 20, 20 });

    for (int percent = 0; percent <= 100; ++percent)
    {
        openField (*r, stage);
        typeAndReturn (*r->label, juce::String (percent));
        runMessageLoopFor (0);

        EXPECT_EQ (r->shownPercent(), percent);
        EXPECT_EQ (shownPercent (*r, stage), juce::String (percent) + "%");
    }
}

// Every step of the grid shows the percent whose typed value lands on it, so
// typing what the badge shows keeps the value where it is; a value set any
// other way than typing shows that nearest percent too.
TEST (RangeControl, EveryStepOfTheGridShowsThePercentThatTypesIt)
{
    for (int step = 1; step <= 90; ++step)
    {
        const double v = step / 100.0;
        auto r = makeRange (v);
        const int shown = r->shownPercent();
        EXPECT_EQ (shown, (int) std::lround ((0.9 - v) / 0.89 * 100.0)) << v;

        r->label->setText (juce::String (shown), juce::dontSendNotification);
        r->labelTextChanged (r->label.get());
        EXPECT_NEAR (r->getValue(), v, 1e-12) << shown;
        EXPECT_FALSE (r->typedValue) << "nothing changed, " << v;
    }
}

// Typed 5 lands on 0.86 and reads 5; moved away and back any other way, the
// step reads as its nearest percent, 4, the same wherever it is shown.
TEST (RangeControl, APercentIsShownAsTypedOnlyWhileItsValueStays)
{
    MouseStage stage;
    auto r = makeRange (0.32);
    stage.place (*r, { 20, 20 });

    r->label->setText ("5", juce::dontSendNotification);
    r->labelTextChanged (r->label.get());
    runMessageLoopFor (0);
    ASSERT_DOUBLE_EQ (r->getValue(), 0.86);
    EXPECT_EQ (r->shownPercent(), 5);

    r->setValue (0.87, juce::sendNotificationSync); // a wheel step, a drag, the Link
    r->setValue (0.86, juce::sendNotificationSync);
    EXPECT_EQ (r->shownPercent(), 4);

    r->label->setText ("5", juce::dontSendNotification);
    r->labelTextChanged (r->label.get());
    EXPECT_EQ (r->shownPercent(), 5) << "retyped on the step it holds";

    r->setValue (0.5, juce::dontSendNotification); // the refresh from the host
    render (*r);
    r->setValue (0.86, juce::dontSendNotification);
    EXPECT_EQ (r->shownPercent(), 4);
    EXPECT_EQ (shownPercent (*r, stage), "4%");
}

// At the lowest steps the badge, centred on the line, would reach below the
// band: it stays whole, its bottom on the band's last row.
TEST (RangeControl, TheBadgeStaysWholeAtTheLowestSteps)
{
    MouseStage stage;

    for (double v : { 0.01, 0.02, 0.03, 0.04, 0.5, 0.9 })
    {
        auto r = makeRange (v);
        stage.place (*r, { 20, 20 });
        stage.moveMouseTo (*r, { 5, 5 });
        const auto image = paintOnly (*r).image;

        // The synthetic badge is 8 rows of one colour, centred across the band.
        int rows = 0, lowest = -1;

        for (int y = 0; y < bandHeight; ++y)
            if (hasColour (image, bandWidth / 2 - 8, y, colour::rangeBadge))
            {
                ++rows;
                lowest = y;
            }

        EXPECT_EQ (rows, 8) << v;
        EXPECT_EQ (lowest, juce::jmin (bandHeight - 1, (int) ((bandHeight - v * bandHeight) - 4) + 7)) << v;
        stage.moveMouseAway();
    }
}

TEST (RangeControl, ADrawnBadgeTextDoesNotDependOnTheGlobalLocale)
{
    // A locale that writes a decimal comma and groups every digit.
    struct GroupEveryDigit : std::numpunct<char>
    {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\1"; }
    };

    MouseStage stage;
    auto r = makeRange (0.46);
    stage.place (*r, { 20, 20 });
    stage.moveMouseTo (*r, { 5, 5 });
    const auto classic = paintOnly (*r).image;

    const auto previous = std::locale::global (std::locale (std::locale::classic(), new GroupEveryDigit));
    const auto grouped = paintOnly (*r).image;
    std::locale::global (previous);

    EXPECT_TRUE (differences (grouped, classic).isEmpty()) << differences (grouped, classic).toString();
}

TEST (RangeControl, WithTheLabelOpenAHoverDrawsTheBadgeButNoPercent)
{
    MouseStage stage;
    auto r = makeRange (0.5);
    stage.place (*r, { 20, 20 });
    openField (*r, stage);
    ASSERT_TRUE (r->label->isVisible());

    // Not hovered: the open label's badge alone.
    stage.moveMouseAway();
    const auto badgeOnly = paintOnly (*r).image;
    EXPECT_TRUE (hasColour (badgeOnly, 20, 86, colour::rangeBadge));

    stage.moveMouseTo (*r, { 5, 5 });
    ASSERT_TRUE (r->isMouseOverOrDragging());
    const auto hovered = paintOnly (*r).image;

    EXPECT_TRUE (differences (hovered, badgeOnly).isEmpty()) << differences (hovered, badgeOnly).toString();
}

//==============================================================================
TEST (RangeControl, DoubleClickOpensTheFieldOnTheBadge)
{
    MouseStage stage;
    auto r = makeRange (0.5);
    stage.place (*r, { 20, 20 });
    r->movedByDrag = true;
    r->movedByWheel = true;
    r->label->opacity = 30;

    openField (*r, stage);

    auto& label = *r->label;
    EXPECT_FALSE (r->movedByDrag);
    EXPECT_FALSE (r->movedByWheel);
    // (trunc (30 - 10 + 6), trunc (90 - 4), 35, 11)
    EXPECT_EQ (label.getBounds(), juce::Rectangle<int> (26, 86, 35, 11));
    EXPECT_TRUE (label.isVisible());
    EXPECT_EQ (r->getIndexOfChildComponent (&label), r->getNumChildComponents() - 1) << "in front";
    EXPECT_EQ (label.opacity, 255);
    EXPECT_TRUE (label.fading);
    EXPECT_EQ (label.getText(), "45%");
    EXPECT_DOUBLE_EQ (r->getValue(), 0.5);

    // The field fills the label, with the whole text selected and the
    // keyboard focus taken.
    auto* field = label.getCurrentTextEditor();
    ASSERT_NE (field, nullptr);
    EXPECT_EQ (field->getBounds(), label.getLocalBounds());
    EXPECT_EQ (field->getHighlightedRegion(), juce::Range<int> (0, 3));
    EXPECT_TRUE (field->hasKeyboardFocus (false));
}

struct TypedRangeCase
{
    const char* typed;
    double value;
};

void PrintTo (const TypedRangeCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

class RangeTypedValue : public ::testing::TestWithParam<TypedRangeCase> {};

TEST_P (RangeTypedValue, MapsZeroToTheTopAndAHundredToTheBottom)
{
    const auto& c = GetParam();
    MouseStage stage;
    auto r = makeRange (0.32);
    stage.place (*r, { 20, 20 });
    openField (*r, stage);
    ASSERT_EQ (r->label->getText(), "65%");

    typeAndReturn (*r->label, c.typed);

    EXPECT_NEAR (r->getValue(), c.value, 1e-12);
    EXPECT_TRUE (r->typedValue);
    EXPECT_FALSE (r->label->isVisible());
    EXPECT_FALSE (r->label->isBeingEdited());
    EXPECT_EQ (r->getIndexOfChildComponent (r->label.get()), 0) << "sent to the back";
}

INSTANTIATE_TEST_SUITE_P (Texts, RangeTypedValue, ::testing::Values (
    TypedRangeCase { "0", 0.9 },
    TypedRangeCase { "100", 0.01 },
    TypedRangeCase { "50", 0.46 },  // 0.455 on the 0.01 grid
    TypedRangeCase { "50%", 0.46 },
    TypedRangeCase { "25", 0.68 },  // 0.6775
    TypedRangeCase { "150", 0.01 }, // limited
    TypedRangeCase { "-10", 0.9 }), // limited
    [] (const auto& info) { return "Case" + std::to_string (info.index); });

TEST (RangeControl, ATypedValueReachesTheListenersOnALaterTurnOfTheLoop)
{
    auto r = makeRange (0.32);
    ValueLog log;
    r->addListener (&log);

    r->label->setText ("0%", juce::dontSendNotification);
    r->labelTextChanged (r->label.get());

    EXPECT_DOUBLE_EQ (r->getValue(), 0.9);
    EXPECT_TRUE (log.values.empty());

    runMessageLoopFor (0);
    ASSERT_EQ (log.values.size(), 1u);
    EXPECT_DOUBLE_EQ (log.values[0], 0.9);
    r->removeListener (&log);
}

TEST (RangeControl, IgnoresTheTextOfAnyOtherLabel)
{
    auto r = makeRange (0.32);
    juce::Label other ({}, "0");

    r->labelTextChanged (&other);
    EXPECT_DOUBLE_EQ (r->getValue(), 0.32);
    EXPECT_FALSE (r->typedValue);
}

TEST (RangeControl, AnOpenLabelIsHiddenWhenTheWidthChanges)
{
    MouseStage stage;
    auto r = makeRange (0.5);
    stage.place (*r, { 20, 20 });
    openField (*r, stage);
    ASSERT_TRUE (r->label->isVisible());

    r->setSize (bandWidth, bandHeight - 20); // same width: stays
    render (*r);
    EXPECT_TRUE (r->label->isVisible());

    r->setSize (bandWidth + 12, bandHeight);
    render (*r);
    EXPECT_FALSE (r->label->isVisible());
}

TEST (RangeControl, AValueChangeHidesTheLabel)
{
    MouseStage stage;
    auto r = makeRange (0.5);
    stage.place (*r, { 20, 20 });
    openField (*r, stage);
    ASSERT_TRUE (r->label->isVisible());

    r->setValue (0.6, juce::sendNotificationSync);
    EXPECT_FALSE (r->label->isVisible());
}

TEST (RangeLabel, LeavingTheFieldCommitsTheTextAndStartsTheFade)
{
    MouseStage stage;
    auto r = makeRange (0.32);
    juce::TextEditor elsewhere;
    elsewhere.setSize (40, 20);
    stage.place (*r, { 20, 20 });
    stage.place (elsewhere, { 100, 20 });
    openField (*r, stage);

    auto* field = r->label->getCurrentTextEditor();
    ASSERT_NE (field, nullptr);
    field->selectAll();
    field->insertTextAtCaret ("100");
    runMessageLoopFor (0);
    ASSERT_TRUE (r->label->isBeingEdited());

    elsewhere.grabKeyboardFocus();
    runMessageLoopFor (0);

    EXPECT_FALSE (r->label->isBeingEdited());
    EXPECT_DOUBLE_EQ (r->getValue(), 0.01);
    EXPECT_EQ (r->label->getText(), "100%");
    EXPECT_FALSE (r->label->isVisible());
    EXPECT_TRUE (r->label->fading);
}

//==============================================================================
TEST (RangeControl, DraggingUpRaisesTheLineAndRecordsBothEnds)
{
    MouseStage stage ({ 40, 40, 400, 400 });
    auto r = makeRange (0.5);
    stage.place (*r, { 20, 20 });
    r->lowerLimitFrozen = true;
    r->upperLimitFrozen = true;

    stage.pressAt (*r, { 30, 100 });
    EXPECT_DOUBLE_EQ (r->valueAtDragStart, 0.5);
    EXPECT_DOUBLE_EQ (r->getValue(), 0.5) << "a press does not move the line";

    stage.dragTo (*r, { 30, 60 });
    EXPECT_GT (r->getValue(), 0.5);
    stage.release();

    EXPECT_DOUBLE_EQ (r->valueAtDragEnd, r->getValue());
    EXPECT_FALSE (r->lowerLimitFrozen);
    EXPECT_FALSE (r->upperLimitFrozen);
}

TEST (RangeControl, EndingADragClearsBothFrozenFlagsEvenWithoutAChange)
{
    MouseStage stage;
    auto r = makeRange (0.32);
    stage.place (*r, { 20, 20 });
    r->lowerLimitFrozen = true;
    r->upperLimitFrozen = true;

    stage.pressAt (*r, { 30, 100 });
    stage.release();

    EXPECT_DOUBLE_EQ (r->getValue(), 0.32);
    EXPECT_FALSE (r->lowerLimitFrozen);
    EXPECT_FALSE (r->upperLimitFrozen);
}
} // namespace
