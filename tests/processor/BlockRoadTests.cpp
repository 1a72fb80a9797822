// The audio block road: latency, block lengths, output switch, monitor
// routing, output gain, bypass and unsupported channel counts.

#include "ProcessorTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tavrik_test;

namespace
{
constexpr double rate = 44100.0;
// Five hops of 512 samples: 5 * 512 = 2560 samples pass before the input comes out.
constexpr int latency = 2560;

// Reproduction of the STFT channel is within a fraction of a per mille.
constexpr double reconstructionTolerance = 1e-3;
} // namespace

TEST (BlockRoad, MonoLatencyIsFiveHops)
{
    auto p = makeProcessor (rate, 1);
    makeTransparent (*p);
    const Signal input { whiteNoise (0.2, 20000, 7) };
    // Blocks of 100 samples never line up with the 512-sample hop, so the latency must not depend
    // on where the block boundaries fall.
    const auto output = process (*p, input, 100);

    // Silent to within the transform's rounding.
    for (int i = 0; i < latency; ++i)
        ASSERT_LT (std::abs (output[0][(size_t) i]), 1e-9f) << i;

    // The first three hops after the latency carry the STFT's start-up.
    EXPECT_LT (delayedError (input[0], output[0], latency, latency + 3 * 512), reconstructionTolerance);
}

TEST (BlockRoad, StereoLatencyIsFiveHops)
{
    auto p = makeProcessor (rate, 2);
    makeTransparent (*p);
    const Signal input { whiteNoise (0.2, 20000, 8), sine (1000.0, 0.5, rate, 20000) };
    // Blocks of 333 samples and a different signal on each channel, so each channel's delay is
    // checked on its own.
    const auto output = process (*p, input, 333);

    for (int ch = 0; ch < 2; ++ch)
    {
        for (int i = 0; i < latency; ++i)
            ASSERT_LT (std::abs (output[(size_t) ch][(size_t) i]), 1e-9f);

        EXPECT_LT (delayedError (input[(size_t) ch], output[(size_t) ch], latency, latency + 3 * 512),
                   reconstructionTolerance);
    }
}

TEST (BlockRoad, OneBlockOfEightHopsProcessesEightHops)
{
    auto p = makeProcessor (rate, 1);
    // 4096 samples are exactly eight hops, so the whole block goes through the road in one piece
    // and leaves the input FIFO empty.
    juce::AudioBuffer<float> buffer (1, 4096);
    juce::MidiBuffer midi;
    buffer.clear();
    p->processBlock (buffer, midi);

    EXPECT_EQ (p->inputFifoL.count, 0);
    // 8 * 512 - 4096 = 0: every hop produced in this block is read out again within it.
    EXPECT_EQ (p->outputFifoL.count, 8 * 512 - 4096);
    // The expected index is a start two hops in plus eight hops written, wrapped at 5120: (1024 +
    // 4096) % 5120 = 0.
    EXPECT_EQ (p->outputFifoL.writeIndex, (2 * 512 + 8 * 512) % 5120);
    EXPECT_EQ (p->blockLength, 4096);
}

TEST (BlockRoad, SingleSampleBlocksProcessAHopEvery512Calls)
{
    auto p = makeProcessor (rate, 1);
    juce::AudioBuffer<float> buffer (1, 1);
    juce::MidiBuffer midi;

    for (int call = 1; call <= 1024; ++call)
    {
        buffer.setSample (0, 0, 0.1f);
        p->processBlock (buffer, midi);
        // The input FIFO gains one sample per call and empties on each 512th call, so after call
        // 513 it holds 1 sample; 1024 calls make two hops.
        ASSERT_EQ (p->inputFifoL.count, call % 512) << call;
    }

    EXPECT_EQ (p->engine.firstFrame, 0);
}

// Any block length gives the same audio: blocks longer than eight hops are
// processed in pieces of at most eight hops.
TEST (BlockRoad, AnyBlockLengthGivesTheSameAudio)
{
    const int length = 3 * 65536 + 1234;
    const Signal input { whiteNoise (0.1, length, 11), sine (440.0, 0.3, rate, length) };

    auto reference = makeProcessor (rate, 2);
    // The reference runs in blocks of 256, and every other block size is compared against it.
    const auto expected = process (*reference, input, 256);

    // 4095, 4096 and 4097 sit at the eight-hop edge; 8192, 10000 and 65536 must be cut into
    // pieces.
    for (int blockSize : { 1, 7, 4095, 4096, 4097, 8192, 10000, 65536 })
    {
        SCOPED_TRACE (blockSize);
        auto p = makeProcessor (rate, 2, blockSize);
        const int limit = blockSize == 1 ? 30000 : length; // keep the one-sample run short
        Signal part { std::vector<float> (input[0].begin(), input[0].begin() + limit),
                      std::vector<float> (input[1].begin(), input[1].begin() + limit) };
        const auto output = process (*p, part, blockSize);

        // The comparison is for equal values, not near ones: cutting a block into pieces must not
        // change a single sample.
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < limit; ++i)
                ASSERT_EQ (output[(size_t) ch][(size_t) i], expected[(size_t) ch][(size_t) i]) << ch << " " << i;
    }
}

