// What a click on each button of the window does: the values written to the
// host and to the processor, in the order a host sees them, the controls
// shown and hidden, the A/B switch and the Link's fresh anchors, and the
// advanced panel's opening and closing.

#include "EditorTestSupport.h"

#include "../controls/ControlTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace tavrik_test;
using Event = ParameterEvent;

namespace
{
// A click as the framework delivers one: the toggle state first, then the
// listeners, on a later turn of the message loop.
void click (juce::Button& button)
{
    button.triggerClick();
    tavrik::testing::runMessageLoopFor (0);
}

Event value (int index, float v) { return { Event::value, index, v }; }

// The writes a command made, in order; each lies in a gesture of its own
// parameter (these clicks come without a press, so each write brings its
// own).
::testing::AssertionResult wrote (const std::vector<Event>& events, const std::vector<Event>& expected)
{
    if (const auto writes = writesOf (events); writes != expected)
    {
        auto failure = ::testing::AssertionFailure() << "wrote";

        for (const auto& w : writes)
            failure << " " << w;

        return failure;
    }

    if (const auto fault = gestureFault (events); ! fault.empty())
        return ::testing::AssertionFailure() << fault;

    return ::testing::AssertionSuccess();
}

struct Fixture
{
    std::unique_ptr<VerazOrezarozuviProcessor> p = makeProcessor();
    std::unique_ptr<VerazOrezarozuviProcessorEditor> e = makeEditor (*p);
};
} // namespace

//==============================================================================
// A radio group turns its old button off first, with its own command: the
// signal path writes the old path once more, then the new one.
TEST (EditorCommands, SignalPathButtonsWriteTheOldPathThenTheNewOne)
{
    struct Case
    {
        int from, to;                   // 0 DN ... 3 PARALLEL
        std::vector<Event> expected;
    };

    const Case cases[] {
        { 0, 3, { value (0, 0.0f), value (0, 1.0f) } },
        { 3, 1, { value (0, 1.0f), value (0, 1.0f / 3.0f) } },
        { 1, 2, { value (0, 1.0f / 3.0f), value (0, 2.0f / 3.0f) } },
        { 0, 0, { value (0, 0.0f) } }, // the active button writes its path again
    };

    for (const auto& c : cases)
    {
        Fixture f;
        juce::Button* buttons[] { f.e->denoisePathButton.get(), f.e->dereverbPathButton.get(),
                                  f.e->cascadePathButton.get(), f.e->parallelPathButton.get() };
        buttons[c.from]->setToggleState (true, juce::dontSendNotification);

        ParameterRecorder recorder (*f.p);
        click (*buttons[c.to]);

        EXPECT_TRUE (wrote (recorder.events, c.expected)) << "from " << c.from << " to " << c.to;
    }
}

TEST (EditorCommands, TheLowIntensityButtonWritesThroughTheHighOne)
{
    Fixture f;
    f.e->intensityHighButton->setToggleState (true, juce::dontSendNotification);

    ParameterRecorder recorder (*f.p);
    click (*f.e->intensityLowButton);
    EXPECT_TRUE (wrote (recorder.events, (std::vector<Event> { value (16, 0.0f) })));

    recorder.events.clear();
    click (*f.e->intensityHighButton);
    EXPECT_TRUE (wrote (recorder.events, (std::vector<Event> { value (16, 1.0f) })));
}

TEST (EditorCommands, SwitchesWriteTheirHostParameterWithTheirState)
{
    Fixture f;
    struct Case
    {
        juce::Button* button;
        int index;
    };

    const Case cases[] { { f.e->bypassButton.get(), 30 },   { f.e->adaptButton.get(), 29 },
                         { f.e->soloButtons[0].get(), 25 }, { f.e->soloButtons[3].get(), 28 } };

    for (const auto& c : cases)
    {
        c.button->setToggleState (false, juce::dontSendNotification);
        ParameterRecorder recorder (*f.p);

        click (*c.button);
        click (*c.button);

        EXPECT_TRUE (wrote (recorder.events, (std::vector<Event> { value (c.index, 1.0f), value (c.index, 0.0f) })))
            << c.button->getName();
    }
}

