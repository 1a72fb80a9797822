#include "VerazOrezarozuviProcessorEditor.h"

#include "EditorControls.h"
#include "VerazOrezarozuviProcessor.h"

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

// The window's mouse handling. The editor listens to the mouse of nearly
// every control; the controls themselves have handled each event (a
// button's click, a slider's drag or wheel step) before the editor sees it.
// Here the presses on parameter buttons become host change gestures, the
// band-edge grips are dragged, a modifier click resets a control to its
// default, a Shift-click solos one band alone, a double-click opens a value
// bubble's text field, and drags and wheel steps reach the Link.
//
// The framework still tells mouse listeners about events on disabled
// controls, so the handlers ignore a control that is disabled itself or
// sits in a disabled section: a dimmed section cannot be reset, dragged or
// gestured.

namespace
{
constexpr int firstSoloHostIndex = ABparameters::soloBand1; // 25 ... 28

// A control that takes the mouse: enabled itself and in every parent.
bool takesMouse (const juce::Component* c)
{
    return c != nullptr && c->isEnabled();
}

// The reset click: exactly the command key (Ctrl on Linux and Windows) and
// the left button in the formats whose hosts leave that combination to the
// plug-in, exactly Alt and the left button in the others. Any further key,
// or another wrapper, is an ordinary click.
bool isModifierClick (const juce::MouseEvent& e, juce::AudioProcessor::WrapperType wrapper)
{
    using juce::ModifierKeys;
    const int pressed = e.mods.getRawFlags();

    switch (wrapper)
    {
        case juce::AudioProcessor::wrapperType_VST:
        case juce::AudioProcessor::wrapperType_VST3:
        case juce::AudioProcessor::wrapperType_LV2:
        case juce::AudioProcessor::wrapperType_Standalone:
            return pressed == (ModifierKeys::commandModifier | ModifierKeys::leftButtonModifier);

        case juce::AudioProcessor::wrapperType_AudioUnit:
        case juce::AudioProcessor::wrapperType_AudioUnitv3:
        case juce::AudioProcessor::wrapperType_AAX:
            return pressed == (ModifierKeys::altModifier | ModifierKeys::leftButtonModifier);

        case juce::AudioProcessor::wrapperType_Undefined:
        case juce::AudioProcessor::wrapperType_Unity:
        default:
            return false;
    }
}

// The host gesture that a press on a parameter button brackets. The Denoise
// Type button has none: its choice is made in a menu after the release, and
// the menu brackets its own write.
int buttonGestureIndex (const VerazOrezarozuviProcessorEditor& e, const juce::Component* c)
{
    struct ButtonIndex
    {
        const juce::Component* button;
        int index;
    };

    const ButtonIndex buttons[] = {
        { e.adaptButton.get(), ABparameters::adapt },
        { e.bypassButton.get(), VerazOrezarozuviProcessor::byPassHostIndex },
        { e.denoisePathButton.get(), ABparameters::signalPath },
        { e.dereverbPathButton.get(), ABparameters::signalPath },
        { e.cascadePathButton.get(), ABparameters::signalPath },
        { e.parallelPathButton.get(), ABparameters::signalPath },
        { e.denoiseSingleButton.get(), ABparameters::denoiseMode },
        { e.denoiseDualButton.get(), ABparameters::denoiseMode },
        { e.dereverbSingleButton.get(), ABparameters::dereverbMode },
        { e.dereverbDualButton.get(), ABparameters::dereverbMode },
        { e.soloButtons[0].get(), firstSoloHostIndex },
        { e.soloButtons[1].get(), firstSoloHostIndex + 1 },
        { e.soloButtons[2].get(), firstSoloHostIndex + 2 },
        { e.soloButtons[3].get(), firstSoloHostIndex + 3 },
        { e.intensityHighButton.get(), ABparameters::processIntensity },
        { e.intensityLowButton.get(), ABparameters::processIntensity },
        { e.artifactToggle.get(), ABparameters::artifactControl },
        { e.impulsiveToggle.get(), ABparameters::artifactControl },
    };

    if (c != nullptr)
        for (const auto& b : buttons)
            if (b.button == c)
                return b.index;

    return -1;
}

// The twelve plain sliders, each of which a reset click returns to its own
// default value.
struct ResettableSlider
{
    juce::Slider* slider;
    double defaultValue;
};

template <typename Slider>
ResettableSlider resettable (const std::unique_ptr<Slider>& slider)
{
    return { slider.get(), slider != nullptr ? slider->defaultValue : 0.0 };
}

std::vector<ResettableSlider> resettableSliders (const VerazOrezarozuviProcessorEditor& e)
{
    return { resettable (e.outputFader), resettable (e.parallelBalanceSlider), resettable (e.denoiseKnob),
             resettable (e.denoiseDualKnob), resettable (e.dereverbKnob), resettable (e.dereverbDualKnob),
             resettable (e.timeConstNoiseSlider), resettable (e.timeConstProcSlider),
             resettable (e.timeConstRevLFSlider), resettable (e.timeConstRevHFSlider),
             resettable (e.artControlNormSlider), resettable (e.artControlImpSlider) };
}

// A band control returns to its default; its listeners hear of it on a later
// turn of the message loop, when the editor writes its host parameter. It is
// armed for that write only if its value really changes (an unchanged value
// sends no notification that could consume the arming), and with Link on a
// drag during the click must not keep that write from happening.
template <typename Control>
void returnToDefault (Control& control, bool linkOn)
{
    const double before = control.getValue();
    control.setValue (control.defaultValue, juce::sendNotificationAsync);

    control.resetArmed = control.getValue() != before;

    if (linkOn && control.resetArmed)
    {
        control.movedByDrag = false;
        control.movedByWheel = false;
    }
}

// An intensity knob's reset frees both of its ends; with Link on it also
// returns its Link bounds to the whole range and re-anchors at the default.
void resetIntensityKnob (TavrikIntensity& knob, bool linkOn)
{
    knob.valueAtDragStart = (float) knob.defaultValue;
    knob.lowerLimitFrozen = false;
    knob.upperLimitFrozen = false;
    returnToDefault (knob, linkOn);

    if (linkOn)
    {
        knob.linkLowerBound = knob.getMinimum();
        knob.linkUpperBound = knob.getMaximum();
        knob.linkSnapshot = (float) knob.getValue();
    }
}

// A range control's reset leaves it marked at the bottom until its own next
// drag or wheel step ends: meanwhile it does not stop a linked group at its
// minimum (it rests there while the others go on), the other controls still
// do.
void resetRangeControl (TavrikRanges& range, bool linkOn)
{
    range.valueAtDragStart = range.defaultValue;
    range.lowerLimitFrozen = true;
    range.upperLimitFrozen = false;
    returnToDefault (range, linkOn);

    if (linkOn)
    {
        range.linkLowerBound = range.getMinimum();
        range.linkUpperBound = range.getMaximum();
    }
}

// The reset click's release on a band control resets it, and with Link on
// every control of its kind in band order; tells whether `source` is one of
// `controls`.
template <typename Control, typename Reset>
bool resetGroup (juce::OwnedArray<Control>& controls, const juce::Component* source, bool linkOn, Reset reset)
{
    for (auto* control : controls)
    {
        if (control != source)
            continue;

        if (linkOn)
            for (auto* c : controls)
                reset (*c, true);
        else
            reset (*control, false);

        return true;
    }

    return false;
}

// A release on a band control that is no reset click (the modifier let go
// before the button) disarms what its press armed: the next change of those
// controls is no reset.
template <typename Control>
bool disarmReset (juce::OwnedArray<Control>& controls, const juce::Component* source)
{
    for (auto* control : controls)
    {
        if (control != source)
            continue;

        for (auto* c : controls)
            c->resetArmed = false;

        return true;
    }

    return false;
}

// A press on a band control with the reset modifier arms it, and with Link
// on every control of its kind, for the writes its release causes.
template <typename Control>
bool armReset (juce::OwnedArray<Control>& controls, const juce::Component* source, bool linkOn)
{
    for (auto* control : controls)
    {
        if (control != source)
            continue;

        if (linkOn)
        {
            for (auto* c : controls)
            {
                c->resetArmed = true;
                c->movedByDrag = false;
                c->movedByWheel = false;
            }
        }

        control->resetArmed = true;
        return true;
    }

    return false;
}

// Opens the value bubble of the slider that was double-clicked, if it has
// one in `bubbles`; tells whether the slider was found there.
bool openBubbleOf (const juce::Component* source,
                   std::initializer_list<std::pair<juce::Slider*, TavrikValueToolTip*>> bubbles)
{
    for (const auto& [slider, bubble] : bubbles)
    {
        if (slider == nullptr || slider != source)
            continue;

        if (bubble != nullptr)
            bubble->sliderDoubleClicked (slider);

        return true;
    }

    return false;
}

// The Adapt button's press restarts the noise estimate once more, straight
// at the processor: the host is not told of it.
void restartNoiseEstimate (VerazOrezarozuviProcessor& processor)
{
    JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
    processor.setParameter (ABparameters::adapt, 1.0f);
    JUCE_END_IGNORE_WARNINGS_GCC_LIKE
}
} // namespace

