// The controls bound to the host parameters: which control stands for which
// parameter, the host's highlight, typed values, the change gestures round
// presses and slider drags (with real mouse input), the modifier-click reset
// per host format, the exclusive solo, and dimmed sections that take no
// mouse at all.

#include "EditorMouseSupport.h"

#include <gtest/gtest.h>

using namespace tavrik_test;

namespace
{
using Wrapper = juce::AudioProcessor::WrapperType;

// Returns the centre in the component's own coordinates, because local bounds start at (0,0). A 60
// x 40 knob gives (30, 20). The tests use this point to press and click a control in its middle.
juce::Point<int> centreOf (const juce::Component& c)
{
    return c.getLocalBounds().getCentre();
}

// Counts the recorded events of one kind. The result is cast to int so that it compares directly
// with the plain int counts in the EXPECT_EQ checks below.
int countOf (const std::vector<ParameterEvent>& events, ParameterEvent::Kind kind)
{
    return (int) std::count_if (events.begin(), events.end(), [kind] (auto& e) { return e.kind == kind; });
}
} // namespace

//==============================================================================
TEST (EditorBinding, EveryControlNamesItsHostParameter)
{
    auto p = makeProcessor();
    // The editor is made from the processor and declared after it, so it is destroyed first, while
    // the processor still exists.
    auto e = makeEditor (*p);

    // Each control is paired with the host parameter index it should report, and -1 marks a
    // control that stands for none, the editor itself included. Both path buttons share parameter
    // 0. For the four-band arrays only bands 0 and 3 are checked. Their indices follow fixed
    // offsets: intensity is 17 + band (band 3 gives 20), range is 21 + band and solo is 25 + band.
    const std::pair<juce::Component*, int> cases[] = {
        { e->bypassButton.get(), 30 },          { e->outputFader.get(), 31 },
        { e->denoisePathButton.get(), 0 },      { e->parallelPathButton.get(), 0 },
        { e->parallelBalanceSlider.get(), 1 },  { e->denoiseDualButton.get(), 2 },
        { e->denoiseKnob.get(), 3 },            { e->denoiseDualKnob.get(), 4 },
        { e->adaptButton.get(), 29 },           { e->timeConstNoiseSlider.get(), 5 },
        { e->timeConstProcSlider.get(), 6 },    { e->denoiseTypeButton.get(), 7 },
        { e->dereverbSingleButton.get(), 8 },   { e->dereverbKnob.get(), 9 },
        { e->timeConstRevLFSlider.get(), 10 },  { e->timeConstRevHFSlider.get(), 11 },
        { e->dereverbDualKnob.get(), 12 },      { e->impulsiveToggle.get(), 13 },
        { e->artControlNormSlider.get(), 14 },  { e->artControlImpSlider.get(), 15 },
        { e->intensityLowButton.get(), 16 },    { e->intensityKnobs[0], 17 },
        { e->intensityKnobs[3], 20 },           { e->rangeControls[0], 21 },
        { e->rangeControls[3], 24 },            { e->soloButtons[0].get(), 25 },
        { e->soloButtons[3].get(), 28 },
        // Controls of no host parameter.
        { e->abButton.get(), -1 },              { e->linkButton.get(), -1 },
        { e->bandEdgeGrips[0].get(), -1 },      { e.get(), -1 },
    };

    for (const auto& [control, index] : cases)
    {
        // ASSERT stops this test on a missing control before it is dereferenced on the next line,
        // and the streamed index names the failing case.
        ASSERT_NE (control, nullptr) << index;
        EXPECT_EQ (e->getControlParameterIndex (*control), index) << control->getName();
    }
}

