// Hostile inputs through a whole hop, and the promise that a hop allocates
// nothing.

#include "RealtimeCounter.h"
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <limits>

using namespace enginetest;

namespace
{
constexpr int displayPoints = 680;

// The engine's part of one hop on the one-channel road, in the processor's
// order: both estimators, combination, the previous enhanced spectrum,
// artefact smoothing, band shaping, the processed spectrum, and the display.
struct HopRunner
{
    HopRunner (short fftSize, double rate) : N (fftSize), fs (rate), n (binsOf (fftSize))
    {
        engine.prepare (N, fs);
        initialNoise.assign (static_cast<size_t> (n), 1e-4);
        magnitude.assign (static_cast<size_t> (n), 0.0);
        displayScratch.assign (displayPoints, 0.0);
        soloMask.assign (displayPoints, 0.0);
        axis = displayAxis();
    }

    // The order of calls matters: estimateNoise reads previousEnhanced before the first applyGain
    // overwrites it, so the noise estimator sees the enhanced spectrum kept from the previous run.
    // Both estimators read X before the last applyGain replaces it in place. Smoothing and band
    // shaping rewrite combinedGain in place, so the final applyGain applies the shaped gains.
    void run (std::vector<Ipp64fc>& X, double level, Record& rec)
    {
        engine.estimateNoise (X.data(), engine.previousEnhanced.data(), level, initialNoise.data(),
                              engine.noiseGain.data(), engine.noiseCopy.data(), N, rec);
        engine.estimateReverb (X.data(), engine.reverbGain.data(), engine.timeAxis.data(), N, rec);
        engine.combineGains (engine.noiseGain.data(), engine.reverbGain.data(), engine.combinedGain.data(), N, rec);
        // This writes the enhanced spectrum for the next run's noise estimate. The gain used here
        // is the combined one, before smoothing and band shaping change it.
        engine.applyGain (X.data(), engine.combinedGain.data(), engine.previousEnhanced.data(), N, rec);
        // Only artifactControl values 1 and 2 select a smoother; every other value, including the
        // hostile integers, leaves combinedGain unsmoothed.
        if (rec.artifactControl == 1)
            engine.applyOctSmoothing (engine.combinedGain.data(), rec.artControlNorm, engine.combinedGain.data(), fs, N);
        else if (rec.artifactControl == 2)
            engine.applySNRSmoothing (engine.combinedGain.data(), X.data(), engine.combinedGain.data(), N, rec);
        engine.buildPerBandParameters (engine.bandFloor.data(), engine.bandExponent.data(), engine.bandMask.data(), N, rec);
        engine.applyPerBandParameters (engine.combinedGain.data(), engine.combinedGain.data(), engine.bandFloor.data(),
                                       engine.bandExponent.data(), engine.bandMask.data(), N);
        // X is both input and output, so after run the caller's spectrum holds the processed bins,
        // and the display loop below reads them.
        engine.applyGain (X.data(), engine.combinedGain.data(), X.data(), N, rec);
        // firstFrame is cleared after every run, so no run after the first is treated as the first
        // hop.
        engine.firstFrame = 0;

        engine.drawSoloVector (displayPoints, soloMask.data(), rec);
        for (int k = 0; k < n; ++k)
            magnitude[static_cast<size_t> (k)] = std::hypot (X[static_cast<size_t> (k)].re, X[static_cast<size_t> (k)].im);
        // The transform runs five times on the same magnitude and scratch. Its results are never
        // checked, so these calls only add to the hop that the allocation and robustness tests
        // cover.
        for (int curve = 0; curve < 5; ++curve)
            engine.logTransform (magnitude.data(), displayScratch.data(), displayPoints, axis.data(), rec);
    }

