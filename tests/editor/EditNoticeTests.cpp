// What a host that tracks unsaved work by the plug-in's notices of a changed
// state hears of each user action in the window, format by format. An LV2
// host learns of nothing else, so in the LV2 format every edit ends in one
// notice: a drag at its release, a click, a wheel step, a typed value, a
// reset, however many writes and callbacks the action takes, and an action
// that already tells of a change that is no parameter still tells of it
// once. The VST3 host hears the parameter edits themselves, and a notice
// only for the changes it cannot see as parameters, now also the output
// selectors and the display toggles. No notice goes out during a drag, the
// refresh ticks after an action add none, and closing the window while a
// press is held is safe.

#include "EditorMenuSupport.h"
#include "EditorMouseSupport.h"
#include "TavrikStateNotices.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tavrik_test;
using tavrik::testing::StateNotices;

namespace
{
using Editor = VerazOrezarozuviProcessorEditor;
using Wrapper = juce::AudioProcessor::WrapperType;

juce::Point<int> centreOf (const juce::Component& c) { return c.getLocalBounds().getCentre(); }

void click (EditorOnScreen& s, juce::Component& c, juce::ModifierKeys keys = {})
{
    s.click (c, centreOf (c), keys);
}

// A slider dragged upwards in small steps from `from`; `between` runs after
// every step, with the button still held.
void dragUp (EditorOnScreen& s, juce::Component& c, juce::Point<int> from, const std::function<void()>& between = {})
{
    s.press (c, from);

    for (int dy = 3; dy <= 15; dy += 3)
    {
        s.dragTo (c, from - juce::Point<int> (0, dy));

        if (between)
            between();
    }

    s.release();
}

// A band knob's own face, and its percent label beside it.
const juce::Point<int> knobFace { 11, 11 };
const juce::Point<int> knobLabel { 50, 12 };

void setLink (Editor& e, bool on)
{
    e.linkButton->setToggleState (on, juce::dontSendNotification);
}

// Link switched on the user's way, so that the refresh keeps it on.
void clickLinkOn (EditorOnScreen& s, Editor& e)
{
    setLink (e, false);
    click (s, *e.linkButton);
}

// The host sets the four band knobs apart from their defaults, as automation
// does, and the refresh shows them.
void spreadBandKnobs (EditorOnScreen& s, Editor& e)
{
    const float values[] = { 0.2f, 0.4f, 0.6f, 0.8f };

    for (int band = 0; band < 4; ++band)
        s.processor->getParameters()[ABparameters::intensityBand1 + band]->setValue (values[band]);

    e.updateUI();
}

struct EditCase
{
    const char* action;
    std::function<void (EditorOnScreen&, Editor&)> prepare; // before the host listens
    std::function<void (EditorOnScreen&, Editor&)> act;     // the one user action
    int vst3Notices;  // 1 for a change that is no parameter, 0 for a parameter edit
};

const EditCase editCases[] = {
    { "knob dragged", {}, [] (EditorOnScreen& s, Editor& e) { dragUp (s, *e.denoiseKnob, centreOf (*e.denoiseKnob)); }, 0 },
    { "knob wheel step", {}, [] (EditorOnScreen& s, Editor& e) { s.wheel (*e.denoiseKnob, centreOf (*e.denoiseKnob), -0.2f); }, 0 },
    { "knob reset click", [] (EditorOnScreen&, Editor& e) { e.denoiseKnob->setValue (0.3, juce::dontSendNotification); },
      [] (EditorOnScreen& s, Editor& e) { click (s, *e.denoiseKnob, ctrlKey); }, 0 },
    { "value typed into a knob's field", {},
      [] (EditorOnScreen& s, Editor& e) { s.typeInto (*e.denoiseKnob, centreOf (*e.denoiseKnob), "40"); }, 0 },
    { "signal path button (radio group, on the press)", {},
      [] (EditorOnScreen& s, Editor& e) { click (s, *e.dereverbPathButton); }, 0 },
    { "mode button", {}, [] (EditorOnScreen& s, Editor& e) { click (s, *e.denoiseDualButton); }, 0 },
    { "artefact switch", {}, [] (EditorOnScreen& s, Editor& e) { click (s, *e.artifactToggle); }, 0 },
    { "solo Shift-clicked, another band soloed", [] (EditorOnScreen& s, Editor& e) { click (s, *e.soloButtons[0]); },
      [] (EditorOnScreen& s, Editor& e) { click (s, *e.soloButtons[3], shiftKey); }, 0 },
    { "Denoise Type chosen from its menu", [] (EditorOnScreen& s, Editor& e) { click (s, *e.advancedButton); },
      [] (EditorOnScreen& s, Editor& e)
      {
          click (s, *e.denoiseTypeButton);
          auto* menu = modalOnShow();
          ASSERT_NE (menu, nullptr);
          chooseFromMenu (*menu, 2);
      },
      0 },
    { "linked band knob dragged", [] (EditorOnScreen&, Editor& e) { setLink (e, true); },
      [] (EditorOnScreen& s, Editor& e) { dragUp (s, *e.intensityKnobs[1], knobFace); }, 0 },
    { "linked band knob wheel step", [] (EditorOnScreen&, Editor& e) { setLink (e, true); },
      [] (EditorOnScreen& s, Editor& e) { s.wheel (*e.intensityKnobs[2], knobFace, -0.2f); }, 0 },
    { "linked band knobs reset, written one by one", [] (EditorOnScreen& s, Editor& e)
      {
          clickLinkOn (s, e);
          spreadBandKnobs (s, e);
      },
      [] (EditorOnScreen& s, Editor& e) { s.click (*e.intensityKnobs[1], knobFace, ctrlKey); }, 0 },
    { "value typed into a linked band knob", [] (EditorOnScreen&, Editor& e) { setLink (e, true); },
      [] (EditorOnScreen& s, Editor& e) { s.typeInto (*e.intensityKnobs[0], knobLabel, "30"); }, 0 },
    { "grip dragged", {}, [] (EditorOnScreen& s, Editor& e)
      {
          auto& grip = *e.bandEdgeGrips[1];
          auto& graph = *grip.getParentComponent();
          const juce::Point<int> grab { 0, grip.getHeight() / 2 };
          const auto start = graph.getLocalPoint (&grip, grab);
          s.press (grip, grab);

          for (int dx = 4; dx <= 40; dx += 4)
              s.dragTo (graph, start + juce::Point<int> (dx, 0));

          s.release();
      },
      1 },
    { "A/B switched", {}, [] (EditorOnScreen& s, Editor& e) { click (s, *e.abButton); }, 1 },
    { "Link switched on", {}, [] (EditorOnScreen& s, Editor& e) { click (s, *e.linkButton); }, 1 },
    // The preset restarts the noise estimate: the refresh ticks after it
    // light Adapt and write it, which is no edit.
    { "No Processing chosen", {}, [] (EditorOnScreen& s, Editor& e)
      {
          click (s, *e.presetButton);
          auto* menu = modalOnShow();
          ASSERT_NE (menu, nullptr);
          chooseFromMenu (*menu, 5);
      },
      1 },
    { "output selector (radio group)", {}, [] (EditorOnScreen& s, Editor& e) { click (s, *e.diffButton); }, 1 },
    { "output selector already on", {}, [] (EditorOnScreen& s, Editor& e) { click (s, *e.outButton); }, 1 },
    { "monitor selector", {}, [] (EditorOnScreen& s, Editor& e) { click (s, *e.leftButton); }, 1 },
    { "display toggle", {}, [] (EditorOnScreen& s, Editor& e) { click (s, *e.dryIndicator); }, 1 },
};

struct FormatCase
{
    const char* name;
    Wrapper wrapper;
};

const FormatCase formats[] = {
    { "LV2", juce::AudioProcessor::wrapperType_LV2 },
    { "VST3", juce::AudioProcessor::wrapperType_VST3 },
    { "Standalone", juce::AudioProcessor::wrapperType_Standalone },
};

// Four refresh ticks, each with the messages it leaves.
void tick (Editor& e)
{
    for (int i = 0; i < 4; ++i)
    {
        e.timerCallback();
        deliverPendingMessages();
    }
}
} // namespace

