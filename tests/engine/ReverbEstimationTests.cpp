// Late-reverberation model and the reverberation gain.
//
// N = 8 (5 bins), every bin alike: P = 4, smoothing constant a = 0.8 at both
// ends, t = 0.1 (decay 10^-0.6), "Dereverb" 18.66.

#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace enginetest;

namespace
{
constexpr short N = 8;
constexpr int n = 5;

class ReverbEstimation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine.prepare (N, 48000.0);
        rec = defaultRecord();
        rec.timeConstRevLF = 0.8;
        rec.timeConstRevHF = 0.8;
        rec.dereverb = 18.66;
        X = constantSpectrum (n, 2.0);
        t.assign (n, 0.1);
        gain.assign (n, 0.5);
    }

    void hop() { engine.estimateReverb (X.data(), gain.data(), t.data(), N, rec); }

    Engine engine;
    Record rec;
    std::vector<Ipp64fc> X;
    std::vector<double> t, gain;
};
} // namespace

TEST_F (ReverbEstimation, FirstHopAgainstHandComputedValues)
{
    // S = ξ = 2; S' = 0.8·2 + 0.2·4 = 2.4 = P(1 - a/2); R = 2.4·10^-0.6;
    // excess = 4/R - 1; ξ' = 0.8·2 + 0.2·excess = 2.72702...;
    // gain = 1 - 1/√(1 + 18.66 ξ').
    hop();
    for (int k = 0; k < n; ++k)
    {
        EXPECT_NEAR (engine.reverbPower[static_cast<size_t> (k)], 2.4, 1e-12);
        EXPECT_NEAR (engine.reverbExcess[static_cast<size_t> (k)], 2.7270239018449907, 1e-12);
        EXPECT_NEAR (gain[k], 0.86117304722721888, 1e-12);
    }
}

TEST_F (ReverbEstimation, AChangedTimeConstantAppliesAtTheNextHop)
{
    hop();
    engine.firstFrame = 0;
    rec.timeConstRevLF = rec.timeConstRevHF = 0.5;
    hop();
    // S' = 0.5·2.4 + 0.5·4
    EXPECT_NEAR (engine.reverbPower[0], 3.2, 1e-12);
}

TEST_F (ReverbEstimation, ABinWithoutExcessGetsTheLowestGainWhateverTheStrength)
{
    // P = 0: S' = 0, R = 0 -> 1, excess 0, ξ' = 0, gain 1 - 1/√1 = 0 -> 0.001.
    X[1] = { 0.0, 0.0 };
    for (double strength : { 5.0, 18.66, 1e24 })
    {
        Engine fresh;
        fresh.prepare (N, 48000.0);
        rec.dereverb = strength;
        fresh.estimateReverb (X.data(), gain.data(), t.data(), N, rec);
        EXPECT_EQ (gain[1], 0.001) << strength;
    }
}

TEST_F (ReverbEstimation, AModelThatUnderflowsToZeroCountsAsOne)
{
    // t = 1e6 makes the decay factor exactly 0, so R = 0 becomes 1.0 (not
    // 1e-15): excess = 4/1 - 1 = 3, ξ' = 0.8·2 + 0.2·3 = 2.2.
    t.assign (n, 1e6);
    hop();
    EXPECT_NEAR (gain[0], 0.84579208255254401, 1e-12);
}

TEST_F (ReverbEstimation, ATinyModelIsRaisedTo1em15)
{
    // P = 1e-40: S' = 0.6e-40, R far below 1e-15 -> 1e-15, excess 0.
    X = constantSpectrum (n, 1e-20);
    hop();
    EXPECT_EQ (gain[0], 0.001);
    EXPECT_NEAR (engine.reverbExcess[0], 0.8 * 0.5e-40, 1e-52);
}

TEST_F (ReverbEstimation, TheEngineTimeAxisAndAForeignOneGiveTheirOwnDecay)
{
    // The processor passes the engine's own axis (i / fs up to n/2, zero above).
    Engine a, b;
    a.prepare (N, 8.0);
    b.prepare (N, 8.0);
    std::vector<double> g1 (n), g2 (n);
    std::vector<double> copy = a.timeAxis;
    a.estimateReverb (X.data(), g1.data(), a.timeAxis.data(), N, rec);
    b.estimateReverb (X.data(), g2.data(), copy.data(), N, rec);
    EXPECT_EQ (g1, g2);
    EXPECT_NE (g1[0], g1[1]); // t = 0 and t = 1/8 decay differently
}

TEST_F (ReverbEstimation, LargerDereverbValuesAttenuateLess)
{
    double previous = 0.0;
    for (double strength : { 5.0, 18.66, 1000.0, 1e24 })
    {
        Engine fresh;
        fresh.prepare (N, 48000.0);
        rec.dereverb = strength;
        fresh.estimateReverb (X.data(), gain.data(), t.data(), N, rec);
        EXPECT_GT (gain[0], previous) << strength;
        previous = gain[0];
    }
    EXPECT_NEAR (previous, 1.0, 1e-9);
}

TEST_F (ReverbEstimation, NonFiniteInputKeepsTheStatesAndPassesTheBin)
{
    hop();
    engine.firstFrame = 0;
    const double S0 = engine.reverbPower[0], xi0 = engine.reverbExcess[0];
    X[0] = { std::nan (""), 1.0 };
    X[1] = { std::numeric_limits<double>::infinity(), 0.0 };
    rec.timeConstRevLF = std::nan ("");
    hop();
    EXPECT_EQ (engine.reverbPower[0], S0);
    EXPECT_EQ (engine.reverbExcess[0], xi0);
    for (int k = 0; k < n; ++k)
    {
        EXPECT_TRUE (std::isfinite (engine.reverbPower[static_cast<size_t> (k)]));
        EXPECT_TRUE (std::isfinite (engine.reverbExcess[static_cast<size_t> (k)]));
        EXPECT_GE (gain[k], 0.001);
        EXPECT_LE (gain[k], 1.0);
    }
}
