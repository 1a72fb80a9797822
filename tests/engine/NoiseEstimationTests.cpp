// Noise tracking and the noise gain.
//
// Most cases use N = 8 (5 bins) with the same values in every bin, so that one
// bin's arithmetic can be followed by hand: an initial noise power λ = 1, a
// spectrum X = 2 (power P = 4, a-posteriori SNR γ = 4), no previous enhanced
// spectrum (Q = 0), α = 0.95, β = 0.9 and "Denoise" 1.

#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace enginetest;

namespace
{
constexpr short N = 8;
constexpr int n = 5;

class NoiseEstimation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine.prepare (N, 48000.0);
        rec = defaultRecord();
        rec.timeConstNoise = 0.95;
        rec.noiseSmoothing = 0.9;
        rec.denoise = 1.0;
        X = constantSpectrum (n, 2.0);
        Y = constantSpectrum (n, 0.0);
        initial.assign (n, 1.0);
        gain.assign (n, 0.5);
        noiseOut.assign (n, 0.0);
    }

    void hop (double level)
    {
        engine.estimateNoise (X.data(), Y.data(), level, initial.data(), gain.data(), noiseOut.data(), N, rec);
    }

    Engine engine;
    Record rec;
    std::vector<Ipp64fc> X, Y;
    std::vector<double> initial, gain, noiseOut;
};

// The level gate: N * 0.00024414, strictly exceeded.
const double gate = N * 0.00024414;
} // namespace

TEST_F (NoiseEstimation, FirstHopStartsFromTheInitialSpectrumWhateverTheInput)
{
    initial = { 1.0, 2.0, 3.0, 4.0, 5.0 };
    X = constantSpectrum (n, 1e3, -7.0);
    hop (0.0);
    for (int k = 0; k < n; ++k)
        EXPECT_EQ (noiseOut[k], initial[k]) << k;
}

TEST_F (NoiseEstimation, GainRulesAgainstHandComputedValues)
{
    // γ = 4, ξ = max(0 + 0.05 * 3, 1e-4) = 0.15 (no update: λ stays 1).
    //  rule 1: (0.15 + √(0.0225 + 2·0.15·1.15/4)) / 2.3
    //  rule 2: (0.15 + √(0.0225 + 0.15·1.15/4)) / 2.3
    //  rule 3: D = 0.15/1.15, √(D·(4D + 1)/4)
    struct Case { int rule; double expected; };
    const Case cases[] = { { 1, 0.20859680389427099 }, { 2, 0.17659729093434359 }, { 3, 0.2227597992599914 } };
    for (const auto& c : cases)
    {
        Engine fresh;
        fresh.prepare (N, 48000.0);
        rec.denoiseType = c.rule;
        fresh.estimateNoise (X.data(), Y.data(), 0.0, initial.data(), gain.data(), noiseOut.data(), N, rec);
        for (int k = 0; k < n; ++k)
            EXPECT_NEAR (gain[k], c.expected, 1e-15) << "rule " << c.rule;
    }
}

TEST_F (NoiseEstimation, UpdateAndGainAgainstHandComputedValues)
{
    // First pass: c = 3, b = 4, F = (3/4/4)(4/4/3 + 1) = 1/4; u = 1.15,
    // B = 1/1.15, E = 1 - e^-B, G = B/E; H = F·G·P = 1.49701451...
    // λ = 0.9·1 + 0.1·H = 1.04970145...; the gain then uses γ = 4/λ.
    struct Case { int rule; double expected; };
    const Case cases[] = { { 1, 0.20289737882511349 }, { 2, 0.17059902186335965 }, { 3, 0.21798311775733123 } };
    for (const auto& c : cases)
    {
        Engine fresh;
        fresh.prepare (N, 48000.0);
        rec.denoiseType = c.rule;
        fresh.estimateNoise (X.data(), Y.data(), 1.0, initial.data(), gain.data(), noiseOut.data(), N, rec);
        EXPECT_NEAR (noiseOut[0], 1.0497014510595286, 1e-15);
        EXPECT_NEAR (fresh.noiseEstimate[0], 1.0497014510595286, 1e-15);
        EXPECT_NEAR (gain[0], c.expected, 1e-15) << "rule " << c.rule;
    }
}