TEST (EditorBinding, TheHostHighlightReachesTheControlOfItsParameter)
{
    auto p = makeProcessor();
    auto e = makeEditor (*p);
    const auto red = juce::Colours::red;

    // A highlight record holds an index, an on flag and a colour. Index 30 lights the bypass
    // button and also marks record 30 in both parameter sets, A and B.
    e->setControlHighlight ({ 30, true, red });
    EXPECT_TRUE (e->bypassButton->highlighted);
    EXPECT_EQ (e->bypassButton->highlightColour, red);
    EXPECT_TRUE (p->parameterSetA->params[30].highlighted);
    EXPECT_TRUE (p->parameterSetB->params[30].highlighted);
    // Lighting one parameter leaves the control of any other parameter as it was.
    EXPECT_FALSE (e->outputFader->highlighted);

    e->setControlHighlight ({ 31, true, red });
    EXPECT_TRUE (e->outputFader->highlighted);

    // Index 22 is range band 1 (21 + 1), so the highlight lands on rangeControls[1] and not on
    // band 0.
    e->setControlHighlight ({ 22, true, red });
    EXPECT_TRUE (e->rangeControls[1]->highlighted);
    EXPECT_FALSE (e->rangeControls[0]->highlighted);

    // The same index with the flag off clears the highlight it set.
    e->setControlHighlight ({ 30, false, red });
    EXPECT_FALSE (e->bypassButton->highlighted);

    // Indices that name no parameter record change nothing and write
    // nowhere, below the records as well as above them.
    for (int index : { -1, -38, 38, 40, std::numeric_limits<int>::min() })
    {
        // At this point the output fader is still lit red from index 31. Each bad index asks for
        // blue, so if the fader keeps red and its on state, and bypass stays off, nothing was
        // written. The bad values 38 and 40 lie above the records, while -1, -38 and the int
        // minimum lie below them.
        e->setControlHighlight ({ index, true, juce::Colours::blue });
        EXPECT_FALSE (e->bypassButton->highlighted) << index;
        EXPECT_TRUE (e->outputFader->highlighted) << index;
        EXPECT_EQ (e->outputFader->highlightColour, red) << index;
    }
}

// A typed value is written at once, in a gesture of its own: no press or
// drag brackets it.
TEST (EditorBinding, TypedValuesWriteTheirParametersInAGestureOfTheirOwn)
{
    auto p = makeProcessor();
    auto e = makeEditor (*p);

    // Typed text maps to slider values by (percent + 100) / 200, the inverse of the bubble text
    // checked later. So 37% gives 0.685 and -100% gives 0. The bare "100" is read as 100%, giving
    // 1.0. Text with no number gives 0.5, the value of 0%.
    const struct { const char* typed; float expected; } cases[] = {
        { "37%", 0.685f }, { "-100%", 0.0f }, { "no number", 0.5f }, { "100", 1.0f },
    };

    for (const auto& c : cases)
    {
        // Every case starts from 0.25, which differs from each expected value, and it is set
        // without notification so the setup itself sends nothing.
        e->parallelBalanceSlider->setValue (0.25, juce::dontSendNotification);
        // A new recorder is made after the reset for each case, so it sees only the write caused
        // by the typed text.
        ParameterRecorder recorder (*p);
        // The synchronous notification runs the bubble's listener before setText returns, so the
        // checks below see its effects.
        e->parallelTooltip->setText (c.typed, juce::sendNotificationSync);

        EXPECT_FLOAT_EQ ((float) e->parallelBalanceSlider->getValue(), c.expected) << c.typed;
        // The whole record must be exactly one begin, one value and one end, all for the balance
        // parameter.
        EXPECT_EQ (recorder.events, (std::vector<ParameterEvent> {
                                        { ParameterEvent::begin, ABparameters::parallelBalance },
                                        { ParameterEvent::value, ABparameters::parallelBalance, c.expected },
                                        { ParameterEvent::end, ABparameters::parallelBalance } }))
            << c.typed;
    }

    // The bubble's title picks which knob of its section a value goes to.
    ParameterRecorder recorder (*p);
    // The title is switched between the two writes, so the same bubble sends "40%" to the dual
    // knob and then "20%" to the single one.
    e->denoiseTooltip->title = e->denoiseDualKnob->getName();
    e->denoiseTooltip->setText ("40%", juce::sendNotificationSync);
    e->denoiseTooltip->title = e->denoiseKnob->getName();
    e->denoiseTooltip->setText ("20%", juce::sendNotificationSync);
    EXPECT_TRUE (sameEvents (writesOf (recorder.events), { { ParameterEvent::value, ABparameters::denoiseDual, 0.4f },
                                                          { ParameterEvent::value, ABparameters::denoise, 0.2f } }))
        << describe (recorder.events);
    // An empty fault string means every write fell inside a gesture of its own parameter.
    EXPECT_EQ (gestureFault (recorder.events), "");

    // The advanced sliders take a percent of their maximum.
    e->artControlTip->title = e->artControlNormSlider->getName();
    e->artControlTip->setText ("50%", juce::sendNotificationSync);
    EXPECT_DOUBLE_EQ (e->artControlNormSlider->getValue(), 0.5);
    e->timeConstNoiseTip->setText ("50%", juce::sendNotificationSync);
    EXPECT_NEAR (e->timeConstNoiseSlider->getValue(), 0.5, 1e-6);
}

