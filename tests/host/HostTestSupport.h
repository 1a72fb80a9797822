#pragma once

// What the hosting tests share: the steps a host takes to find and load the plug-in, prepare an
// instance, play a stereo tone through it and open its window while it plays. Format-neutral: it
// works with any plug-in format.

#include "HostParameterNames.h"
#include "TavrikPlayingHost.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tavrik::hosting
{
using tavrik::testing::hostParameterNames;
using tavrik::testing::PlayingHost;

// The plug-in that `fileOrIdentifier` names, as the format describes it: exactly one.
inline juce::PluginDescription describePlugin (juce::AudioPluginFormat& format, const juce::String& fileOrIdentifier)
{
    juce::OwnedArray<juce::PluginDescription> types;
    format.findAllTypesForFile (types, fileOrIdentifier);
    EXPECT_EQ (types.size(), 1) << fileOrIdentifier;
    return types.isEmpty() ? juce::PluginDescription() : *types[0];
}

inline std::unique_ptr<juce::AudioPluginInstance> loadPlugin (juce::AudioPluginFormat& format,
                                                              const juce::String& fileOrIdentifier,
                                                              double rate, int blockSize)
{
    juce::String error;
    auto instance = format.createInstanceFromDescription (describePlugin (format, fileOrIdentifier), rate, blockSize, error);
    EXPECT_NE (instance, nullptr) << error;
    return instance;
}

inline bool prepareStereo (juce::AudioPluginInstance& plugin, double rate, int blockSize)
{
    juce::AudioProcessor::BusesLayout stereo;
    stereo.inputBuses.add (juce::AudioChannelSet::stereo());
    stereo.outputBuses.add (juce::AudioChannelSet::stereo());

    if (! plugin.setBusesLayout (stereo))
        return false;

    plugin.setRateAndBufferSizeDetails (rate, blockSize);
    plugin.prepareToPlay (rate, blockSize);
    return true;
}

// The programs as a host lists them (the VST3 program list, the LV2 presets):
// two, each with its name.
inline void expectNamedPrograms (juce::AudioPluginInstance& plugin)
{
    ASSERT_EQ (plugin.getNumPrograms(), 2);
    EXPECT_EQ (plugin.getProgramName (0), juce::String ("Program 1"));
    EXPECT_EQ (plugin.getProgramName (1), juce::String ("Program 2"));
}

// The plug-in reports its latency while it is being activated; the change
// reaches the host through the host's message loop, as in a DAW.
inline int latencyAfterMessages (juce::AudioPluginInstance& plugin, int expected)
{
    for (int i = 0; i < 100 && plugin.getLatencySamples() != expected; ++i)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);

    return plugin.getLatencySamples();
}

// Writes `block`'s samples of a stereo tone (the right channel inverted) that
// starts at sample `start` of the stream.
inline void fillTone (juce::AudioBuffer<float>& block, juce::int64 start, double rate, double frequency = 1000.0)
{
    for (int i = 0; i < block.getNumSamples(); ++i)
    {
        const auto x = (float) (0.25 * std::sin (2.0 * 3.141592653589793 * frequency * (double) (start + i) / rate));
        block.setSample (0, i, x);
        block.setSample (1, i, -x);
    }
}

// Processes `seconds` of a stereo tone in blocks of blockSize and returns the
// output.
inline juce::AudioBuffer<float> play (juce::AudioPluginInstance& plugin, double rate, double seconds,
                                      int blockSize, double frequency = 1000.0)
{
    const int length = (int) (seconds * rate);
    juce::AudioBuffer<float> output (2, length);
    juce::AudioBuffer<float> block (2, blockSize);
    juce::MidiBuffer midi;

    for (int start = 0; start < length; start += blockSize)
    {
        const int n = std::min (blockSize, length - start);
        block.setSize (2, n, false, false, true);
        fillTone (block, start, rate, frequency);

        plugin.processBlock (block, midi);

        for (int ch = 0; ch < 2; ++ch)
            output.copyFrom (ch, start, block, ch, 0, n);
    }

    return output;
}

// Runs the host's message loop for about `milliseconds`.
inline void runMessages (int milliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;

    while (juce::Time::getMillisecondCounter() < end)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
}

// The plug-in's window as a host shows it: made by the loaded plug-in and put
// on the desktop at (60, 60), with the given window style. Null when the
// plug-in makes none.
inline std::unique_ptr<juce::AudioProcessorEditor> showWindow (juce::AudioPluginInstance& plugin, int styleFlags = 0)
{
    std::unique_ptr<juce::AudioProcessorEditor> window (plugin.createEditorIfNeeded());

    if (window != nullptr)
    {
        window->setTopLeftPosition (60, 60);
        window->addToDesktop (styleFlags);
        window->setVisible (true);
    }

    return window;
}

// What a host does with the plug-in's window while the plug-in plays: prepares
// the loaded plug-in for stereo, opens its window, puts it on the desktop,
// lets its message loop run (the window refreshes itself from the processor
// meanwhile), and deletes it again. The window has the plug-in editor's size,
// 732 x 580, and the audio goes on throughout.
inline void openWindowWhilePlaying (juce::AudioPluginInstance* plugin, double rate, int blockSize)
{
    ASSERT_NE (plugin, nullptr);
    ASSERT_TRUE (prepareStereo (*plugin, rate, blockSize));
    ASSERT_TRUE (plugin->hasEditor());

    {
        PlayingHost audio (*plugin);

        auto window = showWindow (*plugin, juce::ComponentPeer::windowHasTitleBar);
        ASSERT_NE (window, nullptr);

        runMessages (1500);

        EXPECT_TRUE (window->isShowing());
        EXPECT_EQ (window->getWidth(), 732);
        EXPECT_EQ (window->getHeight(), 580);
        const int blocksWhileOpen = audio.blocksPlayed();
        EXPECT_GT (blocksWhileOpen, 0);

        // Deleted while still on the desktop, as a host deletes it inside its
        // own window: the embedding is undone before the desktop window goes.
        window.reset();
        EXPECT_EQ (plugin->getActiveEditor(), nullptr);

        // The plug-in plays on after its window has gone.
        runMessages (300);
        EXPECT_GT (audio.blocksPlayed(), blocksWhileOpen);
        EXPECT_TRUE (audio.everySampleFinite());
    }

    plugin->releaseResources();
}
} // namespace tavrik::hosting
