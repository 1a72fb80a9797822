// The band graph at work: dragging the band-edge grips (their limits, what
// they carry along, where the edge is stored), the range lines between the
// grips, and the Link moving the four band controls of a kind together by
// drag, wheel and typed value.

#include "EditorMouseSupport.h"

#include <gtest/gtest.h>

using namespace tavrik_test;

namespace
{
using Bounds = juce::Rectangle<int>;

void placeGrips (VerazOrezarozuviProcessorEditor& e, int g1, int g2, int g3)
{
    e.bandEdgeGrips[0]->setTopLeftPosition (g1, 0);
    e.bandEdgeGrips[1]->setTopLeftPosition (g2, 0);
    e.bandEdgeGrips[2]->setTopLeftPosition (g3, 0);
}

// Grabs grip `edge` at its left edge and drags it by `dx` pixels.
void dragGrip (EditorOnScreen& s, int edge, int dx)
{
    auto& grip = *s.editor->bandEdgeGrips[(size_t) edge];
    const juce::Point<int> grab { 0, grip.getHeight() / 2 };
    s.press (grip, grab);
    // The grip moves under the mouse: aim in the parent's coordinates.
    const auto target = grip.getParentComponent()->getLocalPoint (&grip, grab) + juce::Point<int> (dx, 0);
    s.dragTo (*grip.getParentComponent(), target);
    s.release();
}

void setLink (VerazOrezarozuviProcessorEditor& e, bool on)
{
    e.linkButton->setToggleState (on, juce::dontSendNotification);
}

template <typename Controls>
void setValues (VerazOrezarozuviProcessorEditor& e, Controls& controls, std::initializer_list<double> values)
{
    int i = 0;
    for (double v : values)
        controls[i++]->setValue (v, juce::dontSendNotification);

    // As after the end of a drag: the Link measures from here.
    e.recordLinkSnapshots();
}

// A point on a knob's own drawing, clear of its percent label.
juce::Point<int> knobPoint (const TavrikIntensity& k)
{
    return { 11, k.getHeight() / 2 };
}

// Where on a vertical range control its value v lies.
juce::Point<int> rangePoint (const TavrikRanges& r, double v)
{
    return { r.getWidth() / 2, (int) std::lround (r.getPositionOfValue (v)) };
}
} // namespace

//==============================================================================
TEST (BandGrips, RangeLinesLieBetweenTheGrips)
{
    auto p = makeProcessor();
    auto e = makeEditor (*p);

    placeGrips (*e, 100, 300, 500);
    e->updateBoundsOfLines();

    EXPECT_EQ (e->rangeControls[0]->getBounds(), Bounds (0, 20, 111, 180));
    EXPECT_EQ (e->rangeControls[1]->getBounds(), Bounds (114, 20, 196, 180));
    EXPECT_EQ (e->rangeControls[2]->getBounds(), Bounds (314, 20, 196, 180));
    EXPECT_EQ (e->rangeControls[3]->getBounds(), Bounds (514, 20, 180, 180));

    // Grips standing together leave an empty line, never a negative width.
    placeGrips (*e, 200, 201, 202);
    e->updateBoundsOfLines();
    EXPECT_EQ (e->rangeControls[1]->getWidth(), 0);
    EXPECT_EQ (e->rangeControls[2]->getWidth(), 0);
}

TEST (BandGrips, ADragStopsAtTheGraphsEndsAnd75PixelsFromEachNeighbour)
{
    EditorOnScreen s;
    auto& e = *s.editor;
    auto gripX = [&e] (int edge) { return e.bandEdgeGrips[(size_t) edge]->getX(); };

    placeGrips (e, 100, 300, 500);
    dragGrip (s, 0, -300);
    EXPECT_EQ (gripX (0), 8);

    placeGrips (e, 100, 300, 500);
    dragGrip (s, 2, 400);
    EXPECT_EQ (gripX (2), 594);

    placeGrips (e, 100, 300, 500);
    dragGrip (s, 1, -190);
    EXPECT_EQ (gripX (1), 175);
    dragGrip (s, 1, 300);
    EXPECT_EQ (gripX (1), 425);

    placeGrips (e, 100, 300, 500);
    dragGrip (s, 0, 250);
    EXPECT_EQ (gripX (0), 225);
    dragGrip (s, 2, -250);
    EXPECT_EQ (gripX (2), 375);

    // Within the limits the grip follows the mouse.
    placeGrips (e, 100, 300, 500);
    dragGrip (s, 1, 37);
    EXPECT_EQ (gripX (1), 337);
}