TEST (EditNotices, EachUserActionReachesTheHostAsOneNoticeInLv2AndAsBeforeElsewhere)
{
    for (const auto& format : formats)
    {
        for (const auto& c : editCases)
        {
            SCOPED_TRACE (std::string (format.name) + ", " + c.action);
            EditorOnScreen s (2, format.wrapper);
            auto& e = *s.editor;
            setLink (e, false);

            if (c.prepare)
                c.prepare (s, e);

            deliverPendingMessages();
            StateNotices host (*s.processor);

            c.act (s, e);
            deliverPendingMessages();

            const int expected = format.wrapper == juce::AudioProcessor::wrapperType_LV2 ? 1 : c.vst3Notices;
            EXPECT_EQ (host.count, expected);

            tick (e);
            EXPECT_EQ (host.count, expected) << "after the refresh ticks";
        }
    }
}

// However long the drag, the LV2 host hears nothing until the release, then
// once; with Link on the same, though four gestures are held open.
TEST (EditNotices, NoneDuringADragAndOneAtItsRelease)
{
    for (const bool linked : { false, true })
    {
        SCOPED_TRACE (linked ? "linked band knob" : "Denoise knob");
        EditorOnScreen s (2, juce::AudioProcessor::wrapperType_LV2);
        auto& e = *s.editor;
        setLink (e, linked);
        StateNotices host (*s.processor);

        auto& knob = linked ? static_cast<juce::Slider&> (*e.intensityKnobs[2]) : static_cast<juce::Slider&> (*e.denoiseKnob);
        const auto before = knob.getValue();
        int stepsHeard = 0;

        dragUp (s, knob, linked ? knobFace : centreOf (knob), [&]
        {
            deliverPendingMessages();
            stepsHeard += host.count;
        });

        EXPECT_EQ (stepsHeard, 0);
        EXPECT_NE (knob.getValue(), before);
        deliverPendingMessages();
        EXPECT_EQ (host.count, 1);
    }
}

