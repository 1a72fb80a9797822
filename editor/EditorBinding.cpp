#include "VerazOrezarozuviProcessorEditor.h"

#include "EditorControls.h"
#include "TavrikPercent.h"
#include "VerazOrezarozuviProcessor.h"

#include <vector>

// The binding of the controls to the host parameters: which control shows
// which host parameter, how a slider movement or a typed value becomes a
// host write, the change gestures round slider drags, and the host's
// highlighting of a parameter's control.
//
// Every slider's range is its host parameter's normalised range (the output
// fader's runs the other way, the band controls go through the Link), so a
// value is written as it stands. A drag is one gesture from the slider's
// drag start to its drag end; the framework also reports a wheel step as a
// drag, so it becomes a gesture of its own. Typed values are single edits
// without a gesture.

namespace
{
constexpr int firstIntensityHostIndex = ABparameters::intensityBand1; // 17 ... 20
constexpr int firstRangeHostIndex = ABparameters::rangeBand1;         // 21 ... 24
constexpr int firstSoloHostIndex = ABparameters::soloBand1;           // 25 ... 28

struct ControlIndex
{
    const juce::Component* control;
    int index;
};

// The host parameter each plain slider writes its value to (the output
// fader writes 1 - value, the band controls their own way).
std::vector<ControlIndex> sliderParameters (const VerazOrezarozuviProcessorEditor& e)
{
    return {
        { e.outputFader.get(), VerazOrezarozuviProcessor::outputGainHostIndex },
        { e.parallelBalanceSlider.get(), ABparameters::parallelBalance },
        { e.denoiseKnob.get(), ABparameters::denoise },
        { e.denoiseDualKnob.get(), ABparameters::denoiseDual },
        { e.dereverbKnob.get(), ABparameters::dereverb },
        { e.dereverbDualKnob.get(), ABparameters::dereverbDual },
        { e.timeConstNoiseSlider.get(), ABparameters::timeConstNoise },
        { e.timeConstProcSlider.get(), ABparameters::timeConstProc },
        { e.artControlNormSlider.get(), ABparameters::artControlNorm },
        { e.timeConstRevLFSlider.get(), ABparameters::timeConstRevLF },
        { e.timeConstRevHFSlider.get(), ABparameters::timeConstRevHF },
        { e.artControlImpSlider.get(), ABparameters::artControlImp },
    };
}

int indexIn (const std::vector<ControlIndex>& map, const juce::Component* control)
{
    if (control != nullptr)
        for (const auto& entry : map)
            if (entry.control == control)
                return entry.index;

    return -1;
}

// The gesture a slider's drag is: its own parameter's, the band controls'
// included.
int sliderGestureIndex (const VerazOrezarozuviProcessorEditor& e, const juce::Slider* s)
{
    for (int band = 0; band < e.rangeControls.size(); ++band)
        if (s == e.rangeControls[band])
            return firstRangeHostIndex + band;

    for (int band = 0; band < e.intensityKnobs.size(); ++band)
        if (s == e.intensityKnobs[band])
            return firstIntensityHostIndex + band;

    return indexIn (sliderParameters (e), s);
}

// The control-to-parameter map the host asks for when it forwards a click on
// a control, in the order the controls are compared.
std::vector<ControlIndex> controlParameters (const VerazOrezarozuviProcessorEditor& e)
{
    std::vector<ControlIndex> map {
        { e.bypassButton.get(), VerazOrezarozuviProcessor::byPassHostIndex },
        { e.outputFader.get(), VerazOrezarozuviProcessor::outputGainHostIndex },
        { e.denoisePathButton.get(), ABparameters::signalPath },
        { e.dereverbPathButton.get(), ABparameters::signalPath },
        { e.cascadePathButton.get(), ABparameters::signalPath },
        { e.parallelPathButton.get(), ABparameters::signalPath },
        { e.parallelBalanceSlider.get(), ABparameters::parallelBalance },
        { e.denoiseSingleButton.get(), ABparameters::denoiseMode },
        { e.denoiseDualButton.get(), ABparameters::denoiseMode },
        { e.denoiseKnob.get(), ABparameters::denoise },
        { e.denoiseDualKnob.get(), ABparameters::denoiseDual },
        { e.adaptButton.get(), ABparameters::adapt },
        { e.timeConstNoiseSlider.get(), ABparameters::timeConstNoise },
        { e.timeConstProcSlider.get(), ABparameters::timeConstProc },
        { e.denoiseTypeButton.get(), ABparameters::denoiseType },
        { e.dereverbSingleButton.get(), ABparameters::dereverbMode },
        { e.dereverbDualButton.get(), ABparameters::dereverbMode },
        { e.dereverbKnob.get(), ABparameters::dereverb },
        { e.dereverbDualKnob.get(), ABparameters::dereverbDual },
        { e.timeConstRevLFSlider.get(), ABparameters::timeConstRevLF },
        { e.timeConstRevHFSlider.get(), ABparameters::timeConstRevHF },
        { e.artifactToggle.get(), ABparameters::artifactControl },
        { e.impulsiveToggle.get(), ABparameters::artifactControl },
        { e.artControlNormSlider.get(), ABparameters::artControlNorm },
        { e.artControlImpSlider.get(), ABparameters::artControlImp },
        { e.intensityHighButton.get(), ABparameters::processIntensity },
        { e.intensityLowButton.get(), ABparameters::processIntensity },
    };

    for (int band = 0; band < e.intensityKnobs.size(); ++band)
        map.push_back ({ e.intensityKnobs[band], firstIntensityHostIndex + band });

    for (int band = 0; band < e.rangeControls.size(); ++band)
        map.push_back ({ e.rangeControls[band], firstRangeHostIndex + band });

    for (size_t band = 0; band < e.soloButtons.size(); ++band)
        map.push_back ({ e.soloButtons[band].get(), firstSoloHostIndex + (int) band });

    return map;
}

// A control takes the highlight of the record that stands for its parameter
// and draws it at its next paint.
template <typename Control>
void copyHighlight (Control* control, const pluginParameter& record)
{
    if (control == nullptr)
        return;

    control->highlighted = record.highlighted;
    control->highlightColour = record.highlightColour;
    control->repaint();
}
} // namespace

