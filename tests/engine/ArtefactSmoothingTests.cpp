// Octave smoothing and SNR smoothing of the combined gain.

#include "EngineTestSupport.h"
#include "SmoothingRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace enginetest;
using namespace tavrik::engine;

namespace
{
const double quietNaN = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

std::vector<double> ramp (int n)
{
    std::vector<double> g (static_cast<size_t> (n));
    for (int k = 0; k < n; ++k)
        g[static_cast<size_t> (k)] = k / 1024.0;
    return g;
}

double meanOf (const std::vector<double>& g, int first, int last)
{
    double sum = 0.0;
    for (int k = first; k <= last; ++k)
        sum += g[static_cast<size_t> (k)];
    return sum / (last - first + 1);
}

// The SNR smoothing cases run on a short spectrum (N = 64, 33 bins) at
// 48 kHz with the default record; each sets its own "Art Control Imp".
class SnrSmoothing : public ::testing::Test
{
protected:
    static constexpr short N = 64;
    static constexpr int n = 33;

    SnrSmoothing() { engine.prepare (N, 48000.0); }

    Engine engine;
    Record rec = defaultRecord();
};
} // namespace

TEST (OctaveSmoothing, BandCounts)
{
    struct Case { double width; int bands; };
    const Case cases[] = {
        { 0.33, 31 },                                   // the default
        { static_cast<double> (1.0f / 3.0f), 30 },      // the maximum, in single precision
        { static_cast<double> (1.0f / 24.0f), 240 },    // the minimum, in single precision
        { 1.0 / 24.0, 240 },                            // a hair narrower: held at the minimum
        { 0.001, 240 },
        { 4.0, 3 },
        { inf, 1 },
        { 0.0, 0 },                                     // no smoothing
        { -0.33, 0 },
        { quietNaN, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (octaveBandCount (c.width), c.bands) << c.width;
}

TEST (OctaveSmoothing, WindowsAt44100HzAndN2048)
{
    // h = 44100 / 2050 ≈ 21.5 Hz; centres 15 Hz · 2^(0.33 i) give the edges
    // 1, 1, 1, 1, 2, 2, 3, 3, 4, 5, 7, ..., 530, 666, then n = 1025. The first
    // window (1, 2) starts at bin 0, (5, 7) covers bins 4-6, the last (666,
    // 1025) bins 665-1024; the top bin copies its lower neighbour.
    constexpr short N = 2048;
    Engine engine;
    engine.prepare (N, 44100.0);
    const auto g = ramp (1025);
    std::vector<double> out (1025, -1.0);
    engine.applyOctSmoothing (const_cast<double*> (g.data()), 0.33, out.data(), 44100.0, N);

    EXPECT_DOUBLE_EQ (out[0], meanOf (g, 0, 1));
    EXPECT_DOUBLE_EQ (out[1], meanOf (g, 1, 2));
    EXPECT_DOUBLE_EQ (out[3], meanOf (g, 3, 4));
    EXPECT_DOUBLE_EQ (out[4], meanOf (g, 4, 6));
    EXPECT_DOUBLE_EQ (out[5], meanOf (g, 4, 6));
    EXPECT_DOUBLE_EQ (out[665], meanOf (g, 665, 1024));
    EXPECT_DOUBLE_EQ (out[1023], meanOf (g, 665, 1024));
    EXPECT_EQ (out[1024], out[1023]);
}

TEST (OctaveSmoothing, InPlaceEqualsASeparateOutputAndConstantsStayConstant)
{
    struct Case { short N; double fs; double width; };
    const Case cases[] = {
        { 2048, 44100.0, 0.33 }, { 1024, 22050.0, 1.0 / 24.0 }, { 4096, 96000.0, 0.2 },
        { 8192, 192000.0, 0.33 }, { 2048, 176400.0, 0.33 }, { 2048, 176400.0, 4.0 }, { 1024, 1e6, 0.05 },
    };
    for (const auto& c : cases)
    {
        Engine engine;
        engine.prepare (c.N, c.fs);
        const int n = binsOf (c.N);
        auto g = ramp (n);
        std::vector<double> separate (static_cast<size_t> (n), 0.0);
        engine.applyOctSmoothing (g.data(), c.width, separate.data(), c.fs, c.N);
        engine.applyOctSmoothing (g.data(), c.width, g.data(), c.fs, c.N);
        for (int k = 0; k < n; ++k)
            ASSERT_EQ (g[static_cast<size_t> (k)], separate[static_cast<size_t> (k)]) << c.fs << " bin " << k;

        std::vector<double> flat (static_cast<size_t> (n), 0.37);
        engine.applyOctSmoothing (flat.data(), c.width, flat.data(), c.fs, c.N);
        for (double v : flat)
            ASSERT_NEAR (v, 0.37, 1e-12) << c.fs;
    }
}

TEST (OctaveSmoothing, AFirstEdgeAtBinZeroStartsTheWindowThere)
{
    // 176400 Hz at N = 2048 (h ≈ 86 Hz) with 4-octave bands: centres 15, 240,
    // 3840 Hz give edges 0, 3, 45, 1025. The first window has no bin -1: it
    // averages bins 0-2 into bins 0-1.
    constexpr short N = 2048;
    Engine engine;
    engine.prepare (N, 176400.0);
    auto g = ramp (1025);
    const auto original = g;
    engine.applyOctSmoothing (g.data(), 4.0, g.data(), 176400.0, N);
    EXPECT_DOUBLE_EQ (g[0], meanOf (original, 0, 2));
    EXPECT_DOUBLE_EQ (g[1], meanOf (original, 0, 2));
    EXPECT_DOUBLE_EQ (g[2], meanOf (original, 2, 44)); // window (3, 45)
    EXPECT_DOUBLE_EQ (g[44], meanOf (original, 44, 1024));
}

TEST (OctaveSmoothing, UnusableWidthsOrRatesLeaveTheGainAlone)
{
    constexpr short N = 1024;
    Engine engine;
    engine.prepare (N, 48000.0);
    const auto g = ramp (513);
    for (double width : { quietNaN, 0.0, -1.0 })
        for (double fs : { 48000.0 })
        {
            std::vector<double> out (513, -1.0);
            engine.applyOctSmoothing (const_cast<double*> (g.data()), width, out.data(), fs, N);
            EXPECT_EQ (out, g) << width;
        }
    for (double fs : { quietNaN, 0.0, -48000.0, inf })
    {
        std::vector<double> out (513, -1.0);
        engine.applyOctSmoothing (const_cast<double*> (g.data()), 0.33, out.data(), fs, N);
        EXPECT_EQ (out, g) << fs;
    }

    // Narrower than the narrowest legal width: smoothed at 1/24 octave.
    std::vector<double> narrow (513), legal (513);
    engine.applyOctSmoothing (const_cast<double*> (g.data()), 1e-9, narrow.data(), 48000.0, N);
    engine.applyOctSmoothing (const_cast<double*> (g.data()), narrowestOctaveWidth, legal.data(), 48000.0, N);
    EXPECT_EQ (narrow, legal);
}

TEST (OctaveSmoothing, TinySampleRatesPushEveryEdgeAboveTheTop)
{
    constexpr short N = 1024;
    Engine engine;
    engine.prepare (N, 8.0);
    auto g = ramp (513);
    std::vector<double> guarded (520, -5.0);
    engine.applyOctSmoothing (g.data(), 0.33, guarded.data(), 1.0, N);
    for (int k = 513; k < 520; ++k)
        EXPECT_EQ (guarded[static_cast<size_t> (k)], -5.0);
}

TEST_F (SnrSmoothing, KernelLengths)
{
    const double threshold = static_cast<double> (0.2f);
    struct Case { double kept, imp; int n; int length; };
    const Case cases[] = {
        { 0.5, 5.5, 1025, 1 },                 // keeps enough power: no smoothing
        { threshold, 50.0, 1025, 1 },          // exactly at the threshold
        { 0.1, 5.5, 1025, 7 },                 // round(5.5 · 0.5) = round(2.75) = 3
        { 0.0, 50.0, 1025, 101 },
        { 0.1, 0.0, 1025, 1 },                 // "Art Control Imp" 0
        { quietNaN, 5.5, 1025, 1 },                 // silent hop
        { 0.1, quietNaN, 1025, 1 },
        { 0.1, -3.0, 1025, 1 },
        { 0.0, 1e9, 1025, 1025 },              // clamped to the spectrum
        { 0.0, inf, 513, 513 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (snrKernelLength (c.kept, c.imp, c.n), c.length) << c.kept << " " << c.imp;
}

TEST_F (SnrSmoothing, TrailingAverageOfSevenBins)
{
    // |X| = 1 everywhere and g² averages 0.1: 10 % of the power is kept, so
    // with "Art Control Imp" 5.5 the average runs over L = 7 bins, divided by
    // 7 also at the bottom (bin 0 becomes g[0] / 7).
    auto X = constantSpectrum (n, 0.6, 0.8);
    std::vector<double> g (n);
    for (int k = 0; k < n; ++k)
        g[static_cast<size_t> (k)] = std::sqrt (0.1) * (k % 2 == 0 ? 0.5 : std::sqrt (1.75));
    // mean of g² = 0.1 · (0.25 + 1.75) / 2 ≈ 0.1 (slightly off for odd n)
    const auto original = g;
    rec.artControlImp = 5.5;
    engine.applySNRSmoothing (g.data(), X.data(), g.data(), N, rec);

    EXPECT_DOUBLE_EQ (g[0], original[0] / 7.0);
    for (int k = 0; k < n; ++k)
    {
        double sum = 0.0;
        for (int j = std::max (0, k - 6); j <= k; ++j)
            sum += original[static_cast<size_t> (j)];
        EXPECT_NEAR (g[static_cast<size_t> (k)], sum / 7.0, 1e-15) << k;
    }
}

TEST_F (SnrSmoothing, HopsThatKeepEnoughPowerOrAreSilentPassUnchanged)
{
    rec.artControlImp = 50.0;
    const auto g = ramp (n);

    struct Case { double magnitude; double gainScale; };
    // keeps (0.5)² = 25 %; a silent hop (0/0)
    const Case cases[] = { { 1.0, 0.0 }, { 0.0, 1.0 } };
    for (const auto& c : cases)
    {
        auto X = constantSpectrum (n, c.magnitude);
        std::vector<double> in (static_cast<size_t> (n), 0.5);
        if (c.gainScale != 0.0)
            in = g;
        std::vector<double> out (static_cast<size_t> (n), -1.0);
        engine.applySNRSmoothing (in.data(), X.data(), out.data(), N, rec);
        EXPECT_EQ (out, in) << c.magnitude;
    }
}

TEST_F (SnrSmoothing, AHugeImpulseSettingAveragesOverTheWholeSpectrum)
{
    rec.artControlImp = 1e12;
    auto X = constantSpectrum (n, 1.0);
    std::vector<double> g (n, 0.01);
    engine.applySNRSmoothing (g.data(), X.data(), g.data(), N, rec);
    for (int k = 0; k < n; ++k)
        EXPECT_NEAR (g[static_cast<size_t> (k)], 0.01 * (k + 1) / n, 1e-15) << k;
}

TEST_F (SnrSmoothing, AnOutsizedGainStaysWithinItsWindow)
{
    // A huge value in a silent bin leaves the kept share small, so the
    // smoothing runs; it must not swamp the bins beyond its window.
    rec.artControlImp = 5.5;
    auto X = constantSpectrum (n, 1.0);
    std::vector<double> g (n, 0.05);
    g[3] = 1e300;
    X[3] = { 0.0, 0.0 };
    engine.applySNRSmoothing (g.data(), X.data(), g.data(), N, rec);
    // kept share 0.0025: L = 2·round(5.5·(1 - 0.0125)) + 1 = 11, so the
    // value reaches bins 3 ... 13.
    for (int k = 0; k < n; ++k)
    {
        if (k >= 3 && k <= 13)
        {
            EXPECT_NEAR (g[static_cast<size_t> (k)], 1e300 / 11.0, 1e286) << k;
        }
        else
        {
            EXPECT_NEAR (g[static_cast<size_t> (k)], 0.05 * std::min (k + 1, 11) / 11.0, 1e-15) << k;
        }
    }
}

TEST_F (SnrSmoothing, AnUndefinedGainMakesTheShareUndefinedAndSmoothsNothing)
{
    rec.artControlImp = 5.5;
    auto X = constantSpectrum (n, 1.0);
    std::vector<double> g (n, 0.05);
    g[3] = quietNaN;
    std::vector<double> out (n, -1.0);
    engine.applySNRSmoothing (g.data(), X.data(), out.data(), N, rec);
    EXPECT_EQ (out[0], 0.05);
    EXPECT_EQ (out[20], 0.05);
}
