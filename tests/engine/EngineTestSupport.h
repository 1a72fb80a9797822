#pragma once

// Shared helpers of the engine tests: the product's default parameter record,
// spectra and the display axis as the processor builds them.

#include "DenoiseDereverberationProcessor.h"

#include <cmath>
#include <random>
#include <vector>

namespace enginetest
{
using Engine = DenoiseDereverberationProcessor;
using Record = DenoiseDereverberationProcessor::userDspParameters;

inline int binsOf (int N) { return N / 2 + 1; }

// The record as the default parameter set fills it (single-precision values
// widened to double, as the processor copies them).
inline Record defaultRecord()
{
    Record r;
    r.signalPath = 3;
    r.parallelBalance = 0.5f;
    r.denoiseDualMode = false;
    r.resetNoise = false;
    r.denoise = 1.6f;
    r.denoiseDual = 1.36f;
    r.timeConstNoise = 0.95f;
    r.noiseSmoothing = 0.9f;
    r.timeConstProc = 0.74f;
    r.denoiseType = 1;
    r.dereverbDualMode = false;
    r.dereverb = 18.66f;
    r.timeConstRevLF = 0.92f;
    r.timeConstRevHF = 0.77f;
    r.dereverbDual = 3.2f;
    r.artifactControl = 1;
    r.artControlNorm = 0.33f;
    r.artControlImp = 5.5f;
    r.processIntensity = true;
    r.bandEdges[0] = 9.2f;
    r.bandEdges[1] = 47.13f;
    r.bandEdges[2] = 188.59f;
    for (int j = 0; j < 4; ++j)
    {
        r.rangeBand[j] = 0.35f;
        r.intensityBand[j] = 1.0;
        r.soloBand[j] = 1.0;
    }
    return r;
}

// Display limits in bins for a sample rate, as preparation computes them.
inline void setDisplayLimits (Record& r, int N, double fs, double lowHz = 40.0, double highHz = 20000.0)
{
    r.binLowFloor = std::floor ((N * 0.5 + 1) * 2 * lowHz / fs);
    r.binHighFloor = std::floor ((N * 0.5 + 1) * 2 * highHz / fs);
}

inline std::vector<double> displayAxis (double highHz = 20000.0, int points = 680)
{
    std::vector<double> axis (static_cast<size_t> (points));
    Engine::logspace (40.0, highHz, axis.data(), points);
    return axis;
}

inline std::vector<Ipp64fc> constantSpectrum (int n, double re, double im = 0.0)
{
    return std::vector<Ipp64fc> (static_cast<size_t> (n), Ipp64fc { re, im });
}

inline std::vector<Ipp64fc> randomSpectrum (int n, std::mt19937& rng, double scale = 1.0)
{
    std::normal_distribution<double> normal (0.0, scale);
    std::vector<Ipp64fc> x (static_cast<size_t> (n));
    for (auto& v : x)
        v = { normal (rng), normal (rng) };
    return x;
}
} // namespace enginetest
