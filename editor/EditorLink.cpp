#include "VerazOrezarozuviProcessorEditor.h"

#include "EditorControls.h"
#include "VerazOrezarozuviProcessor.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The Link of the band controls. With the Link switch on, the four range
// controls move together, and so do the four intensity knobs: a drag, a
// wheel step or a typed value on one of them moves all four of its kind by
// the same amount, and the editor writes all four host parameters.
//
// Every change starts from the values the controls hold when it begins, its
// anchors, and keeps their differences: a drag from the snapshots the editor
// records as the drag starts (the moved control's own is its value at the
// start), a wheel step likewise from the values before the step, a typed
// value from the values the controls hold as it arrives, the typed control's
// own taken from before the typing. When the group meets an end it stops as
// a whole: before anything moves, the amount is cut to what every control
// has room for from its anchor, so moving back undoes a move exactly and a
// step the group cannot take moves nothing. Nothing of a stop outlives its
// change: the next one starts from the values then shown, whatever set them
// (the host, a state, a preset, the A/B switch). A control marked at an end
// (a range control just reset to its default) does not stop the group there;
// only its own range limits it.
//
// A control's own flags tell its value change where it came from: moved by
// a linked drag or wheel step (written by that handler), a reset (its own
// parameter only), or a typed value (moves the group).
//
// The host hears every linked write inside a gesture of its parameter: a
// linked drag holds the gestures of all four parameters of its kind open
// until the release; a wheel step and a typed value, which arrive outside
// any drag, bracket their four writes.

using LinkMode = VerazOrezarozuviProcessorEditor::LinkMode;

