// The window acts on the set the processor holds, also when a host has just
// restored a state the window has not yet followed at a tick: a project
// reloaded, the host's undo, a host preset. And the host may restore on a
// thread of its own while the window follows, which must never tear a
// preset path the window reads.

#include "EditorMenuSupport.h"
#include "EditorTestSupport.h"
#include "PresetTestSupport.h"
#include "TavrikAlertWindow.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

using namespace tavrik_test;

namespace
{
using Editor = VerazOrezarozuviProcessorEditor;

// A window on set A, from the preset "Voice A", over a processor whose set
// B comes from "Voice B"; its timer is stopped, so only the tests tick it.
struct SetFollowFixture : public ::testing::Test
{
    void SetUp() override
    {
        writePresetFile (presetA, "Denoise=\"0.50\" Wet=\"1.00\"");
        writePresetFile (presetB, "Denoise=\"1.25\" Wet=\"1.00\"");
        writePresetFile (other, "Denoise=\"0.25\" Wet=\"0.75\"");

        processor = makeProcessor();
        loadInto (*processor, presetA, 0);
        loadInto (*processor, presetB, 1);

        editor = makeEditor (*processor);
        editor->stopTimer();
        editor->userPresetFolder = scratch.folder;
        itemsOf (editor->getPresetsPopUpMenu());
        editor->timerCallback();
        adaptRequested (*processor);
    }

    void TearDown() override
    {
        editor.reset();
        runMessageLoopFor (20);
    }

    static void loadInto (VerazOrezarozuviProcessor& p, const juce::File& preset, int slot)
    {
        p.loadPresetFile (preset.getFullPathName(), slot);
        p.setPresetName (slot == 0 ? VerazOrezarozuviProcessor::presetSlotA : VerazOrezarozuviProcessor::presetSlotB,
                         preset.getFullPathName());
    }

    // The state of a session like this one, with set B active; B's "Wet"
    // edited away from its preset unless `bAsItsPreset`.
    juce::MemoryBlock stateWithBActive (bool bAsItsPreset) const
    {
        auto session = makeProcessor();
        loadInto (*session, presetA, 0);
        loadInto (*session, presetB, 1);
        session->abSelect = 1.0f;

        if (! bAsItsPreset)
            session->parameterSetB->params[ABparameters::wet].value = 0.0f;

        juce::MemoryBlock state;
        session->getStateInformation (state);
        return state;
    }

    void restore (const juce::MemoryBlock& state)
    {
        processor->setStateInformation (state.getData(), (int) state.getSize());
    }

    juce::File file (const juce::String& name) const { return scratch.folder.getChildFile (name); }

    ScratchFolder scratch;
    const juce::File presetA = file ("Voice A.xml"), presetB = file ("Voice B.xml"), other = file ("Other.xml");
    std::unique_ptr<VerazOrezarozuviProcessor> processor;
    std::unique_ptr<Editor> editor;
};

using SetFollow = SetFollowFixture;

juce::String attribute (const juce::File& preset, const char* name)
{
    auto xml = juce::parseXML (preset);
    return xml != nullptr ? xml->getStringAttribute (name) : juce::String ("(unreadable)");
}

// A click on the A/B button as the framework delivers it: the button
// toggles, then its listeners hear of the click.
void clickAbButton (Editor& e)
{
    e.abButton->setToggleState (! e.abButton->getToggleState(), juce::dontSendNotification);
    e.buttonClicked (e.abButton.get());
}
} // namespace

