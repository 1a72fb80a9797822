#include "VerazOrezarozuviProcessorEditor.h"

#include "ABparameters.h"
#include "EditorControls.h"
#include "VerazOrezarozuviProcessor.h"

#include <cmath>
#include <iostream>
#include <limits>
#include <utility>

// The window keeps itself in step with the processor by polling: nothing in
// the processor calls the editor. Every 100 ms the tick acts on the answer of
// the Restore Factory Bank alert, follows a change of the active set or of
// its preset that came from outside the window, copies every parameter,
// level and band edge into the controls, marks the preset button when the
// displayed set has moved away from its preset, reveals the value bubble of
// a slider the mouse rests on, and takes one fade step of every bubble and
// band label. Host automation, a restored state, an A/B switch or a loaded
// preset therefore reaches the screen within one tick.
//
// The tick runs ten times a second for as long as the window is open, so it
// only asks for what changed: every setter called here leaves a control
// alone (no repaint) when its value, state, visibility or bounds are already
// the ones given, and the meter is repainted only when a level changes.

using namespace EditorControls;

namespace
{
using Editor = VerazOrezarozuviProcessorEditor;

constexpr int firstBandEdgeId = 32; // "Band1" ... "Band3" for getNonAutomatableParamFloatValue

// Ticks of rest on a slider before its bubble shows (3.1 s).
constexpr juce::int16 hoverTicksToReveal = 31;

// The band labels fade like the slow bubbles: 3 of 255 per tick, hidden at
// 3 or below.
constexpr juce::uint8 bandLabelFadeStep = 3;
constexpr juce::uint8 bandLabelHiddenAtOrBelow = 3;

// A difference from the preset above this marks the preset as modified: the
// grid of the knobs and the rounding of the preset files stay below it.
constexpr double modifiedThreshold = 0.1;

// The artefact block is dimmed while the artefact switch is off.
constexpr float dimmedArtifactAlpha = 0.1f;

//==============================================================================
// Two names are the same key when they are equal with every blank removed
// ("Denoise Mode" and "DenoiseMode"). Compared in place, without building
// the keys, since the tick compares 38 pairs of names.
template <typename CharPointerA, typename CharPointerB>
bool sameKey (CharPointerA a, CharPointerB b)
{
    for (;;)
    {
        while (*a == ' ')
            ++a;

        while (*b == ' ')
            ++b;

        if (*a != *b)
            return false;

        if (*a == 0)
            return true;

        ++a;
        ++b;
    }
}

bool hasKey (const pluginParameter& record, const char* key)
{
    return sameKey (record.name.getCharPointer(), juce::CharPointer_ASCII (key));
}

//==============================================================================
// OK in the Restore Factory Bank alert copies the bank once, on the next
// tick; Cancel leaves its answer standing and does nothing. The alert is
// made on first need, so before that there is no answer to read.
void actOnRestoreAnswer (Editor& e)
{
    auto* alert = e.restoreWindow.get();

    if (alert != nullptr && alert->clicked && alert->result == 1)
    {
        e.copyAllFactoryPresets();
        alert->clicked = false;
    }
}

// Marks the preset button with "*" when a preset-stored value of the
// displayed set differs from the preset it came from. Once marked, the check
// waits until the presets menu or the A/B switch rewrites the text. A mono
// input forces the single modes, so the preset's two-channel modes alone do
// not count as a change. Each difference is reported on standard output.
void markModifiedPreset (Editor& e)
{
    if (e.presetButton->getButtonText().containsChar ('*'))
        return;

    const auto& processor = *e.ownerProcessor;
    const size_t slot = e.abSelectCopy == 0 ? 0 : 1;
    const auto& set = slot == 0 ? *processor.parameterSetA : *processor.parameterSetB;
    const auto& snapshot = processor.presetSnapshot[slot];

    for (size_t i = 0; i < set.params.size() && i < snapshot.size(); ++i)
    {
        const auto& record = set.params[i];

        if (! record.isPresetStored)
            continue;

        const auto& stored = snapshot[i];

        if (! sameKey (record.name.getCharPointer(), stored.name.getCharPointer()))
            continue;

        if (! ((double) std::abs (record.value - stored.value) > modifiedThreshold))
            continue;

        if (e.inputChannelCount == 1 && (hasKey (record, "DenoiseMode") || hasKey (record, "DereverbMode")))
            continue;

        std::cout << i << ' ' << keyForName (record.name) << ' ' << keyForName (stored.name) << ' '
                  << record.value << ' ' << stored.value << std::endl;

        e.presetButton->setButtonText (juce::File (e.selectedPresetPath).getFileNameWithoutExtension() + "*");
    }
}

//==============================================================================
// A slider with a value bubble, as the hover count sees it.
struct HoverSlider
{
    juce::Slider* slider;
    juce::int16* hoverTicks;
    TavrikValueToolTip* bubble;
    TavrikAdvancedToolTip* advancedBubble; // the same bubble, when it shows a percent of the maximum
};

template <typename SliderType>
HoverSlider hoverSlider (SliderType& slider, TavrikValueToolTip& bubble)
{
    return { &slider, &slider.hoverTicks, &bubble, nullptr };
}

HoverSlider hoverSlider (VerazOrezarozuviSlider& slider, TavrikAdvancedToolTip& bubble)
{
    return { &slider, &slider.hoverTicks, &bubble, &bubble };
}

// The mouse resting on a slider counts up the slider's hover ticks (its own
// mouse-exit sets them back to 0); from the 31st tick on, each tick shows
// its bubble at full opacity, so that it stays while the mouse rests and
// fades once it leaves. Only the first slider that is enabled, under the
// mouse and whose bubble is not being typed into counts.
void countHover (Editor& e)
{
    const HoverSlider sliders[] = {
        hoverSlider (*e.denoiseKnob, *e.denoiseTooltip),
        hoverSlider (*e.denoiseDualKnob, *e.denoiseTooltip),
        hoverSlider (*e.dereverbKnob, *e.dereverbTooltip),
        hoverSlider (*e.dereverbDualKnob, *e.dereverbTooltip),
        hoverSlider (*e.parallelBalanceSlider, *e.parallelTooltip),
        hoverSlider (*e.timeConstNoiseSlider, *e.timeConstNoiseTip),
        hoverSlider (*e.timeConstProcSlider, *e.timeConstProcTip),
        hoverSlider (*e.timeConstRevLFSlider, *e.timeConstRevLFTip),
        hoverSlider (*e.timeConstRevHFSlider, *e.timeConstRevHFTip),
        hoverSlider (*e.artControlNormSlider, *e.artControlTip),
        hoverSlider (*e.artControlImpSlider, *e.artControlTip),
    };

    for (const auto& h : sliders)
    {
        if (! h.slider->isEnabled() || ! h.slider->isMouseOver (false) || h.bubble->isBeingEdited())
            continue;

        // The count stops at its largest value rather than wrapping round
        // to a negative one after an hour of rest.
        if (*h.hoverTicks < std::numeric_limits<juce::int16>::max())
            ++*h.hoverTicks;

        if (*h.hoverTicks >= hoverTicksToReveal)
        {
            if (h.advancedBubble != nullptr)
                h.advancedBubble->resetOpacity (255, h.slider->getName(), h.slider->getValue(), h.slider->getMaximum());
            else
                h.bubble->resetOpacity (255, h.slider->getName(), h.slider->getValue());
        }

        return;
    }
}

// One fade step of every value bubble. The balance bubble fades like the
// advanced ones.
void fadeBubbles (Editor& e)
{
    TavrikValueToolTip* const bubbles[] = {
        e.denoiseTooltip.get(), e.dereverbTooltip.get(), e.timeConstNoiseTip.get(), e.timeConstProcTip.get(),
        e.timeConstRevHFTip.get(), e.timeConstRevLFTip.get(), e.artControlTip.get(), e.parallelTooltip.get(),
    };

    for (auto* bubble : bubbles)
        bubble->updateOpacity();
}

// One fade step of a band's percent label (range or intensity): its text
// loses opacity until the label hides. An open text field holds the label
// at full opacity; otherwise the fade goes on, also while hidden.
template <typename BandLabel>
void fadeBandLabel (BandLabel& label)
{
    if (label.fading)
    {
        label.opacity = (juce::uint8) (label.opacity - bandLabelFadeStep);

        if (label.opacity <= bandLabelHiddenAtOrBelow)
        {
            label.setVisible (false);
            label.opacity = 0;
            label.fading = false;
        }
        else
        {
            label.setColour (juce::Label::textColourId, juce::Colours::white.withAlpha (label.opacity));
        }
    }

    if (label.isBeingEdited())
        label.opacity = 255;
    else
        label.fading = true;
}

void fadeBandLabels (Editor& e)
{
    for (int band = 0; band < 4; ++band)
    {
        if (auto* range = e.rangeControls[band]; range != nullptr && range->label != nullptr)
            fadeBandLabel (*range->label);

        if (auto* knob = e.intensityKnobs[band]; knob != nullptr && knob->label != nullptr)
            fadeBandLabel (*knob->label);
    }
}

//==============================================================================
// The knob sections' modes: the single mode whenever the input is mono or
// the parameter is below one half; the ring shows in the dual mode only.
// Returns whether the section is in its single mode.
bool showKnobSectionMode (Editor& e, int modeIndex, juce::Button& single, juce::Button& dual,
                          juce::Component& ring)
{
    const bool singleMode = e.inputChannelCount == 1 || e.getParameter (modeIndex) < 0.5f;

    (singleMode ? single : dual).setToggleState (true, juce::dontSendNotification);
    ring.setVisible (! singleMode);
    return singleMode;
}

// The artefact switch, the block it dims and the impulsive toggle, from the
// stored mode: 0 off, 1 smoothing by fractions of an octave, 2 smoothing by
// signal-to-noise ratio. The sliders' values and their shared place follow.
void showArtifactControl (Editor& e)
{
    const float mode = std::round (e.getParameter (ABparameters::artifactControl) * 2.0f);

    if (mode == 0.0f)
    {
        e.artifactToggle->setToggleState (false, juce::dontSendNotification);
        e.artifactAdvancedGroup->setAlpha (dimmedArtifactAlpha);
        e.artifactAdvancedGroup->setEnabled (false);
    }
    else
    {
        e.artifactToggle->setToggleState (true, juce::dontSendNotification);
        e.artifactAdvancedGroup->setAlpha (1.0f);
        e.artifactAdvancedGroup->setEnabled (true);
        e.impulsiveToggle->setToggleState (mode != 1.0f, juce::dontSendNotification);
    }

    e.artControlNormSlider->setValue (e.getParameter (ABparameters::artControlNorm), juce::dontSendNotification);
    e.artControlImpSlider->setValue (e.getParameter (ABparameters::artControlImp), juce::dontSendNotification);

    const bool impulsive = e.impulsiveToggle->getToggleState();
    e.artControlNormSlider->setVisible (! impulsive);
    e.artControlImpSlider->setVisible (impulsive);
}

// The display toggles show the records of the set the processor works with.
void showDisplayToggles (Editor& e)
{
    const auto& processor = *e.ownerProcessor;
    const auto& set = processor.activeSet();

    const std::pair<juce::Button*, int> toggles[] = {
        { e.dryIndicator.get(), ABparameters::dry },     { e.wetIndicator.get(), ABparameters::wet },
        { e.fusionIndicator.get(), ABparameters::diff }, { e.noiseIndicator.get(), ABparameters::noise },
        { e.reverbIndicator.get(), ABparameters::reverb },
    };

    for (const auto& [button, entry] : toggles)
        button->setToggleState (recordIsOn (set.params[(size_t) entry]), juce::dontSendNotification);
}

// The meter from the output peaks, and the clip lights: a peak above full
// scale on either channel lights both. Only a click clears them.
void showOutputLevels (Editor& e)
{
    // Read once: the audio thread rewrites them at every block.
    const float peakLeft = e.ownerProcessor->outputPeakLeft.load();
    const float peakRight = e.ownerProcessor->outputPeakRight.load();

    auto& meter = *e.levelMeter;
    const auto left = VerazOrezarozuviVolumeBar::levelForPeak (peakLeft);
    const auto right = VerazOrezarozuviVolumeBar::levelForPeak (peakRight);

    if (left != meter.levelLeft || right != meter.levelRight)
    {
        meter.levelLeft = left;
        meter.levelRight = right;
        meter.repaint();
    }

    if (20.0f * std::log10 (peakLeft) > 0.0f || 20.0f * std::log10 (peakRight) > 0.0f)
    {
        e.clipLedLeft->setToggleState (true, juce::dontSendNotification);
        e.clipLedRight->setToggleState (true, juce::dontSendNotification);
    }
}

// The grips from the active set's band edges; the display's band edges (the
// line of each grip) go back to the processor, which shades the soloed
// bands with them. The band controls of the bands above each edge follow it.
void showBandEdges (Editor& e)
{
    auto& processor = *e.ownerProcessor;

    for (int k = 0; k < (int) e.bandEdgeGrips.size(); ++k)
    {
        e.binsToPixels (k, processor.getNonAutomatableParamFloatValue (firstBandEdgeId + k));

        auto& grip = *e.bandEdgeGrips[(size_t) k];
        grip.setBounds (TavrikArtwork::toPixel (e.linePositions[(size_t) k]), 0, 2 * e.gripHalfWidth, e.gripHeight);
        processor.dspParameters.displayBandEdges[k].store (grip.getX() + e.gripHalfWidth);
    }
}

// Band k + 1's solo switch and intensity knob stand at grip k.
void followGrips (Editor& e, juce::Component& bandControl, int offsetX, int y, int band)
{
    bandControl.setTopLeftPosition (e.bandEdgeGrips[(size_t) band - 1]->getX() + offsetX, y);
}
} // namespace