namespace
{
constexpr int firstIntensityHostIndex = ABparameters::intensityBand1; // 17 ... 20
constexpr int firstRangeHostIndex = ABparameters::rangeBand1;         // 21 ... 24

// Moves the group of a drag or a wheel step by `d` from its anchors: each
// control's snapshot, the moved control's `movedAnchor`. The amount is first
// cut to the room every control has from its anchor towards each end (a
// control marked at that end aside), so the group stops together and keeps
// its differences; each control then lands on its anchor plus that amount,
// the moved one included, limited to its own range. The bounds record, for
// the change in progress, the least and greatest value the Link may give.
template <typename Control>
void moveGroup (juce::OwnedArray<Control>& controls, int band, double movedAnchor, double d)
{
    if (! std::isfinite (d) || ! std::isfinite (movedAnchor))
        return;

    const auto anchor = [&controls, band, movedAnchor] (int i)
    {
        return i == band ? movedAnchor : (double) controls[i]->linkSnapshot;
    };

    double lowest = -std::numeric_limits<double>::infinity();
    double highest = std::numeric_limits<double>::infinity();

    for (int i = 0; i < controls.size(); ++i)
    {
        const auto& c = *controls[i];

        if (! c.lowerLimitFrozen)
            lowest = juce::jmax (lowest, c.getMinimum() - anchor (i));

        if (! c.upperLimitFrozen)
            highest = juce::jmin (highest, c.getMaximum() - anchor (i));
    }

    // Anchors inside their ranges keep lowest <= 0 <= highest; should they
    // ever cross, the lower limit wins.
    const double step = juce::jmax (lowest, juce::jmin (highest, d));

    for (int i = 0; i < controls.size(); ++i)
    {
        auto& c = *controls[i];
        const double lo = c.getMinimum(), hi = c.getMaximum(), a = anchor (i);

        c.linkLowerBound = juce::jlimit (lo, hi, a + lowest);
        c.linkUpperBound = juce::jlimit (lo, hi, a + highest);
        c.setValue (juce::jlimit (lo, hi, a + step), juce::sendNotificationAsync);
    }
}

// Moves the controls of one kind after control `band` changed. The Link
// changes values with asynchronous notifications: the listeners (the
// controls' labels, and the editor, which the flags tell to leave the
// values alone) hear of them once the current mouse or slider callback is
// over.
template <typename Control>
void changeLinked (juce::OwnedArray<Control>& controls, int band, double x, LinkMode mode,
                   std::array<double, 4>& headroomUp, std::array<double, 4>& headroomDown)
{
    using Snapshot = decltype (Control::linkSnapshot);

    if (controls.size() != (int) headroomUp.size() || ! juce::isPositiveAndBelow (band, controls.size()))
        return;

    switch (mode)
    {
        case VerazOrezarozuviProcessorEditor::linkDrag:
        {
            // x is the moved control's value when its drag began.
            moveGroup (controls, band, x, controls[band]->getValue() - x);
            break;
        }

        case VerazOrezarozuviProcessorEditor::linkWheel:
        {
            // x is the wheel step the moved control took by itself, from
            // its value when the step began.
            moveGroup (controls, band, (double) controls[band]->valueAtDragStart, x);
            break;
        }

        case VerazOrezarozuviProcessorEditor::linkTyped:
        {
            // The group moves by the typed difference, cut to the smallest
            // room any control has in that direction; the typed control
            // itself ends up at its snapshot plus that step.
            for (int i = 0; i < controls.size(); ++i)
            {
                const auto& c = *controls[i];
                headroomUp[(size_t) i] = c.getMaximum() - c.linkSnapshot;
                headroomDown[(size_t) i] = c.linkSnapshot - c.getMinimum();
            }

            const double up = *std::min_element (headroomUp.begin(), headroomUp.end());
            const double down = *std::min_element (headroomDown.begin(), headroomDown.end());
            const double d = controls[band]->getValue() - controls[band]->linkSnapshot;

            double step = 0.0;

            if (d >= 0.0)
                step = up >= d ? d : up;
            else
                step = std::abs (d) >= down ? -down : d;

            if (! std::isfinite (step))
                return;

            for (auto* c : controls)
            {
                c->setValue (c->linkSnapshot + step, juce::sendNotificationAsync);
                c->linkSnapshot = (Snapshot) c->getValue();
            }

            break;
        }
    }
}

// A typed value moves the group from where the controls stand now (values
// typed with Link off, set by the host or loaded since the last drag
// included), and the typed control from where the typing found it.
template <typename Control>
void anchorTypedChange (VerazOrezarozuviProcessorEditor& editor, Control& typed)
{
    editor.recordLinkSnapshots();
    typed.linkSnapshot = typed.valueBeforeTyping;
}

// Every drag or wheel event marks all eight band controls as moved by it:
// their value changes are then written by the drag or wheel handler.
template <typename Control>
void markMoved (Control& c, bool byDrag)
{
    c.movedByDrag = byDrag;
    c.movedByWheel = ! byDrag;
}

// Whether `source` is one of `controls` and took no step of the wheel event
// being handled: its text field was open, or it had no step to take.
template <typename Control>
bool tookNoWheelStep (const juce::OwnedArray<Control>& controls, const juce::Component* source)
{
    for (auto* c : controls)
        if (c == source)
            return ! c->wheelStepTaken;

    return false;
}

// What a band control's value change writes, from its flags; `writeOwn` and
// `writeAll` write its own host parameter and all four of its kind. `group`
// moves the group by a typed value.
template <typename Control, typename WriteOwn, typename WriteAll, typename MoveGroup>
void dispatchValueChange (Control& control, bool linkOn, WriteOwn&& writeOwn, WriteAll&& writeAll, MoveGroup&& group)
{
    if (! linkOn)
    {
        writeOwn();

        // The change these flags announced has arrived; left set, they would
        // misdirect a later change once Link is switched on.
        control.resetArmed = false;
        control.typedValue = false;
        return;
    }

    if (control.movedByDrag || control.movedByWheel)
        return; // the drag or wheel handler writes the parameters

    if (control.resetArmed || control.ownParameterOnly)
    {
        writeOwn();
        control.resetArmed = false;
        control.ownParameterOnly = false;
        return;
    }

    if (control.typedValue)
    {
        group();
        writeAll();
        control.typedValue = false;
    }
}
} // namespace

void VerazOrezarozuviProcessorEditor::changeRangeValue (int band, double x, LinkMode mode)
{
    changeLinked (rangeControls, band, x, mode, linkHeadroomUp, linkHeadroomDown);
}

void VerazOrezarozuviProcessorEditor::changeIntensityValue (int band, double x, LinkMode mode)
{
    changeLinked (intensityKnobs, band, x, mode, linkHeadroomUp, linkHeadroomDown);
}

void VerazOrezarozuviProcessorEditor::linkDragged (const juce::Component* source)
{
    if (linkButton == nullptr || ! linkButton->getToggleState())
        return;

    for (int band = 0; band < juce::jmin (rangeControls.size(), intensityKnobs.size()); ++band)
    {
        auto* range = rangeControls[band];
        auto* knob = intensityKnobs[band];
        markMoved (*range, true);
        markMoved (*knob, true);

        if (source == range)
        {
            changeRangeValue (band, range->valueAtDragStart, linkDrag);
            holdLinkGestures (firstRangeHostIndex);
            writeRangeParameters();
        }
        else if (source == knob)
        {
            changeIntensityValue (band, knob->valueAtDragStart, linkDrag);
            holdLinkGestures (firstIntensityHostIndex);
            writeIntensityParameters();
        }
    }
}