//==============================================================================
void VerazOrezarozuviProcessorEditor::mouseDown (const juce::MouseEvent& e)
{
    const auto* source = e.eventComponent;

    if (! takesMouse (source))
        return;

    // The gesture brackets the press and the release. A button triggered on
    // the press has begun it already, as it went down (buttonStateChanged).
    beginPressGesture (source);

    if (source == adaptButton.get() && adaptButton->getToggleState())
        restartNoiseEstimate (*ownerProcessor);

    const bool linkOn = linkButton != nullptr && linkButton->getToggleState();

    if (isModifierClick (e, hostWrapperType))
        if (! armReset (rangeControls, source, linkOn))
            armReset (intensityKnobs, source, linkOn);

    // Shift-click: this band alone is soloed, whatever its state was (the
    // button toggled itself on the press), each change told to the button
    // commands, the clicked band first.
    if (e.mods.isShiftDown())
    {
        for (size_t band = 0; band < soloButtons.size(); ++band)
        {
            if (soloButtons[band] == nullptr || soloButtons[band].get() != source)
                continue;

            soloButtons[band]->setToggleState (true, juce::sendNotification);

            for (size_t other = 0; other < soloButtons.size(); ++other)
                if (other != band && soloButtons[other] != nullptr)
                    soloButtons[other]->setToggleState (false, juce::sendNotification);

            break;
        }
    }
}

