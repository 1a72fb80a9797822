// The Link at the ends of the controls' ranges, with real mouse and keyboard
// events through the window's peer. A linked group that meets an end stops
// as a whole and keeps its differences: moving back undoes a move exactly,
// a wheel step the group cannot take moves nothing, and a slow drag past an
// end leaves the group resting against it. Nothing of a stop outlives its
// change: values the host sets afterwards are where the next change starts.
// A wheel over a control whose text field is open changes nothing; the typed
// text decides once Return commits it.

#include "BandLinkStage.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <utility>

using namespace tavrik_test;

namespace
{
struct EndsStage : BandLinkStage
{
    explicit EndsStage (Kind k) : BandLinkStage (k)
    {
        switchLink (true);
    }

    // The host sets the four values (automation, a restored state, a
    // preset); the refresh tick shows them, and the window is drawn, as the
    // user would see it before reaching for a control (a range control
    // places its text field where it last drew its line).
    void hostSets (const Values& v)
    {
        for (int band = 0; band < 4; ++band)
            s.processor->getParameters()[hostIndex (band)]->setValueNotifyingHost (hostValueOf (v[(size_t) band]));

        e.updateUI();
        e.repaint();

        if (auto* peer = e.getPeer())
            peer->performAnyPendingRepaintsNow();
    }

    // Where a control's value is typed: a knob's percent label beside its
    // face, a range control's badge on its line.
    juce::Point<int> fieldPoint (int band) { return kind == Kind::knobs ? label() : grip (band); }

    // A point of the control clear of its text field: a knob's face, the
    // left end of a range control's line (the field sits mid-band).
    juce::Point<int> besideField (int band) { return kind == Kind::knobs ? grip (band) : juce::Point<int> { 4, grip (band).y }; }

    // Presses at the grip, moves the mouse by each of `offsets` (pixels up
    // for a positive number, from the press point) in turn, releases.
    void drag (int band, std::initializer_list<int> offsets)
    {
        auto& c = control (band);
        const auto at = grip (band);
        s.press (c, at);

        for (int dy : offsets)
            s.dragTo (c, at - juce::Point<int> (0, dy));

        s.release();
        deliverPendingMessages();
    }

    // The same, `pace` pixels per event from the press point to `pixels`
    // away.
    void slowDrag (int band, int pixels, int pace = 5)
    {
        auto& c = control (band);
        const auto at = grip (band);
        s.press (c, at);

        for (int dy = pace; dy <= std::abs (pixels); dy += pace)
            s.dragTo (c, at - juce::Point<int> (0, pixels < 0 ? -dy : dy));

        s.release();
        deliverPendingMessages();
    }

    // Double-clicks the control where its value is typed and types `text`
    // into the field that opens, without committing it.
    void openFieldAndType (int band, const char* text)
    {
        s.doubleClick (control (band), fieldPoint (band));
        s.typeKeys (text);
    }

    bool fieldOpen (int band)
    {
        if (kind == Kind::knobs)
            return e.intensityKnobs[band]->label->isBeingEdited();

        return e.rangeControls[band]->label->isBeingEdited();
    }

    // The least and greatest value the Link may give the control.
    std::pair<double, double> linkBounds (int band)
    {
        if (kind == Kind::knobs)
            return { e.intensityKnobs[band]->linkLowerBound, e.intensityKnobs[band]->linkUpperBound };

        return { e.rangeControls[band]->linkLowerBound, e.rangeControls[band]->linkUpperBound };
    }