TEST (BlockRoad, LongBlockPeaksCoverTheWholeBlock)
{
    // 20000 samples are more than eight hops (4096), so this block is processed in several pieces.
    // The impulse leaves in the first piece and the later pieces are silent, so the peak read
    // afterwards must span every piece, not just the last.
    auto p = makeProcessor (rate, 2, 20000);
    makeTransparent (*p);
    juce::AudioBuffer<float> buffer (2, 20000);
    juce::MidiBuffer midi;
    buffer.clear();
    buffer.setSample (0, 100, 0.8f);  // leaves the road at 2660, in the first piece
    buffer.setSample (1, 100, -0.4f);
    p->processBlock (buffer, midi);

    EXPECT_NEAR (p->outputPeakLeft, 0.8f, 0.01f);
    // The peak is a magnitude: the -0.4 sample reads as 0.4.
    EXPECT_NEAR (p->outputPeakRight, 0.4f, 0.01f);

    buffer.clear();
    p->processBlock (buffer, midi); // nothing left in flight in the second block
    // The peak is measured per block and is not carried over from the block before.
    EXPECT_LT (p->outputPeakLeft, 0.01f);
}

//==============================================================================
// Output switch: 1 unprocessed, 2 processed, 3 difference; anything else plays
// the processed signal so that every hop still writes one hop.
TEST (BlockRoad, DifferenceOfATransparentChainIsSilent)
{
    const Signal input { whiteNoise (0.2, 30000, 5), whiteNoise (0.2, 30000, 6) };

    auto p = makeProcessor (rate, 2);
    makeTransparent (*p);
    // 3 selects the difference. With a transparent chain the processed and unprocessed signals
    // agree, so the difference is silent to within 1e-6 RMS.
    p->outputSwitchParam->value = 3.0f;
    const auto diff = process (*p, input, 512);

    for (const auto& channel : diff)
        EXPECT_LT (rms (channel, 0, 30000), 1e-6);

    auto q = makeProcessor (rate, 2);
    makeTransparent (*q);
    q->outputSwitchParam->value = 3.0f;
    // Bypass wins over the output switch: with the switch still on difference, the output is the
    // delayed input, not silence.
    q->byPassParam->value = 1.0f;
    const auto bypassed = process (*q, input, 512);
    EXPECT_LT (delayedError (input[0], bypassed[0], latency, latency + 3 * 512), reconstructionTolerance);
}

TEST (BlockRoad, OutputSwitchSelectsThePath)
{
    const int length = 44100;
    // Quiet steady noise, which the denoiser brings down within a second.
    const Signal input { whiteNoise (0.003, length, 21), whiteNoise (0.003, length, 22) };

    auto run = [&] (float outputSwitch, bool byPass)
    {
        auto p = makeProcessor (rate, 2);
        p->activeSet().params[ABparameters::signalPath].value = 1.0f;
        p->outputSwitchParam->value = outputSwitch;
        p->byPassParam->value = byPass ? 1.0f : 0.0f;
        return process (*p, input, 512);
    };

    const auto dry = run (1.0f, false);
    const auto wet = run (2.0f, false);
    const auto diff = run (3.0f, false);
    // 7 and NaN lie outside 1 to 3 and must match the processed path exactly.
    const auto other = run (7.0f, false);
    const auto undefined = run (std::numeric_limits<float>::quiet_NaN(), false);
    const auto bypassedWet = run (2.0f, true);

    // Level checks start at sample 22050, halfway through, so the denoiser's settling in the first
    // half does not count.
    const int from = length / 2;

    // Noise alone: the processed path is clearly quieter than the unprocessed one.
    EXPECT_LT (rms (wet[0], from, length), 0.5 * rms (dry[0], from, length));
    EXPECT_LT (delayedError (input[0], dry[0], latency, latency + 3 * 512), reconstructionTolerance);

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < length; ++i)
        {
            const auto c = (size_t) ch;
            const auto k = (size_t) i;
            ASSERT_NEAR (diff[c][k], dry[c][k] - wet[c][k], 1e-6f);
            ASSERT_EQ (other[c][k], wet[c][k]);
            ASSERT_EQ (undefined[c][k], wet[c][k]);
            // Bypass gives the unprocessed path bit for bit, even with the switch on processed.
            ASSERT_EQ (bypassedWet[c][k], dry[c][k]);
        }
}