    Engine engine;
    short N;
    double fs;
    int n;
    std::vector<double> initialNoise, magnitude, displayScratch, soloMask, axis;
};

::testing::AssertionResult allWithin (const std::vector<double>& v, int n, double lo, double hi, const char* what)
{
    for (int k = 0; k < n; ++k)
    {
        const double x = v[static_cast<size_t> (k)];
        // The negated conjunction also rejects NaN, since every comparison with NaN is false. With
        // lo = -inf and hi = inf the check reduces to finiteness.
        if (! (std::isfinite (x) && x >= lo && x <= hi))
            return ::testing::AssertionFailure() << what << "[" << k << "] = " << x;
    }
    return ::testing::AssertionSuccess();
}
} // namespace

// Six configurations (one with a NaN sample rate) each run 60 hops with random, partly hostile
// settings and spectra. The generator has a fixed seed, so any failure replays identically.
TEST (Robustness, HostileSpectraAndSettingsNeverGiveAnUndefinedGain)
{
    const double quietNaN = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double hostile[] = { quietNaN, inf, -inf, 0.0, -1.0, 1e300, -1e300, 1e-300, 5e-324, 0.5, 2.0, 50.0, 1e24 };
    const int hostileInts[] = { -1, 0, 1, 2, 3, 4, 5, INT_MIN, INT_MAX };
    const struct { short N; double fs; } configurations[] = {
        { 1024, 22050.0 }, { 2048, 44100.0 }, { 2048, 176400.0 }, { 2048, 8000.0 }, { 4096, 11025.0 }, { 2048, quietNaN },
    };

    std::mt19937 rng (20240611);
    // The draw covers 0..39, and only indices 0..12 select a hostile value, so 13 of the 40
    // equally likely outcomes are hostile. pickInt likewise gives 9 of 19.
    auto pick = [&] (double normal) {
        std::uniform_int_distribution<int> which (0, 3 * static_cast<int> (std::size (hostile)));
        const int i = which (rng);
        return i < static_cast<int> (std::size (hostile)) ? hostile[i] : normal;
    };
    auto pickInt = [&] (int normal) {
        std::uniform_int_distribution<int> which (0, 2 * static_cast<int> (std::size (hostileInts)));
        const int i = which (rng);
        return i < static_cast<int> (std::size (hostileInts)) ? hostileInts[i] : normal;
    };

    // Capture starts before any hop because dual-mode lines are only counted during a hop. They
    // are written at the end, and the capture is then read and discarded.
    testing::internal::CaptureStdout(); // dual mode prints its line on every hop
    for (const auto& config : configurations)
    {
        HopRunner hop (config.N, config.fs);
        const int n = hop.n;
        // Bins 0, 17, 34 and so on get a possibly hostile initial noise value, or 0 when the draw
        // is normal. Every other bin keeps 1e-4.
        for (int k = 0; k < n; ++k)
            hop.initialNoise[static_cast<size_t> (k)] = k % 17 == 0 ? pick (0.0) : 1e-4;

        for (int iteration = 0; iteration < 60; ++iteration)
        {
            Record rec = defaultRecord();
            rec.signalPath = pickInt (3);
            rec.parallelBalance = pick (0.5);
            rec.denoiseDualMode = (rng() % 4) == 0;
            rec.resetNoise = (rng() % 8) == 0;
            rec.denoise = pick (1.6);
            rec.timeConstNoise = pick (0.95);
            rec.noiseSmoothing = pick (0.9);
            rec.denoiseType = pickInt (1);
            rec.dereverb = pick (18.66);
            rec.timeConstRevLF = pick (0.92);
            rec.timeConstRevHF = pick (0.77);
            rec.artifactControl = static_cast<int> (rng() % 3);
            rec.artControlNorm = pick (0.33);
            rec.artControlImp = pick (5.5);
            rec.processIntensity = (rng() % 2) == 0;
            for (int j = 0; j < 3; ++j)
                rec.bandEdges[j] = pick (rec.bandEdges[j]);
            for (int j = 0; j < 4; ++j)
            {
                rec.rangeBand[j] = pick (0.35);
                rec.intensityBand[j] = pick (1.0);
                rec.soloBand[j] = pick (1.0);
            }
            // The display limits are set first, so the floors set here serve as the normal values
            // that pick may then replace.
            setDisplayLimits (rec, config.N, config.fs);
            rec.binLowFloor = pick (rec.binLowFloor);
            rec.binHighFloor = pick (rec.binHighFloor);
            for (int j = 0; j < 3; ++j)
                rec.displayBandEdges[j] = pickInt (100 * (j + 1));

            auto X = randomSpectrum (n, rng, 0.1);
            // Iterations 3, 13, 23 and so on use an all-zero spectrum, which exercises the silent
            // path on top of the random hostile bins below.
            if (iteration % 10 == 3)
                X.assign (static_cast<size_t> (n), Ipp64fc { 0.0, 0.0 });
            // The stride is a random 1..97, starting at bin 0. The real and imaginary parts of
            // each visited bin are made hostile independently.
            for (int k = 0; k < n; k += 1 + static_cast<int> (rng() % 97))
                X[static_cast<size_t> (k)] = { pick (X[static_cast<size_t> (k)].re), pick (X[static_cast<size_t> (k)].im) };

            hop.run (X, pick (10.0), rec);

            // The gains must stay finite in [0.001, 1] and the combined gain in [0, 1]. The noise
            // estimate must keep its 1e-20 floor, and the reverberation states only need to be
            // finite.
            ASSERT_TRUE (allWithin (hop.engine.noiseGain, n, 0.001, 1.0, "noiseGain")) << iteration;
            ASSERT_TRUE (allWithin (hop.engine.reverbGain, n, 0.001, 1.0, "reverbGain")) << iteration;
            ASSERT_TRUE (allWithin (hop.engine.combinedGain, n, 0.0, 1.0, "combinedGain")) << iteration;
            ASSERT_TRUE (allWithin (hop.engine.noiseEstimate, n, 1e-20, inf, "noiseEstimate")) << iteration;
            ASSERT_TRUE (allWithin (hop.engine.reverbPower, n, -inf, inf, "reverbPower")) << iteration;
            ASSERT_TRUE (allWithin (hop.engine.reverbExcess, n, -inf, inf, "reverbExcess")) << iteration;
            ASSERT_TRUE (allWithin (hop.engine.bandMask, n, 0.0, 1.0, "bandMask")) << iteration;
            ASSERT_TRUE (allWithin (hop.soloMask, displayPoints, 0.0, 1.0, "soloMask")) << iteration;
        }
    }
    tavrik::engine::DiagnosticLines::writeCountedLines();
    testing::internal::GetCapturedStdout();
}

