// Gain combination, gain application and the per-band shaping.

#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace enginetest;

namespace
{
const double quietNaN = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// Bins [first, last] of v all equal to value.
::testing::AssertionResult runEquals (const std::vector<double>& v, int first, int last, double value)
{
    // Compares exactly and reports the first bin that differs.
    for (int k = first; k <= last; ++k)
        if (v[static_cast<size_t> (k)] != value)
            return ::testing::AssertionFailure() << "bin " << k << " is " << v[static_cast<size_t> (k)] << ", expected " << value;
    return ::testing::AssertionSuccess();
}
} // namespace

TEST (CombineGains, EverySignalPath)
{
    constexpr short N = 8;
    Engine engine;
    engine.prepare (N, 48000.0);
    // N = 8 gives 5 bins. The noise gain is 0.5 and the reverberation gain is 0.2 at every bin.
    std::vector<double> gN (5, 0.5), gR (5, 0.2);

    struct Case { int path; double balance; double expected; };
    const Case cases[] = {
        { 1, 0.5, 0.5 },                 // denoise only
        { 2, 0.5, 0.2 },                 // dereverb only
        { 3, 0.5, 0.1 },                 // cascade
        { 4, 0.0, 0.5 },                 // parallel, all noise gain
        { 4, 1.0, 0.2 },                 // parallel, all reverberation gain
        { 4, 0.25, 0.75 * 0.5 + 0.25 * 0.2 },
        { 0, 0.5, -3.0 },                // unknown paths keep what was there
        { 5, 0.5, -3.0 },
        { 4, quietNaN, 0.5 },                 // NaN balance counts as 0
        { 4, 7.0, 0.2 },                 // balance held within [0, 1]
        { 4, -7.0, 0.5 },
    };
    for (const auto& c : cases)
    {
        Record rec = defaultRecord();
        rec.signalPath = c.path;
        rec.parallelBalance = c.balance;
        // Filled with -3, so for an unknown path the check shows the output was left alone.
        std::vector<double> out (5, -3.0);
        engine.combineGains (gN.data(), gR.data(), out.data(), N, rec);
        EXPECT_TRUE (runEquals (out, 0, 4, c.expected)) << "path " << c.path << " balance " << c.balance;
    }
}

TEST (ApplyGain, AmplitudeAndPowerGains)
{
    constexpr short N = 8;
    Engine engine;
    engine.prepare (N, 48000.0);
    std::vector<Ipp64fc> X { { 3, 4 }, { -1, 2 }, { 0, 0 }, { 0, -2 }, { 5, 0 } };
    std::vector<double> g (5, 0.25);
    Record rec = defaultRecord();

    // Power gain: the amplitude scales by √0.25 = 0.5, the phase stays.
    rec.processIntensity = false;
    std::vector<Ipp64fc> out (5);
    engine.applyGain (X.data(), g.data(), out.data(), N, rec);
    for (int k = 0; k < 5; ++k)
    {
        EXPECT_NEAR (out[k].re, 0.5 * X[k].re, 1e-15) << k;
        EXPECT_NEAR (out[k].im, 0.5 * X[k].im, 1e-15) << k;
    }
    // Taking the square root must not turn a zero bin into anything but zero.
    EXPECT_EQ (out[2].re, 0.0); // a zero bin stays zero
    EXPECT_EQ (out[2].im, 0.0);

    // Amplitude gain, in place: quartered.
    rec.processIntensity = true;
    std::vector<Ipp64fc> inPlace = X;
    // The same array serves as input and output. Each bin is scaled by the gain itself, so the
    // test compares exactly.
    engine.applyGain (inPlace.data(), g.data(), inPlace.data(), N, rec);
    for (int k = 0; k < 5; ++k)
    {
        EXPECT_EQ (inPlace[k].re, 0.25 * X[k].re) << k;
        EXPECT_EQ (inPlace[k].im, 0.25 * X[k].im) << k;
    }
}

TEST (ApplyGain, UndefinedGainsNeverReachTheSpectrum)
{
    constexpr short N = 8;
    Engine engine;
    engine.prepare (N, 48000.0);
    std::vector<Ipp64fc> X = constantSpectrum (5, 1.0, -1.0);
    // A NaN, an infinite and a negative gain sit next to two ordinary ones.
    std::vector<double> g { quietNaN, inf, -0.5, 0.25, 1.0 };
    for (bool amplitude : { true, false })
    {
        Record rec = defaultRecord();
        rec.processIntensity = amplitude;
        std::vector<Ipp64fc> out (5);
        engine.applyGain (X.data(), g.data(), out.data(), N, rec);
        for (const auto& v : out)
        {
            EXPECT_TRUE (std::isfinite (v.re));
            EXPECT_TRUE (std::isfinite (v.im));
        }
        // Bin 0 has the NaN gain and must come out equal to its input.
        EXPECT_EQ (out[0].re, 1.0); // a NaN gain lets the bin pass
    }
}