    // A point on the open text field, in the control's coordinates.
    juce::Point<int> onField (int band)
    {
        auto& c = control (band);
        juce::TextEditor* field = kind == Kind::knobs ? e.intensityKnobs[band]->label->getCurrentTextEditor()
                                                      : e.rangeControls[band]->label->getCurrentTextEditor();
        return field == nullptr ? juce::Point<int>() : c.getLocalPoint (field, field->getLocalBounds().getCentre());
    }
};

struct EndsCase
{
    const char* name;
    Kind kind;
    Values before;                                    // set by the host, then shown
    std::function<void (EndsStage&)> prepare;         // what happens before the recorded action
    std::function<void (EndsStage&)> act;             // the recorded action
    Values after;
    bool written;                                     // the action writes all four (else none)
};

void nothing (EndsStage&) {}

// 6 pixels move a knob by 0.024 (250 pixels for its whole travel), which it
// snaps to 0.02; a range line by 0.0214, snapped to 0.02 as well.
const EndsCase endsCases[] = {
    { "knobs: a drag out and back to the press point", Kind::knobs, { 0.5, 0.0, 0.3, 0.3 }, nothing,
      [] (EndsStage& t) { t.drag (0, { 6, 3, 0 }); },
      { 0.5, 0.0, 0.3, 0.3 }, true },

    { "ranges: a drag out and back to the press point", Kind::ranges, { 0.5, 0.01, 0.3, 0.3 }, nothing,
      [] (EndsStage& t) { t.drag (0, { 6, 3, 0 }); },
      { 0.5, 0.01, 0.3, 0.3 }, true },

    { "knobs: a drag down and back, the moved knob's own end reached", Kind::knobs, { 0.1, 0.4, 0.6, 0.8 }, nothing,
      [] (EndsStage& t) { t.drag (0, { -20, -40, -10, 0 }); },
      { 0.1, 0.4, 0.6, 0.8 }, true },

    { "knobs: a wheel step down with another knob at the bottom", Kind::knobs, { 0.5, 0.0, 0.3, 0.3 }, nothing,
      [] (EndsStage& t) { t.wheel (0, t.grip (0), -oneStepUp); },
      { 0.5, 0.0, 0.3, 0.3 }, true },

    { "knobs: a wheel step up with another knob at the top", Kind::knobs, { 0.5, 1.0, 0.3, 0.3 }, nothing,
      [] (EndsStage& t) { t.wheel (0, t.grip (0), oneStepUp); },
      { 0.5, 1.0, 0.3, 0.3 }, true },

    { "ranges: a wheel step down with another line at the bottom", Kind::ranges, { 0.5, 0.01, 0.3, 0.3 }, nothing,
      [] (EndsStage& t) { t.wheel (0, t.grip (0), -oneStepUp); },
      { 0.5, 0.01, 0.3, 0.3 }, true },

    { "ranges: a wheel step up with another line at the top", Kind::ranges, { 0.5, 0.9, 0.3, 0.3 }, nothing,
      [] (EndsStage& t) { t.wheel (0, t.grip (0), oneStepUp); },
      { 0.5, 0.9, 0.3, 0.3 }, true },

    { "knobs: a slow drag down past the end", Kind::knobs, { 0.2, 0.4, 0.6, 0.8 }, nothing,
      [] (EndsStage& t) { t.slowDrag (1, -150); },
      { 0.0, 0.2, 0.4, 0.6 }, true },

    { "knobs: a slow drag down past the end, a pixel at a time", Kind::knobs, { 0.2, 0.4, 0.6, 0.8 }, nothing,
      [] (EndsStage& t) { t.slowDrag (1, -150, 1); },
      { 0.0, 0.2, 0.4, 0.6 }, true },

    { "knobs: a slow drag up past the end", Kind::knobs, { 0.2, 0.4, 0.6, 0.8 }, nothing,
      [] (EndsStage& t) { t.slowDrag (2, 150); },
      { 0.4, 0.6, 0.8, 1.0 }, true },

    { "ranges: a slow drag down past the end", Kind::ranges, { 0.2, 0.4, 0.6, 0.8 }, nothing,
      [] (EndsStage& t) { t.slowDrag (1, -150); },
      { 0.01, 0.21, 0.41, 0.61 }, true },

    { "ranges: a slow drag down past the end, a pixel at a time", Kind::ranges, { 0.2, 0.4, 0.6, 0.8 }, nothing,
      [] (EndsStage& t) { t.slowDrag (1, -150, 1); },
      { 0.01, 0.21, 0.41, 0.61 }, true },

    { "ranges: a slow drag up past the end", Kind::ranges, { 0.2, 0.4, 0.6, 0.8 }, nothing,
      [] (EndsStage& t) { t.slowDrag (2, 150); },
      { 0.3, 0.5, 0.7, 0.9 }, true },

    // 3 pixels: 0.012 on a knob, 0.0107 on a range line, both snapped to 0.01.
    { "knobs: host values after a stop at the end, then a drag", Kind::knobs, { 0.2, 0.4, 0.6, 0.8 },
      [] (EndsStage& t) { t.slowDrag (1, -150); t.hostSets ({ 0.1, 0.1, 0.1, 0.1 }); },
      [] (EndsStage& t) { t.drag (3, { 3 }); },
      { 0.11, 0.11, 0.11, 0.11 }, true },

    { "ranges: host values after a stop at the end, then a drag", Kind::ranges, { 0.2, 0.4, 0.6, 0.8 },
      [] (EndsStage& t) { t.slowDrag (1, -150); t.hostSets ({ 0.1, 0.1, 0.1, 0.1 }); },
      [] (EndsStage& t) { t.drag (3, { 3 }); },
      { 0.11, 0.11, 0.11, 0.11 }, true },

    { "knobs: host values after a stop at the end, then a wheel step", Kind::knobs, { 0.2, 0.4, 0.6, 0.8 },
      [] (EndsStage& t) { t.slowDrag (1, -150); t.hostSets ({ 0.5, 0.3, 0.2, 0.1 }); },
      [] (EndsStage& t) { t.wheel (1, t.grip (1), -oneStepUp); },
      { 0.49, 0.29, 0.19, 0.09 }, true },

    { "ranges: host values after a stop at the end, then a wheel step", Kind::ranges, { 0.2, 0.4, 0.6, 0.8 },
      [] (EndsStage& t) { t.slowDrag (1, 150); t.hostSets ({ 0.5, 0.3, 0.2, 0.1 }); },
      [] (EndsStage& t) { t.wheel (1, t.grip (1), oneStepUp); },
      { 0.51, 0.31, 0.21, 0.11 }, true },

    { "knobs: a wheel step, host values, a wheel step on the same knob", Kind::knobs, { 0.2, 0.4, 0.6, 0.8 },
      [] (EndsStage& t) { t.wheel (2, t.grip (2), oneStepUp); t.hostSets ({ 0.5, 0.3, 0.2, 0.1 }); },
      [] (EndsStage& t) { t.wheel (2, t.grip (2), oneStepUp); },
      { 0.51, 0.31, 0.21, 0.11 }, true },

    // A wheel event that turns nothing (no step in it) must not replay the
    // knob's last step from the values before the drag.
    { "knobs: a wheel step, a drag of another knob, a wheel event without a step", Kind::knobs, { 0.5, 0.3, 0.2, 0.1 },
      [] (EndsStage& t) { t.wheel (0, t.grip (0), oneStepUp); t.drag (1, { 6 }); },
      [] (EndsStage& t) { t.wheel (0, t.grip (0), 0.0f); },
      { 0.53, 0.33, 0.23, 0.13 }, false },

    { "knobs: a wheel over the open field", Kind::knobs, { 0.5, 0.3, 0.2, 0.1 }, nothing,
      [] (EndsStage& t) { t.openFieldAndType (1, "60"); t.wheel (1, t.onField (1), oneStepUp); },
      { 0.5, 0.3, 0.2, 0.1 }, false },

    { "knobs: a wheel on the face while the field is open", Kind::knobs, { 0.5, 0.3, 0.2, 0.1 }, nothing,
      [] (EndsStage& t) { t.openFieldAndType (1, "60"); t.wheel (1, t.besideField (1), oneStepUp); },
      { 0.5, 0.3, 0.2, 0.1 }, false },

    { "knobs: a wheel over the open field, then Return", Kind::knobs, { 0.5, 0.3, 0.2, 0.1 }, nothing,
      [] (EndsStage& t)
      {
          t.openFieldAndType (1, "60");
          t.wheel (1, t.onField (1), oneStepUp);
          t.s.pressReturn();
          deliverPendingMessages();
      },
      { 0.8, 0.6, 0.5, 0.4 }, true },

    { "ranges: a wheel over the open field", Kind::ranges, { 0.2, 0.4, 0.6, 0.8 }, nothing,
      [] (EndsStage& t) { t.openFieldAndType (1, "69"); t.wheel (1, t.onField (1), oneStepUp); },
      { 0.2, 0.4, 0.6, 0.8 }, false },

    { "ranges: a wheel on the line beside the open field", Kind::ranges, { 0.2, 0.4, 0.6, 0.8 }, nothing,
      [] (EndsStage& t) { t.openFieldAndType (1, "69"); t.wheel (1, t.besideField (1), oneStepUp); },
      { 0.2, 0.4, 0.6, 0.8 }, false },

    // 69 % types 0.9 - 0.89 x 0.69 = 0.2859, the step 0.29.
    { "ranges: a wheel over the open field, then Return", Kind::ranges, { 0.2, 0.4, 0.6, 0.8 }, nothing,
      [] (EndsStage& t)
      {
          t.openFieldAndType (1, "69");
          t.wheel (1, t.onField (1), oneStepUp);
          t.s.pressReturn();
          deliverPendingMessages();
      },
      { 0.09, 0.29, 0.49, 0.69 }, true },
};
} // namespace