TEST (EditorBinding, ASliderDragIsExactlyOneGesture)
{
    EditorOnScreen s;
    // EditorOnScreen delivers real mouse events, so the knob receives the same press, drag and
    // release sequence a user would make.
    auto& knob = *s.editor->denoiseKnob;
    ParameterRecorder recorder (*s.processor);

    const auto c = centreOf (knob);
    s.press (knob, c);
    // Ten steps of 4 pixels move the pointer upward, ending 40 pixels above the centre.
    for (int dy = 4; dy <= 40; dy += 4)
        s.dragTo (knob, c - juce::Point<int> (0, dy));
    s.release();
    // Delivers any messages posted by the drag, so events sent asynchronously reach the recorder
    // before the checks.
    deliverPendingMessages();

    const auto& events = recorder.events;
    // At least three events are needed: one begin, at least one value and one end.
    ASSERT_GE (events.size(), 3u);
    EXPECT_EQ (events.front(), (ParameterEvent { ParameterEvent::begin, ABparameters::denoise }));
    EXPECT_EQ (events.back(), (ParameterEvent { ParameterEvent::end, ABparameters::denoise }));
    EXPECT_EQ (countOf (events, ParameterEvent::begin), 1);
    EXPECT_EQ (countOf (events, ParameterEvent::end), 1);
    EXPECT_GT (countOf (events, ParameterEvent::value), 0);

    // No event may touch any parameter other than denoise.
    for (const auto& ev : events)
        EXPECT_EQ (ev.index, ABparameters::denoise) << ev;

    // The host parameter must end exactly where the knob ended, so the last write carried the
    // final value.
    EXPECT_FLOAT_EQ (s.processor->getParameters()[ABparameters::denoise]->getValue(), (float) knob.getValue());
}

TEST (EditorBinding, ThePressAndReleaseOfAParameterButtonBracketAGesture)
{
    EditorOnScreen s;
    auto& e = *s.editor;

    // The artefact toggle maps to parameter 13, the same index the impulsive toggle reports in the
    // first test.
    const std::pair<juce::Component*, int> cases[] = {
        { e.soloButtons[1].get(), 26 },
        { e.bypassButton.get(), 30 },
        { e.denoiseDualButton.get(), 2 },
        { e.artifactToggle.get(), 13 },
    };

    for (const auto& [button, index] : cases)
    {
        ParameterRecorder recorder (*s.processor);
        s.press (*button, centreOf (*button));
        // Events are captured before the release. They must be non-empty, which shows the gesture
        // opens on the press itself.
        const auto gesturesAtPress = eventsOf (recorder.events, index);
        s.release();
        deliverPendingMessages();

        // Value events are dropped, so what remains must be exactly one begin followed by one end.
        std::vector<ParameterEvent> gestures;
        for (const auto& ev : recorder.events)
            if (ev.kind != ParameterEvent::value)
                gestures.push_back (ev);

        ASSERT_FALSE (gesturesAtPress.empty()) << index;
        EXPECT_EQ (gestures, (std::vector<ParameterEvent> { { ParameterEvent::begin, index }, { ParameterEvent::end, index } }))
            << index;

        // A button triggered on the press writes as it goes down, any other
        // on the release: either way the write lies inside the gesture.
        const auto own = eventsOf (recorder.events, index);
        EXPECT_FALSE (writesOf (own).empty()) << index;
        EXPECT_EQ (gestureFault (recorder.events), "") << describe (recorder.events);
    }

    // Adapt switched on by the press restarts the noise estimate once more,
    // straight at the processor, inside the button's gesture.
    e.denoiseGroup->setEnabled (true);
    // The toggle starts off so that the press turns Adapt on, and resetNoise is cleared so the
    // check below can only pass if the press set it.
    e.adaptButton->setToggleState (false, juce::dontSendNotification);
    s.processor->dspParameters.resetNoise = false;
    {
        ParameterRecorder adaptRecorder (*s.processor);
        s.press (*e.adaptButton, centreOf (*e.adaptButton));
        EXPECT_TRUE (e.adaptButton->getToggleState());
        // This is checked before the release, so the restart happens on the press.
        EXPECT_TRUE (s.processor->dspParameters.resetNoise);
        s.release();
        deliverPendingMessages();

        const auto gestures = eventsOf (adaptRecorder.events, ABparameters::adapt);
        ASSERT_GE (gestures.size(), 2u);
        EXPECT_EQ (gestures.back(), (ParameterEvent { ParameterEvent::end, ABparameters::adapt }));
    }

    // The Denoise Type button brackets nothing itself: its menu's choice is
    // written later, in a gesture of its own.
    ParameterRecorder recorder (*s.processor);
    // The press is sent straight to the editor's mouseDown, with the Denoise Type button as the
    // event's component. The recorder must stay empty, meaning no gesture begins there.
    e.mouseDown (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f, 0.0f, {}, 0.0f, 0.0f,
                                   e.denoiseTypeButton.get(), e.denoiseTypeButton.get(), juce::Time::getCurrentTime(), {},
                                   juce::Time::getCurrentTime(), 1, false));
    EXPECT_TRUE (recorder.events.empty());
}

