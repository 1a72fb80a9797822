// The window's life in a host that is playing: opened and closed hundreds of
// times on the desktop while another thread processes audio and the host
// prepares the processor again at other sample rates, with the host's
// threading (each block and each preparation under the processor's callback
// lock, the preparation on the message thread). The sanitizers and the leak
// check of the test run watch for the rest: no crash, no leak, no report.

#include "EditorTestSupport.h"
#include "TavrikMessageLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>

using namespace tavrik_test;
using tavrik::testing::runMessageLoopFor;

namespace
{
// A host's audio thread: noise and a tone, block by block at about the pace
// of real time, each block under the callback lock (as the framework's
// players hold it), at the block size of the processor's last preparation.
class PlayingHost final : private juce::Thread
{
public:
    explicit PlayingHost (VerazOrezarozuviProcessor& p) : juce::Thread ("host audio"), processor (p)
    {
        startThread (juce::Thread::Priority::high);
    }

    ~PlayingHost() override { stopThread (10000); }

    int blocksPlayed() const noexcept       { return blocks.load(); }
    bool everySampleFinite() const noexcept { return finite.load(); }

    // What a host does when the user picks another sample rate or buffer
    // size: the audio stops for the processor (the callback lock), which is
    // released and prepared again on the message thread, then plays on.
    void prepareAgain (double rate, int blockSize)
    {
        const juce::ScopedLock lock (processor.getCallbackLock());
        processor.releaseResources();
        processor.setRateAndBufferSizeDetails (rate, blockSize);
        processor.prepareToPlay (rate, blockSize);
    }

    static constexpr int largestBlock = 2048;

private:
    void run() override
    {
        juce::AudioBuffer<float> block (2, largestBlock);
        juce::MidiBuffer midi;
        juce::Random random (12);
        double phase = 0.0;

        while (! threadShouldExit())
        {
            int blockSize = 0;
            double rate = 0.0;

            {
                const juce::ScopedLock lock (processor.getCallbackLock());
                blockSize = juce::jlimit (1, largestBlock, processor.getBlockSize());
                rate = processor.getSampleRate();
                block.setSize (2, blockSize, false, false, true);

                for (int i = 0; i < blockSize; ++i)
                {
                    const auto x = (float) (0.2 * std::sin (phase) + 0.05 * (random.nextFloat() - 0.5f));
                    phase += 2.0 * juce::MathConstants<double>::pi * 440.0 / rate;
                    block.setSample (0, i, x);
                    block.setSample (1, i, -x);
                }

                processor.processBlock (block, midi);

                for (int ch = 0; ch < 2; ++ch)
                    for (int i = 0; i < blockSize; ++i)
                        if (! std::isfinite (block.getSample (ch, i)))
                            finite = false;
            }

            ++blocks;
            wait (juce::jmax (1, (int) (1000.0 * blockSize / rate)));
        }
    }

    VerazOrezarozuviProcessor& processor;
    std::atomic<int> blocks { 0 };
    std::atomic<bool> finite { true };
};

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
