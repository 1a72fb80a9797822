// The window's life in a host that is playing: opened and closed hundreds of
// times on the desktop while another thread processes audio and the host
// prepares the processor again at other sample rates, with the host's
// threading (each block and each preparation under the processor's callback
// lock, the preparation on the message thread). The sanitizers and the leak
// check of the test run watch for the rest: no crash, no leak, no report.

#include "EditorTestSupport.h"
#include "TavrikMessageLoop.h"
#include "TavrikPlayingHost.h"

#include <gtest/gtest.h>

using namespace tavrik_test;
using tavrik::testing::PlayingHost;
using tavrik::testing::runMessageLoopFor;

namespace
{
struct Preparation { double rate; int blockSize; };

// The rates and buffer sizes a user switches between: every hop size of the
// processor, block sizes above and below the hop.
constexpr Preparation preparations[] = {
    { 44100.0, 512 }, { 96000.0, 1024 }, { 48000.0, 256 }, { 192000.0, 2048 }, { 22050.0, 128 }, { 88200.0, 480 },
};
} // namespace

TEST (EditorLifetime, OpensAndClosesHundredsOfTimesWhileAudioPlaysAndTheHostPreparesAgain)
{
    auto p = makeProcessor();
    int preparation = 0;
    PlayingHost host (*p);
    host.prepareAgain (preparations[0].rate, preparations[0].blockSize);

    constexpr int openings = 300;

    for (int i = 0; i < openings; ++i)
    {
        SCOPED_TRACE (i);

        // Between windows, the host changes its rate every few openings.
        if (i % 7 == 3)
        {
            preparation = (preparation + 1) % (int) std::size (preparations);
            host.prepareAgain (preparations[preparation].rate, preparations[preparation].blockSize);
        }

        std::unique_ptr<juce::AudioProcessorEditor> window (p->createEditorIfNeeded());
        ASSERT_NE (window, nullptr);
        window->setTopLeftPosition (40 + i % 50, 40);
        window->addToDesktop (0);
        window->setVisible (true);

        // Open for no time at all up to a few refresh ticks, so that the
        // window closes at every point of its timers' cycles.
        runMessageLoopFor ((i * 37) % 180);

        // ... and sometimes the rate changes while it is open.
        if (i % 11 == 5)
        {
            preparation = (preparation + 1) % (int) std::size (preparations);
            host.prepareAgain (preparations[preparation].rate, preparations[preparation].blockSize);
            runMessageLoopFor (120);
        }

        window.reset();
        ASSERT_EQ (p->getActiveEditor(), nullptr);
    }

    // The processor plays on after the last window has gone.
    const int blocksAfterLastWindow = host.blocksPlayed();
    runMessageLoopFor (200);
    EXPECT_GT (host.blocksPlayed(), blocksAfterLastWindow);
    EXPECT_TRUE (host.everySampleFinite());
}
