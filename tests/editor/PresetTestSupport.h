#pragma once

// What the tests of the presets menu and of the window's presets share: a
// scratch folder of their own, preset files written into it, the menu's
// items by text, the sets compared with their snapshots, and the noise
// estimate's restart request.

#include "EditorTestSupport.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <map>

namespace juce
{
// The framework's own step of its message loop (juce_events): dispatches one
// pending message, or returns false when none is waiting.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace tavrik_test
{
// A plug-in build permits no modal loops, so the tests step the loop
// themselves to deliver asynchronous callbacks.
inline void runMessageLoopFor (int milliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;

    while (juce::Time::getMillisecondCounter() < end)
    {
        for (int i = 0; i < 10000 && juce::dispatchNextMessageOnSystemQueue (true); ++i)
        {
        }

        juce::Thread::sleep (1);
    }
}

// A folder of its own for each test, removed with everything in it.
struct ScratchFolder
{
    ScratchFolder()
    {
        folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                     .getNonexistentChildFile ("tavrik-preset-menu", {}, false);
        folder.createDirectory();
    }

    ~ScratchFolder()
    {
        folder.setReadOnly (false, true);
        folder.deleteRecursively();
    }

    juce::File folder;
};

inline void writePresetFile (const juce::File& file, const juce::String& attributes = "Denoise=\"0.50\"")
{
    file.getParentDirectory().createDirectory();
    ASSERT_TRUE (file.replaceWithText ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Preset " + attributes + "/>\n"));
}

// The menu as "text" -> id, a sub-menu's items as "folder/text"; sub-menu
// entries themselves as "folder/" -> 1 when enabled, 0 when not.
inline std::map<juce::String, int> itemsOf (const juce::PopupMenu& menu, const juce::String& prefix = {})
{
    std::map<juce::String, int> items;

    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();

        if (item.subMenu != nullptr)
        {
            items[prefix + item.text + "/"] = item.isEnabled ? 1 : 0;

            for (const auto& [text, id] : itemsOf (*item.subMenu, prefix + item.text + "/"))
                items[text] = id;
        }
        else
        {
            items[prefix + item.text] = item.itemID;
        }
    }

    return items;
}

inline float valueOf (const ABparameters& set, int index)
{
    return set.params[(size_t) index].value;
}

inline bool snapshotEqualsSet (const VerazOrezarozuviProcessor& p, int slot)
{
    const auto& set = slot == 0 ? *p.parameterSetA : *p.parameterSetB;

    for (size_t i = 0; i < set.params.size(); ++i)
        if (set.params[i].isPresetStored && p.presetSnapshot[(size_t) slot][i].value != set.params[i].value)
            return false;

    return true;
}

// Whether the noise estimate will restart at the next hop, and forgets the
// request. The audio side's flag is read, not "Adapt": the window's refresh
// reads that one-shot itself to light its button.
inline bool adaptRequested (VerazOrezarozuviProcessor& p)
{
    const bool requested = p.dspParameters.resetNoise;
    p.dspParameters.resetNoise = false;
    return requested;
}

} // namespace tavrik_test