// Presets can store edges closer than 75 pixels; the limits then cross, and
// the grip stays strictly between its neighbours instead of jumping past one.
TEST (BandGrips, CloseNeighboursKeepTheGripStrictlyBetweenThem)
{
    auto p = makeProcessor();
    auto e = makeEditor (*p);

    const struct { int g1, g2, g3, edge; float wanted; int expected; } cases[] = {
        { 200, 230, 260, 1, 0.0f, 201 },
        { 200, 230, 260, 1, 600.0f, 259 },
        { 200, 230, 260, 1, 231.0f, 231 },
        { 200, 230, 260, 0, 500.0f, 155 }, // limits still in order
        { 200, 230, 260, 2, 0.0f, 305 },
        { 30, 60, 300, 0, 500.0f, 59 },
        { 30, 60, 300, 0, -50.0f, 8 },
        { 100, 560, 580, 2, 0.0f, 561 },
        { 100, 560, 580, 2, 900.0f, 594 },
        { 200, 200, 201, 1, 300.0f, 200 }, // no room at all: it stays put
    };

    for (const auto& c : cases)
    {
        placeGrips (*e, c.g1, c.g2, c.g3);
        e->dragBandEdgeGrip (c.edge, c.wanted);
        EXPECT_EQ (e->bandEdgeGrips[(size_t) c.edge]->getX(), c.expected)
            << "grips " << c.g1 << " " << c.g2 << " " << c.g3 << ", edge " << c.edge << " to " << c.wanted;
    }
}

TEST (BandGrips, TheDraggedGripCarriesItsBandsControlsAndWritesTheDisplayedSetOnly)
{
    EditorOnScreen s;
    auto& e = *s.editor;
    auto& p = *s.processor;
    ParameterRecorder recorder (p);

    placeGrips (e, 100, 300, 500);
    const auto band1Knob = e.intensityKnobs[0]->getPosition();
    const auto band1Solo = e.soloButtons[0]->getPosition();
    const auto before = p.parameterSetB->params[(size_t) ABparameters::band2].value;
    const auto beforeA = p.parameterSetA->params[(size_t) ABparameters::band2].value;

    p.abSelect = 1.0f;
    dragGrip (s, 1, 40);

    EXPECT_EQ (e.bandEdgeGrips[1]->getX(), 340);
    EXPECT_EQ (e.soloButtons[2]->getPosition(), juce::Point<int> (365, 179));
    EXPECT_EQ (e.intensityKnobs[2]->getPosition(), juce::Point<int> (372, 0));
    EXPECT_EQ (e.intensityKnobs[0]->getPosition(), band1Knob);
    EXPECT_EQ (e.soloButtons[0]->getPosition(), band1Solo);
    EXPECT_EQ (p.dspParameters.displayBandEdges[1], 351);

    // The edge went into set B (displayed), as the bin of pixel 340.
    const float fraction = (std::pow (10.0f, (340.0f - e.pixelOffset) / e.pixelsPerDecade) - e.displayBinLow)
                           / (e.displayBinHigh - e.displayBinLow);
    const auto bin = (float) (p.binLow + (p.binHigh - p.binLow) * fraction);
    EXPECT_NE (p.parameterSetB->params[(size_t) ABparameters::band2].value, before);
    EXPECT_FLOAT_EQ (p.parameterSetB->params[(size_t) ABparameters::band2].value, bin);
    EXPECT_EQ (p.parameterSetA->params[(size_t) ABparameters::band2].value, beforeA);

    // Where that edge maps back to, for the next refresh.
    EXPECT_NEAR (e.linePositions[1], 340.0f, 1.0f);

    // Band edges are no host parameters: no value, no gesture.
    deliverPendingMessages();
    EXPECT_TRUE (recorder.events.empty()) << describe (recorder.events);
}