TEST (BandLinkEnds, TheGroupStopsAsAWholeAndKeepsItsDifferences)
{
    for (const auto& c : endsCases)
    {
        SCOPED_TRACE (c.name);
        EndsStage t (c.kind);
        t.hostSets (c.before);
        c.prepare (t);

        ParameterRecorder recorder (*t.s.processor);
        c.act (t);

        for (int band = 0; band < 4; ++band)
        {
            EXPECT_NEAR (t.control (band).getValue(), c.after[(size_t) band], 1e-9) << "band " << band + 1;

            const auto writes = writesOf (eventsOf (recorder.events, t.hostIndex (band)));

            if (! c.written)
                EXPECT_TRUE (writes.empty()) << "band " << band + 1 << ": " << describe (writes);
            else if (writes.empty())
                ADD_FAILURE() << "band " << band + 1 << " not written";
            else
                EXPECT_NEAR (writes.back().newValue, t.hostValueOf (c.after[(size_t) band]), 1e-6) << "band " << band + 1;
        }

        EXPECT_EQ (gestureFault (recorder.events), "") << describe (recorder.events);
    }
}

// With Link off too, an open field keeps the wheel from its control.
TEST (BandLinkEnds, AWheelOverAnOpenFieldWithLinkOffChangesNothing)
{
    for (auto kind : { Kind::knobs, Kind::ranges })
    {
        EndsStage t (kind);
        t.switchLink (false);
        t.hostSets ({ 0.5, 0.3, 0.2, 0.1 });

        ParameterRecorder recorder (*t.s.processor);
        t.openFieldAndType (1, "60");
        ASSERT_TRUE (t.fieldOpen (1));
        t.wheel (1, t.onField (1), oneStepUp);
        t.wheel (1, t.besideField (1), oneStepUp);

        EXPECT_TRUE (t.fieldOpen (1));
        EXPECT_DOUBLE_EQ (t.control (1).getValue(), 0.3);
        EXPECT_TRUE (writesOf (recorder.events).empty()) << describe (recorder.events);
    }
}

// During a linked change the bounds tell each control's least and greatest
// value for that change: its anchor plus the most the group can move each
// way.
TEST (BandLinkEnds, TheBoundsHoldTheLimitsOfTheChangeInProgress)
{
    const struct
    {
        Kind kind;
        Values lower, upper;
    } cases[] = {
        { Kind::knobs, { 0.0, 0.2, 0.4, 0.6 }, { 0.4, 0.6, 0.8, 1.0 } },
        { Kind::ranges, { 0.01, 0.21, 0.41, 0.61 }, { 0.3, 0.5, 0.7, 0.9 } },
    };

    for (const auto& c : cases)
    {
        EndsStage t (c.kind);
        t.hostSets ({ 0.2, 0.4, 0.6, 0.8 });
        t.drag (1, { -10 });

        for (int band = 0; band < 4; ++band)
        {
            const auto [lower, upper] = t.linkBounds (band);
            EXPECT_NEAR (lower, c.lower[(size_t) band], 1e-6) << "band " << band + 1;
            EXPECT_NEAR (upper, c.upper[(size_t) band], 1e-6) << "band " << band + 1;
        }
    }
}