// The mode buttons act only when turned on; the button their group turns
// off does nothing.
TEST (EditorCommands, ModeButtonsShowTheirKnobsAndWriteTheMode)
{
    Fixture f;
    auto& e = *f.e;
    e.denoiseSingleButton->setToggleState (true, juce::dontSendNotification);
    e.dereverbSingleButton->setToggleState (true, juce::dontSendNotification);

    ParameterRecorder recorder (*f.p);
    click (*e.denoiseDualButton);

    EXPECT_TRUE (wrote (recorder.events, (std::vector<Event> { value (2, 1.0f) })));
    EXPECT_TRUE (e.denoiseDualKnob->isVisible());
    EXPECT_TRUE (e.timeConstProcSlider->isVisible());
    EXPECT_FALSE (e.denoiseTypeButton->isVisible());

    recorder.events.clear();
    click (*e.denoiseSingleButton);

    EXPECT_TRUE (wrote (recorder.events, (std::vector<Event> { value (2, 0.0f) })));
    EXPECT_FALSE (e.denoiseDualKnob->isVisible());
    EXPECT_FALSE (e.timeConstProcSlider->isVisible());
    EXPECT_FALSE (e.timeConstProcTip->isVisible());
    EXPECT_TRUE (e.denoiseTypeButton->isVisible());

    recorder.events.clear();
    click (*e.dereverbDualButton);
    EXPECT_TRUE (e.dereverbDualKnob->isVisible());
    click (*e.dereverbSingleButton);
    EXPECT_FALSE (e.dereverbDualKnob->isVisible());
    EXPECT_TRUE (wrote (recorder.events, (std::vector<Event> { value (8, 1.0f), value (8, 0.0f) })));
}

// The display toggles write the active set's records and nothing else; the
// host does not see them.
TEST (EditorCommands, IndicatorsWriteTheActiveSetOnly)
{
    Fixture f;
    auto& p = *f.p;
    p.abSelect = 1.0f;

    juce::Button* indicators[] { f.e->noiseIndicator.get(), f.e->reverbIndicator.get(), f.e->fusionIndicator.get(),
                                 f.e->dryIndicator.get(), f.e->wetIndicator.get() };

    for (int i = 0; i < 5; ++i)
    {
        const auto index = (size_t) (ABparameters::noise + i);
        p.parameterSetA->params[index].value = 0.5f;
        p.parameterSetB->params[index].value = 0.5f;

        ParameterRecorder recorder (p);
        indicators[i]->setToggleState (true, juce::dontSendNotification);
        click (*indicators[i]);

        EXPECT_FALSE (indicators[i]->getToggleState());
        EXPECT_EQ (p.parameterSetB->params[index].value, 0.0f) << i;
        EXPECT_EQ (p.parameterSetA->params[index].value, 0.5f) << i;

        click (*indicators[i]);
        EXPECT_EQ (p.parameterSetB->params[index].value, 1.0f) << i;
        EXPECT_EQ (p.parameterSetA->params[index].value, 0.5f) << i;
        EXPECT_TRUE (recorder.events.empty()) << i;
    }
}

TEST (EditorCommands, OutputSelectorsWriteTheProcessorRecordsOnly)
{
    Fixture f;
    auto& e = *f.e;
    ParameterRecorder recorder (*f.p);

    const std::pair<juce::Button*, float> outputs[] { { e.outButton.get(), 2.0f }, { e.diffButton.get(), 3.0f },
                                                      { e.inButton.get(), 1.0f } };

    for (const auto& [button, expected] : outputs)
    {
        click (*button);
        EXPECT_EQ (f.p->outputSwitchParam->value, expected);
    }

    const std::pair<juce::Button*, float> monitors[] { { e.leftButton.get(), 1.0f }, { e.rightButton.get(), 2.0f },
                                                       { e.stereoButton.get(), 3.0f } };

    for (const auto& [button, expected] : monitors)
    {
        click (*button);
        EXPECT_EQ (f.p->outputMonitorModeParam->value, expected);
    }

    EXPECT_TRUE (recorder.events.empty());
}