//==============================================================================
TEST (BandLink, ADragMovesAllFourRangesByTheSameAmountAndWritesThemAll)
{
    EditorOnScreen s;
    auto& e = *s.editor;
    setLink (e, true);
    setValues (e, e.rangeControls, { 0.2, 0.4, 0.6, 0.8 });
    ParameterRecorder recorder (*s.processor);

    auto& r1 = *e.rangeControls[0];
    s.press (r1, rangePoint (r1, 0.2));
    s.dragTo (r1, rangePoint (r1, 0.25));
    s.release();

    const double d = r1.getValue() - 0.2;
    EXPECT_GT (d, 0.02);

    const double start[] = { 0.2, 0.4, 0.6, 0.8 };
    for (int band = 0; band < 4; ++band)
    {
        EXPECT_NEAR (e.rangeControls[band]->getValue(), start[band] + d, 1e-9) << band;
        // Each parameter's writes lie in one gesture of its own, held from
        // the first linked move to the release.
        const int index = ABparameters::rangeBand1 + band;
        const auto events = eventsOf (recorder.events, index);
        ASSERT_FALSE (events.empty()) << band;
        EXPECT_EQ (events.front(), (ParameterEvent { ParameterEvent::begin, index }));
        EXPECT_EQ (events.back(), (ParameterEvent { ParameterEvent::end, index }));
        EXPECT_EQ (writesOf (events).size(), events.size() - 2) << describe (events);
        EXPECT_FLOAT_EQ (writesOf (events).back().newValue, rangeHostValue (e, start[band] + d)) << band;
    }

    EXPECT_EQ (gestureFault (recorder.events), "");
}

TEST (BandLink, TheGroupFreezesWhenOneControlReachesItsEnd)
{
    EditorOnScreen s;
    auto& e = *s.editor;
    setLink (e, true);
    setValues (e, e.rangeControls, { 0.2, 0.4, 0.6, 0.8 });

    auto& r2 = *e.rangeControls[1];
    s.press (r2, rangePoint (r2, 0.4));
    // Range 1 reaches 0.01 when range 2 is near 0.21; the next events push on.
    for (double v : { 0.3, 0.21, 0.15, 0.1, 0.05 })
        s.dragTo (r2, rangePoint (r2, v));
    s.release();

    // Without the stop ranges 3 and 4 would have followed down to 0.25 and 0.45.
    EXPECT_DOUBLE_EQ (e.rangeControls[0]->getValue(), 0.01);
    EXPECT_NEAR (e.rangeControls[2]->getValue(), 0.41, 0.015);
    EXPECT_NEAR (e.rangeControls[3]->getValue() - e.rangeControls[2]->getValue(), 0.2, 1e-9);
    EXPECT_GT (e.rangeControls[1]->getValue(), 0.1);

    // Range 1 still rests at its end after the release: a new drag downwards
    // moves none of them any lower.
    const double frozen[] = { e.rangeControls[0]->getValue(), e.rangeControls[1]->getValue(),
                              e.rangeControls[2]->getValue(), e.rangeControls[3]->getValue() };
    s.press (r2, rangePoint (r2, frozen[1]));
    s.dragTo (r2, rangePoint (r2, 0.1));
    s.release();

    for (int band = 0; band < 4; ++band)
        EXPECT_GE (e.rangeControls[band]->getValue(), frozen[band] - 1e-9) << band;
}

