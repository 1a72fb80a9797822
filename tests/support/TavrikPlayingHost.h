#pragma once

// A host's audio thread for any processor (the plug-in's own, or a plug-in
// loaded through the framework's hosting): it plays a tone over steady noise,
// the same on both channels, through the processor block by block, at about the pace of
// real time, until it is destroyed. Each block is processed under the
// processor's callback lock, as the framework's players hold it, at the
// block size of the processor's last preparation; `prepareAgain` is what a
// host does on its message thread when the user picks another sample rate or
// buffer size. Keeps the power of every output block, so that a test can
// hear what a change did.

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <cmath>
#include <iterator>

namespace tavrik::testing
{
class PlayingHost final : private juce::Thread
{
public:
    static constexpr int largestBlock = 4096;

    // Starts playing once the processor has been prepared (by the caller, or
    // by prepareAgain).
    explicit PlayingHost (juce::AudioProcessor& p) : juce::Thread ("host audio"), processor (p)
    {
        startThread (juce::Thread::Priority::high);
    }

    ~PlayingHost() override { stopThread (10000); }

    int blocksPlayed() const noexcept       { return blocks.load(); }
    bool everySampleFinite() const noexcept { return finite.load(); }

    // The audio stops for the processor (the callback lock), which is
    // released and prepared again, then plays on.
    void prepareAgain (double rate, int blockSize)
    {
        const juce::ScopedLock lock (processor.getCallbackLock());
        processor.releaseResources();
        processor.setRateAndBufferSizeDetails (rate, blockSize);
        processor.prepareToPlay (rate, blockSize);
    }

    // The same at the next of the rates and buffer sizes a user switches
    // between (every hop size of the plug-in, with block sizes above and
    // below the hop), from 96 kHz on, round and round.
    void prepareAtTheNextRate()
    {
        struct Preparation { double rate; int blockSize; };

        static constexpr Preparation preparations[] = {
            { 44100.0, 512 }, { 96000.0, 1024 }, { 48000.0, 256 }, { 192000.0, 2048 }, { 22050.0, 128 }, { 88200.0, 480 },
        };

        preparation = (preparation + 1) % std::size (preparations);
        prepareAgain (preparations[preparation].rate, preparations[preparation].blockSize);
    }

    // The mean power of the output samples of both channels in the blocks
    // played from block `first` on (up to the last few thousand blocks).
    double outputPowerSince (int first) const
    {
        const int last = blocks.load();
        first = juce::jmax (first, last - (int) powers.size() + 1, 0);
        double sum = 0.0;

        for (int b = first; b < last; ++b)
            sum += powers[(size_t) b % powers.size()].load();

        return last > first ? sum / (last - first) : 0.0;
    }

    // Waits, running the message loop with `runMessages`, until `count`
    // more blocks have been played.
    template <typename RunMessages>
    void waitForBlocks (int count, RunMessages&& runMessages) const
    {
        const int target = blocks.load() + count;

        for (int i = 0; i < 2000 && blocks.load() < target; ++i)
            runMessages (10);
    }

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
                rate = processor.getSampleRate();
                blockSize = juce::jlimit (1, largestBlock, processor.getBlockSize());

                if (rate > 0.0)
                    playOneBlock (block, midi, blockSize, rate, phase, random);
            }

            wait (rate > 0.0 ? juce::jmax (1, (int) (1000.0 * blockSize / rate)) : 5);
        }
    }

    void playOneBlock (juce::AudioBuffer<float>& block, juce::MidiBuffer& midi, int blockSize, double rate,
                       double& phase, juce::Random& random)
    {
        block.setSize (2, blockSize, false, false, true);

        for (int i = 0; i < blockSize; ++i)
        {
            const auto x = (float) (0.1 * std::sin (phase) + 0.2 * (random.nextFloat() - 0.5f));
            phase = std::fmod (phase + 2.0 * juce::MathConstants<double>::pi * 440.0 / rate,
                               2.0 * juce::MathConstants<double>::pi);
            block.setSample (0, i, x);
            block.setSample (1, i, x);
        }

        processor.processBlock (block, midi);

        double sum = 0.0;

        for (int ch = 0; ch < 2; ++ch)
        {
            for (int i = 0; i < blockSize; ++i)
            {
                const auto y = block.getSample (ch, i);

                if (! std::isfinite (y))
                    finite = false;

                sum += (double) y * y;
            }
        }

        const int index = blocks.load();
        powers[(size_t) index % powers.size()] = (float) (sum / (2.0 * blockSize));
        blocks = index + 1;
    }

    juce::AudioProcessor& processor;
    size_t preparation = 0;
    std::atomic<int> blocks { 0 };
    std::atomic<bool> finite { true };
    std::array<std::atomic<float>, 8192> powers {};
};
} // namespace tavrik::testing
