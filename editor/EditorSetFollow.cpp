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

void VerazOrezarozuviProcessorEditor::followProcessorSets()
{
    auto& processor = *ownerProcessor;
    const int active = processor.activeSlot();
    bool activePresetChanged = false;

    for (int slot = 0; slot < (int) knownPresetNames.size(); ++slot)
    {
        const auto& presetName = (slot == 0 ? processor.parameterSetA : processor.parameterSetB)->presetName;
        auto& known = knownPresetNames[(size_t) slot];

        if (presetName == known)
            continue;

        // Another preset: the set's marker compares against that one.
        known = presetName;
        readPresetSnapshot (slot);
        activePresetChanged = activePresetChanged || slot == active;
    }

    if (active == abSelectCopy && ! activePresetChanged)
        return;

    abSelectCopy = active;
    abButton->setToggleState (active != 0, juce::dontSendNotification);

    // The name without a marker: the marker check of this same tick adds it
    // again when the set differs from its preset.
    selectedPresetPath = knownPresetNames[(size_t) active];
    presetButton->setButtonText (juce::File::createFileWithoutCheckingPath (selectedPresetPath).getFileNameWithoutExtension());
}
