#pragma once

// A recorder that sees every host-parameter event of a processor in the order
// the host would: the plug-in's own processor in the editor tests, or a
// plug-in loaded through the framework's hosting, whose parameters the host
// hears of from the plug-in's edit controller on the message thread.

#include <juce_audio_processors/juce_audio_processors.h>

#include <algorithm>
#include <ostream>
#include <string>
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

// The writes among `events`, in order, without the gestures round them.
inline std::vector<ParameterEvent> writesOf (const std::vector<ParameterEvent>& events)
{
    std::vector<ParameterEvent> writes;

    for (const auto& e : events)
        if (e.kind == ParameterEvent::value)
            writes.push_back (e);

    return writes;
}

// What a host recording automation in touch or latch mode would lose or be
// left hanging with: a write outside a begin/end pair of its own parameter,
// an end without its begin, a begin never ended, a begin of a gesture
// already open. Empty when there is none; else the first, with its place.
inline std::string gestureFault (const std::vector<ParameterEvent>& events)
{
    std::vector<int> open;

    const auto isOpen = [&open] (int index) { return std::find (open.begin(), open.end(), index) != open.end(); };

    for (size_t i = 0; i < events.size(); ++i)
    {
        const auto& e = events[i];
        const auto at = " at event " + std::to_string (i) + " (index " + std::to_string (e.index) + ")";

        if (e.kind == ParameterEvent::value && ! isOpen (e.index))
            return "a write outside its gesture" + at;

        if (e.kind == ParameterEvent::begin)
        {
            if (isOpen (e.index))
                return "a begin inside an open gesture" + at;

            open.push_back (e.index);
        }

        if (e.kind == ParameterEvent::end)
        {
            if (! isOpen (e.index))
                return "an end without its begin" + at;

            open.erase (std::find (open.begin(), open.end(), e.index));
        }
    }

    return open.empty() ? std::string() : "a gesture never ended (index " + std::to_string (open.front()) + ")";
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
} // namespace tavrik_test