//==============================================================================
TEST (EditorBinding, TheResetClickDependsOnTheHostFormat)
{
    // Ctrl resets for VST3, LV2 and Standalone, and Alt resets for AudioUnit and AAX. Alt on VST3,
    // Ctrl with Shift added, Ctrl on AudioUnit and Ctrl on an undefined wrapper do not reset.
    const struct { Wrapper wrapper; juce::ModifierKeys keys; bool resets; } cases[] = {
        { juce::AudioProcessor::wrapperType_VST3, ctrlKey, true },
        { juce::AudioProcessor::wrapperType_LV2, ctrlKey, true },
        { juce::AudioProcessor::wrapperType_Standalone, ctrlKey, true },
        { juce::AudioProcessor::wrapperType_VST3, altKey, false },
        { juce::AudioProcessor::wrapperType_VST3, ctrlKey.withFlags (juce::ModifierKeys::shiftModifier), false },
        { juce::AudioProcessor::wrapperType_AudioUnit, altKey, true },
        { juce::AudioProcessor::wrapperType_AAX, altKey, true },
        { juce::AudioProcessor::wrapperType_AudioUnit, ctrlKey, false },
        { juce::AudioProcessor::wrapperType_Undefined, ctrlKey, false },
    };

    for (const auto& c : cases)
    {
        // A fresh window for each case keeps the knob value and the recorder from carrying over
        // between cases.
        EditorOnScreen s;
        auto& e = *s.editor;
        // The host format is set directly on the editor, which is what picks the reset modifier.
        e.hostWrapperType = c.wrapper;
        auto& knob = *e.dereverbKnob;
        knob.setValue (0.8, juce::dontSendNotification);

        ParameterRecorder recorder (*s.processor);
        s.click (knob, centreOf (knob), c.keys);
        deliverPendingMessages();

        const auto expectedValue = c.resets ? knob.defaultValue : 0.8;
        EXPECT_NEAR (knob.getValue(), expectedValue, 1e-6) << c.wrapper << " " << c.keys.getRawFlags();

        // The reset value arrives after the press's gesture has ended, and
        // is written in a gesture of its own.
        std::vector<ParameterEvent> expected { { ParameterEvent::begin, ABparameters::dereverb },
                                               { ParameterEvent::end, ABparameters::dereverb } };
        // Without a reset, the click records only the empty begin and end of its press. With a
        // reset, a second gesture follows that writes the default.
        if (c.resets)
            expected.insert (expected.end(), { { ParameterEvent::begin, ABparameters::dereverb },
                                               { ParameterEvent::value, ABparameters::dereverb, (float) knob.defaultValue },
                                               { ParameterEvent::end, ABparameters::dereverb } });

        EXPECT_TRUE (sameEvents (recorder.events, expected))
            << c.wrapper << " " << c.keys.getRawFlags() << ": " << describe (recorder.events);
    }
}

TEST (EditorBinding, AResetRangeControlWritesTheHostValueOfItsDefault)
{
    EditorOnScreen s;
    auto& e = *s.editor;
    e.hostWrapperType = juce::AudioProcessor::wrapperType_VST3;
    auto& range = *e.rangeControls[2];
    range.setValue (0.7, juce::dontSendNotification);

    ParameterRecorder recorder (*s.processor);
    // The click lands at the slider's position for 0.7, so the press does not move the value by
    // itself.
    s.click (range, { range.getWidth() / 2, (int) std::lround (range.getPositionOfValue (0.7)) }, ctrlKey);
    deliverPendingMessages();

    // The control resets to 0.32, while the host receives 0.3548. The value written is the host
    // form of the default, not the control's own number.
    EXPECT_DOUBLE_EQ (range.getValue(), 0.32);
    EXPECT_TRUE (range.lowerLimitFrozen);
    const auto writes = writesOf (recorder.events);
    ASSERT_FALSE (writes.empty());
    // Array slot 2 maps to rangeBand3, because the bands are counted from 1 in the parameter
    // names.
    EXPECT_EQ (writes.back().index, ABparameters::rangeBand3);
    EXPECT_NEAR (writes.back().newValue, 0.3548f, 1e-4f);
    EXPECT_EQ (gestureFault (recorder.events), "");
}

