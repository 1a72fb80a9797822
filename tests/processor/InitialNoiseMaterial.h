#pragma once

// The material that the initial noise spectra are chosen on, and one
// measurement of the processor on it: default settings, "Signal Path" 1
// (denoise only), judged from the third second on.
//
// Noisy material: spoken words at -35 dBFS RMS over the words (a location
// recording levelled with headroom, peaks around -15 dBFS) over noise of one
// colour whose RMS lies the SNR under the words'. Quiet clean speech: words
// at -50 dBFS over white noise at -80 dBFS, where a high initial spectrum
// costs most: the pauses stay under the estimator's level gate, so only the
// words ever pull the estimate down.

#include "NoiseReductionMeasures.h"

#include <algorithm>

namespace tavrik_test
{
constexpr double noisySpeechDbfs = -35.0;
constexpr double measuredFromSeconds = 2.0;

struct Material
{
    NoiseColour colour;
    double snrDb;
    double speechDbfs = noisySpeechDbfs;
};

inline Material quietCleanSpeech()
{
    return { NoiseColour::white, 30.0, -50.0 };
}

inline bool isQuietCleanSpeech (const Material& m)
{
    return m.colour == NoiseColour::white && m.snrDb == 30.0 && m.speechDbfs == -50.0;
}

struct Measurement
{
    double noiseDownDb;    // noise between words over every pause from the third second on
    double worstPauseDb;   // the least reduced of those pauses
    double inputSiSdrDb;   // the mix against the clean words
    double outputSiSdrDb;  // the output against the clean words, shifted back by the latency
};

// Runs the material through a fresh processor. With initialSpectrum the
// processor starts its noise estimate from it instead of the bundle's file.
inline Measurement measure (const Material& m, double sampleRate, int channels, double seconds,
                            const std::vector<double>* initialSpectrum = nullptr, std::uint64_t seed = 1)
{
    auto p = makeProcessor (sampleRate, channels);
    p->activeSet().params[ABparameters::signalPath].value = 1.0f;

    if (initialSpectrum != nullptr && initialSpectrum->size() == p->initialNoisePsd.size())
        p->initialNoisePsd = *initialSpectrum;

    const auto r = speechOverNoise (sampleRate, channels, seconds, std::pow (10.0, m.speechDbfs / 20.0), m.colour,
                                    m.snrDb, seed);
    const auto output = process (*p, r.mix, 512);
    const int latency = p->getLatencySamples();
    const int from = (int) (measuredFromSeconds * sampleRate);
    const int to = (int) r.speech.size() - latency;
    const auto pauses = pauseReductions (r, output, sampleRate, p->hopSize, measuredFromSeconds);

    return { noiseBetweenWordsReduction (r, output, sampleRate, p->hopSize, measuredFromSeconds),
             pauses.empty() ? 0.0 : *std::min_element (pauses.begin(), pauses.end()),
             meanSiSdr (r.speech, r.mix, 0, from, to),
             meanSiSdr (r.speech, output, latency, from, to) };
}
} // namespace tavrik_test
