#include "VerazOrezarozuviProcessorEditor.h"

#include "EditorControls.h"
#include "VerazOrezarozuviProcessor.h"

#include <algorithm>
#include <cmath>

// The Link of the band controls. With the Link switch on, the four range
// controls move together, and so do the four intensity knobs: a drag, a
// wheel step or a typed value on one of them moves all four of its kind by
// the same amount, and the editor writes all four host parameters.
//
// Every change starts from the values the controls hold when it begins, and
// keeps their differences: the amount is measured against each control's
// snapshot, which the editor records at every slider drag start and end (a
// wheel step is reported as one), and, for a typed value, from the values
// the controls hold as it arrives, the typed control's own taken from before
// the typing. Switching Link on re-anchors the group. A control that
// reaches an end of its range freezes the group's bounds on that side at
// the values they then have, so the group stops together; the bounds stay
// frozen until a reset or a re-anchoring returns them to the full ranges.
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

// The Link's limit: the lower bound wins when the bounds cross.
double clampToBounds (double t, double lowerBound, double upperBound)
{
    return lowerBound > t ? lowerBound : juce::jmin (upperBound, t);
}

// Examines control `examined` while control `moved` is being moved: a control
// at an end of its range marks the moved one as stopped on that side, and
// the first control to get there freezes every control's bound on that side
// at its current value. The moved control's own mark is set first, so its
// reaching its own end never freezes the group in the same pass.
template <typename Control>
void freezeAtEnds (juce::OwnedArray<Control>& controls, int moved, int examined)
{
    auto& control = *controls[examined];
    const double v = control.getValue();

    if (v == control.getMinimum())
    {
        controls[moved]->lowerLimitFrozen = true;

        if (! control.lowerLimitFrozen)
        {
            for (auto* c : controls)
            {
                c->linkLowerBound = c->getValue();
                c->lowerLimitFrozen = true;
            }
        }
    }
    else if (v == control.getMaximum())
    {
        controls[moved]->upperLimitFrozen = true;

        if (! control.upperLimitFrozen)
        {
            for (auto* c : controls)
            {
                c->linkUpperBound = c->getValue();
                c->upperLimitFrozen = true;
            }
        }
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
            const double d = controls[band]->getValue() - x;

            for (int i = 0; i < controls.size(); ++i)
            {
                freezeAtEnds (controls, band, i);
                auto& c = *controls[i];
                c.setValue (clampToBounds (c.linkSnapshot + d, c.linkLowerBound, c.linkUpperBound), juce::sendNotificationAsync);
            }

            break;
        }

        case VerazOrezarozuviProcessorEditor::linkWheel:
        {
            // x is the wheel step the moved control took by itself.
            for (int i = 0; i < controls.size(); ++i)
            {
                if (i == band)
                    continue;

                freezeAtEnds (controls, band, i);
                auto& c = *controls[i];
                c.setValue (clampToBounds (c.linkSnapshot + x, c.linkLowerBound, c.linkUpperBound), juce::sendNotificationAsync);
            }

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

// A wheel-stepped control that froze the group's bound steps back to it.
template <typename Control>
void returnToFrozenBound (Control& c)
{
    if (c.lowerLimitFrozen)
        c.setValue (c.linkLowerBound, juce::sendNotificationAsync);
    else if (c.upperLimitFrozen)
        c.setValue (c.linkUpperBound, juce::sendNotificationAsync);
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
    // reports a drag start and end round a wheel step): the others follow
    // it, and it steps back to a bound the group froze at.
    for (int band = 0; band < juce::jmin (rangeControls.size(), intensityKnobs.size()); ++band)
    {
        auto* range = rangeControls[band];
        auto* knob = intensityKnobs[band];
        markMoved (*range, false);
        markMoved (*knob, false);

        if (source == range)
        {
            changeRangeValue (band, range->valueAtDragEnd - range->valueAtDragStart, linkWheel);
            returnToFrozenBound (*range);
            writeLinkedGroup (firstRangeHostIndex);
        }
        else if (source == knob)
        {
            changeIntensityValue (band, knob->valueAtDragEnd - knob->valueAtDragStart, linkWheel);
            returnToFrozenBound (*knob);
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