// A reset range control is marked as resting at the bottom: the group then
// passes it at its minimum instead of stopping there.
TEST (BandLink, AResetRangeControlAtItsMinimumDoesNotStopTheGroup)
{
    EditorOnScreen s;
    auto& e = *s.editor;
    e.hostWrapperType = juce::AudioProcessor::wrapperType_VST3;
    setLink (e, false);
    setValues (e, e.rangeControls, { 0.5, 0.6, 0.7, 0.8 });

    auto& r1 = *e.rangeControls[0];
    s.click (r1, rangePoint (r1, 0.5), ctrlKey);
    deliverPendingMessages();
    ASSERT_DOUBLE_EQ (r1.getValue(), 0.32);

    setLink (e, true);
    e.recordLinkSnapshots();
    auto& r2 = *e.rangeControls[1];
    s.press (r2, rangePoint (r2, 0.6));
    for (double v : { 0.5, 0.4, 0.3, 0.2, 0.15, 0.1, 0.05, 0.01 })
        s.dragTo (r2, rangePoint (r2, v));
    s.release();

    // Range 1 got to 0.01 with range 2 at 0.29; the group went on.
    const double r2Now = e.rangeControls[1]->getValue();
    EXPECT_DOUBLE_EQ (r1.getValue(), 0.01);
    EXPECT_LT (r2Now, 0.27);
    EXPECT_NEAR (e.rangeControls[2]->getValue(), r2Now + 0.1, 1e-9);
    EXPECT_NEAR (e.rangeControls[3]->getValue(), r2Now + 0.2, 1e-9);
}

TEST (BandLink, ATypedValueMovesTheGroupWithinTheSmallestHeadroom)
{
    auto p = makeProcessor();
    auto e = makeEditor (*p);
    e->stopTimer();
    setLink (*e, true);

    const struct { const char* typed; std::array<double, 4> before, after; } cases[] = {
        { "95%", { 0.9, 0.98, 0.5, 0.2 }, { 0.92, 1.0, 0.52, 0.22 } },
        { "60%", { 0.5, 0.3, 0.2, 0.1 }, { 0.6, 0.4, 0.3, 0.2 } },
        { "10%", { 0.5, 0.3, 0.2, 0.1 }, { 0.4, 0.2, 0.1, 0.0 } },
        { "0%", { 0.5, 0.3, 0.2, 0.05 }, { 0.45, 0.25, 0.15, 0.0 } },
    };

    for (const auto& c : cases)
    {
        setValues (*e, e->intensityKnobs, { c.before[0], c.before[1], c.before[2], c.before[3] });
        for (auto* k : e->intensityKnobs)
            k->movedByDrag = k->movedByWheel = false;

        ParameterRecorder recorder (*p);
        e->intensityKnobs[0]->label->setText (c.typed, juce::sendNotificationSync);
        deliverPendingMessages();

        for (int band = 0; band < 4; ++band)
        {
            EXPECT_NEAR (e->intensityKnobs[band]->getValue(), c.after[(size_t) band], 1e-6) << c.typed << " band " << band;
            const auto writes = writesOf (eventsOf (recorder.events, ABparameters::intensityBand1 + band));
            ASSERT_FALSE (writes.empty()) << c.typed << " band " << band;
            EXPECT_NEAR (writes.back().newValue, c.after[(size_t) band], 1e-6);
        }

        EXPECT_EQ (gestureFault (recorder.events), "") << c.typed;
    }
}