// Set B becomes active through a restored state and, before any tick, the
// user acts on "the active set": each action reaches set B.
TEST_F (SetFollow, EveryActionRightAfterARestoreActsOnTheSetTheProcessorHolds)
{
    struct Case
    {
        const char* action;
        std::function<void (SetFollowFixture&)> act;
        std::function<void (SetFollowFixture&)> check;
    };

    const auto loadsOtherIntoB = [] (SetFollowFixture& f)
    {
        auto& p = *f.processor;
        EXPECT_EQ (valueOf (*p.parameterSetB, ABparameters::denoise), 0.25f);
        EXPECT_EQ (valueOf (*p.parameterSetB, ABparameters::wet), 0.75f);
        EXPECT_EQ (valueOf (*p.parameterSetA, ABparameters::denoise), 0.5f);
        EXPECT_EQ (p.presetNameOf (1), f.other.getFullPathName());
        EXPECT_EQ (p.presetNameOf (0), f.presetA.getFullPathName());
        EXPECT_TRUE (adaptRequested (p));

        for (int tick = 0; tick < 2; ++tick)
        {
            EXPECT_TRUE (f.editor->abButton->getToggleState()) << "tick " << tick;
            EXPECT_EQ (f.editor->presetButton->getButtonText(), juce::String ("Other")) << "tick " << tick;
            f.editor->timerCallback();
        }
    };

    const Case cases[] = {
        { "Save", [] (SetFollowFixture& f) { f.editor->presetMenuChosen (2); },
          [] (SetFollowFixture& f)
          {
              EXPECT_EQ (f.editor->presetChooser, nullptr);
              EXPECT_EQ (attribute (f.presetB, "Denoise"), juce::String ("1.25"));
              EXPECT_EQ (attribute (f.presetB, "Wet"), juce::String ("0.00"));
              EXPECT_EQ (attribute (f.presetA, "Wet"), juce::String ("1.00"));
              EXPECT_EQ (attribute (f.presetA, "Denoise"), juce::String ("0.50"));
              EXPECT_EQ (f.editor->presetButton->getButtonText(), juce::String ("Voice B"));
          } },
        { "Save As", [] (SetFollowFixture& f) { f.editor->saveChosenPresetAs (f.file ("Saved")); },
          [] (SetFollowFixture& f)
          {
              EXPECT_EQ (attribute (f.file ("Saved.xml"), "Denoise"), juce::String ("1.25"));
              EXPECT_EQ (attribute (f.file ("Saved.xml"), "Wet"), juce::String ("0.00"));
              EXPECT_EQ (f.processor->presetNameOf (1), f.file ("Saved.xml").getFullPathName());
              EXPECT_EQ (f.processor->presetNameOf (0), f.presetA.getFullPathName());
              EXPECT_TRUE (f.editor->abButton->getToggleState());
          } },
        { "a preset chosen", [] (SetFollowFixture& f)
          { f.editor->presetMenuChosen (f.editor->presetPaths.indexOf (f.other.getFullPathName())); },
          loadsOtherIntoB },
        { "Load", [] (SetFollowFixture& f) { f.editor->loadChosenPreset (f.other); }, loadsOtherIntoB },
        { "the A/B button", [] (SetFollowFixture& f) { clickAbButton (*f.editor); },
          [] (SetFollowFixture& f)
          {
              // From the restored set B to set A, as the button now shows.
              EXPECT_EQ (f.processor->activeSlot(), 0);
              EXPECT_FALSE (f.editor->abButton->getToggleState());
              EXPECT_EQ (f.editor->selectedPresetPath, f.presetA.getFullPathName());
              EXPECT_EQ (f.editor->presetButton->getButtonText(), juce::String ("Voice A"));
              f.editor->timerCallback();
              EXPECT_EQ (f.processor->activeSlot(), 0);
              EXPECT_FALSE (f.editor->abButton->getToggleState());
              EXPECT_EQ (f.editor->presetButton->getButtonText(), juce::String ("Voice A"));
          } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.action);

        // Each case from a new processor and window.
        editor.reset();
        processor.reset();
        SetUp();
        ASSERT_FALSE (editor->abButton->getToggleState());
        ASSERT_EQ (editor->presetButton->getButtonText(), juce::String ("Voice A"));

        restore (stateWithBActive (false));
        c.act (*this);
        c.check (*this);
    }
}