void VerazOrezarozuviProcessorEditor::linkWheelMoved (const juce::Component* source)
{
    if (linkButton == nullptr || ! linkButton->getToggleState())
        return;

    // The control under the mouse has already taken its own step (a slider
    // reports a drag start and end round a wheel step, which record the
    // anchors); the group follows it from there. A band control that took
    // no step in this event (its text field open, or no step to take) moves
    // nothing and marks nothing.
    if (tookNoWheelStep (rangeControls, source) || tookNoWheelStep (intensityKnobs, source))
        return;

    for (int band = 0; band < juce::jmin (rangeControls.size(), intensityKnobs.size()); ++band)
    {
        auto* range = rangeControls[band];
        auto* knob = intensityKnobs[band];
        markMoved (*range, false);
        markMoved (*knob, false);

        if (source == range)
        {
            changeRangeValue (band, range->valueAtDragEnd - range->valueAtDragStart, linkWheel);
            writeLinkedGroup (firstRangeHostIndex);
        }
        else if (source == knob)
        {
            changeIntensityValue (band, knob->valueAtDragEnd - knob->valueAtDragStart, linkWheel);
            writeLinkedGroup (firstIntensityHostIndex);
        }
    }
}

void VerazOrezarozuviProcessorEditor::bandControlValueChanged (juce::Slider* control)
{
    const bool linkOn = linkButton != nullptr && linkButton->getToggleState();

    for (int band = 0; band < rangeControls.size(); ++band)
    {
        if (control == rangeControls[band])
        {
            auto& range = *rangeControls[band];
            dispatchValueChange (range, linkOn, [this, band] { writeRangeParameter (band); },
                                 [this] { writeLinkedGroup (firstRangeHostIndex); },
                                 [this, band, &range]
                                 {
                                     anchorTypedChange (*this, range);
                                     changeRangeValue (band, range.getValue() - range.linkSnapshot, linkTyped);
                                 });
            return;
        }
    }

    for (int band = 0; band < intensityKnobs.size(); ++band)
    {
        if (control == intensityKnobs[band])
        {
            auto& knob = *intensityKnobs[band];
            dispatchValueChange (knob, linkOn, [this, band] { writeIntensityParameter (band); },
                                 [this] { writeLinkedGroup (firstIntensityHostIndex); },
                                 [this, band, &knob]
                                 {
                                     anchorTypedChange (*this, knob);
                                     changeIntensityValue (band, knob.getValue() - knob.linkSnapshot, linkTyped);
                                 });
            return;
        }
    }
}

void VerazOrezarozuviProcessorEditor::recordLinkSnapshots()
{
    for (auto* range : rangeControls)
        range->linkSnapshot = range->getValue();

    for (auto* knob : intensityKnobs)
        knob->linkSnapshot = (float) knob->getValue();
}

void VerazOrezarozuviProcessorEditor::holdLinkGestures (int firstHostIndex)
{
    if (linkGesturesHeld == firstHostIndex)
        return;

    releaseLinkGestures();

    for (int band = 0; band < 4; ++band)
        beginParameterChangeGesture (firstHostIndex + band);

    linkGesturesHeld = firstHostIndex;
}

void VerazOrezarozuviProcessorEditor::releaseLinkGestures()
{
    if (linkGesturesHeld < 0)
        return;

    for (int band = 0; band < 4; ++band)
        endParameterChangeGesture (linkGesturesHeld + band);

    linkGesturesHeld = -1;
}

// The four writes of a wheel step or a typed value (first host index 17 or
// 21), each inside a gesture of its parameter, the four gestures open
// together (or, should a linked drag hold them already, inside the drag's).
void VerazOrezarozuviProcessorEditor::writeLinkedGroup (int firstHostIndex)
{
    const bool held = linkGesturesHeld == firstHostIndex;
    holdLinkGestures (firstHostIndex);

    if (firstHostIndex == firstRangeHostIndex)
        writeRangeParameters();
    else
        writeIntensityParameters();

    if (! held)
        releaseLinkGestures();
}

// The range controls show 0.01 ... 0.9, the host's range parameters run
// 0.01 ... 1.0; the value is taken at the control's single precision.
void VerazOrezarozuviProcessorEditor::writeRangeParameter (int band)
{
    if (auto* range = rangeControls[band])
        setParameterNotifyingHost (firstRangeHostIndex + band,
                                   (float) ((double) (float) range->getValue() * rangeScale + rangeOffset));
}

void VerazOrezarozuviProcessorEditor::writeIntensityParameter (int band)
{
    if (auto* knob = intensityKnobs[band])
        setParameterNotifyingHost (firstIntensityHostIndex + band, (float) knob->getValue());
}

void VerazOrezarozuviProcessorEditor::writeRangeParameters()
{
    for (int band = 0; band < rangeControls.size(); ++band)
        writeRangeParameter (band);
}

void VerazOrezarozuviProcessorEditor::writeIntensityParameters()
{
    for (int band = 0; band < intensityKnobs.size(); ++band)
        writeIntensityParameter (band);
}