//==============================================================================
void VerazOrezarozuviProcessorEditor::timerCallback()
{
    actOnRestoreAnswer (*this);
    followProcessorSets();
    updateUI();
    markModifiedPreset (*this);
    countHover (*this);
    fadeBubbles (*this);
    fadeBandLabels (*this);
}

void VerazOrezarozuviProcessorEditor::updateUI()
{
    bypassButton->setToggleState (getParameter (VerazOrezarozuviProcessor::byPassHostIndex) >= 0.5f,
                                  juce::dontSendNotification);

    updateSignalPath();

    // Denoise: the mode, the ring, and the advanced block's rows for it.
    const bool denoiseSingle = showKnobSectionMode (*this, ABparameters::denoiseMode, *denoiseSingleButton,
                                                    *denoiseDualButton, *denoiseDualKnob);
    showDenoiseModeInPanel (! denoiseSingle);

    denoiseKnob->setValue (getParameter (ABparameters::denoise), juce::dontSendNotification);
    denoiseDualKnob->setValue (getParameter (ABparameters::denoiseDual), juce::dontSendNotification);
    timeConstNoiseSlider->setValue (getParameter (ABparameters::timeConstNoise), juce::dontSendNotification);
    timeConstProcSlider->setValue (getParameter (ABparameters::timeConstProc), juce::dontSendNotification);

    denoiseTypeButton->setSelectedText (choiceNumber (getParameter (ABparameters::denoiseType) * denoiseTypeScale + 1.0f, 3));

    // "Adapt" reads 1 once after each request. The notification runs the
    // button's own command, which asks once more: so a request from a preset
    // or the host lights the button for two ticks and restarts the estimate
    // with the values now in place. That write echoes the request and
    // changes no stored value: it is no edit to tell the host of.
    {
        const EditorParameterRoute::Echo echo (parameterRoute);
        adaptButton->setToggleState (getParameter (ABparameters::adapt) > 0.0f, juce::sendNotification);
    }

    showKnobSectionMode (*this, ABparameters::dereverbMode, *dereverbSingleButton, *dereverbDualButton, *dereverbDualKnob);

    dereverbKnob->setValue (getParameter (ABparameters::dereverb), juce::dontSendNotification);
    dereverbDualKnob->setValue (getParameter (ABparameters::dereverbDual), juce::dontSendNotification);
    timeConstRevHFSlider->setValue (getParameter (ABparameters::timeConstRevHF), juce::dontSendNotification);
    timeConstRevLFSlider->setValue (getParameter (ABparameters::timeConstRevLF), juce::dontSendNotification);

    showArtifactControl (*this);

    // The radio group switches the other intensity button off.
    const float processIntensity = getParameter (ABparameters::processIntensity);
    intensityHighButton->setToggleState (processIntensity != 0.0f, juce::dontSendNotification);
    intensityLowButton->setToggleState (1.0f - processIntensity != 0.0f, juce::dontSendNotification);

    showDisplayToggles (*this);

    outputFader->setValue (1.0f - getParameter (VerazOrezarozuviProcessor::outputGainHostIndex), juce::dontSendNotification);

    showOutputLevels (*this);
    showBandEdges (*this);

    for (size_t band = 0; band < soloButtons.size(); ++band)
        soloButtons[band]->setToggleState (getParameter (ABparameters::soloBand1 + (int) band) != 0.0f,
                                           juce::dontSendNotification);

    for (int band = 1; band < (int) soloButtons.size(); ++band)
        followGrips (*this, *soloButtons[(size_t) band], soloOffsetX, soloY, band);

    linkButton->setToggleState (recordIsOn (*ownerProcessor->linkParam), juce::dontSendNotification);

    for (int band = 0; band < rangeControls.size(); ++band)
    {
        const double hostValue = getParameter (ABparameters::rangeBand1 + band);
        rangeControls[band]->setValue ((float) ((hostValue - rangeOffset) / rangeScale), juce::dontSendNotification);
    }

    for (int band = 0; band < intensityKnobs.size(); ++band)
        intensityKnobs[band]->setValue (getParameter (ABparameters::intensityBand1 + band), juce::dontSendNotification);

    for (int band = 1; band < intensityKnobs.size(); ++band)
        followGrips (*this, *intensityKnobs[band], intensityOffsetX, 0, band);

    updateBoundsOfLines();
}