// Save As asks before it replaces a file; a state restored while the
// question is open decides which set the answer saves.
TEST_F (SetFollow, SaveAsAnsweredAfterARestoreSavesTheSetTheProcessorHolds)
{
    writePresetFile (file ("Speech.xml"), "Wet=\"0.25\"");
    editor->saveChosenPresetAs (file ("Speech"));
    auto* alert = editor->replacePresetWindow.get();
    ASSERT_NE (alert, nullptr);

    restore (stateWithBActive (false));
    alert->exitModalState (1);
    runMessageLoopFor (20);

    EXPECT_EQ (attribute (file ("Speech.xml"), "Denoise"), juce::String ("1.25"));
    EXPECT_EQ (attribute (file ("Speech.xml"), "Wet"), juce::String ("0.00"));
    EXPECT_EQ (processor->presetNameOf (1), file ("Speech.xml").getFullPathName());
    EXPECT_EQ (processor->presetNameOf (0), presetA.getFullPathName());
    EXPECT_TRUE (editor->abButton->getToggleState());
    EXPECT_EQ (editor->presetButton->getButtonText(), juce::String ("Speech"));
}

// The marker stays once set while the user edits; a restored state that
// brings the set back to its preset exactly (the host's undo, a project
// reverted) takes it away at the next tick, and one that does not keeps it.
TEST_F (SetFollow, ARestoreThatBringsTheSetBackToItsPresetClearsTheMarkerWithinOneTick)
{
    restore (stateWithBActive (false));
    editor->timerCallback();
    ASSERT_EQ (editor->presetButton->getButtonText(), juce::String ("Voice B*"));

    restore (stateWithBActive (true));
    editor->timerCallback();
    EXPECT_EQ (editor->presetButton->getButtonText(), juce::String ("Voice B"));

    restore (stateWithBActive (false));
    editor->timerCallback();
    EXPECT_EQ (editor->presetButton->getButtonText(), juce::String ("Voice B*"));

    // An edit in the window marks it as before; the marker then stays until
    // something rewrites the text.
    processor->parameterSetB->params[ABparameters::wet].value = 1.0f;
    editor->timerCallback();
    EXPECT_EQ (editor->presetButton->getButtonText(), juce::String ("Voice B*"));
}

// A host thread restores states with long preset paths again and again while
// the window follows at its ticks, the user picks presets and the host saves
// the state: the sanitizers of the test run see every path read and written.
TEST_F (SetFollow, AStateRestoredOnAnotherThreadNeverTearsAPathTheWindowReads)
{
    std::vector<juce::MemoryBlock> states;

    for (int i = 0; i < 4; ++i)
    {
        auto session = makeProcessor();
        const auto longName = juce::String::repeatedString ("preset path " + juce::String (i) + " ", 200);
        session->setPresetName (VerazOrezarozuviProcessor::presetSlotA, file (longName + "A.xml").getFullPathName());
        session->setPresetName (VerazOrezarozuviProcessor::presetSlotB, file (longName + "B.xml").getFullPathName());
        session->abSelect = (float) (i % 2);
        states.emplace_back();
        session->getStateInformation (states.back());
    }

    std::atomic<bool> stop { false };
    std::atomic<int> restores { 0 };

    std::thread host ([&]
    {
        juce::MemoryBlock saved;

        for (int i = 0; ! stop.load(); ++i)
        {
            const auto& state = states[(size_t) (i % 4)];
            processor->setStateInformation (state.getData(), (int) state.getSize());
            processor->getStateInformation (saved);
            ++restores;
        }
    });

    editor->startTimer (1);
    const int otherId = editor->presetPaths.indexOf (other.getFullPathName());
    const auto end = juce::Time::getMillisecondCounter() + 3000;

    while (juce::Time::getMillisecondCounter() < end)
    {
        runMessageLoopFor (20);
        editor->presetMenuChosen (otherId);
        editor->followProcessorSets();
    }

    stop = true;
    host.join();
    editor->stopTimer();

    EXPECT_GT (restores.load(), 100);

    // Once the host is done, the window shows what it restored last.
    editor->timerCallback();
    const int active = processor->activeSlot();
    EXPECT_EQ (editor->abButton->getToggleState(), active != 0);
    EXPECT_EQ (editor->selectedPresetPath, processor->presetNameOf (active));
}
