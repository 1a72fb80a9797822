// The plug-in's window in a host that is playing: the built VST3, loaded
// through the framework's VST3 hosting, has its window opened on the desktop
// and closed again over a hundred times while a host thread plays audio
// through it, and the host prepares it again at other sample rates and
// buffer sizes (under the callback lock, on the message thread, as a host
// does), between windows and while one is open. The sanitizers and the leak
// check of the test run watch for the rest: no crash, no leak, no report.

#include "HostTestSupport.h"
#include "TavrikBundlePath.h"

#include <gtest/gtest.h>

using namespace tavrik::hosting;

namespace
{
struct Preparation { double rate; int blockSize; };

// Every hop size of the plug-in, with block sizes above and below the hop.
constexpr Preparation preparations[] = {
    { 44100.0, 512 }, { 96000.0, 1024 }, { 48000.0, 256 }, { 192000.0, 2048 }, { 22050.0, 128 }, { 88200.0, 480 },
};
} // namespace

TEST (HostedWindowLifetime, OpensAndClosesWhileAudioPlaysAndTheHostPreparesAgain)
{
    juce::VST3PluginFormat format;
    auto plugin = loadPlugin (format, TAVRIK_VST3_BUNDLE, 44100.0, 512);
    ASSERT_NE (plugin, nullptr);
    ASSERT_TRUE (prepareStereo (*plugin, 44100.0, 512));

    PlayingHost audio (*plugin);
    size_t preparation = 0;

    const auto prepareAtTheNextRate = [&]
    {
        preparation = (preparation + 1) % std::size (preparations);
        audio.prepareAgain (preparations[preparation].rate, preparations[preparation].blockSize);
    };

    constexpr int openings = 120;

    for (int i = 0; i < openings; ++i)
    {
        SCOPED_TRACE (i);

        if (i % 6 == 2)
            prepareAtTheNextRate();

        std::unique_ptr<juce::AudioProcessorEditor> window (plugin->createEditorIfNeeded());
        ASSERT_NE (window, nullptr);
        window->setTopLeftPosition (60 + i % 40, 60);
        window->addToDesktop (0);
        window->setVisible (true);

        // Open for no time at all up to a few refresh ticks, so that the
        // window closes at every point of its timers' cycles.
        runMessages ((i * 37) % 180);

        if (i % 9 == 4)
        {
            prepareAtTheNextRate();
            runMessages (120);
        }

        window.reset();
        ASSERT_EQ (plugin->getActiveEditor(), nullptr);
    }

    const int blocksAfterLastWindow = audio.blocksPlayed();
    runMessages (300);
    EXPECT_GT (audio.blocksPlayed(), blocksAfterLastWindow);
    EXPECT_TRUE (audio.everySampleFinite());

    {
        const juce::ScopedLock lock (plugin->getCallbackLock());
        plugin->releaseResources();
    }
}
