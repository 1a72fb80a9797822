// The plug-in as a host sees it: the built VST3 bundle loaded through JUCE's
// VST3 hosting, its identity and parameters listed, stereo audio processed at
// 44.1 and 96 kHz, the reported latency (also before activation), the
// host's bypass, the named programs, the plug-in's window opened while audio
// plays, and the state that a host saves with its project and restores over
// changed values. Also: every built format carries the factory preset bank.

#include "HostTestSupport.h"
#include "StateChunkBytes.h"
#include "TavrikBundlePath.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace tavrik::hosting;

class HostedPlugin : public ::testing::Test
{
protected:
    static juce::PluginDescription describe()
    {
        juce::VST3PluginFormat format;
        return describePlugin (format, TAVRIK_VST3_BUNDLE);
    }

    static std::unique_ptr<juce::AudioPluginInstance> load (double rate, int blockSize)
    {
        juce::VST3PluginFormat format;
        return loadPlugin (format, TAVRIK_VST3_BUNDLE, rate, blockSize);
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
        SCOPED_TRACE (hostParameterNames[i]);
        auto* p = parameters[i];
        EXPECT_EQ (p->getName (100), juce::String (hostParameterNames[i]));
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

// The plug-in's window in the host, opened and closed while another thread
// plays audio through the plug-in.
TEST_F (HostedPlugin, OpensItsWindowWhileAudioIsProcessed)
{
    openWindowWhilePlaying (load (44100.0, 512).get(), 44100.0, 512);
}

//==============================================================================
// State through the host: the plug-in's chunk travels inside JUCE's VST3
// containers (the component state, base64 in the host's own XML).
namespace
{
using tavrik::testing::chunkAround;
using tavrik::testing::textOfChunk;

// The plug-in's component state inside a host state block, and the way back.
struct HostState
{
    std::unique_ptr<juce::XmlElement> xml;
    juce::MemoryBlock component;

    explicit HostState (juce::AudioPluginInstance& plugin)
    {
        juce::MemoryBlock block;
        plugin.getStateInformation (block);
        xml = juce::AudioProcessor::getXmlFromBinary (block.getData(), (int) block.getSize());

        if (xml != nullptr)
            if (auto* c = xml->getChildByName ("IComponent"))
                component.fromBase64Encoding (c->getAllSubText());
    }

    // Our chunk: magic, length, text, zero byte; JUCE's private data follows.
    std::string chunk() const
    {
        if (component.getSize() < 9)
            return {};

        const auto textLength = juce::ByteOrder::littleEndianInt (static_cast<const char*> (component.getData()) + 4);
        return std::string (static_cast<const char*> (component.getData()), juce::jmin ((size_t) textLength + 9, component.getSize()));
    }

    std::string chunkText() const { return textOfChunk (chunk()); }

    // The host block with our chunk's text replaced.
    juce::MemoryBlock withChunkText (const std::string& text) const
    {
        const auto old = chunk();
        const auto replaced = chunkAround (text);

        juce::MemoryBlock newComponent (replaced.data(), replaced.size());
        newComponent.append (static_cast<const char*> (component.getData()) + old.size(), component.getSize() - old.size());

        juce::XmlElement copy (*xml);
        copy.getChildByName ("IComponent")->deleteAllTextElements();
        copy.getChildByName ("IComponent")->addTextElement (newComponent.toBase64Encoding());

        juce::MemoryBlock block;
        juce::AudioProcessor::copyXmlToBinary (copy, block);
        return block;
    }
};

std::vector<float> hostValues (juce::AudioPluginInstance& plugin)
{
    std::vector<float> values;

    for (int i = 0; i < 32; ++i)
        values.push_back (plugin.getParameters()[i]->getValue());

    return values;
}

juce::String attribute (const std::string& chunkText, const char* name)
{
    const auto xml = juce::parseXML (juce::String::fromUTF8 (chunkText.data(), (int) chunkText.size()));
    return xml != nullptr ? xml->getStringAttribute (name) : juce::String();
}
} // namespace

// State saved from one instance and restored into a fresh one: the same 32
// host values, the same two sets and the same active set.
TEST_F (HostedPlugin, StateRestoresIntoAFreshInstance)
{
    auto original = load (44100.0, 512);
    ASSERT_NE (original, nullptr);
    auto& parameters = original->getParameters();

    // Set A (active at first): values across every parameter but "Adapt".
    for (int i = 0; i < 32; ++i)
        if (i != 29)
            parameters[i]->setValueNotifyingHost (0.15f + 0.02f * (float) i);

    // Make set B active through a state whose "AB" is 1, then give set B
    // values of its own.
    {
        const HostState state (*original);
        auto text = state.chunkText();
        const auto at = text.find ("AB=\"0\"");
        ASSERT_NE (at, std::string::npos);
        text.replace (at, 6, "AB=\"1\"");
        const auto block = state.withChunkText (text);
        original->setStateInformation (block.getData(), (int) block.getSize());
    }

    for (int i = 0; i < 32; ++i)
        if (i != 29)
            parameters[i]->setValueNotifyingHost (0.85f - 0.02f * (float) i);

    // The chunk keeps two decimals: one round trip brings the instance to
    // values that the chunk holds exactly.
    {
        juce::MemoryBlock block;
        original->getStateInformation (block);
        original->setStateInformation (block.getData(), (int) block.getSize());
    }

    const HostState saved (*original);
    const auto expectedValues = hostValues (*original);
    ASSERT_GT (saved.chunk().size(), (size_t) 9);

    // Both sets are in the chunk, set B active.
    const auto text = saved.chunkText();
    EXPECT_EQ (attribute (text, "AB"), juce::String ("1"));
    EXPECT_EQ (attribute (text, "DenoiseA"), juce::String ("0.42"));  // 0.21 of the range 0.00001 ... 2
    EXPECT_EQ (attribute (text, "DenoiseB"), juce::String ("1.58"));  // 0.79
    EXPECT_EQ (attribute (text, "RangeBand1A"), juce::String ("0.57"));
    EXPECT_EQ (attribute (text, "RangeBand1B"), juce::String ("0.43"));

    juce::MemoryBlock block;
    original->getStateInformation (block);

    auto restored = load (44100.0, 512);
    ASSERT_NE (restored, nullptr);
    restored->setStateInformation (block.getData(), (int) block.getSize());

    const auto values = hostValues (*restored);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ (values[(size_t) i], expectedValues[(size_t) i]) << hostParameterNames[i];

    // The restored instance writes the same chunk: both sets, both preset
    // names, the active set and the processor-level values.
    EXPECT_EQ (HostState (*restored).chunk(), saved.chunk());
}

// What a strict validator does: random values on every parameter the host
// sees ("Adapt", the wrapper's bypass and program included), then a saved
// state restored; every parameter reads again as it did when the state was
// saved, "Adapt" as 0.
TEST_F (HostedPlugin, RestoringAStateUndoesRandomValuesOnEveryParameter)
{
    auto plugin = load (44100.0, 512);
    ASSERT_NE (plugin, nullptr);
    ASSERT_TRUE (prepareStereo (*plugin, 44100.0, 512));
    auto& parameters = plugin->getParameters();

    // Values that the chunk's two decimals hold exactly: one round trip.
    juce::MemoryBlock saved;
    plugin->getStateInformation (saved);
    plugin->setStateInformation (saved.getData(), (int) saved.getSize());
    plugin->getStateInformation (saved);
    const auto savedChunk = HostState (*plugin).chunk();
    ASSERT_GT (savedChunk.size(), (size_t) 9);

    std::vector<float> expected;

    for (auto* p : parameters)
        expected.push_back (p->getValue());

    ASSERT_EQ (expected[29], 0.0f);
    juce::Random random (20240609);

    for (int round = 0; round < 5; ++round)
    {
        SCOPED_TRACE (round);

        // Never 0, so that every round requests "Adapt". One write each, as
        // a second write would read (and so consume) the request.
        for (auto* p : parameters)
            p->setValueNotifyingHost (0.01f + 0.99f * random.nextFloat());

        plugin->setStateInformation (saved.getData(), (int) saved.getSize());

        for (int i = 0; i < parameters.size(); ++i)
            EXPECT_EQ (parameters[i]->getValue(), expected[(size_t) i]) << parameters[i]->getName (100);
    }

    // And the plug-in saves the state it was given.
    EXPECT_EQ (HostState (*plugin).chunk(), savedChunk);
}

// Hosts list the programs by their names (an unnamed one fails the VST3
// validator); the wrapper's program-change parameter shows the same names.
TEST_F (HostedPlugin, ProgramsHaveNames)
{
    auto plugin = load (44100.0, 512);
    ASSERT_NE (plugin, nullptr);

    expectNamedPrograms (*plugin);
    EXPECT_EQ (plugin->getCurrentProgram(), 0);

    juce::AudioProcessorParameter* program = nullptr;

    for (auto* p : plugin->getParameters())
        if (p->getName (100) == "Program")
            program = p;

    ASSERT_NE (program, nullptr);
    EXPECT_EQ (program->getText (0.0f, 100), juce::String ("Program 1"));
    EXPECT_EQ (program->getText (1.0f, 100), juce::String ("Program 2"));
}

// A VST3 host may read the latency after its setup call and before it
// activates the plug-in, which is when JUCE's host reads it; at 44.1 and
// 48 kHz the value is already the final one, with no change to wait for.
TEST_F (HostedPlugin, LatencyIsKnownBeforeActivation)
{
    for (const double rate : { 44100.0, 48000.0 })
    {
        SCOPED_TRACE (rate);
        auto plugin = load (rate, 512);
        ASSERT_NE (plugin, nullptr);
        ASSERT_TRUE (prepareStereo (*plugin, rate, 512));
        EXPECT_EQ (plugin->getLatencySamples(), 2560);
        plugin->releaseResources();
    }
}

// Every format's bundle carries the factory preset bank as committed.
TEST (Bundles, EveryFormatCarriesTheFactoryPresets)
{
    const juce::File source (TAVRIK_FACTORY_PRESETS_DIR);
    juce::StringArray expected;

    for (const auto& entry : juce::RangedDirectoryIterator (source, true, "*", juce::File::findFiles))
        expected.add (entry.getFile().getRelativePathFrom (source));

    expected.sort (false);
    ASSERT_TRUE (expected.contains ("Default.xml"));
    ASSERT_TRUE (expected.contains ("No Processing.xml"));

    const juce::File resources[] = {
        juce::File (TAVRIK_VST3_BUNDLE).getChildFile ("Contents/Resources"),
        juce::File (TAVRIK_LV2_BUNDLE).getChildFile ("Resources"),
        juce::File (TAVRIK_STANDALONE_FOLDER).getChildFile ("Resources"),
    };

    for (const auto& folder : resources)
    {
        SCOPED_TRACE (folder.getFullPathName());
        const auto bank = folder.getChildFile ("PRESETS");
        juce::StringArray found;

        for (const auto& entry : juce::RangedDirectoryIterator (bank, true, "*", juce::File::findFiles))
            found.add (entry.getFile().getRelativePathFrom (bank));

        found.sort (false);
        EXPECT_EQ (found, expected);

        for (const auto& name : expected)
        {
            juce::MemoryBlock a, b;
            source.getChildFile (name).loadFileAsData (a);
            bank.getChildFile (name).loadFileAsData (b);
            EXPECT_EQ (a, b) << name;
        }
    }
}
