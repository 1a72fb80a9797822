#pragma once

// What the editor tests share: a processor and its window, and a recorder
// that sees every host-parameter event in the order the host would.

#include "EditorControls.h"
#include "TavrikParameterRecorder.h"
#include "VerazOrezarozuviProcessor.h"
#include "VerazOrezarozuviProcessorEditor.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <vector>

namespace tavrik_test
{
// A processor with one or two input and output channels, as a host sets it
// up, made as the framework's wrapper of the given format makes it.
inline std::unique_ptr<VerazOrezarozuviProcessor>
    makeProcessor (int channels = 2,
                   juce::AudioProcessor::WrapperType wrapper = juce::AudioProcessor::wrapperType_Undefined)
{
    juce::AudioProcessor::setTypeOfNextNewPlugin (wrapper);
    auto p = std::make_unique<VerazOrezarozuviProcessor>();
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);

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
