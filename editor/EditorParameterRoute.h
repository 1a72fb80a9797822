#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// The editor's one way to the host parameters, by host index (0 ... 29 the
// entries of the active set, 30 "ByPass", 31 "Output Gain").
//
// Every read and write goes through the processor's parameter objects, which
// is also how the host hears of an edit: a write is setValueNotifyingHost, a
// gesture begins and ends with the parameter's own gesture calls, so a host
// that records automation sees the same order of events that the editor
// produced. An index outside the host's list reads 0 and writes nothing.
class EditorParameterRoute
{
public:
    explicit EditorParameterRoute (juce::AudioProcessor& processorToUse) noexcept : processor (processorToUse) {}

    // The normalised value 0 ... 1 the host would read.
    float getParameter (int index) const;

    // A user edit: stores the value and tells the host.
    void setParameterNotifyingHost (int index, float normalisedValue);

    void beginParameterChangeGesture (int index);
    void endParameterChangeGesture (int index);

private:
    juce::AudioProcessorParameter* parameterAt (int index) const;

    juce::AudioProcessor& processor;
};
