#pragma once

// The host's side of the changes that are no parameter: counts the
// plug-in's notices of a changed state (the VST3 component's dirty flag, the
// LV2 state's change message), as the framework's host hears them, or as a
// host hears them from the plug-in's own processor in the editor tests, and
// the parameter changes it hears besides. The framework's LV2 host hears the
// notices on its audio thread.

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

namespace tavrik::testing
{
struct StateNotices : juce::AudioProcessorListener
{
    explicit StateNotices (juce::AudioProcessor& p) : processor (p) { processor.addListener (this); }
    ~StateNotices() override { processor.removeListener (this); }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override { ++parameterChanges; }

    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
    {
        if (details.nonParameterStateChanged)
            ++count;
    }

    juce::AudioProcessor& processor;
    std::atomic<int> count { 0 };
    std::atomic<int> parameterChanges { 0 };
};
} // namespace tavrik::testing