TEST (BandParameters, DefaultEdgesAtN2048)
{
    constexpr short N = 2048;
    constexpr int n = 1025;
    Engine engine;
    engine.prepare (N, 44100.0);
    Record rec = defaultRecord();
    // Each band gets distinct range, intensity and solo values, so a bin given to the wrong band
    // fails the check.
    for (int j = 0; j < 4; ++j)
    {
        rec.rangeBand[j] = 0.1 * (j + 1);
        rec.intensityBand[j] = 1.0 + j;
        rec.soloBand[j] = j % 2;
    }
    std::vector<double> floorV (n), exponentV (n), maskV (n);
    engine.buildPerBandParameters (floorV.data(), exponentV.data(), maskV.data(), N, rec);

    // Edges 9.2, 47.13, 188.59 -> 9, 47, 189: bins 0-8, 9-46, 47-188, 189-1024.
    const int ranges[4][2] = { { 0, 8 }, { 9, 46 }, { 47, 188 }, { 189, 1024 } };
    for (int j = 0; j < 4; ++j)
    {
        EXPECT_TRUE (runEquals (floorV, ranges[j][0], ranges[j][1], rec.rangeBand[j])) << "band " << j + 1;
        EXPECT_TRUE (runEquals (exponentV, ranges[j][0], ranges[j][1], rec.intensityBand[j])) << "band " << j + 1;
        EXPECT_TRUE (runEquals (maskV, ranges[j][0], ranges[j][1], rec.soloBand[j])) << "band " << j + 1;
    }
}

TEST (BandParameters, EdgesRoundHalvesAwayFromZero)
{
    constexpr short N = 64;
    Engine engine;
    engine.prepare (N, 48000.0);
    struct Case { double edge; int firstBinOfBand2; };
    // 9.5 goes to 10, and 10.5 goes to 11 rather than to the even 10, so a halfway edge always
    // rounds upwards.
    const Case cases[] = { { 9.5, 10 }, { 9.49, 9 }, { 9.51, 10 }, { 10.5, 11 } };
    for (const auto& c : cases)
    {
        Record rec = defaultRecord();
        rec.bandEdges[0] = c.edge;
        // Bands 3 and 4 start at 20, so bins 0 to 19 belong to bands 1 and 2 only, and the mask
        // switches from 0 to 1 at the rounded first edge.
        rec.bandEdges[1] = rec.bandEdges[2] = 20.0;
        rec.soloBand[0] = 0.0;
        rec.soloBand[1] = 1.0;
        std::vector<double> f (33), e (33), m (33);
        engine.buildPerBandParameters (f.data(), e.data(), m.data(), N, rec);
        EXPECT_EQ (m[static_cast<size_t> (c.firstBinOfBand2 - 1)], 0.0) << c.edge;
        EXPECT_EQ (m[static_cast<size_t> (c.firstBinOfBand2)], 1.0) << c.edge;
    }
}

TEST (BandParameters, SoloingOneBandMasksTheOthers)
{
    constexpr short N = 2048;
    Engine engine;
    engine.prepare (N, 44100.0);
    Record rec = defaultRecord();
    // Only band 3 is soloed, so bins outside 47 to 188 must be masked to 0.
    const double solo[4] = { 0, 0, 1, 0 };
    std::copy (solo, solo + 4, rec.soloBand);
    std::vector<double> f (1025), e (1025), m (1025);
    engine.buildPerBandParameters (f.data(), e.data(), m.data(), N, rec);
    EXPECT_TRUE (runEquals (m, 0, 46, 0.0));
    EXPECT_TRUE (runEquals (m, 47, 188, 1.0));
    EXPECT_TRUE (runEquals (m, 189, 1024, 0.0));
}

TEST (BandParameters, EdgesOutOfOrderOrOutsideTheSpectrumStayInside)
{
    // Edges are rounded, NaN -> 0, clamped into [0, n-1] and made at least
    // the previous edge. The vectors carry guard cells past n.
    constexpr short N = 64;
    constexpr int n = 33;
    struct Case { double edges[3]; int e1, e2, e3; };
    // Trace of the third case: -5 clamps to 0, NaN becomes 0, and 1e300 clamps to n - 1 = 32. In
    // the fourth case, -inf and NaN are raised to the previous edge 32.
    const Case cases[] = {
        { { 20, 10, 5 }, 20, 20, 20 },           // reversed
        { { 500, 600, 700 }, 32, 32, 32 },       // beyond the last bin (smaller FFT size)
        { { -5, quietNaN, 1e300 }, 0, 0, 32 },
        { { inf, -inf, quietNaN }, 32, 32, 32 },
        { { 3, 3, 3 }, 3, 3, 3 },
    };
    for (const auto& c : cases)
    {
        Engine engine;
        engine.prepare (N, 48000.0);
        Record rec = defaultRecord();
        std::copy (c.edges, c.edges + 3, rec.bandEdges);
        for (int j = 0; j < 4; ++j)
            rec.soloBand[j] = 0.1 * (j + 1);

        // Four cells of -9 past the 33 bins catch any write beyond the spectrum.
        std::vector<double> f (n + 4, -9.0), e (n + 4, -9.0), m (n + 4, -9.0);
        engine.buildPerBandParameters (f.data(), e.data(), m.data(), N, rec);

        // Band j covers e(j-1) ... e(j)-1; band 4 runs to n-1 inclusive.
        const int edges[5] = { 0, c.e1, c.e2, c.e3, n };
        for (int j = 0; j < 4; ++j)
            if (edges[j + 1] > edges[j])
            {
                EXPECT_TRUE (runEquals (m, edges[j], edges[j + 1] - 1, rec.soloBand[j])) << "band " << j + 1;
            }
        // The last bin belongs to band 4 in every case, even when all three edges reach it.
        EXPECT_EQ (m[n - 1], rec.soloBand[3]);
        EXPECT_TRUE (runEquals (m, n, n + 3, -9.0)) << "wrote past the spectrum";
    }
}

