// One hop through the engine (both estimators, combination, octave smoothing,
// band shaping, both gain applications, the solo mask and the five display
// mappings) with the default settings, and the forward + inverse FFT pair
// alone, for the four FFT sizes in use; the hop's cost can then be read as a
// multiple of the FFT pair's.

#include "DenoiseDereverberationProcessor.h"
#include "EngineTestSupport.h"
#include "PackedSpectrum.h"
#include "RealFft.h"
#include "STFT_processing.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace
{
using enginetest::Engine;
using enginetest::Record;

constexpr int displayPoints = 680;
constexpr int hopsInStore = 16;

// The sample rate whose configuration uses FFT size N.
double sampleRateFor (int N)
{
    switch (N)
    {
        case 1024: return 22050.0;
        case 4096: return 96000.0;
        case 8192: return 192000.0;
        default:   return 44100.0;
    }
}

// The top of the display at that sample rate.
double displayHighHzFor (double fs)
{
    return fs >= 44100.0 ? 20000.0 : 10000.0;
}

// The record as the default parameter set fills it, with the display limits
// of the sample rate and the band-split handles somewhere on the display.
Record benchRecord (int N, double fs)
{
    Record r = enginetest::defaultRecord();
    enginetest::setDisplayLimits (r, N, fs, 40.0, displayHighHzFor (fs));
    r.displayBandEdges[0] = 100;
    r.displayBandEdges[1] = 300;
    r.displayBandEdges[2] = 500;
    return r;
}

// Spectra and frame levels of a few hops of noisy, reverberant-ish audio:
// white noise under decaying partials, cut by the STFT channel itself.
struct HopStore
{
    explicit HopStore (int N)
    {
        const int hop = N / 4;
        const int n = N / 2 + 1;
        STFT_processing stft;
        stft.STFT_setup (N, hop, 0);
        stft.STFT_initialize();

        std::mt19937 rng (42);
        std::normal_distribution<double> noise (0.0, 0.01);
        std::vector<double> samples (static_cast<size_t> (hop)), packed (static_cast<size_t> (N));
        std::vector<Ipp64fc> expanded (static_cast<size_t> (N));
        long t = 0;
        for (int h = 0; h < hopsInStore + 4; ++h)
        {
            for (auto& s : samples)
            {
                const double decay = std::exp (-0.00005 * static_cast<double> (t % 20000));
                s = noise (rng) + decay * (0.3 * std::sin (0.031 * t) + 0.1 * std::sin (0.173 * t));
                ++t;
            }
            stft.STFT_analysis (samples.data(), packed.data());
            if (h < 4)
                continue; // let the frame fill
            expandPackedSpectrum (packed.data(), expanded.data(), N);
            spectra.emplace_back (expanded.begin(), expanded.begin() + n);
            double level = 0.0;
            for (double v : stft.fftInput)
                level += std::fabs (v);
            levels.push_back (level);
        }
    }

    std::vector<std::vector<Ipp64fc>> spectra;
    std::vector<double> levels;
};

void engineHop (benchmark::State& state)
{
    const int N = static_cast<int> (state.range (0));
    const short fftSize = static_cast<short> (N);
    const int n = N / 2 + 1;
    const double fs = sampleRateFor (N);

    Engine engine;
    engine.prepare (fftSize, fs);
    Record rec = benchRecord (N, fs);
    const HopStore store (N);

    std::vector<double> initialNoise (static_cast<size_t> (n), 1e-5);
    std::vector<Ipp64fc> X (static_cast<size_t> (n));
    auto axis = enginetest::displayAxis (displayHighHzFor (fs), displayPoints);
    std::vector<double> scratch (displayPoints), soloMask (displayPoints);
    std::vector<std::vector<double>> curves (5, std::vector<double> (static_cast<size_t> (n), 0.0));
    for (int c = 0; c < 5; ++c)
        for (int k = 0; k < n; ++k)
            curves[static_cast<size_t> (c)][static_cast<size_t> (k)] = std::hypot (store.spectra[0][static_cast<size_t> (k)].re, store.spectra[0][static_cast<size_t> (k)].im) * (c + 1);

    size_t next = 0;
    for (auto _ : state)
    {
        const auto& source = store.spectra[next];
        std::memcpy (X.data(), source.data(), sizeof (Ipp64fc) * static_cast<size_t> (n));
        const double level = store.levels[next];
        next = (next + 1) % store.spectra.size();

        engine.estimateNoise (X.data(), engine.previousEnhanced.data(), level, initialNoise.data(),
                              engine.noiseGain.data(), engine.noiseCopy.data(), fftSize, rec);
        engine.estimateReverb (X.data(), engine.reverbGain.data(), engine.timeAxis.data(), fftSize, rec);
        engine.combineGains (engine.noiseGain.data(), engine.reverbGain.data(), engine.combinedGain.data(), fftSize, rec);
        engine.applyGain (X.data(), engine.combinedGain.data(), engine.previousEnhanced.data(), fftSize, rec);
        engine.applyOctSmoothing (engine.combinedGain.data(), rec.artControlNorm, engine.combinedGain.data(), fs, fftSize);
        engine.buildPerBandParameters (engine.bandFloor.data(), engine.bandExponent.data(), engine.bandMask.data(),
                                       fftSize, rec);
        engine.applyPerBandParameters (engine.combinedGain.data(), engine.combinedGain.data(), engine.bandFloor.data(),
                                       engine.bandExponent.data(), engine.bandMask.data(), fftSize);
        engine.applyGain (X.data(), engine.combinedGain.data(), X.data(), fftSize, rec);
        engine.firstFrame = 0;

        engine.drawSoloVector (displayPoints, soloMask.data(), rec);
        for (auto& curve : curves)
            engine.logTransform (curve.data(), scratch.data(), displayPoints, axis.data(), rec);

        benchmark::DoNotOptimize (X.data());
        benchmark::DoNotOptimize (scratch.data());
        benchmark::ClobberMemory();
    }
}

void fftPair (benchmark::State& state)
{
    const int N = static_cast<int> (state.range (0));
    RealFft fft;
    fft.setup (N);
    std::vector<double> time (static_cast<size_t> (N)), packed (static_cast<size_t> (N));
    std::mt19937 rng (1);
    std::uniform_real_distribution<double> u (-1.0, 1.0);
    for (auto& v : time)
        v = u (rng);

    for (auto _ : state)
    {
        fft.forward (time.data(), packed.data());
        fft.inverse (packed.data(), time.data());
        benchmark::DoNotOptimize (time.data());
        benchmark::ClobberMemory();
    }
}
} // namespace

BENCHMARK (engineHop)->Name ("EngineHop")->Arg (1024)->Arg (2048)->Arg (4096)->Arg (8192)->Unit (benchmark::kMicrosecond);
BENCHMARK (fftPair)->Name ("FftForwardInverse")->Arg (1024)->Arg (2048)->Arg (4096)->Arg (8192)->Unit (benchmark::kMicrosecond);

BENCHMARK_MAIN();