//==============================================================================
void VerazOrezarozuviProcessorEditor::sliderValueChanged (juce::Slider* s)
{
    if (s == nullptr)
        return;

    if (s == outputFader.get())
    {
        // The fader's value runs opposite to the gain it shows.
        setParameterNotifyingHost (VerazOrezarozuviProcessor::outputGainHostIndex, (float) (1.0 - s->getValue()));
        return;
    }

    const int index = indexIn (sliderParameters (*this), s);

    if (index >= 0)
        setParameterNotifyingHost (index, (float) s->getValue());
    else
        bandControlValueChanged (s);
}

void VerazOrezarozuviProcessorEditor::sliderDragStarted (juce::Slider* s)
{
    // A window closed in the middle of this drag ends it first (EditorClose.cpp).
    slidersInDrag.addIfNotAlreadyThere (s);

    const int index = sliderGestureIndex (*this, s);

    if (index >= 0)
        beginParameterChangeGesture (index);

    recordLinkSnapshots();
}

void VerazOrezarozuviProcessorEditor::sliderDragEnded (juce::Slider* s)
{
    slidersInDrag.removeAllInstancesOf (s);

    const int index = sliderGestureIndex (*this, s);

    if (index >= 0)
        endParameterChangeGesture (index);

    recordLinkSnapshots();
}

// A value typed into a bubble: a number, possibly with "%", read as a
// percent of the slider's scale and set with a synchronous notification, so
// that the host parameter is written before this returns. The slider limits
// and snaps it.
void VerazOrezarozuviProcessorEditor::labelTextChanged (juce::Label* label)
{
    if (label == nullptr)
        return;

    const float p = TavrikPercent::readTypedPercent (label->getText());

    // The advanced sliders show a percent of their maximum.
    auto setPercentOfMaximum = [p] (juce::Slider& slider)
    {
        slider.setValue (p / (100.0 / slider.getMaximum()), juce::sendNotificationSync);
    };

    if (label == parallelTooltip.get())
    {
        parallelBalanceSlider->setValue ((p + 100.0f) / 200.0f, juce::sendNotificationSync);
    }
    else if (label == denoiseTooltip.get())
    {
        // The bubble follows both knobs of its section; its title names the
        // one it last showed.
        auto* target = denoiseTooltip->title == denoiseKnob->getName() ? static_cast<juce::Slider*> (denoiseKnob.get())
                                                                       : denoiseDualKnob.get();
        target->setValue (p / 100.0f, juce::sendNotificationSync);
    }
    else if (label == dereverbTooltip.get())
    {
        auto* target = dereverbTooltip->title == dereverbKnob->getName() ? static_cast<juce::Slider*> (dereverbKnob.get())
                                                                         : dereverbDualKnob.get();
        target->setValue (p / 100.0f, juce::sendNotificationSync);
    }
    else if (label == timeConstNoiseTip.get())
    {
        setPercentOfMaximum (*timeConstNoiseSlider);
    }
    else if (label == timeConstProcTip.get())
    {
        setPercentOfMaximum (*timeConstProcSlider);
    }
    else if (label == timeConstRevLFTip.get())
    {
        setPercentOfMaximum (*timeConstRevLFSlider);
    }
    else if (label == timeConstRevHFTip.get())
    {
        setPercentOfMaximum (*timeConstRevHFSlider);
    }
    else if (label == artControlTip.get())
    {
        setPercentOfMaximum (artControlTip->title == artControlNormSlider->getName() ? *artControlNormSlider
                                                                                    : *artControlImpSlider);
    }
}