TEST (EditorCommands, AClickPutsOutALitClipLightAndLeavesADarkOneDark)
{
    Fixture f;

    for (auto* led : { f.e->clipLedLeft.get(), f.e->clipLedRight.get() })
    {
        led->setToggleState (true, juce::dontSendNotification);
        click (*led);
        EXPECT_FALSE (led->getToggleState());

        click (*led);
        EXPECT_FALSE (led->getToggleState());
    }
}

// The artefact switch restores the mode the processor remembers; the
// impulsive toggle changes it. Both bring "Artifact Control" along.
TEST (EditorCommands, ArtefactSwitchAndImpulsiveToggle)
{
    Fixture f;
    auto& e = *f.e;
    e.artifactToggle->setToggleState (false, juce::dontSendNotification);
    e.impulsiveToggle->setToggleState (false, juce::dontSendNotification);
    f.p->impulsiveSound = true;

    ParameterRecorder recorder (*f.p);
    click (*e.artifactToggle);

    EXPECT_TRUE (e.impulsiveToggle->getToggleState());
    EXPECT_TRUE (e.artControlImpSlider->isVisible());
    EXPECT_TRUE (wrote (recorder.events, (std::vector<Event> { value (13, 1.0f) })));

    recorder.events.clear();
    click (*e.impulsiveToggle);

    EXPECT_FALSE (f.p->impulsiveSound);
    EXPECT_TRUE (e.artControlNormSlider->isVisible());
    EXPECT_TRUE (wrote (recorder.events, (std::vector<Event> { value (13, 0.5f) })));

    recorder.events.clear();
    click (*e.artifactToggle);

    EXPECT_FALSE (e.artifactAdvancedGroup->isEnabled());
    EXPECT_TRUE (wrote (recorder.events, (std::vector<Event> { value (13, 0.0f) })));
}

//==============================================================================
TEST (EditorCommands, TheAdvancedPanelWidensAndNarrowsTheWindow)
{
    Fixture f;
    auto& e = *f.e;
    ASSERT_EQ (e.getWidth(), e.backgroundWidth);

    click (*e.advancedButton);
    EXPECT_EQ (e.getWidth(), e.widenedWidth);
    EXPECT_EQ (e.getWidth(), 894);
    EXPECT_EQ (e.getHeight(), e.backgroundHeight);
    EXPECT_TRUE (f.p->advancedWindowOpen);

    // The panel's close button narrows it and turns the Advanced button off.
    click (*e.advancedCloseButton);
    tavrik::testing::runMessageLoopFor (0);
    EXPECT_EQ (e.getWidth(), e.backgroundWidth);
    EXPECT_FALSE (e.advancedButton->getToggleState());
    EXPECT_FALSE (e.advancedCloseButton->getToggleState());
    EXPECT_FALSE (f.p->advancedWindowOpen);

    // The Advanced button closes it too, through the close button.
    click (*e.advancedButton);
    click (*e.advancedButton);
    tavrik::testing::runMessageLoopFor (0);
    EXPECT_EQ (e.getWidth(), e.backgroundWidth);
    EXPECT_FALSE (f.p->advancedWindowOpen);
}

//==============================================================================
namespace
{
// Gives a band control Link state that a fresh anchor must replace.
template <typename Control>
void dirtyLinkState (Control& c)
{
    c.linkSnapshot = -1;
    c.linkLowerBound = 0.3;
    c.linkUpperBound = 0.4;
    c.lowerLimitFrozen = c.upperLimitFrozen = c.movedByDrag = c.movedByWheel = true;
    c.ownParameterOnly = false;
}

void dirtyLinkState (VerazOrezarozuviProcessorEditor& e)
{
    for (int k = 0; k < 4; ++k)
    {
        dirtyLinkState (*e.rangeControls[k]);
        dirtyLinkState (*e.intensityKnobs[k]);
    }
}

template <typename Control>
void expectFreshAnchor (const Control& c, bool ownParameterOnly, const char* kind, int band)
{
    SCOPED_TRACE (std::string (kind) + " " + std::to_string (band + 1));
    EXPECT_EQ ((double) c.linkSnapshot, (double) (decltype (c.linkSnapshot)) c.getValue());
    EXPECT_EQ (c.linkLowerBound, c.getMinimum());
    EXPECT_EQ (c.linkUpperBound, c.getMaximum());
    EXPECT_FALSE (c.lowerLimitFrozen || c.upperLimitFrozen || c.movedByDrag || c.movedByWheel);
    EXPECT_EQ (c.ownParameterOnly, ownParameterOnly);
}
} // namespace

