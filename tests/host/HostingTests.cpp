// The plug-in as a host sees it: the built VST3 bundle loaded through JUCE's
// VST3 hosting, its identity and parameters listed, stereo audio processed at
// 44.1 and 96 kHz, the reported latency and the host's bypass.

#include "TavrikBundlePath.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
const char* const hostNames[32] = {
    "Signal Path", "Parallel Balance", "Denoise Mode", "Denoise", "Denoise Dual", "Time Const Noise",
    "Time Const Proc", "Denoise Type", "Dereverb Mode", "Dereverb", "Time Const RevLF", "Time Const RevHF",
    "Dereverb Dual", "Artifact Control", "Art Control Norm", "Art Control Imp", "Process Intensity",
    "IntensityBand1", "IntensityBand2", "IntensityBand3", "IntensityBand4",
    "RangeBand1", "RangeBand2", "RangeBand3", "RangeBand4",
    "SoloBand1", "SoloBand2", "SoloBand3", "SoloBand4", "Adapt", "ByPass", "Output Gain",
};

class HostedPlugin : public ::testing::Test
{
protected:
    static juce::PluginDescription describe()
    {
        juce::VST3PluginFormat format;
        juce::OwnedArray<juce::PluginDescription> types;
        format.findAllTypesForFile (types, TAVRIK_VST3_BUNDLE);
        EXPECT_EQ (types.size(), 1) << TAVRIK_VST3_BUNDLE;
        return types.isEmpty() ? juce::PluginDescription() : *types[0];
    }

    static std::unique_ptr<juce::AudioPluginInstance> load (double rate, int blockSize)
    {
        juce::VST3PluginFormat format;
        juce::String error;
        auto instance = format.createInstanceFromDescription (describe(), rate, blockSize, error);
        EXPECT_NE (instance, nullptr) << error;
        return instance;
    }

    static bool prepareStereo (juce::AudioPluginInstance& plugin, double rate, int blockSize)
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

    // The plug-in reports its latency while it is being activated; the
    // change reaches the host through the host's message loop, as in a DAW.
    static int latencyAfterMessages (juce::AudioPluginInstance& plugin, int expected)
    {
        for (int i = 0; i < 100 && plugin.getLatencySamples() != expected; ++i)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (20);

        return plugin.getLatencySamples();
    }

    // Processes `seconds` of a stereo tone and returns the output.
    static juce::AudioBuffer<float> play (juce::AudioPluginInstance& plugin, double rate, double seconds,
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

            for (int i = 0; i < n; ++i)
            {
                const auto x = (float) (0.25 * std::sin (2.0 * 3.141592653589793 * frequency * (start + i) / rate));
                block.setSample (0, i, x);
                block.setSample (1, i, -x);
            }

            plugin.processBlock (block, midi);

            for (int ch = 0; ch < 2; ++ch)
                output.copyFrom (ch, start, block, ch, 0, n);
        }

        return output;
    }
};
} // namespace

TEST_F (HostedPlugin, Identity)
{
    const auto d = describe();
    EXPECT_EQ (d.name, juce::String ("velmora TAVRIK"));
    EXPECT_EQ (d.manufacturerName, juce::String ("Quenlor"));
    EXPECT_EQ (d.version, juce::String ("1.1"));
    EXPECT_EQ (d.pluginFormatName, juce::String ("VST3"));
    EXPECT_FALSE (d.isInstrument);
    EXPECT_EQ (d.numInputChannels, 2);
    EXPECT_EQ (d.numOutputChannels, 2);
}

TEST_F (HostedPlugin, ParametersInTableOrder)
{
    auto plugin = load (44100.0, 512);
    ASSERT_NE (plugin, nullptr);
    const auto& parameters = plugin->getParameters();

    // Ours first, then what the VST3 wrapper adds (its bypass, the program).
    ASSERT_GE (parameters.size(), 32);

    for (int i = 0; i < 32; ++i)
    {
        SCOPED_TRACE (hostNames[i]);
        auto* p = parameters[i];
        EXPECT_EQ (p->getName (100), juce::String (hostNames[i]));
        EXPECT_TRUE (p->isAutomatable());
        const bool twoSteps = i == 2 || i == 8 || (i >= 25 && i <= 30);
        EXPECT_EQ (p->getNumSteps(), twoSteps ? 2 : 256);
    }

    // Host bypass is the wrapper's own parameter, not "ByPass".
    auto* bypass = plugin->getBypassParameter();
    ASSERT_NE (bypass, nullptr);
    EXPECT_NE (bypass, parameters[30]);

    // Values and texts cross the boundary through the host mapping.
    EXPECT_NEAR (parameters[3]->getValue(), 0.8f, 1e-4f);
    EXPECT_EQ (parameters[3]->getCurrentValueAsText(), juce::String ("0.80"));
    EXPECT_NEAR (parameters[31]->getValue(), 0.656f, 1e-3f);
    EXPECT_NEAR (parameters[9]->getValue(), 0.6f, 1e-3f);
}

struct RateCase { double rate; int latency; };

TEST_F (HostedPlugin, ProcessesStereoAndReportsFiveHopsOfLatency)
{
    for (const auto& c : { RateCase { 44100.0, 2560 }, RateCase { 96000.0, 5120 } })
    {
        SCOPED_TRACE (c.rate);
        auto plugin = load (c.rate, 512);
        ASSERT_NE (plugin, nullptr);
        ASSERT_TRUE (prepareStereo (*plugin, c.rate, 512));
        EXPECT_EQ (plugin->getTotalNumInputChannels(), 2);
        EXPECT_EQ (latencyAfterMessages (*plugin, c.latency), c.latency);

        const auto output = play (*plugin, c.rate, 2.0, 512);

        // Silent for the latency, then the tone (the steady tone is kept).
        EXPECT_LT (output.getMagnitude (0, 0, c.latency), 1e-6f);
        const int settled = c.latency + (int) (0.5 * c.rate);
        EXPECT_GT (output.getRMSLevel (0, settled, output.getNumSamples() - settled), 0.05f);
        EXPECT_GT (output.getRMSLevel (1, settled, output.getNumSamples() - settled), 0.05f);

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < output.getNumSamples(); ++i)
                ASSERT_TRUE (std::isfinite (output.getSample (ch, i)));

        plugin->releaseResources();
    }
}

// The host's bypass reaches the plug-in's bypassed road: the unprocessed
// signal at unity gain, with the latency kept.
TEST_F (HostedPlugin, HostBypassPlaysTheUnprocessedSignal)
{
    const double rate = 44100.0;
    auto plugin = load (rate, 512);
    ASSERT_NE (plugin, nullptr);
    ASSERT_TRUE (prepareStereo (*plugin, rate, 512));

    auto& parameters = plugin->getParameters();
    parameters[31]->setValueNotifyingHost (0.0f); // "Output Gain" 0: silence while not bypassed

    const auto muted = play (*plugin, rate, 1.0, 512);
    EXPECT_LT (muted.getMagnitude (0, 0, muted.getNumSamples()), 1e-6f);

    plugin->getBypassParameter()->setValueNotifyingHost (1.0f);
    const auto bypassed = play (*plugin, rate, 1.0, 512);
    EXPECT_NEAR (bypassed.getRMSLevel (0, 2560 + 4096, bypassed.getNumSamples() - 2560 - 4096),
                 0.25f / std::sqrt (2.0f), 0.01f);
}