TEST_F (NoiseEstimation, TheLevelGateIsStrict)
{
    struct Case { double level; bool updates; };
    const Case cases[] = {
        { 0.0, false },
        { gate, false },
        { std::nextafter (gate, 1.0), true },
        { std::numeric_limits<double>::quiet_NaN(), false },
    };
    for (const auto& c : cases)
    {
        Engine fresh;
        fresh.prepare (N, 48000.0);
        fresh.estimateNoise (X.data(), Y.data(), c.level, initial.data(), gain.data(), noiseOut.data(), N, rec);
        if (c.updates)
        {
            EXPECT_GT (noiseOut[0], 1.0) << c.level;
        }
        else
        {
            EXPECT_EQ (noiseOut[0], 1.0) << c.level;
        }
    }
}

TEST_F (NoiseEstimation, ASilentHopUsesTheInitialSpectrumAsItsPower)
{
    // P = λ = 1: γ = 1, ξ = 1e-4; rule 1 gives (1e-4 + √(1e-8 + 2e-4·1.0001)) / 2.0002.
    X = constantSpectrum (n, 0.0);
    hop (0.0);
    EXPECT_EQ (noiseOut[0], 1.0);
    EXPECT_NEAR (gain[0], 0.0071208860334621323, 1e-15);
}

TEST_F (NoiseEstimation, DualModeDividesTheUpdateNotTheGainAndPrintsItsLine)
{
    // Dual: ξ of the update is divided by "Denoise" 2, the gain's ξ is not.
    rec.denoise = 2.0;
    rec.denoiseDualMode = true;
    // The hop only counts its line; the lines are written off the hop's
    // thread, here at once so that the capture sees them.
    testing::internal::CaptureStdout();
    hop (1.0);
    const double updated = noiseOut[0];
    hop (0.0);
    tavrik::engine::DiagnosticLines::writeCountedLines();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ (printed, "Dual 1\nDual 1\n");
    EXPECT_NEAR (updated, 1.0536208303020089, 1e-15);

    // Without dual mode the update is the undivided one and the gain's ξ is halved.
    Engine single;
    single.prepare (N, 48000.0);
    rec.denoiseDualMode = false;
    testing::internal::CaptureStdout();
    single.estimateNoise (X.data(), Y.data(), 1.0, initial.data(), gain.data(), noiseOut.data(), N, rec);
    EXPECT_EQ (tavrik::engine::DiagnosticLines::writeCountedLines(), 0u);
    EXPECT_EQ (testing::internal::GetCapturedStdout(), "");
    EXPECT_NEAR (noiseOut[0], 1.0497014510595286, 1e-15);
    EXPECT_NEAR (gain[0], 0.13127372075565757, 1e-15);
}

TEST_F (NoiseEstimation, GainsAreLimitedToTheirRange)
{
    // α = 1 and Q = 0 hold ξ at its floor 1e-4; γ = 1e6 then gives rule 3
    // about 1e-4 (raised to 0.001); P = 0 with λ > 0 drives rule 1 to +inf
    // (limited to 1).
    rec.timeConstNoise = 1.0;
    rec.denoiseType = 3;
    X = constantSpectrum (n, 1000.0);
    hop (0.0);
    EXPECT_EQ (gain[0], 0.001);

    rec.denoiseType = 1;
    X[2] = { 0.0, 0.0 };
    hop (0.0);
    EXPECT_EQ (gain[2], 1.0);
}

TEST_F (NoiseEstimation, AnUnknownRuleKeepsThePreviousGainLimitedAgain)
{
    for (int rule : { 0, 4, -1 })
    {
        rec.denoiseType = rule;
        gain = { 0.5, 5.0, -1.0, std::nan (""), 0.0 };
        hop (0.0);
        const std::vector<double> expected { 0.5, 1.0, 0.001, 1.0, 0.001 };
        EXPECT_EQ (gain, expected) << "rule " << rule;
    }
}

