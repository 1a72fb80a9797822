#include "VerazOrezarozuviProcessorEditor.h"

#include "EditorControls.h"
#include "VerazOrezarozuviProcessor.h"

// What a click on each button of the window does.
//
// The framework has already applied the click to the button's toggle state
// when it calls buttonClicked, so "on" and "off" below are the state after
// the click. A click that turns on a button of a radio group first turns the
// group's previous button off with a notification: that button's command
// runs first, with its state off, then the clicked one's.
//
// No command begins or ends a host gesture: the editor's mouse handling
// brackets the clicks of the buttons that show a host parameter. The one
// exception is the Denoise Type menu, whose choice arrives after the click
// is over and brackets its own write (EditorHelpMenu.cpp).

namespace
{
using Editor = VerazOrezarozuviProcessorEditor;

float onOff (const juce::Button& button)
{
    return button.getToggleState() ? 1.0f : 0.0f;
}

// The position of `button` among `buttons` (0 based), or -1.
template <typename Buttons>
int indexOf (const Buttons& buttons, const juce::Button* button)
{
    int index = 0;

    for (const auto* candidate : buttons)
    {
        if (candidate == button)
            return index;

        ++index;
    }

    return -1;
}

// Buttons that switch a host parameter between 0 and 1 with their state.
bool runParameterSwitch (Editor& e, juce::Button* button)
{
    int index = -1;

    if (button == e.bypassButton.get())
        index = VerazOrezarozuviProcessor::byPassHostIndex;
    else if (button == e.adaptButton.get())
        index = ABparameters::adapt; // above 0 restarts the noise estimate
    else if (button == e.intensityHighButton.get())
        index = ABparameters::processIntensity;
    else if (const int band = indexOf (std::array<const juce::Button*, 4> { e.soloButtons[0].get(), e.soloButtons[1].get(),
                                                                          e.soloButtons[2].get(), e.soloButtons[3].get() },
                                       button);
             band >= 0)
        index = ABparameters::soloBand1 + band;

    if (index < 0)
        return false;

    e.setParameterNotifyingHost (index, onOff (*button));
    return true;
}

// The signal path buttons write their path on every click, whatever their
// state: 0, 1/3, 2/3 and 1 for DN, DR, CASCADE and PARALLEL. The section's
// look follows on the next refresh.
bool runSignalPath (Editor& e, juce::Button* button)
{
    const int path = indexOf (std::array<const juce::Button*, 4> { e.denoisePathButton.get(), e.dereverbPathButton.get(),
                                                                  e.cascadePathButton.get(), e.parallelPathButton.get() },
                              button);

    if (path < 0)
        return false;

    e.setParameterNotifyingHost (ABparameters::signalPath, (float) path / e.signalPathScale);
    return true;
}

// Output and monitor selectors: processor records the host does not see,
// written on every click (1, 2, 3 in the order of each row's table). The
// saved state keeps them, so the host is told that the state changed (once
// for the two clicks of a radio group).
bool runOutputSelectors (Editor& e, juce::Button* button)
{
    const int output = indexOf (std::array<const juce::Button*, 3> { e.inButton.get(), e.outButton.get(), e.diffButton.get() },
                                button);

    if (output >= 0)
    {
        e.ownerProcessor->outputSwitchParam->value = (float) (output + 1);
        e.tellHostStateChanged();
        return true;
    }

    const int monitor = indexOf (std::array<const juce::Button*, 3> { e.leftButton.get(), e.rightButton.get(), e.stereoButton.get() },
                                 button);

    if (monitor >= 0)
    {
        e.ownerProcessor->outputMonitorModeParam->value = (float) (monitor + 1);
        e.tellHostStateChanged();
        return true;
    }

    return false;
}

// The display toggles switch the curves of the active set only; the host
// does not see them as parameters, but the saved state keeps them.
bool runIndicator (Editor& e, juce::Button* button)
{
    const int indicator = indexOf (std::array<const juce::Button*, 5> { e.noiseIndicator.get(), e.reverbIndicator.get(),
                                                                       e.fusionIndicator.get(), e.dryIndicator.get(),
                                                                       e.wetIndicator.get() },
                                   button);

    if (indicator < 0)
        return false;

    auto& record = e.ownerProcessor->activeSet().params[(size_t) (ABparameters::noise + indicator)];
    record.value = button->getToggleState() ? record.minValue + record.range : record.minValue;
    e.tellHostStateChanged();
    return true;
}

// Single and dual modes of the two knob sections. Only the button turned on
// acts; the one its radio group turns off does nothing.
bool runModeButton (Editor& e, juce::Button* button)
{
    const bool on = button->getToggleState();

    if (button == e.denoiseSingleButton.get())
    {
        if (on)
        {
            e.showDenoiseModeInPanel (false);
            e.denoiseDualKnob->setVisible (false);
            e.setParameterNotifyingHost (ABparameters::denoiseMode, 0.0f);
        }
    }
    else if (button == e.denoiseDualButton.get())
    {
        if (on)
        {
            e.denoiseDualKnob->setVisible (true);
            e.showDenoiseModeInPanel (true);
            e.setParameterNotifyingHost (ABparameters::denoiseMode, 1.0f);
        }
    }
    else if (button == e.dereverbSingleButton.get() || button == e.dereverbDualButton.get())
    {
        if (on)
        {
            const bool dual = button == e.dereverbDualButton.get();
            e.dereverbDualKnob->setVisible (dual);
            e.setParameterNotifyingHost (ABparameters::dereverbMode, dual ? 1.0f : 0.0f);
        }
    }
    else
    {
        return false;
    }

    return true;
}

// The artefact switch of the knob sections and the impulsive toggle of the
// advanced panel: the panel's artefact block and "Artifact Control" follow
// both.
bool runArtefactSwitches (Editor& e, juce::Button* button)
{
    if (button == e.artifactToggle.get())
    {
        // Switching back on restores the mode it had, normal or impulsive.
        e.impulsiveToggle->setToggleState (e.ownerProcessor->impulsiveSound, juce::dontSendNotification);
    }
    else if (button == e.impulsiveToggle.get())
    {
        e.ownerProcessor->impulsiveSound = e.impulsiveToggle->getToggleState();
    }
    else
    {
        return false;
    }

    e.updateArtifactAdvancedWindow();
    return true;
}

// The advanced panel opens by widening the window and closes by narrowing
// it back. The two buttons drive each other: turning the Advanced button off
// clicks the panel's close button (on a later turn of the message loop), and
// the close button turns the Advanced button off.
bool runAdvancedPanel (Editor& e, juce::Button* button)
{
    if (button == e.advancedButton.get())
    {
        if (button->getToggleState())
        {
            e.setSize (e.windowWidthForPanel (true), e.backgroundHeight);
            e.ownerProcessor->advancedWindowOpen = true;
        }
        else
        {
            e.advancedCloseButton->triggerClick();
            e.ownerProcessor->advancedWindowOpen = false;
        }

        return true;
    }

    if (button == e.advancedCloseButton.get())
    {
        if (button->getToggleState())
        {
            button->setToggleState (false, juce::dontSendNotification);
            e.setSize (e.windowWidthForPanel (false), e.backgroundHeight);
            e.advancedButton->setToggleState (false, juce::sendNotification);
        }

        return true;
    }

    return false;
}

// The A/B switch: the other set becomes the active one, and the window
// shows it at once. "The other" is the other of the set the processor holds
// now: a state restored since the last tick may have switched the sets
// without the button showing it yet, and the click then switches from the
// restored set, not from the one the button showed.
void switchSets (Editor& e)
{
    auto& processor = *e.ownerProcessor;

    e.followProcessorSets();
    const int slot = processor.activeSlot() == 0 ? 1 : 0;
    e.abButton->setToggleState (slot != 0, juce::dontSendNotification);

    processor.abSelect = slot != 0 ? 1.0f : 0.0f;
    e.abSelectCopy = processor.activeSlot();

    // The path the set's snapshot was read for; a path restored after the
    // follow above is followed at the next tick.
    e.selectedPresetPath = e.knownPresetNames[(size_t) e.abSelectCopy];
    e.presetButton->setButtonText (juce::File::createFileWithoutCheckingPath (e.selectedPresetPath).getFileNameWithoutExtension());

    e.updateUI();

    // The bubbles and band labels showed values of the other set.
    e.parallelTooltip->resetOpacity (0, {}, 0.0);
    e.denoiseTooltip->resetOpacity (0, {}, 0.0);
    e.dereverbTooltip->resetOpacity (0, {}, 0.0);

    for (auto* tip : { e.timeConstNoiseTip.get(), e.timeConstProcTip.get(), e.timeConstRevLFTip.get(),
                       e.timeConstRevHFTip.get(), e.artControlTip.get() })
        tip->resetOpacity (0, {}, 0.0, 0.0);

    auto hideLabel = [] (auto& label)
    {
        label.setVisible (false);
        label.opacity = 0;
        label.fading = false;
    };

    for (int band = 0; band < e.rangeControls.size(); ++band)
    {
        hideLabel (*e.rangeControls[band]->label);
        hideLabel (*e.intensityKnobs[band]->label);
    }

    if (e.linkButton->getToggleState())
        e.reanchorLink (Editor::LinkAnchor::setsSwitched);

    // No parameter is notified (the host reads the new values when it next
    // asks), but the project has changed.
    e.tellHostStateChanged();
}

// Where one band control's Link starts afresh: its current value, its full
// range, nothing frozen and no Link move pending.
template <typename BandControl, typename Snapshot>
void reanchor (BandControl& control, Snapshot snapshot, Editor::LinkAnchor form)
{
    control.linkSnapshot = snapshot;
    control.linkLowerBound = control.getMinimum();
    control.linkUpperBound = control.getMaximum();
    control.lowerLimitFrozen = false;
    control.upperLimitFrozen = false;
    control.movedByDrag = false;
    control.movedByWheel = false;

    // Every form but Link switched off leaves the next change of a control
    // to move the group: the anchors above are the values now shown, so
    // nothing of another set or preset is carried to the other bands, and a
    // control marked to write its own parameter only would keep its next
    // typed value from reaching the group.
    if (form != Editor::LinkAnchor::linkSwitchedOff)
        control.ownParameterOnly = false;
}
} // namespace