//==============================================================================
TEST (BlockRoad, MonitorModesOnTheStereoRoad)
{
    const Signal input { sine (300.0, 0.5, rate, 12000), sine (3000.0, 0.25, rate, 12000) };

    auto run = [&] (float mode)
    {
        auto p = makeProcessor (rate, 2);
        makeTransparent (*p);
        p->outputMonitorModeParam->value = mode;
        return process (*p, input, 512);
    };

    // Mode 3 is the reference: mode 1 must copy its left channel to both outputs, and mode 2 its
    // right channel.
    const auto stereo = run (3.0f);
    const auto left = run (1.0f);
    const auto right = run (2.0f);
    // Mode 0 must equal the input itself, without the 2560-sample delay.
    const auto untouched = run (0.0f);

    for (size_t i = 0; i < 12000; ++i)
    {
        ASSERT_EQ (left[0][i], stereo[0][i]);
        ASSERT_EQ (left[1][i], stereo[0][i]);
        ASSERT_EQ (right[0][i], stereo[1][i]);
        ASSERT_EQ (right[1][i], stereo[1][i]);
        // Any other mode leaves the host's samples in the buffer.
        ASSERT_EQ (untouched[0][i], input[0][i]);
        ASSERT_EQ (untouched[1][i], input[1][i]);
    }
}

TEST (BlockRoad, MonitorModesOnTheMonoRoad)
{
    const Signal input { sine (300.0, 0.5, rate, 12000) };
    std::vector<Signal> outputs;

    for (float mode : { 1.0f, 2.0f, 3.0f })
    {
        auto p = makeProcessor (rate, 1);
        makeTransparent (*p);
        p->outputMonitorModeParam->value = mode;
        outputs.push_back (process (*p, input, 512));
    }

    // On one channel the three modes give identical audio, and 1000 checks that this audio is
    // still the delayed input.
    EXPECT_EQ (outputs[0], outputs[1]);
    EXPECT_EQ (outputs[0], outputs[2]);
    EXPECT_LT (delayedError (input[0], outputs[0][0], latency, latency + 3 * 512), reconstructionTolerance);
}

//==============================================================================
TEST (BlockRoad, OutputGainAndBypass)
{
    const Signal input { sine (500.0, 0.5, rate, 20000), sine (700.0, 0.5, rate, 20000) };

    auto run = [&] (float gain, bool byPass, bool hostBypass)
    {
        auto p = makeProcessor (rate, 2);
        makeTransparent (*p);
        p->outputGainParam->value = gain;
        p->byPassParam->value = byPass ? 1.0f : 0.0f;
        auto out = process (*p, input, 512, hostBypass);
        return std::pair { out, std::pair { p->outputPeakLeft, p->outputPeakRight } };
    };

    const auto [unity, unityPeaks] = run (1.0f, false, false);
    const auto [half, halfPeaks] = run (0.5f, false, false);
    const auto [byPass, byPassPeaks] = run (0.5f, true, false);
    const auto [hostBypass, hostBypassPeaks] = run (0.5f, false, true);

    for (int ch = 0; ch < 2; ++ch)
        for (size_t i = 0; i < 20000; ++i)
        {
            // Gain 0.5 is an exact halving, so the outputs compare equal, not merely near.
            ASSERT_EQ (half[(size_t) ch][i], unity[(size_t) ch][i] * 0.5f);
            // Either bypass ignores the output gain of 0.5 and plays what unity gain plays.
            ASSERT_EQ (byPass[(size_t) ch][i], unity[(size_t) ch][i]);
            ASSERT_EQ (hostBypass[(size_t) ch][i], unity[(size_t) ch][i]);
        }

    EXPECT_EQ (halfPeaks.first, unityPeaks.first * 0.5f);
    EXPECT_EQ (halfPeaks.second, unityPeaks.second * 0.5f);
    EXPECT_EQ (byPassPeaks, unityPeaks);
    EXPECT_EQ (hostBypassPeaks, unityPeaks);
    // A 0.5 sine passed transparently peaks near 0.5, which ties the peak meters to the signal's
    // level.
    EXPECT_NEAR (unityPeaks.first, 0.5f, 0.01f);
}

