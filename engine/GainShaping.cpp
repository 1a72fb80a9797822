// Gain combination, gain application and the per-band shaping.
//
// Safety rules, beyond the formulas themselves:
// - combineGains holds the parallel balance within [0, 1] (NaN counts as 0),
//   so the parallel gain stays between the two gains it mixes; a combined
//   value that is still not finite becomes 1.0.
// - applyGain treats a non-finite gain as 1.0 (the bin passes) and, as a power
//   gain, a negative gain as 0, so no gain can put a NaN into a spectrum.
// - Band edges are rounded, NaN becomes 0, each is clamped into [0, n-1] and
//   made at least the previous one, so the fills never leave the arrays.
// - Band values: a NaN floor means no floor, floors are held within [0, 1];
//   a NaN exponent counts as 1 (gain unchanged), a negative one as 0; a NaN
//   mask counts as 1, masks are held within [0, 1]. A shaped gain that would
//   still not be finite becomes the band's mask (gain 1 before the mask).

#include "DenoiseDereverberationProcessor.h"

#include "EngineMath.h"

#include <algorithm>
#include <cmath>

using namespace tavrik::engine;

namespace
{
double sanitiseFloor (double f) noexcept
{
    if (std::isnan (f))
        return 0.0;
    return f < 0.0 ? 0.0 : (f > 1.0 ? 1.0 : f);
}

double sanitiseExponent (double e) noexcept
{
    if (std::isnan (e))
        return 1.0;
    return e < 0.0 ? 0.0 : e;
}

double finiteOr (double value, double fallback) noexcept
{
    return std::isfinite (value) ? value : fallback;
}
} // namespace

void DenoiseDereverberationProcessor::combineGains (double* gN, double* gR, double* out, short N,
                                                    userDspParameters rec)
{
    const int n = activeBins (N);
    switch (rec.signalPath)
    {
        case 1:
            for (int k = 0; k < n; ++k)
                out[k] = finiteOr (gN[k], 1.0);
            break;
        case 2:
            for (int k = 0; k < n; ++k)
                out[k] = finiteOr (gR[k], 1.0);
            break;
        case 3:
            for (int k = 0; k < n; ++k)
                out[k] = finiteOr (gN[k] * gR[k], 1.0);
            break;
        case 4:
        {
            double b = rec.parallelBalance;
            b = std::isnan (b) ? 0.0 : std::clamp (b, 0.0, 1.0);
            const double oneMinusB = 1.0 - b;
            for (int k = 0; k < n; ++k)
                out[k] = finiteOr (oneMinusB * gN[k] + b * gR[k], 1.0);
            break;
        }
        default:
            break; // any other path keeps the previous combined gain
    }
}

void DenoiseDereverberationProcessor::applyGain (Ipp64fc* X, double* g, Ipp64fc* out, short N,
                                                 userDspParameters rec)
{
    const int n = activeBins (N);
    if (rec.processIntensity)
    {
        // Amplitude gain: a complex multiplication by g + 0j.
        for (int k = 0; k < n; ++k)
        {
            const double gk = finiteOr (g[k], 1.0);
            out[k] = { X[k].re * gk, X[k].im * gk };
        }
    }
    else
    {
        // Power gain: magnitude sqrt(g |X|^2) with the phase of X, i.e. both
        // parts scaled by sqrt(g). Scaling the parts directly gives the same
        // value as the polar round trip (up to rounding), keeps a zero bin at
        // zero and costs one square root instead of atan2, cos and sin.
        for (int k = 0; k < n; ++k)
        {
            double gk = finiteOr (g[k], 1.0);
            gk = gk < 0.0 ? 0.0 : gk;
            const double s = std::sqrt (gk);
            out[k] = { X[k].re * s, X[k].im * s };
        }
    }
}

void DenoiseDereverberationProcessor::buildPerBandParameters (double* floorOut, double* exponentOut, double* maskOut,
                                                              short N, userDspParameters rec)
{
    const int n = activeBins (N);
    if (n == 0)
        return;

    const int last = n - 1;
    int edges[5];
    edges[0] = 0;
    for (int j = 1; j <= 3; ++j)
        edges[j] = std::max (edges[j - 1], roundedIndex (rec.bandEdges[j - 1], 0, last, 0));
    edges[4] = last;

    // Band j fills e(j-1) ... e(j) inclusive, in order, so a shared edge bin
    // ends up in the band above it.
    for (int j = 1; j <= 4; ++j)
    {
        const double floorValue = sanitiseFloor (rec.rangeBand[j - 1]);
        const double exponentValue = sanitiseExponent (rec.intensityBand[j - 1]);
        const double maskValue = sanitiseMask (rec.soloBand[j - 1]);
        for (int k = edges[j - 1]; k <= edges[j]; ++k)
        {
            floorOut[k] = floorValue;
            exponentOut[k] = exponentValue;
            maskOut[k] = maskValue;
        }
    }
}

void DenoiseDereverberationProcessor::applyPerBandParameters (double* g, double* out, double* floor, double* exponent,
                                                              double* mask, short N)
{
    const int n = activeBins (N);
    for (int k = 0; k < n; ++k)
    {
        const double e = sanitiseExponent (exponent[k]);
        const double m = sanitiseMask (mask[k]);

        // pow (g, 1) is g and pow (g, 0) is 1 for every g; skipping pow for
        // these (the default intensity is 1) saves most of the cost.
        double v;
        if (e == 1.0)
            v = g[k];
        else if (e == 0.0)
            v = 1.0;
        else
            v = std::pow (g[k], e);

        const double f = sanitiseFloor (floor[k]);
        if (f > v)
            v = f;
        v = v * m;

        out[k] = std::isfinite (v) ? v : m;
    }
}