// A button triggered on the press sends its click, and its command writes
// the parameter, before the editor hears of the press: the press's gesture
// begins as the button goes down under the mouse, which it tells its
// listeners first, so that the write lies inside the gesture.
void VerazOrezarozuviProcessorEditor::buttonStateChanged (juce::Button* button)
{
    if (button != nullptr && button->getTriggeredOnMouseDown() && button->isDown() && button->isMouseButtonDown()
        && takesMouse (button))
        beginPressGesture (button);
}

void VerazOrezarozuviProcessorEditor::beginPressGesture (const juce::Component* source)
{
    const int gesture = buttonGestureIndex (*this, source);

    if (gesture < 0 || (source == pressedButton && gesture == pressedButtonGesture))
        return; // no parameter button, or this press has begun its gesture

    if (pressedButtonGesture >= 0)
        endParameterChangeGesture (pressedButtonGesture);

    beginParameterChangeGesture (gesture);
    pressedButtonGesture = gesture;
    pressedButton = source;
}

void VerazOrezarozuviProcessorEditor::mouseDrag (const juce::MouseEvent& e)
{
    const auto* source = e.eventComponent;

    if (! takesMouse (source))
        return;

    // A grip's left edge follows the mouse.
    for (size_t edge = 0; edge < bandEdgeGrips.size(); ++edge)
        if (bandEdgeGrips[edge] != nullptr && bandEdgeGrips[edge].get() == source)
            dragBandEdgeGrip ((int) edge, (float) (bandEdgeGrips[edge]->getX() + e.x));

    linkDragged (source);
    updateBoundsOfLines();
}

void VerazOrezarozuviProcessorEditor::mouseUp (const juce::MouseEvent& e)
{
    // The gesture a press began ends with its release, even if the button
    // has been disabled meanwhile: the host must never be left mid-gesture.
    // So do the gestures a linked drag held open.
    if (pressedButtonGesture >= 0)
    {
        endParameterChangeGesture (pressedButtonGesture);
        pressedButtonGesture = -1;
    }

    pressedButton = nullptr;
    releaseLinkGestures();

    if (std::exchange (bandEdgeMovedByDrag, false))
        tellHostStateChanged();

    const auto* source = e.eventComponent;

    if (! takesMouse (source))
        return;

    if (! isModifierClick (e, hostWrapperType))
    {
        if (! disarmReset (rangeControls, source))
            disarmReset (intensityKnobs, source);

        return;
    }

    for (const auto& [slider, defaultValue] : resettableSliders (*this))
    {
        if (slider != nullptr && slider == source)
        {
            slider->setValue (defaultValue, juce::sendNotificationAsync);
            return;
        }
    }

    const bool linkOn = linkButton != nullptr && linkButton->getToggleState();

    if (! resetGroup (intensityKnobs, source, linkOn, resetIntensityKnob))
        resetGroup (rangeControls, source, linkOn, resetRangeControl);
}

void VerazOrezarozuviProcessorEditor::mouseDoubleClick (const juce::MouseEvent& e)
{
    const auto* source = e.eventComponent;

    if (source == nullptr)
        return;

    // The advanced panel's bubbles open for a dimmed block too, so that a
    // value can be prepared there before the block is switched on.
    const bool advancedOpened = openBubbleOf (source, {
        { timeConstNoiseSlider.get(), timeConstNoiseTip.get() },
        { timeConstProcSlider.get(), timeConstProcTip.get() },
        { timeConstRevLFSlider.get(), timeConstRevLFTip.get() },
        { timeConstRevHFSlider.get(), timeConstRevHFTip.get() },
        { artControlNormSlider.get(), artControlTip.get() },
        { artControlImpSlider.get(), artControlTip.get() },
    });

    if (advancedOpened || ! takesMouse (source))
        return;

    // The band controls open their own fields.
    openBubbleOf (source, {
        { parallelBalanceSlider.get(), parallelTooltip.get() },
        { denoiseKnob.get(), denoiseTooltip.get() },
        { denoiseDualKnob.get(), denoiseTooltip.get() },
        { dereverbKnob.get(), dereverbTooltip.get() },
        { dereverbDualKnob.get(), dereverbTooltip.get() },
    });
}

void VerazOrezarozuviProcessorEditor::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails&)
{
    if (! takesMouse (e.eventComponent))
        return;

    // A slider takes no wheel step while a mouse button is held: the Link
    // has no step to follow then (it would repeat the last one).
    if (! e.mods.isAnyMouseButtonDown())
        linkWheelMoved (e.eventComponent);

    updateBoundsOfLines();
}