TEST_F (NoiseEstimation, DenoiseStrengthMovesTheGain)
{
    // A larger "Denoise" lowers ξ and the gain; a tiny one drives it to 1.
    double previous = 2.0;
    for (double denoise : { 0.00001, 0.5, 1.0, 2.0 })
    {
        Engine fresh;
        fresh.prepare (N, 48000.0);
        rec.denoise = denoise;
        fresh.estimateNoise (X.data(), Y.data(), 0.0, initial.data(), gain.data(), noiseOut.data(), N, rec);
        EXPECT_LT (gain[0], previous) << denoise;
        previous = gain[0];
        if (denoise == 0.00001)
        {
            EXPECT_GT (gain[0], 0.99);
        }
    }
}

TEST_F (NoiseEstimation, AdaptRestartsFromTheInitialSpectrumOnce)
{
    engine.firstFrame = 1;
    hop (1.0);
    engine.firstFrame = 0;
    hop (1.0);
    ASSERT_GT (noiseOut[0], 1.05);

    rec.resetNoise = true;
    hop (0.0);
    EXPECT_FALSE (rec.resetNoise);
    EXPECT_EQ (noiseOut, initial);

    hop (1.0); // no further reset: the update continues from the initial spectrum
    EXPECT_NEAR (noiseOut[0], 1.0497014510595286, 1e-15);
}

TEST_F (NoiseEstimation, StoredEstimateIsFlooredButTheCopyIsNot)
{
    initial.assign (n, 1e-30);
    X = constantSpectrum (n, 0.0);  // silent: P = initial, γ = 1
    hop (0.0);
    EXPECT_EQ (noiseOut[0], 1e-30);
    EXPECT_EQ (engine.noiseEstimate[0], 1e-20);
}

TEST_F (NoiseEstimation, AZeroBinInTheInitialSpectrumNeverTurnsIntoNaN)
{
    // A missing or short noise file leaves zeros; with a silent bin in an
    // otherwise audible hop the unguarded update would be 0/0.
    initial = { 1.0, 0.0, 0.0, 1.0, 0.0 };
    X[1] = { 0.0, 0.0 };
    X[4] = { 0.0, 0.0 };
    for (int h = 0; h < 20; ++h)
    {
        hop (1.0);
        engine.firstFrame = 0;
        for (int k = 0; k < n; ++k)
        {
            EXPECT_TRUE (std::isfinite (engine.noiseEstimate[static_cast<size_t> (k)])) << k;
            EXPECT_GE (engine.noiseEstimate[static_cast<size_t> (k)], 1e-20) << k;
            EXPECT_TRUE (std::isfinite (noiseOut[k])) << k;
            EXPECT_GE (gain[k], 0.001);
            EXPECT_LE (gain[k], 1.0);
        }
    }
}

TEST_F (NoiseEstimation, NonFiniteSpectraKeepTheEstimateAndPassTheBin)
{
    hop (1.0);
    engine.firstFrame = 0;
    const std::vector<double> before (engine.noiseEstimate.begin(), engine.noiseEstimate.begin() + n);

    const double inf = std::numeric_limits<double>::infinity();
    X[0] = { std::nan (""), 0.0 };
    X[1] = { inf, 0.0 };
    X[2] = { 1e300, 1e300 };
    Y[3] = { inf, -inf };
    hop (1.0);
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_TRUE (std::isfinite (engine.noiseEstimate[static_cast<size_t> (k)])) << k;
        EXPECT_TRUE (std::isfinite (gain[k])) << k;
        EXPECT_GE (gain[k], 0.001) << k;
        EXPECT_LE (gain[k], 1.0) << k;
    }
    EXPECT_EQ (engine.noiseEstimate[0], before[0]);
    EXPECT_EQ (gain[0], 1.0); // an undefined gain lets the bin pass

    const double lastBin = engine.noiseEstimate[4];
    initial[4] = std::nan ("");
    rec.resetNoise = true;
    hop (0.0);
    EXPECT_EQ (engine.noiseEstimate[4], lastBin); // a NaN initial value is not adopted
    EXPECT_EQ (engine.noiseEstimate[3], 1.0);      // the others restart
}
