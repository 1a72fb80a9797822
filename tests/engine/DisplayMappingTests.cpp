// Display mapping onto the 680-point logarithmic axis and the solo mask.

#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace enginetest;

namespace
{
// NaN and infinity serve both as hostile display limits and axes, and as guard values that would
// poison any output computed from them.
const double quietNaN = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();
constexpr int M = 680;
// Sentinel for output cells that a call must leave unwritten.
constexpr double untouched = -7.0;

// Element k holds k, so an output value shows which bin, or which fractional bin position, a
// display point took.
std::vector<double> rampInput (int n)
{
    std::vector<double> v (static_cast<size_t> (n));
    for (int k = 0; k < n; ++k)
        v[static_cast<size_t> (k)] = k;
    return v;
}
} // namespace

TEST (LogTransform, At44100HzAndN2048)
{
    // binLowFloor 1, binHighFloor 929: W = 929 displayed bins, S[j] = in[1 + j].
    constexpr short N = 2048;
    Engine engine;
    engine.prepare (N, 44100.0);
    Record rec = defaultRecord();
    // floor(1025 · 2 · 40 / 44100) = floor(1.86) = 1, and floor(1025 · 2 · 20000 / 44100) =
    // floor(929.7) = 929.
    setDisplayLimits (rec, N, 44100.0);
    ASSERT_EQ (rec.binLowFloor, 1.0);
    ASSERT_EQ (rec.binHighFloor, 929.0);

    auto axis = displayAxis();
    auto in = rampInput (1025);
    std::vector<double> out (M, untouched);
    engine.logTransform (in.data(), out.data(), M, axis.data(), rec);

    EXPECT_EQ (out[M - 1], 929.0);     // the last point takes in[929]
    EXPECT_EQ (out[M - 2], 929.0);     // its neighbour: the maximum up to the top of the slice

    // The lowest point interpolates: position 40 Hz · 929 / axis[679] in the
    // slice, whose values rise by one per element from in[1] = 1.
    const double pos = axis[0] * 929.0 / axis[M - 1];
    EXPECT_NEAR (out[0], 1.0 + pos, 1e-12);

    // Near the top the points are sparser than the bins: the maximum between
    // the neighbours, i.e. the slice element at the upper neighbour.
    const int k = M - 3;
    // Position of the next point in the slice, rounded down. Because the slice rises by one per
    // element, the expected value is 1 plus that index.
    const double upper = std::floor (axis[k + 1] * 929.0 / axis[M - 1]);
    EXPECT_EQ (out[static_cast<size_t> (k)], 1.0 + upper);
}

TEST (LogTransform, AConstantInputStaysConstantAtEveryComputedPoint)
{
    struct Case { short N; double fs; double highHz; };
    const Case cases[] = { { 1024, 22050.0, 10000.0 }, { 2048, 48000.0, 20000.0 }, { 4096, 96000.0, 20000.0 },
                           { 8192, 192000.0, 20000.0 }, { 4096, 11025.0, 5000.0 } };
    for (const auto& c : cases)
    {
        Engine engine;
        engine.prepare (c.N, c.fs);
        Record rec = defaultRecord();
        setDisplayLimits (rec, c.N, c.fs, 40.0, c.highHz);
        auto axis = displayAxis (c.highHz);
        // One input value per bin of the spectrum, binsOf(N) = N/2 + 1, all equal. Interpolation
        // weights and maxima can then only give 3.5 again.
        std::vector<double> in (static_cast<size_t> (binsOf (c.N)), 3.5);
        std::vector<double> out (M, untouched);
        // Each case pairs a sample rate with a display top at or below its Nyquist frequency,
        // using limits computed as preparation computes them.
        engine.logTransform (in.data(), out.data(), M, axis.data(), rec);
        for (int k = 0; k < M; ++k)
            ASSERT_NEAR (out[static_cast<size_t> (k)], 3.5, 1e-15) << c.fs << " point " << k;
    }
}