TEST (EditorBinding, AShiftClickSolosItsBandAlone)
{
    EditorOnScreen s;
    auto& e = *s.editor;

    // Whatever the earlier solo states, a shift-click leaves only the clicked band soloed. In case
    // two, band 1 was already soloed, so it stays on while bands 0 and 3 are switched off.
    const struct { std::array<bool, 4> before; int clicked; } cases[] = {
        { { false, false, false, false }, 2 },
        { { true, true, false, true }, 1 },  // already soloed: stays soloed
        { { false, true, true, true }, 0 },
    };

    for (const auto& c : cases)
    {
        for (size_t band = 0; band < 4; ++band)
            e.soloButtons[band]->setToggleState (c.before[band], juce::dontSendNotification);

        auto& solo = *e.soloButtons[(size_t) c.clicked];
        s.click (solo, centreOf (solo), shiftKey);
        deliverPendingMessages();

        // Every band is checked: only the clicked band may be on.
        for (int band = 0; band < 4; ++band)
            EXPECT_EQ (e.soloButtons[(size_t) band]->getToggleState(), band == c.clicked) << c.clicked << " " << band;
    }
}

// A section the signal path does not use is disabled: neither a drag, nor a
// reset, nor a press on its buttons reaches the host.
TEST (EditorBinding, ADimmedSectionTakesNoMouse)
{
    EditorOnScreen s;
    auto& e = *s.editor;
    // With VST3, the Ctrl-click below would reset the knob if the section took the mouse.
    e.hostWrapperType = juce::AudioProcessor::wrapperType_VST3;
    e.dereverbGroup->setEnabled (false);
    auto& knob = *e.dereverbKnob;
    knob.setValue (0.8, juce::dontSendNotification);

    ParameterRecorder recorder (*s.processor);
    // A reset click, a drag and a button click are all tried on the disabled section before any
    // check is made.
    s.click (knob, centreOf (knob), ctrlKey);
    s.press (knob, centreOf (knob));
    s.dragTo (knob, centreOf (knob) - juce::Point<int> (0, 30));
    s.release();
    s.click (*e.dereverbDualButton, centreOf (*e.dereverbDualButton));
    deliverPendingMessages();

    // The value must be unchanged and the recorder empty, so not even an empty begin and end was
    // sent.
    EXPECT_NEAR (knob.getValue(), 0.8, 1e-6);
    EXPECT_TRUE (recorder.events.empty()) << describe (recorder.events);
}

//==============================================================================
TEST (EditorBinding, ADoubleClickOpensTheValueBubblesField)
{
    EditorOnScreen s;
    auto& e = *s.editor;

    // The bar shows in the parallel path only.
    for (juce::Component* c = e.parallelBalanceSlider.get(); c != nullptr && c != &e; c = c->getParentComponent())
    {
        c->setEnabled (true);
        c->setVisible (true);
    }

    auto& bar = *e.parallelBalanceSlider;
    // 0.685 shows as 0.685 × 200 − 100 = 37, so the field should read "37%".
    bar.setValue (0.685, juce::dontSendNotification);
    // Two clicks in a row make the double click that opens the field.
    s.click (bar, centreOf (bar));
    s.click (bar, centreOf (bar));

    auto& bubble = *e.parallelTooltip;
    EXPECT_TRUE (bubble.isVisible());
    EXPECT_TRUE (bubble.isBeingEdited());
    // The bubble is at full opacity and marked as fading.
    EXPECT_EQ (bubble.opacity, 255);
    EXPECT_TRUE (bubble.fading);
    EXPECT_EQ (bubble.title, bar.getName());
    EXPECT_EQ (bubble.getText(), juce::String ((int) std::lround (bar.getValue() * 200.0 - 100.0)) + "%");
    // Closes the open field so it does not affect the dimmed-section check that follows.
    bubble.hideEditor (true);

    // A knob of a dimmed section opens nothing.
    e.denoiseGroup->setEnabled (false);
    // The bubble is hidden first, so seeing it still hidden shows that the double click opened
    // nothing.
    e.denoiseTooltip->setVisible (false);
    auto& knob = *e.denoiseKnob;
    s.click (knob, centreOf (knob));
    s.click (knob, centreOf (knob));
    EXPECT_FALSE (e.denoiseTooltip->isVisible());
    EXPECT_FALSE (e.denoiseTooltip->isBeingEdited());
    // Delivers any messages the clicks posted while the editor still exists.
    deliverPendingMessages();
}