TEST (Robustness, AHopAllocatesNothingAndTakesNoLock)
{
    for (short N : { static_cast<short> (1024), static_cast<short> (2048), static_cast<short> (8192) })
    {
        HopRunner hop (N, 48000.0);
        Record rec = defaultRecord();
        setDisplayLimits (rec, N, 48000.0);
        std::mt19937 rng (5);
        auto X = randomSpectrum (hop.n, rng);
        // Counting starts only after this warm-up run, so only hops that follow one complete hop
        // are measured.
        hop.run (X, 1.0, rec); // warm-up
        // randomSpectrum builds a vector, so the spectrum is made before counting starts.
        const auto fresh = randomSpectrum (hop.n, rng);

        tavrik_test::startCounting();
        for (int artifact : { 0, 1, 2 })
            for (bool intensity : { true, false })
                for (bool dual : { false, true })
                {
                    rec.artifactControl = artifact;
                    rec.processIntensity = intensity;
                    rec.denoiseDualMode = dual; // its diagnostic line is only counted
                    rec.intensityBand[1] = 1.5;
                    rec.timeConstRevHF = 0.6 + 0.01 * artifact;
                    // Copying into the existing X, instead of assigning a new vector, keeps
                    // allocation out of the counted hops. Because run overwrites X, this also
                    // gives each hop the same input.
                    std::copy (fresh.begin(), fresh.end(), X.begin());
                    hop.run (X, 1.0, rec);
                }
        const auto counts = tavrik_test::stopCounting();
        EXPECT_EQ (counts.allocations, 0) << "N = " << N;
        EXPECT_EQ (counts.locks, 0) << "N = " << N;
        // Zero outputs means the dual-mode lines were only counted during the hops; they are
        // written after counting stops.
        EXPECT_EQ (counts.outputs, 0) << "N = " << N;
    }
    tavrik::engine::DiagnosticLines::writeCountedLines();
}

