#include "VerazOrezarozuviProcessorEditor.h"

#include "VerazOrezarozuviProcessor.h"

// The window follows changes of the sets that do not come from it. A state
// that the host restores while the window is open (a project reload, an
// undo, a host preset) brings its own active set and its own preset paths.
// Every control follows the values at each tick anyway; what follows here is
// what only the window keeps: the A/B button, the active set's preset on the
// preset button with its marker, the path that Save writes to, and the
// snapshot that each set's marker compares against. Without it, Save would
// write the newly active set into the other set's preset file.
//
// The tick follows, and so does every action of the window that works on
// the active set (a preset chosen, Load, Save, Save As, the A/B switch)
// before it acts: a state restored since the last tick is then already the
// one acted on.
//
// The host may restore a state on a thread of its own at any moment, so the
// preset paths are read as copies (presetNameOf), never in place.

void VerazOrezarozuviProcessorEditor::followProcessorSets()
{
    auto& processor = *ownerProcessor;
    const int active = processor.activeSlot();
    bool activePresetChanged = false;

    for (int slot = 0; slot < (int) knownPresetNames.size(); ++slot)
    {
        const auto presetName = processor.presetNameOf (slot);
        auto& known = knownPresetNames[(size_t) slot];

        if (presetName == known)
            continue;

        // Another preset: the set's marker compares against that one.
        known = presetName;
        readPresetSnapshot (slot);
        activePresetChanged = activePresetChanged || slot == active;
    }

    // A restored state can bring a set back to its preset exactly (the
    // host's undo, a project reverted): the marker, which otherwise stays
    // once set, is then checked afresh.
    const auto restores = processor.stateRestoreCount();
    const bool restored = restores != restoresSeen;
    restoresSeen = restores;

    if (active == abSelectCopy && ! activePresetChanged && ! restored)
        return;

    abSelectCopy = active;
    abButton->setToggleState (active != 0, juce::dontSendNotification);

    // The name without a marker: the marker check of the next tick adds it
    // again when the set differs from its preset.
    selectedPresetPath = knownPresetNames[(size_t) active];
    presetButton->setButtonText (juce::File::createFileWithoutCheckingPath (selectedPresetPath).getFileNameWithoutExtension());
}
