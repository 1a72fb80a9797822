// The built LV2 bundle as an LV2 host sees it, loaded through JUCE's own LV2
// hosting (lilv underneath): the bundle's metadata names a valid plug-in URI
// that a host can find and describes the maker and the presets as LV2 tools
// show them, and the instance lists the parameters and the labelled presets,
// processes stereo audio, reports five hops of latency and opens its window
// while it plays.

#include "HostTestSupport.h"
#include "TavrikBundlePath.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
using namespace tavrik::hosting;

const juce::String pluginUri (TAVRIK_LV2_URI);

class HostedLv2Plugin : public ::testing::Test
{
protected:
    // One LV2 world for the whole suite. The bundle is installed the way a
    // user installs it, into ~/.lv2 (here the test's own temporary home), where
    // every LV2 host looks for plug-ins.
    static void SetUpTestSuite()
    {
        const juce::File bundle (TAVRIK_LV2_BUNDLE);
        const auto folder = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (".lv2");
        folder.createDirectory();
        bundle.createSymbolicLink (folder.getChildFile (bundle.getFileName()), true);

        format = std::make_unique<juce::LV2PluginFormat>();
    }

    static void TearDownTestSuite() { format.reset(); }

    static juce::PluginDescription describe() { return describePlugin (*format, pluginUri); }

    static std::unique_ptr<juce::AudioPluginInstance> load (double rate, int blockSize)
    {
        return loadPlugin (*format, pluginUri, rate, blockSize);
    }

    static inline std::unique_ptr<juce::LV2PluginFormat> format;
};
} // namespace

TEST_F (HostedLv2Plugin, TheBundleNamesItsPluginByAValidUri)
{
    // describe() finds the plug-in by its URI, which only works when the
    // bundle's metadata names it by a valid one.
    const auto d = describe();
    EXPECT_EQ (d.name, juce::String ("velmora TAVRIK"));
    EXPECT_EQ (d.manufacturerName, juce::String ("Quenlor"));
    EXPECT_EQ (d.pluginFormatName, juce::String ("LV2"));
    EXPECT_FALSE (d.isInstrument);
}

TEST_F (HostedLv2Plugin, ListsEveryHostParameterOnce)
{
    auto plugin = load (44100.0, 512);
    ASSERT_NE (plugin, nullptr);
    const auto& parameters = plugin->getParameters();

    // LV2 gives parameters no order of their own (hosts list them as they
    // like), so every host parameter must be there exactly once; the
    // wrapper's own bypass ("enabled" port) comes on top.
    juce::StringArray names;
    for (auto* p : parameters)
        names.add (p->getName (100));

    for (const auto* name : hostParameterNames)
    {
        names.removeString (name);
        EXPECT_FALSE (names.contains (name)) << name << " appears twice";
    }

    EXPECT_EQ (names.size(), parameters.size() - 32) << "missing: " << names.joinIntoString (", ");
    ASSERT_NE (plugin->getBypassParameter(), nullptr);
}

TEST_F (HostedLv2Plugin, ProcessesStereoAndReportsFiveHopsOfLatency)
{
    const double rate = 44100.0;
    const int latency = 2560;
    auto plugin = load (rate, 512);
    ASSERT_NE (plugin, nullptr);
    ASSERT_TRUE (prepareStereo (*plugin, rate, 512));

    // An LV2 plug-in reports its latency through an output port that it
    // writes on every run, so the host knows it once audio has been processed.
    const auto output = play (*plugin, rate, 2.0, 512);
    EXPECT_EQ (latencyAfterMessages (*plugin, latency), latency);

    EXPECT_LT (output.getMagnitude (0, 0, latency), 1e-6f);
    const int settled = latency + (int) (0.5 * rate);
    EXPECT_GT (output.getRMSLevel (0, settled, output.getNumSamples() - settled), 0.05f);
    EXPECT_GT (output.getRMSLevel (1, settled, output.getNumSamples() - settled), 0.05f);

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < output.getNumSamples(); ++i)
            ASSERT_TRUE (std::isfinite (output.getSample (ch, i)));

    plugin->releaseResources();
}

// The plug-in's window as an LV2 host embeds it, opened and closed while
// another thread plays audio through the plug-in.
TEST_F (HostedLv2Plugin, OpensItsWindowWhileAudioIsProcessed)
{
    openWindowWhilePlaying (load (44100.0, 512).get(), 44100.0, 512);
}

// The bundle's presets reach an LV2 host with their labels.
TEST_F (HostedLv2Plugin, PresetsHaveLabels)
{
    auto plugin = load (44100.0, 512);
    ASSERT_NE (plugin, nullptr);

    expectNamedPrograms (*plugin);
}

// The metadata as LV2 tools show it: the maker with its name and homepage but
// no e-mail address (it has none to give, and an empty one reads as "<>"),
// and no preset without a label.
TEST (Lv2Metadata, DescribesTheMakerWithoutAnEmptyAddressAndLabelsEveryPreset)
{
    const juce::File bundle (TAVRIK_LV2_BUNDLE);
    const auto dsp = bundle.getChildFile ("dsp.ttl").loadFileAsString();
    const auto manifest = bundle.getChildFile ("manifest.ttl").loadFileAsString();
    ASSERT_TRUE (dsp.isNotEmpty());
    ASSERT_TRUE (manifest.isNotEmpty());

    EXPECT_FALSE (dsp.contains ("foaf:mbox"));
    EXPECT_FALSE (dsp.contains ("<>"));

    const auto maker = dsp.fromFirstOccurrenceOf ("doap:maintainer [", false, false)
                           .upToFirstOccurrenceOf ("]", false, false);
    EXPECT_TRUE (maker.contains ("a foaf:Person ;"));
    EXPECT_TRUE (maker.contains ("foaf:name \"Quenlor\" ;"));
    EXPECT_TRUE (maker.contains ("foaf:homepage <https://www.quenlor.com> ;"));

    EXPECT_TRUE (manifest.contains ("rdfs:label \"Program 1\" ;"));
    EXPECT_TRUE (manifest.contains ("rdfs:label \"Program 2\" ;"));
    EXPECT_FALSE (manifest.contains ("rdfs:label \"\""));
}
