// Construction, preparation and logspace.

#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace enginetest;

// The estimate states and the cross spectrum have a fixed length of 8192 from construction on,
// before any preparation.
TEST (EngineLifecycle, ANewEngineHasZeroStatesAndAFirstFrame)
{
    Engine engine;
    EXPECT_EQ (engine.firstFrame, 1);
    EXPECT_EQ (engine.complexDivisor.re, 2.0);
    EXPECT_EQ (engine.complexDivisor.im, 0.0);
    for (const auto* state : { &engine.noiseEstimate, &engine.reverbPower, &engine.reverbExcess,
                               &engine.autoSpectrumL, &engine.autoSpectrumR })
        EXPECT_EQ (*state, std::vector<double> (8192, 0.0));
    ASSERT_EQ (engine.crossSpectrum.size(), 8192u);
    for (const auto& v : engine.crossSpectrum)
        ASSERT_TRUE (v.re == 0.0 && v.im == 0.0);
}

TEST (EngineLifecycle, PrepareSizesAndFillsThePerBinArrays)
{
    struct Case { short N; double fs; int n; int lastTime; };
    // timeAxis holds i / fs for i = 0 ... n/2 and 0 above.
    const Case cases[] = { { 1024, 22050.0, 513, 256 }, { 2048, 44100.0, 1025, 512 }, { 8192, 192000.0, 4097, 2048 } };
    for (const auto& c : cases)
    {
        Engine engine;
        engine.prepare (c.N, c.fs);
        const size_t n = static_cast<size_t> (c.n);
        // midSpectrum holds N entries, and the per-bin arrays hold n = N/2 + 1. displaySlice only
        // has to be at least n long.
        EXPECT_EQ (engine.midSpectrum.size(), static_cast<size_t> (c.N));
        for (const auto* v : { &engine.timeAxis, &engine.noiseGain, &engine.noiseCopy, &engine.reverbGain,
                               &engine.combinedGain, &engine.bandFloor, &engine.bandExponent, &engine.bandMask,
                               &engine.dualNoiseGain, &engine.dualReverbGain })
            EXPECT_EQ (v->size(), n);
        EXPECT_EQ (engine.previousEnhanced.size(), n);
        EXPECT_EQ (engine.sideOutputL.size(), n);
        EXPECT_EQ (engine.coherence.size(), n);
        EXPECT_GE (engine.displaySlice.size(), n);
        EXPECT_EQ (engine.onesVector, std::vector<double> (n, 1.0));
        EXPECT_EQ (engine.zerosVector, std::vector<double> (n, 0.0));

        for (int i = 0; i < c.n; ++i)
        {
            const double expected = i <= c.lastTime ? i / c.fs : 0.0;
            ASSERT_EQ (engine.timeAxis[static_cast<size_t> (i)], expected) << c.N << " entry " << i;
        }
    }
}

TEST (EngineLifecycle, APreparationKeepsTheEstimatesAndTheFirstFrameFlag)
{
    Engine engine;
    engine.prepare (2048, 44100.0);
    // Index 4000 fits because these states keep their 8192 length, whatever size was prepared.
    engine.noiseEstimate[3] = 0.25;
    engine.reverbPower[4000] = 0.5;
    engine.reverbExcess[7] = 2.0;
    engine.firstFrame = 0;
    engine.previousEnhanced[5] = { 1.0, 1.0 };

    // The second preparation must keep the estimates and firstFrame, but reset previousEnhanced,
    // as the check on element 5 shows.
    engine.prepare (4096, 96000.0);
    EXPECT_EQ (engine.noiseEstimate[3], 0.25);
    EXPECT_EQ (engine.reverbPower[4000], 0.5);
    EXPECT_EQ (engine.reverbExcess[7], 2.0);
    EXPECT_EQ (engine.firstFrame, 0);
    EXPECT_EQ (engine.previousEnhanced[5].re, 0.0);
    EXPECT_EQ (engine.noiseEstimate.size(), 8192u);
}

TEST (EngineLifecycle, UnusableSizesLeaveTheEngineInert)
{
    // Without a preparation for (at least) this size every operation is a
    // no-op instead of running past arrays sized for another n.
    for (short N : { static_cast<short> (0), static_cast<short> (-2048), static_cast<short> (1), static_cast<short> (32000) })
    {
        Engine engine;
        engine.prepare (N, 48000.0);
        Record rec = defaultRecord();
        std::vector<Ipp64fc> X (8192, Ipp64fc { 1.0, 0.0 });
        std::vector<double> a (8192, 0.5), b (8192, 0.5), c (8192, 0.5);
        engine.estimateNoise (X.data(), X.data(), 1.0, a.data(), b.data(), c.data(), 4096, rec);
        engine.estimateReverb (X.data(), b.data(), a.data(), 4096, rec);
        engine.applyOctSmoothing (b.data(), 0.33, b.data(), 48000.0, 4096);
        engine.applySNRSmoothing (b.data(), X.data(), b.data(), 4096, rec);
        engine.buildPerBandParameters (a.data(), b.data(), c.data(), 4096, rec);
        // b is passed as an input and as the output of the two smoothing calls, so any write to it
        // during these calls shows here.
        EXPECT_EQ (b, std::vector<double> (8192, 0.5)) << N;
    }

    Engine small;
    small.prepare (1024, 48000.0);
    std::vector<double> g (4097, 0.5);
    // Prepared for 1024 but called with 8192, so the call must not touch g.
    small.applyOctSmoothing (g.data(), 0.33, g.data(), 48000.0, 8192); // larger than prepared
    EXPECT_EQ (g, std::vector<double> (4097, 0.5));
}

TEST (Logspace, DisplayAxisFrom40HzTowards20kHz)
{
    std::vector<double> axis (680);
    Engine::logspace (40.0, 20000.0, axis.data(), 680);
    EXPECT_NEAR (axis[0], 40.0, 1e-12);
    // logspace leaves out the upper end: entry k is 40 · 500^(k/680), because 20000 / 40 = 500.
    // The last entry therefore stays below 20000.
    EXPECT_NEAR (axis[679], 40.0 * std::pow (500.0, 679.0 / 680.0), 1e-9);
    EXPECT_LT (axis[679], 20000.0);
    for (size_t k = 1; k < axis.size(); ++k)
        ASSERT_GT (axis[k], axis[k - 1]);
}

TEST (Logspace, EqualEndsAndEmptyCounts)
{
    std::vector<double> out (5, -1.0);
    // Equal ends give a constant output. Counts of zero and below write nothing.
    Engine::logspace (0.77, 0.77, out.data(), 5);
    for (double v : out)
        EXPECT_NEAR (v, 0.77, 1e-15);

    std::vector<double> untouched (3, -1.0);
    Engine::logspace (1.0, 10.0, untouched.data(), 0);
    Engine::logspace (1.0, 10.0, untouched.data(), -4);
    EXPECT_EQ (untouched, std::vector<double> (3, -1.0));
}