TEST (BandParameters, ShapingAgainstHandComputedValues)
{
    constexpr short N = 8;
    Engine engine;
    engine.prepare (N, 48000.0);
    struct Case { double g, floor, exponent, mask, expected; };
    const Case cases[] = {
        { 0.25, 0.0, 2.0, 1.0, 0.0625 },      // g ^ exponent
        { 0.25, 0.0, 0.0, 1.0, 1.0 },         // exponent 0: gain 1 before floor and mask
        { 0.25, 1.0, 1.0, 1.0, 1.0 },         // range 1.0: exactly 1
        { 0.25, 0.35, 1.0, 1.0, 0.35 },       // floor raises
        { 0.5, 0.35, 1.0, 1.0, 0.5 },         // floor below the gain: unchanged
        { 0.25, 0.35, 1.0, 0.0, 0.0 },        // a muted band
        { 0.25, 0.0, 0.5, 1.0, 0.5 },         // softened
        { 0.25, quietNaN, 1.0, 1.0, 0.25 },        // NaN floor: no floor
        { 0.25, 0.0, quietNaN, 1.0, 0.25 },        // NaN exponent: gain unchanged
        { 0.25, 0.0, 1.0, quietNaN, 0.25 },        // NaN mask: band passes
        { 0.25, inf, 1.0, 1.0, 1.0 },         // floors held within [0, 1]
        { 0.25, 0.0, -3.0, 1.0, 1.0 },        // negative exponent counts as 0
        { 0.25, 0.0, 1.0, 5.0, 0.25 },        // masks held within [0, 1]
        { quietNaN, 0.35, 1.0, 0.5, 0.5 },         // an undefined gain: 1 times the mask
    };
    for (const auto& c : cases)
    {
        std::vector<double> g (5, c.g), f (5, c.floor), e (5, c.exponent), m (5, c.mask);
        // The gain vector is passed as both input and output.
        engine.applyPerBandParameters (g.data(), g.data(), f.data(), e.data(), m.data(), N);
        EXPECT_NEAR (g[0], c.expected, 1e-15) << c.g << " " << c.floor << " " << c.exponent << " " << c.mask;
    }
}

TEST (BandParameters, UserValuesOutsideTheirRangeGiveSaneBandVectors)
{
    constexpr short N = 64;
    Engine engine;
    engine.prepare (N, 48000.0);
    Record rec = defaultRecord();
    // Each band gets one kind of bad value: NaN, below range, above range, or infinite, in floor,
    // exponent and mask alike.
    const double floors[4] = { quietNaN, -1.0, 7.0, inf };
    const double exponents[4] = { quietNaN, -2.0, 1e6, inf };
    const double masks[4] = { quietNaN, -1.0, 2.0, -inf };
    std::copy (floors, floors + 4, rec.rangeBand);
    std::copy (exponents, exponents + 4, rec.intensityBand);
    std::copy (masks, masks + 4, rec.soloBand);
    rec.bandEdges[0] = 5;
    rec.bandEdges[1] = 10;
    rec.bandEdges[2] = 20;

    std::vector<double> f (33), e (33), m (33);
    engine.buildPerBandParameters (f.data(), e.data(), m.data(), N, rec);
    for (int k = 0; k < 33; ++k)
    {
        EXPECT_TRUE (f[static_cast<size_t> (k)] >= 0.0 && f[static_cast<size_t> (k)] <= 1.0) << k;
        EXPECT_TRUE (e[static_cast<size_t> (k)] >= 0.0) << k;
        EXPECT_TRUE (m[static_cast<size_t> (k)] >= 0.0 && m[static_cast<size_t> (k)] <= 1.0) << k;
    }
    // Bin 0 lies in band 1, whose values are all NaN. They must become floor 0, exponent 1 and
    // mask 1, which leave the gain unchanged.
    EXPECT_EQ (f[0], 0.0);
    EXPECT_EQ (e[0], 1.0);
    EXPECT_EQ (m[0], 1.0);

    std::vector<double> g (33, 0.3);
    // Even with the clamped extremes, such as an exponent of 1e6 or infinity, every shaped gain
    // must stay finite and within [0, 1].
    engine.applyPerBandParameters (g.data(), g.data(), f.data(), e.data(), m.data(), N);
    for (double v : g)
        EXPECT_TRUE (std::isfinite (v) && v >= 0.0 && v <= 1.0) << v;
}
