#pragma once

// What the editor tests share: a processor and its window, and a recorder
// that sees every host-parameter event in the order the host would.

#include "EditorControls.h"
#include "VerazOrezarozuviProcessor.h"
#include "VerazOrezarozuviProcessorEditor.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <vector>

namespace tavrik_test
{
// One event as a host sees it: a value written by the editor, or a gesture
// begun or ended.
struct ParameterEvent
{
    enum Kind { value, begin, end };

    Kind kind;
    int index;
    float newValue = 0.0f;

    bool operator== (const ParameterEvent& other) const
    {
        return kind == other.kind && index == other.index && (kind != value || newValue == other.newValue);
    }
};

inline std::ostream& operator<< (std::ostream& os, const ParameterEvent& e)
{
    const char* kinds[] = { "value", "begin", "end" };
    return os << kinds[e.kind] << "(" << e.index << (e.kind == ParameterEvent::value ? ", " + std::to_string (e.newValue) : "") << ")";
}

// Listens to every host parameter of a processor, as a host's wrapper does,
// and keeps the events in order.
class ParameterRecorder : private juce::AudioProcessorParameter::Listener
{
public:
    explicit ParameterRecorder (juce::AudioProcessor& p) : processor (p)
    {
        for (auto* parameter : processor.getParameters())
            parameter->addListener (this);
    }

    ~ParameterRecorder() override
    {
        for (auto* parameter : processor.getParameters())
            parameter->removeListener (this);
    }

    std::vector<ParameterEvent> events;

private:
    void parameterValueChanged (int index, float newValue) override
    {
        events.push_back ({ ParameterEvent::value, index, newValue });
    }

    void parameterGestureChanged (int index, bool starting) override
    {
        events.push_back ({ starting ? ParameterEvent::begin : ParameterEvent::end, index });
    }

    juce::AudioProcessor& processor;
};

// A processor with one or two input and output channels, as a host sets it up.
inline std::unique_ptr<VerazOrezarozuviProcessor> makeProcessor (int channels = 2)
{
    auto p = std::make_unique<VerazOrezarozuviProcessor>();
    const auto set = channels == 1 ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo();
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (set);
    layout.outputBuses.add (set);
    p->setBusesLayout (layout);
    return p;
}

inline std::unique_ptr<VerazOrezarozuviProcessorEditor> makeEditor (VerazOrezarozuviProcessor& p)
{
    return std::make_unique<VerazOrezarozuviProcessorEditor> (&p);
}
} // namespace tavrik_test
