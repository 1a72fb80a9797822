#pragma once

// The initial noise power spectra that the noise estimate starts from, as a
// formula: the generator writes them into the bundle, and the measurement
// program and the tests rebuild them (and the earlier white spectrum) from it.
//
// A spectrum is a level curve L(f) in dBFS, and bin k holds the power that the
// analysis (unscaled FFT of a Hamming-windowed frame of N points) sees for
// steady white noise of RMS 10^(L(f_k) / 20):
//
//     power[k] = 10^(L(f_k) / 10) * sum over i of w[i]^2
//
// so every file scales with N exactly as the analysis does, is positive in
// every bin, and a flat curve is white noise at that level. L is given by a
// few points (frequency, level): linear in dB over log frequency between
// them, the first point's level below it and the last one's above it.
//
// Bin frequencies: each FFT size serves the sample rates whose hop is N / 4
// (N = 1024 at 22.05 kHz, 2048 at 44.1 and 48 kHz, 4096 at 88.2 and 96 kHz,
// 8192 at 192 kHz), so bin k lies at about the same frequency at every size:
// f_k = k * 48000 / 2048 = k * 23.4375 Hz (8 % lower at the 44.1 kHz family
// of rates). Bin 0 takes the level of bin 1.

#include <algorithm>
#include <cmath>
#include <vector>

namespace tavrik_initial_noise
{
struct LevelPoint
{
    double frequencyHz;
    double levelDbfs;
};

using NoiseShape = std::vector<LevelPoint>; // frequencies rising

// What the bundle ships; README.md ("Initial noise spectra") gives the
// measurements behind each point. High below 80 Hz, where speech has no
// energy and rumble, hum and the bulk of pink and brown noise lie; -41.5 dBFS
// over the voice band from 110 Hz to 1.5 kHz, where a higher start would eat
// into quiet speech; rising to -25 dBFS from 3 kHz on, where speech is weak
// and hiss is not.
inline NoiseShape shippedShape()
{
    return { { 20.0, 0.0 }, { 50.0, -10.0 }, { 80.0, -20.0 }, { 110.0, -41.5 }, { 1500.0, -41.5 },
             { 3000.0, -25.0 } };
}

// White noise at one level (the first choice was white noise at -45 dBFS).
inline NoiseShape whiteShape (double levelDbfs)
{
    return { { 1000.0, levelDbfs } };
}

constexpr double binSpacingHz = 48000.0 / 2048.0;

// sum(w[i]^2) of the analysis window: symmetric Hamming over N points.
inline double windowEnergy (int N)
{
    const double pi = 3.141592653589793;
    double sum = 0.0;

    for (int i = 0; i < N; ++i)
    {
        const double w = 0.54 - 0.46 * std::cos (2.0 * pi * i / (N - 1));
        sum += w * w;
    }

    return sum;
}

inline double levelDbfs (const NoiseShape& shape, double frequencyHz)
{
    if (shape.empty())
        return 0.0;

    const double f = std::max (frequencyHz, binSpacingHz);

    if (f <= shape.front().frequencyHz)
        return shape.front().levelDbfs;

    for (size_t i = 1; i < shape.size(); ++i)
    {
        const auto& a = shape[i - 1];
        const auto& b = shape[i];

        if (f <= b.frequencyHz)
        {
            const double t = std::log (f / a.frequencyHz) / std::log (b.frequencyHz / a.frequencyHz);
            return a.levelDbfs + t * (b.levelDbfs - a.levelDbfs);
        }
    }

    return shape.back().levelDbfs;
}

// The N/2 + 1 bin powers of one FFT size.
inline std::vector<double> initialNoiseSpectrum (const NoiseShape& shape, int N)
{
    const double energy = windowEnergy (N);
    std::vector<double> power ((size_t) (N / 2 + 1));

    for (size_t k = 0; k < power.size(); ++k)
        power[k] = std::pow (10.0, levelDbfs (shape, (double) k * binSpacingHz) / 10.0) * energy;

    return power;
}
} // namespace tavrik_initial_noise