//==============================================================================
int VerazOrezarozuviProcessorEditor::getControlParameterIndex (juce::Component& control)
{
    return indexIn (controlParameters (*this), &control);
}

// The host asks to highlight (or no longer highlight) the control of a
// parameter. Both sets keep the request, so the A/B switch changes nothing;
// the parameter records are indexed 0 ... 37, and "ByPass" and "Output
// Gain" (30, 31) keep theirs in the records of those numbers, which have no
// control of their own. Requests for any other index name no parameter and
// are ignored.
void VerazOrezarozuviProcessorEditor::setControlHighlight (ParameterControlHighlightInfo info)
{
    if (! juce::isPositiveAndBelow (info.parameterIndex, ABparameters::count))
        return;

    for (auto* set : { ownerProcessor->parameterSetA.get(), ownerProcessor->parameterSetB.get() })
    {
        auto& record = set->params[(size_t) info.parameterIndex];
        record.highlighted = info.isHighlighted;
        record.highlightColour = info.suggestedColour;
    }

    const bool setBShown = abButton != nullptr && abButton->getToggleState();
    const auto& records = (setBShown ? *ownerProcessor->parameterSetB : *ownerProcessor->parameterSetA).params;
    const auto record = [&records] (int index) -> const pluginParameter& { return records[(size_t) index]; };

    copyHighlight (bypassButton.get(), record (VerazOrezarozuviProcessor::byPassHostIndex));
    copyHighlight (signalPathBox.get(), record (ABparameters::signalPath));
    copyHighlight (parallelBalanceSlider.get(), record (ABparameters::parallelBalance));
    copyHighlight (denoiseKnob.get(), record (ABparameters::denoise));
    copyHighlight (denoiseDualKnob.get(), record (ABparameters::denoiseDual));
    copyHighlight (adaptButton.get(), record (ABparameters::adapt));
    copyHighlight (denoiseModeBox.get(), record (ABparameters::denoiseMode));
    copyHighlight (timeConstNoiseSlider.get(), record (ABparameters::timeConstNoise));
    copyHighlight (timeConstProcSlider.get(), record (ABparameters::timeConstProc));
    copyHighlight (denoiseTypeButton.get(), record (ABparameters::denoiseType));
    copyHighlight (dereverbKnob.get(), record (ABparameters::dereverb));
    copyHighlight (dereverbDualKnob.get(), record (ABparameters::dereverbDual));
    copyHighlight (timeConstRevHFSlider.get(), record (ABparameters::timeConstRevHF));
    copyHighlight (timeConstRevLFSlider.get(), record (ABparameters::timeConstRevLF));
    copyHighlight (dereverbModeBox.get(), record (ABparameters::dereverbMode));
    copyHighlight (artifactToggle.get(), record (ABparameters::artifactControl));
    copyHighlight (impulsiveToggle.get(), record (ABparameters::artifactControl));
    copyHighlight (artControlNormSlider.get(), record (ABparameters::artControlNorm));
    copyHighlight (artControlImpSlider.get(), record (ABparameters::artControlImp));
    copyHighlight (processIntensityBox.get(), record (ABparameters::processIntensity));

    for (int band = 0; band < rangeControls.size(); ++band)
        copyHighlight (rangeControls[band], record (firstRangeHostIndex + band));

    for (int band = 0; band < intensityKnobs.size(); ++band)
        copyHighlight (intensityKnobs[band], record (firstIntensityHostIndex + band));

    for (size_t band = 0; band < soloButtons.size(); ++band)
        copyHighlight (soloButtons[band].get(), record (firstSoloHostIndex + (int) band));

    copyHighlight (outputFader.get(), record (VerazOrezarozuviProcessor::outputGainHostIndex));
}