TEST (BlockRoad, UndefinedOutputGainPlaysAtUnity)
{
    const Signal input { sine (500.0, 0.5, rate, 12000), sine (700.0, 0.5, rate, 12000) };

    auto reference = makeProcessor (rate, 2);
    const auto unity = process (*reference, input, 512);

    for (float x : { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity() })
    {
        auto p = makeProcessor (rate, 2);
        // The value is set through the host index, as a host would send it. The stored value stays
        // non-finite, yet the output must equal the unity reference exactly.
        p->setParameter (VerazOrezarozuviProcessor::outputGainHostIndex, x);
        EXPECT_FALSE (std::isfinite (p->outputGainParam->value));
        EXPECT_EQ (process (*p, input, 512), unity);
    }
}

TEST (BlockRoad, HostBypassLastsOneBlock)
{
    auto p = makeProcessor (rate, 2);
    p->outputGainParam->value = 0.25f;
    juce::AudioBuffer<float> buffer (2, 8192);
    juce::MidiBuffer midi;

    for (int ch = 0; ch < 2; ++ch)
        buffer.copyFrom (ch, 0, sine (1000.0, 0.5, rate, 8192).data(), 8192);

    // The bypassed block plays at unity even with the gain at 0.25, and it clears the bypass flag
    // when it is done, so only this block is bypassed.
    p->processBlockBypassed (buffer, midi);
    EXPECT_FALSE (p->blockBypassed);
    EXPECT_NEAR (p->outputPeakLeft, 0.5f, 0.01f); // unity gain, unprocessed

    for (int ch = 0; ch < 2; ++ch)
        buffer.copyFrom (ch, 0, sine (1000.0, 0.5, rate, 8192).data(), 8192);

    p->processBlock (buffer, midi);
    // 0.25 * 0.5 + 0.01 = 0.135, well under the bypassed block's peak of 0.5.
    EXPECT_LT (p->outputPeakLeft, 0.25f * 0.5f + 0.01f); // the gain applies again
}

//==============================================================================
namespace
{
// A processor that accepts any channel layout, so that the road meets a
// channel count it does not serve.
struct AnyLayoutProcessor : VerazOrezarozuviProcessor
{
    // Accepting every layout is what lets the test set up three channels.
    bool isBusesLayoutSupported (const BusesLayout&) const override { return true; }
};
} // namespace

TEST (BlockRoad, ThreeChannelsPassUntouched)
{
    AnyLayoutProcessor p;
    p.setPlayConfigDetails (3, 3, rate, 512);
    ASSERT_EQ (p.getTotalNumInputChannels(), 3);
    p.prepareToPlay (rate, 512);
    // The peaks are set to odd values first, so that any write to them during the block would
    // show.
    p.outputPeakLeft = 0.123f;
    p.outputPeakRight = 0.456f;

    juce::AudioBuffer<float> buffer (3, 512);
    for (int ch = 0; ch < 3; ++ch)
        buffer.copyFrom (ch, 0, sine (200.0 * (ch + 1), 0.3, rate, 512).data(), 512);
    juce::AudioBuffer<float> original (buffer);
    juce::MidiBuffer midi;

    // With three channels the block passes untouched: the samples, the peaks and the bypass flag
    // all end as they were.
    p.processBlockBypassed (buffer, midi);

    EXPECT_FALSE (p.blockBypassed);
    EXPECT_EQ (p.outputPeakLeft, 0.123f);
    EXPECT_EQ (p.outputPeakRight, 0.456f);

    for (int ch = 0; ch < 3; ++ch)
        for (int i = 0; i < 512; ++i)
            ASSERT_EQ (buffer.getSample (ch, i), original.getSample (ch, i));
}

TEST (BlockRoad, EmptyBlockRefreshesParametersOnly)
{
    auto p = makeProcessor (rate, 2);
    p->activeSet().params[ABparameters::signalPath].value = 2.0f;
    // A block of zero samples: the parameter still reaches dspParameters, while the FIFOs, the
    // read index and the peak are left alone.
    juce::AudioBuffer<float> buffer (2, 0);
    juce::MidiBuffer midi;
    p->processBlockBypassed (buffer, midi);

    EXPECT_EQ (p->dspParameters.signalPath, 2);
    EXPECT_EQ (p->inputFifoL.count, 0);
    EXPECT_EQ (p->outputFifoL.readIndex, 0);
    EXPECT_FALSE (p->blockBypassed);
    EXPECT_EQ (p->outputPeakLeft, 0.0f);
}

TEST (BlockRoad, UnpreparedProcessorLeavesTheBlockAlone)
{
    // No prepareToPlay call is made, yet processBlock must return the block as it came.
    VerazOrezarozuviProcessor p;
    juce::AudioBuffer<float> buffer (2, 64);
    buffer.clear();
    buffer.setSample (0, 3, 0.5f);
    juce::MidiBuffer midi;
    p.processBlock (buffer, midi);
    EXPECT_EQ (buffer.getSample (0, 3), 0.5f);
}