TEST (LogTransform, DisplayLimitsBeyondTheSpectrumStayInsideIt)
{
    // e.g. a 5000 Hz display limit at 8000 Hz (beyond Nyquist), or limits the
    // processor never computes. The input carries NaN guards past n.
    constexpr short N = 2048;
    constexpr int n = 1025;
    struct Case { double lo, hi; };
    // The cases cover a top beyond the last bin, a negative bottom, reversed limits, NaN, infinite
    // limits, zero, and a range above what 8000 Hz can hold.
    const Case cases[] = { { 10, 1281 }, { -5, 100 }, { 900, 100 }, { quietNaN, quietNaN }, { 2000, 3000 }, { -inf, inf }, { 0, 0 } };
    for (const auto& c : cases)
    {
        Engine engine;
        engine.prepare (N, 8000.0);
        Record rec = defaultRecord();
        rec.binLowFloor = c.lo;
        rec.binHighFloor = c.hi;
        auto axis = displayAxis (5000.0);
        // Sixteen NaN cells follow the 1025 real bins. Any point that read past the spectrum would
        // come out NaN and fail the check.
        std::vector<double> in (n + 16, quietNaN);
        std::fill (in.begin(), in.begin() + n, 1.25);
        std::vector<double> out (M, untouched);
        engine.logTransform (in.data(), out.data(), M, axis.data(), rec);
        for (int k = 0; k < M; ++k)
            ASSERT_NEAR (out[static_cast<size_t> (k)], 1.25, 1e-15) << c.lo << ".." << c.hi << " point " << k;
    }
}

TEST (LogTransform, OddAxesAndPointCountsAreSafe)
{
    constexpr short N = 1024;
    Engine engine;
    engine.prepare (N, 48000.0);
    Record rec = defaultRecord();
    setDisplayLimits (rec, N, 48000.0);
    std::vector<double> in (513, 2.0);

    // Three bad axes: all zero, all NaN, and the normal axis reversed so that it falls.
    std::vector<std::vector<double>> axes {
        std::vector<double> (M, 0.0),
        std::vector<double> (M, quietNaN),
        displayAxis(),
    };
    std::reverse (axes[2].begin(), axes[2].end()); // falling
    for (auto& axis : axes)
    {
        std::vector<double> out (M, untouched);
        engine.logTransform (in.data(), out.data(), M, axis.data(), rec);
        for (int k = 0; k < M; ++k)
            ASSERT_TRUE (std::isfinite (out[static_cast<size_t> (k)])) << k;
    }

    for (int points : { -1, 0, 1, 2, 3 })
    {
        // The axis always has at least one entry, even when the point count passed to logTransform
        // is zero or negative.
        auto axis = displayAxis (20000.0, std::max (points, 1));
        std::vector<double> out (4, untouched);
        engine.logTransform (in.data(), out.data(), points, axis.data(), rec);
        // Cells from the point count upwards, and all four cells for counts of 0 and -1, must keep
        // the sentinel.
        for (int k = std::max (points, 0); k < 4; ++k)
            EXPECT_EQ (out[static_cast<size_t> (k)], untouched) << points;
        if (points >= 1)
        {
            // The last computed point of the constant input must carry the input value 2.0.
            EXPECT_EQ (out[static_cast<size_t> (points - 1)], 2.0) << points;
        }
    }
}

TEST (LogTransform, ChangedAxisOrLimitsTakeEffectAtTheNextCall)
{
    // The same axis buffer rewritten in place, then new display limits: each
    // call must give what a fresh engine gives for the same inputs.
    constexpr short N = 2048;
    auto in = rampInput (1025);
    // The ramp is replaced by a rectified, irregularly weighted sine, so neighbouring bins differ
    // and a mapping carried over from an earlier call would show in the output.
    for (int k = 0; k < 1025; ++k)
        in[static_cast<size_t> (k)] = std::fabs (std::sin (0.05 * k)) * (k % 7 + 1);

    Engine engine;
    engine.prepare (N, 44100.0);
    Record rec = defaultRecord();
    setDisplayLimits (rec, N, 44100.0);
    auto axis = displayAxis (20000.0);

    // Builds a new engine and a copy of the axis, so nothing from the engine under test can leak
    // into the reference result.
    auto freshResult = [&] (const std::vector<double>& a, const Record& r) {
        Engine fresh;
        fresh.prepare (N, 44100.0);
        std::vector<double> copy = a, out (M, untouched);
        fresh.logTransform (in.data(), out.data(), M, copy.data(), r);
        return out;
    };

    std::vector<double> out (M, untouched);
    engine.logTransform (in.data(), out.data(), M, axis.data(), rec);
    EXPECT_EQ (out, freshResult (axis, rec));
    engine.logTransform (in.data(), out.data(), M, axis.data(), rec);
    EXPECT_EQ (out, freshResult (axis, rec));

    // Rewrites the same axis buffer with a 40 to 10000 Hz axis, with no call to tell the engine.
    Engine::logspace (40.0, 10000.0, axis.data(), M);
    engine.logTransform (in.data(), out.data(), M, axis.data(), rec);
    EXPECT_EQ (out, freshResult (axis, rec));

    rec.binHighFloor = 600.0;
    rec.binLowFloor = 3.0;
    engine.logTransform (in.data(), out.data(), M, axis.data(), rec);
    EXPECT_EQ (out, freshResult (axis, rec));
}