// The A/B switch: the other set becomes active, every bubble and band label
// is hidden, and with Link on every band control starts afresh from the
// values now shown, its next change moving the group. The host is not told.
TEST (EditorCommands, TheABSwitchHidesBubblesAndLabelsAndReanchorsTheLink)
{
    Fixture f;
    auto& e = *f.e;
    auto& p = *f.p;
    p.parameterSetB->presetName = "/somewhere/Voice B.xml";

    e.linkButton->setToggleState (true, juce::dontSendNotification);
    p.linkParam->value = 1.0f; // the switch's refresh shows Link from here
    dirtyLinkState (e);

    e.denoiseTooltip->resetOpacity (255, "Denoise", 0.5);
    e.artControlTip->resetOpacity (255, "Artifact", 0.5, 1.0);

    for (int k = 0; k < 4; ++k)
        for (auto* label : { static_cast<juce::Component*> (e.rangeControls[k]->label.get()),
                             static_cast<juce::Component*> (e.intensityKnobs[k]->label.get()) })
            label->setVisible (true);

    e.rangeControls[0]->label->fading = true;
    e.intensityKnobs[2]->label->opacity = 200;

    ParameterRecorder recorder (p);
    click (*e.abButton);

    EXPECT_EQ (p.abSelect, 1.0f);
    EXPECT_EQ (e.abSelectCopy, 1);
    EXPECT_EQ (e.selectedPresetPath, "/somewhere/Voice B.xml");
    EXPECT_TRUE (e.presetButton->getButtonText().startsWith ("Voice B"));

    for (auto* tip : std::initializer_list<juce::Component*> { e.parallelTooltip.get(), e.denoiseTooltip.get(),
                                                               e.dereverbTooltip.get(), e.timeConstNoiseTip.get(),
                                                               e.timeConstProcTip.get(), e.timeConstRevLFTip.get(),
                                                               e.timeConstRevHFTip.get(), e.artControlTip.get() })
        EXPECT_FALSE (tip->isVisible()) << tip->getName();

    EXPECT_EQ (e.denoiseTooltip->opacity, 0);
    EXPECT_EQ (e.artControlTip->opacity, 0);

    for (int k = 0; k < 4; ++k)
    {
        auto& rangeLabel = *e.rangeControls[k]->label;
        EXPECT_TRUE (! rangeLabel.isVisible() && rangeLabel.opacity == 0 && ! rangeLabel.fading) << k;

        auto& knobLabel = *e.intensityKnobs[k]->label;
        EXPECT_TRUE (! knobLabel.isVisible() && knobLabel.opacity == 0 && ! knobLabel.fading) << k;

        expectFreshAnchor (*e.rangeControls[k], false, "range", k);
        expectFreshAnchor (*e.intensityKnobs[k], false, "intensity", k);
    }

    EXPECT_TRUE (recorder.events.empty());

    // Back to A.
    click (*e.abButton);
    EXPECT_EQ (p.abSelect, 0.0f);
    EXPECT_EQ (e.abSelectCopy, 0);
}

TEST (EditorCommands, TheABSwitchWithLinkOffLeavesTheLinkStateAlone)
{
    Fixture f;
    auto& e = *f.e;
    e.linkButton->setToggleState (false, juce::dontSendNotification);
    dirtyLinkState (e);

    click (*e.abButton);

    for (int k = 0; k < 4; ++k)
    {
        EXPECT_EQ (e.rangeControls[k]->linkSnapshot, -1.0);
        EXPECT_EQ (e.intensityKnobs[k]->linkLowerBound, 0.3);
        EXPECT_TRUE (e.intensityKnobs[k]->movedByDrag);
        EXPECT_FALSE (e.rangeControls[k]->ownParameterOnly);
    }
}