void VerazOrezarozuviProcessorEditor::buttonClicked (juce::Button* button)
{
    if (button == nullptr)
        return;

    if (runParameterSwitch (*this, button) || runSignalPath (*this, button) || runOutputSelectors (*this, button)
        || runIndicator (*this, button) || runModeButton (*this, button) || runArtefactSwitches (*this, button)
        || runAdvancedPanel (*this, button))
        return;

    if (button == intensityLowButton.get())
    {
        // No command of its own: turning it on turns the high button off,
        // whose command writes "Process Intensity" 0.
    }
    else if (button == clipLedLeft.get() || button == clipLedRight.get())
    {
        // A click puts out a lit clip light.
        if (button->getToggleState())
            button->setToggleState (false, juce::dontSendNotification);
    }
    else if (button == linkButton.get())
    {
        // Switched on, the group starts from the values the controls hold
        // now, whatever set them while Link was off.
        const bool on = button->getToggleState();
        reanchorLink (on ? LinkAnchor::linkSwitchedOn : LinkAnchor::linkSwitchedOff);
        ownerProcessor->linkParam->value = on ? 1.0f : 0.0f;
        tellHostStateChanged();
    }
    else if (button == abButton.get())
    {
        switchSets (*this);
    }
    else if (button == denoiseTypeButton.get())
    {
        showDenoiseTypeMenu();
    }
    else if (button == presetButton.get())
    {
        showPresetsMenu();
    }
    else if (button == aboutButton.get())
    {
        showAboutBox();
    }
    else if (button == companyButton.get())
    {
        openWebPage (WebPage::makerHome);
    }
    else if (button == logoButton.get())
    {
        openWebPage (WebPage::distributorHome);
        logoButton->setToggleState (false, juce::dontSendNotification);
    }
    else if (button == helpButton.get())
    {
        showHelpMenu();
    }
}

void VerazOrezarozuviProcessorEditor::reanchorLink (LinkAnchor form)
{
    for (int band = 0; band < rangeControls.size() && band < intensityKnobs.size(); ++band)
    {
        auto& range = *rangeControls[band];
        reanchor (range, range.getValue(), form);

        auto& intensity = *intensityKnobs[band];
        reanchor (intensity, (float) intensity.getValue(), form);
    }
}