TEST (LogTransform, MoreDisplayPointsThanUsualAreMappedToo)
{
    constexpr short N = 4096;
    // 3000 points, well above the usual 680, over the 2049 bins of N = 4096.
    constexpr int points = 3000;
    Engine engine;
    engine.prepare (N, 96000.0);
    Record rec = defaultRecord();
    setDisplayLimits (rec, N, 96000.0);
    auto axis = displayAxis (20000.0, points);
    std::vector<double> in (2049, 0.75), out (points, untouched);
    engine.logTransform (in.data(), out.data(), points, axis.data(), rec);
    for (int k = 0; k < points; ++k)
        ASSERT_NEAR (out[static_cast<size_t> (k)], 0.75, 1e-15) << k;
}

TEST (LogTransform, AnUnpreparedEngineWritesNothing)
{
    Engine engine;
    Record rec = defaultRecord();
    auto axis = displayAxis();
    std::vector<double> in (10, 1.0), out (M, untouched);
    // The engine was never prepared, so the output must keep the sentinel in every cell.
    engine.logTransform (in.data(), out.data(), M, axis.data(), rec);
    EXPECT_EQ (out, std::vector<double> (M, untouched));
}

TEST (SoloVector, BandsOnTheDisplayAxis)
{
    Engine engine;
    // edges are display-point indices of the three band boundaries. solo holds the four band mask
    // values, and from and to bound the run where the mask is expected to be 1.
    struct Case { int edges[3]; double solo[4]; int from, to; };
    // mask is 1 on [from, to] and 0 elsewhere
    const Case cases[] = {
        { { 0, 0, 0 }, { 0, 0, 0, 1 }, 0, M - 1 },         // edges not set yet: band 4 everywhere
        { { 100, 300, 500 }, { 0, 1, 0, 0 }, 100, 299 },
        { { 100, 300, 500 }, { 1, 0, 0, 0 }, 0, 99 },
        { { 100, 300, 500 }, { 0, 0, 0, 1 }, 500, M - 1 },
        { { 300, 100, 500 }, { 0, 0, 1, 0 }, 300, 499 },   // out of order: band 2 empty
        { { -50, 2000, 5000 }, { 0, 1, 0, 0 }, 0, M - 2 }, // clamped into the axis
    };
    for (const auto& c : cases)
    {
        Record rec = defaultRecord();
        std::copy (c.edges, c.edges + 3, rec.displayBandEdges);
        std::copy (c.solo, c.solo + 4, rec.soloBand);
        // Eight cells past M must keep the sentinel, so a write beyond the point count would be
        // caught.
        std::vector<double> mask (M + 8, untouched);
        engine.drawSoloVector (M, mask.data(), rec);
        for (int k = 0; k < M; ++k)
            ASSERT_EQ (mask[static_cast<size_t> (k)], (k >= c.from && k <= c.to) ? 1.0 : 0.0)
                << c.edges[0] << "/" << c.edges[1] << "/" << c.edges[2] << " point " << k;
        for (int k = M; k < M + 8; ++k)
            ASSERT_EQ (mask[static_cast<size_t> (k)], untouched);
    }
}

TEST (SoloVector, UndefinedSoloValuesPass)
{
    Engine engine;
    Record rec = defaultRecord();
    // Every band's solo value is 1 or NaN here, so point 0 must be 1 whichever band it falls in.
    rec.soloBand[3] = quietNaN;
    std::vector<double> mask (M, untouched);
    engine.drawSoloVector (M, mask.data(), rec);
    EXPECT_EQ (mask[0], 1.0);
    // A count of zero and a negative count, with no assertion after them: these lines only check
    // that the calls return.
    engine.drawSoloVector (0, mask.data(), rec);
    engine.drawSoloVector (-3, mask.data(), rec);
}