// The estimator states are never written non-finite, but they live for the
// engine's life: a bin that holds a NaN or an infinity all the same restarts
// at the next hop, the noise estimate from the initial noise spectrum and the
// reverberation states from half the hop's power, exactly as a bin that held
// those values would continue.
TEST (Robustness, AnUndefinedEstimatorStateRestartsItsBin)
{
    const double bad[] = { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity() };
    constexpr short N = 1024;

    for (double value : bad)
    {
        SCOPED_TRACE (value);
        std::mt19937 rng (11);
        HopRunner damaged (N, 48000.0), expected (N, 48000.0);
        const int n = damaged.n;
        Record rec = defaultRecord();
        setDisplayLimits (rec, N, 48000.0);

        // Both twins share a per-bin initial noise of 1e-4 times 1 to 5. A restarted noise bin
        // therefore has a known value the expected twin can be given.
        for (int k = 0; k < n; ++k)
            damaged.initialNoise[static_cast<size_t> (k)] = expected.initialNoise[static_cast<size_t> (k)] = 1e-4 * (1 + k % 5);

        // Three identical hops give both twins the same states and clear firstFrame, so the
        // damaged hop is a continuing one.
        for (int i = 0; i < 3; ++i)
        {
            const auto X = randomSpectrum (n, rng);
            // run modifies its spectrum and record, so each twin gets its own copies of the same
            // input.
            auto a = X, b = X;
            Record ra = rec, rb = rec;
            damaged.run (a, 10.0, ra);
            expected.run (b, 10.0, rb);
        }

        const auto X = randomSpectrum (n, rng);

        // Bins 3, 10, 17 and so on are damaged. A step of 7 changes k % 3 by one each time, so 3,
        // 10 and 17 damage the noise estimate, the reverberation power and the excess in turn.
        for (int k = 3; k < n; k += 7)
        {
            const auto i = static_cast<size_t> (k);
            // P is this hop's input power in the bin; the expected twin restarts its reverberation
            // states at half of it.
            const double P = X[i].re * X[i].re + X[i].im * X[i].im;

            // Each bin damages one state; the twin holds the restart values.
            switch (k % 3)
            {
                case 0: damaged.engine.noiseEstimate[i] = value;
                        expected.engine.noiseEstimate[i] = expected.initialNoise[i]; break;
                case 1: damaged.engine.reverbPower[i] = value;
                        // Damaging either reverberation state restarts both, so the twin sets both
                        // to 0.5 P in both cases.
                        expected.engine.reverbPower[i] = expected.engine.reverbExcess[i] = 0.5 * P; break;
                default: damaged.engine.reverbExcess[i] = value;
                         expected.engine.reverbPower[i] = expected.engine.reverbExcess[i] = 0.5 * P; break;
            }
        }

        auto a = X, b = X;
        Record ra = rec, rb = rec;
        damaged.run (a, 10.0, ra);
        expected.run (b, 10.0, rb);

        for (int k = 0; k < n; ++k)
        {
            const auto i = static_cast<size_t> (k);
            ASSERT_EQ (damaged.engine.noiseEstimate[i], expected.engine.noiseEstimate[i]) << k;
            ASSERT_EQ (damaged.engine.reverbPower[i], expected.engine.reverbPower[i]) << k;
            ASSERT_EQ (damaged.engine.reverbExcess[i], expected.engine.reverbExcess[i]) << k;
            ASSERT_EQ (damaged.engine.combinedGain[i], expected.engine.combinedGain[i]) << k;
            ASSERT_EQ (a[i].re, b[i].re) << k;
            ASSERT_EQ (a[i].im, b[i].im) << k;
        }
    }
}