TEST (BandLink, WheelStepsMoveTheOthersAndStopAtAnEnd)
{
    EditorOnScreen s;
    auto& e = *s.editor;
    setLink (e, true);
    setValues (e, e.intensityKnobs, { 0.5, 0.5, 0.5, 0.98 });

    auto& k1 = *e.intensityKnobs[0];
    const juce::Point<int> centre = knobPoint (k1);
    ParameterRecorder recorder (*s.processor);

    s.wheel (k1, centre, 0.1f);
    const double step = k1.getValue() - 0.5;
    ASSERT_GT (step, 0.0);
    EXPECT_NEAR (e.intensityKnobs[1]->getValue(), 0.5 + step, 1e-6);
    EXPECT_NEAR (e.intensityKnobs[2]->getValue(), 0.5 + step, 1e-6);
    EXPECT_NEAR (e.intensityKnobs[3]->getValue(), juce::jmin (1.0, 0.98 + step), 1e-6);

    for (int band = 0; band < 4; ++band)
        EXPECT_FALSE (eventsOf (recorder.events, ABparameters::intensityBand1 + band).empty()) << band;

    // Knob 4 is at its end by now: the group stops.
    for (int i = 0; i < 6; ++i)
        s.wheel (k1, centre, 0.1f);

    const auto others = e.intensityKnobs[1]->getValue();
    EXPECT_DOUBLE_EQ (e.intensityKnobs[2]->getValue(), others);
    EXPECT_DOUBLE_EQ (e.intensityKnobs[3]->getValue(), 1.0);
    EXPECT_LE (others, 0.5 + 3 * step + 1e-6);

    const auto stopped = k1.getValue();
    s.wheel (k1, centre, 0.1f);
    EXPECT_DOUBLE_EQ (k1.getValue(), stopped);
    EXPECT_DOUBLE_EQ (e.intensityKnobs[1]->getValue(), others);
    deliverPendingMessages();
}

TEST (BandLink, LinkOffTouchesOnlyTheMovedControlsParameter)
{
    EditorOnScreen s;
    auto& e = *s.editor;
    setLink (e, false);
    setValues (e, e.intensityKnobs, { 0.5, 0.5, 0.5, 0.5 });
    ParameterRecorder recorder (*s.processor);

    auto& k2 = *e.intensityKnobs[1];
    s.wheel (k2, knobPoint (k2), 0.1f);
    k2.label->setText ("70%", juce::sendNotificationSync);
    deliverPendingMessages();

    for (const auto& ev : recorder.events)
        EXPECT_EQ (ev.index, ABparameters::intensityBand2) << ev;

    EXPECT_DOUBLE_EQ (k2.getValue(), 0.7);
    EXPECT_EQ (writesOf (recorder.events).back(), (ParameterEvent { ParameterEvent::value, ABparameters::intensityBand2, 0.7f }));
    EXPECT_EQ (gestureFault (recorder.events), "");

    for (int band : { 0, 2, 3 })
        EXPECT_DOUBLE_EQ (e.intensityKnobs[band]->getValue(), 0.5);
}

TEST (BandLink, AResetWithLinkOnWritesEachChangedControlOnce)
{
    EditorOnScreen s;
    auto& e = *s.editor;
    e.hostWrapperType = juce::AudioProcessor::wrapperType_VST3;
    setLink (e, true);
    setValues (e, e.rangeControls, { 0.32, 0.5, 0.6, 0.32 });

    auto& r2 = *e.rangeControls[1];
    ParameterRecorder recorder (*s.processor);
    s.click (r2, rangePoint (r2, 0.5), ctrlKey);
    const auto afterClick = recorder.events.size();
    deliverPendingMessages();

    const std::vector<ParameterEvent> writes (recorder.events.begin() + (long) afterClick, recorder.events.end());
    const float host032 = rangeHostValue (e, 0.32);
    EXPECT_NEAR (host032, 0.3548f, 1e-4f);
    EXPECT_EQ (writesOf (writes), (std::vector<ParameterEvent> { { ParameterEvent::value, ABparameters::rangeBand2, host032 },
                                                                 { ParameterEvent::value, ABparameters::rangeBand3, host032 } }));
    EXPECT_EQ (gestureFault (recorder.events), "") << describe (recorder.events);

    for (auto* r : e.rangeControls)
    {
        EXPECT_DOUBLE_EQ (r->getValue(), 0.32);
        EXPECT_DOUBLE_EQ (r->linkLowerBound, r->getMinimum());
        EXPECT_DOUBLE_EQ (r->linkUpperBound, r->getMaximum());
        EXPECT_FALSE (r->resetArmed);
    }
}
