#pragma once

// Small per-element helpers and constants shared by the engine's operations
// (and by the processor's two-channel block, which limits its gains the same
// way).

#include <cmath>

namespace tavrik::engine
{
// Lower limit and upper limit of every per-bin gain that leaves an estimator.
constexpr double minGain = 0.001;
constexpr double maxGain = 1.0;

// Guard that keeps divisions and logarithms away from zero.
constexpr double tinyFloor = 1e-20;

// The double nearest -6 ln 10: exp (reverbDecayRate * t) == 10^(-6 t), the
// 60 dB per unit of t of the late-reverberation model.
constexpr double reverbDecayRate = -13.815510557964275;

// Raises x to at least floor; a NaN stays NaN, just as a "below the
// threshold" comparison would leave it. Callers that must not pass a NaN on
// check for it afterwards.
inline double raiseTo (double x, double floor) noexcept
{
    return x < floor ? floor : x;
}

// Limits a gain to [0.001, 1]. A NaN (from a non-finite spectrum or setting)
// becomes 1.0, i.e. the bin passes unchanged; written so that the NaN cannot
// slip through the two comparisons.
inline double limitGain (double g) noexcept
{
    if (g >= minGain)
        return g <= maxGain ? g : maxGain;
    return g < minGain ? minGain : maxGain; // the second case is NaN
}

inline double squaredMagnitude (double re, double im) noexcept
{
    return re * re + im * im;
}

// Rounds to the nearest whole number (halves away from zero) and clamps into
// [lo, hi] before converting, so that a NaN or a huge value can never become
// an out-of-range index. NaN maps to nanValue.
inline int roundedIndex (double x, int lo, int hi, int nanValue) noexcept
{
    if (std::isnan (x))
        return nanValue;
    const double r = std::round (x);
    if (r <= static_cast<double> (lo))
        return lo;
    if (r >= static_cast<double> (hi))
        return hi;
    return static_cast<int> (r);
}

// As roundedIndex, but truncating toward negative infinity (floor).
inline int flooredIndex (double x, int lo, int hi, int nanValue) noexcept
{
    if (std::isnan (x))
        return nanValue;
    const double r = std::floor (x);
    if (r <= static_cast<double> (lo))
        return lo;
    if (r >= static_cast<double> (hi))
        return hi;
    return static_cast<int> (r);
}

// A per-band mask value (solo state) as the band vectors and the display use
// it: NaN counts as "not muted" (1), anything else is held within [0, 1].
inline double sanitiseMask (double m) noexcept
{
    if (std::isnan (m))
        return 1.0;
    return m < 0.0 ? 0.0 : (m > 1.0 ? 1.0 : m);
}
} // namespace tavrik::engine
