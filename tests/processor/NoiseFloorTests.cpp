// The shipped initial noise spectra against recordings: the estimate starts
// from them, so their level decides how soon the noise of a recording goes.

#include "SpeechLikeRecording.h"

#include <gtest/gtest.h>

using namespace tavrik_test;

namespace
{
// Noise reduction (dB) in each pause that starts at or after fromSeconds,
// measured away from the words' edges: the analysis frame (four hops) still
// holds the word for a while after it ends, and sees the next one coming.
std::vector<double> pauseReductions (const Recording& r, const Signal& output, double sampleRate, int hop,
                                     double fromSeconds)
{
    const int latency = 5 * hop;
    std::vector<double> reductions;

    for (const auto& [start, end] : r.pauses)
    {
        const int from = start + 5 * hop;
        const int to = end - 4 * hop;

        if (start < (int) (fromSeconds * sampleRate) || to - from < hop)
            continue;

        double in = 0.0, out = 0.0;

        for (size_t ch = 0; ch < output.size(); ++ch)
        {
            in += std::pow (rms (r.noise[ch], from, to), 2.0);
            const int outEnd = std::min ((int) output[ch].size(), to + latency);
            out += std::pow (rms (output[ch], from + latency, outEnd), 2.0);
        }

        reductions.push_back (10.0 * std::log10 (in / out));
    }

    return reductions;
}
} // namespace

// Default settings with "Signal Path" 1 on speech over noise at -40 dBFS:
// from the second second on, the noise between words is down by 6 dB or more.
TEST (NoiseFloor, NoiseAtMinus40DbfsDropsBySixDbFromTheSecondSecond)
{
    for (int channels : { 1, 2 })
        for (double rate : { 44100.0, 48000.0, 96000.0 })
        {
            SCOPED_TRACE (testing::Message() << channels << " ch, " << rate << " Hz");
            auto p = makeProcessor (rate, channels);
            p->activeSet().params[ABparameters::signalPath].value = 1.0f;

            const auto recording = speechLikeRecording (rate, channels, 8.0, 0.01);
            const auto output = process (*p, recording.mix, 512);
            const auto reductions = pauseReductions (recording, output, rate, p->hopSize, 2.0);

            ASSERT_GE (reductions.size(), (size_t) 5);

            for (double dB : reductions)
                EXPECT_GE (dB, 6.0);
        }
}
