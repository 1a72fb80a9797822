#include "VerazOrezarozuviProcessor.h"

// Preset files and the host's state chunk.
//
// Reading and writing preset files and the state chunk arrive with the
// persistence work; until then a preset load only refreshes the set's
// snapshot (as a load of a missing file does), a save does nothing, and the
// state chunk is empty so hosts restore nothing.

void VerazOrezarozuviProcessor::loadPresetFile (const juce::String&, int slot)
{
    setPresetParameter (slot);
}

void VerazOrezarozuviProcessor::savePresetFile (const juce::String&)
{
}

void VerazOrezarozuviProcessor::setPresetParameter (int slot)
{
    const auto& set = slot == 0 ? *parameterSetA : *parameterSetB;
    auto& snapshot = presetSnapshot[slot == 0 ? 0 : 1];

    for (size_t i = 0; i < snapshot.size() && i < set.params.size(); ++i)
        if (snapshot[i].isPresetStored)
            snapshot[i].value = set.params[i].value;
}

void VerazOrezarozuviProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    destData.reset();
}

void VerazOrezarozuviProcessor::setStateInformation (const void*, int)
{
}