// The host automating parameters, or asking for a restart of the noise
// estimate, is no edit in the window: the refresh ticks that follow it tell
// the LV2 host nothing.
TEST (EditNotices, WhatTheHostSetsComesBackAsNoNotice)
{
    EditorOnScreen s (2, juce::AudioProcessor::wrapperType_LV2);
    auto& e = *s.editor;
    StateNotices host (*s.processor);

    auto& parameters = s.processor->getParameters();
    parameters[ABparameters::denoise]->setValue (0.3f);
    parameters[ABparameters::signalPath]->setValue (1.0f);
    parameters[ABparameters::adapt]->setValue (1.0f);
    tick (e);

    EXPECT_EQ (host.count, 0);
}

// The window closed while a signal-path button is held down: its press
// began a gesture and wrote the path, and the release never comes. Nothing
// breaks, and the change reaches the host once, as the window goes.
TEST (EditNotices, ClosingTheWindowWhileAButtonIsHeldIsSafe)
{
    EditorOnScreen s (2, juce::AudioProcessor::wrapperType_LV2);
    StateNotices host (*s.processor);
    ParameterRecorder recorder (*s.processor);
    auto& button = *s.editor->dereverbPathButton;

    s.press (button, centreOf (button));
    deliverPendingMessages();
    EXPECT_EQ (host.count, 0);
    ASSERT_FALSE (writesOf (recorder.events).empty());

    s.editor.reset();
    deliverPendingMessages();
    EXPECT_EQ (host.count, 1);

    s.release();
    deliverPendingMessages();
    EXPECT_EQ (host.count, 1);
}
