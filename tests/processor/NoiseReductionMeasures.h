#pragma once

// How much noise a run removed between words, and how close its speech stays
// to the clean words (SI-SDR), for a recording of SpeechLikeRecording.h and
// the processor's output.
//
// Noise between words: in every pause, away from the words' edges (the
// analysis frame of four hops still holds the word for five hops after it
// ends, counting the hop being written, and sees the next one four hops
// ahead), the power of the noise that went in against the power of the output
// at the same place, shifted by the latency. Summed over the channels.
//
// SI-SDR (scale-invariant signal-to-distortion ratio) of an estimate y
// against the clean words s over a stretch: with a = <y, s> / <s, s>, the
// ratio of the power of a * s to that of y - a * s, in dB. It counts residual
// noise and damage to the words alike and ignores a change of overall level.
// The output is compared after shifting it back by the latency.

#include "SpeechLikeRecording.h"

#include <algorithm>

namespace tavrik_test
{
// Noise energy that went in and output energy that came out in each pause
// that starts at or after fromSeconds, away from the words' edges.
struct PauseEnergy
{
    double in, out;
};

inline std::vector<PauseEnergy> pauseEnergies (const Recording& r, const Signal& output, double sampleRate, int hop,
                                               double fromSeconds)
{
    const int latency = 5 * hop;
    std::vector<PauseEnergy> energies;

    for (const auto& [start, end] : r.pauses)
    {
        const int from = start + 5 * hop;
        const int to = std::min (end - 4 * hop, (int) output[0].size() - latency);

        if (start < (int) (fromSeconds * sampleRate) || to - from < hop)
            continue;

        PauseEnergy e { 0.0, 0.0 };

        for (size_t ch = 0; ch < output.size(); ++ch)
            for (int i = from; i < to; ++i)
            {
                e.in += (double) r.noise[ch][(size_t) i] * r.noise[ch][(size_t) i];
                e.out += (double) output[ch][(size_t) (i + latency)] * output[ch][(size_t) (i + latency)];
            }

        energies.push_back (e);
    }

    return energies;
}

// Noise reduction (dB) in each of those pauses.
inline std::vector<double> pauseReductions (const Recording& r, const Signal& output, double sampleRate, int hop,
                                            double fromSeconds)
{
    std::vector<double> reductions;

    for (const auto& e : pauseEnergies (r, output, sampleRate, hop, fromSeconds))
        reductions.push_back (10.0 * std::log10 (e.in / e.out));

    return reductions;
}

// The same over all those pauses together: their noise energy in against
// their output energy.
inline double noiseBetweenWordsReduction (const Recording& r, const Signal& output, double sampleRate, int hop,
                                          double fromSeconds)
{
    double in = 0.0, out = 0.0;

    for (const auto& e : pauseEnergies (r, output, sampleRate, hop, fromSeconds))
    {
        in += e.in;
        out += e.out;
    }

    return 10.0 * std::log10 (in / out);
}

// SI-SDR (dB) of estimate[i + shift] against reference[i] for i in [from, to).
inline double siSdr (const std::vector<float>& reference, const std::vector<float>& estimate, int shift, int from,
                     int to)
{
    double ss = 0.0, ys = 0.0;

    for (int i = from; i < to; ++i)
    {
        ss += (double) reference[(size_t) i] * reference[(size_t) i];
        ys += (double) estimate[(size_t) (i + shift)] * reference[(size_t) i];
    }

    const double a = ys / ss;
    double target = 0.0, error = 0.0;

    for (int i = from; i < to; ++i)
    {
        const double t = a * reference[(size_t) i];
        const double e = estimate[(size_t) (i + shift)] - t;
        target += t * t;
        error += e * e;
    }

    return 10.0 * std::log10 (target / error);
}

// SI-SDR of every channel of a signal over [from, to), averaged over the
// channels.
inline double meanSiSdr (const std::vector<float>& reference, const Signal& estimate, int shift, int from, int to)
{
    double sum = 0.0;

    for (const auto& channel : estimate)
        sum += siSdr (reference, channel, shift, from, to);

    return sum / (double) estimate.size();
}
} // namespace tavrik_test