// Link switched off or on starts every band afresh from the values the
// controls hold. Switched off it leaves ownParameterOnly as it was; switched
// on, and after a preset choice, the next change moves the group.
TEST (EditorCommands, LinkOffLinkOnAndPresetChoiceReanchorTheBands)
{
    Fixture f;
    auto& e = *f.e;
    e.linkButton->setToggleState (true, juce::dontSendNotification);
    f.p->linkParam->value = 1.0f;
    dirtyLinkState (e);
    e.rangeControls[1]->ownParameterOnly = true;

    ParameterRecorder recorder (*f.p);
    click (*e.linkButton);

    EXPECT_EQ (f.p->linkParam->value, 0.0f);
    EXPECT_TRUE (recorder.events.empty());

    for (int k = 0; k < 4; ++k)
    {
        expectFreshAnchor (*e.rangeControls[k], k == 1, "range", k);
        expectFreshAnchor (*e.intensityKnobs[k], false, "intensity", k);
    }

    dirtyLinkState (e);
    e.rangeControls[2]->ownParameterOnly = true;
    e.intensityKnobs[0]->setValue (0.3, juce::dontSendNotification); // typed with Link off, say
    click (*e.linkButton);
    EXPECT_EQ (f.p->linkParam->value, 1.0f);
    EXPECT_TRUE (recorder.events.empty());

    for (int k = 0; k < 4; ++k)
    {
        expectFreshAnchor (*e.rangeControls[k], false, "range", k);
        expectFreshAnchor (*e.intensityKnobs[k], false, "intensity", k);
    }

    dirtyLinkState (e);
    e.intensityKnobs[3]->ownParameterOnly = true;
    e.reanchorLink (VerazOrezarozuviProcessorEditor::LinkAnchor::presetChosen);

    for (int k = 0; k < 4; ++k)
    {
        expectFreshAnchor (*e.rangeControls[k], false, "range", k);
        expectFreshAnchor (*e.intensityKnobs[k], false, "intensity", k);
    }
}

//==============================================================================
// A mono input has nothing for the two-channel modes to compare, and the
// window shows its sections in their single modes: a set that holds a dual
// mode, brought in by the A/B switch, plays exactly as in the single mode,
// and keeps its mode for a stereo session.
TEST (EditorCommands, OnAMonoInputTheSetTheABSwitchBringsInPlaysItsSingleModes)
{
    constexpr int blockSize = 512, blocks = 60;

    // The output of a mono window whose set B holds `mode` in modeEntry,
    // after the A/B switch to B, for the same noisy input.
    auto render = [] (int modeEntry, float mode)
    {
        auto p = makeProcessor (1);
        p->prepareToPlay (44100.0, blockSize);
        p->parameterSetB->params[(size_t) modeEntry].value = mode;

        auto e = makeEditor (*p);
        click (*e->abButton);
        EXPECT_EQ (p->abSelect, 1.0f);
        e->timerCallback();
        EXPECT_TRUE (e->denoiseSingleButton->getToggleState());
        EXPECT_TRUE (e->dereverbSingleButton->getToggleState());

        juce::Random random (17);
        juce::AudioBuffer<float> buffer (1, blockSize);
        juce::MidiBuffer midi;
        std::vector<float> output;

        for (int b = 0; b < blocks; ++b)
        {
            for (int i = 0; i < blockSize; ++i)
                buffer.setSample (0, i, 0.3f * (random.nextFloat() - 0.5f) + 0.2f * std::sin (0.05f * (float) (b * blockSize + i)));

            p->processBlock (buffer, midi);
            output.insert (output.end(), buffer.getReadPointer (0), buffer.getReadPointer (0) + blockSize);
        }

        EXPECT_EQ (p->parameterSetB->params[(size_t) modeEntry].value, mode) << "the set keeps its mode";
        return output;
    };

    for (const int modeEntry : { (int) ABparameters::denoiseMode, (int) ABparameters::dereverbMode })
    {
        SCOPED_TRACE (modeEntry);
        const auto single = render (modeEntry, 0.0f);
        const auto dual = render (modeEntry, 1.0f);

        ASSERT_EQ (dual.size(), single.size());
        EXPECT_GT (*std::max_element (single.begin(), single.end()), 0.01f) << "the input comes through";
        EXPECT_TRUE (dual == single);
    }
}
