// Smoothing of the combined gain across frequency against processing
// artefacts: a fractional-octave moving mean, or a trailing moving average
// whose length grows when the gain removes most of the hop's power.
//
// Both use tables and scratch sized in prepare(), never per call.

#include "DenoiseDereverberationProcessor.h"

#include "EngineMath.h"
#include "SmoothingRules.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tavrik::engine
{
double effectiveOctaveWidth (double width) noexcept
{
    if (std::isnan (width) || width <= 0.0)
        return 0.0;
    return width < narrowestOctaveWidth ? narrowestOctaveWidth : width;
}

int octaveBandCount (double width) noexcept
{
    const double w = effectiveOctaveWidth (width);
    if (w == 0.0)
        return 0;
    const double count = std::trunc (10.0 * (1.0 / w) + 1.0);
    return count >= octaveBandCapacity ? octaveBandCapacity : static_cast<int> (count);
}

int snrKernelLength (double keptShare, double artControlImp, int n) noexcept
{
    // 0.2 in single precision, widened.
    constexpr double threshold = static_cast<double> (0.2f);
    if (n < 1)
        return 1;
    if (keptShare >= threshold)
        return 1;

    const double half = std::round (artControlImp * (1.0 - keptShare / threshold));
    const double length = 2.0 * half + 1.0;
    if (std::isnan (length) || length < 1.0)
        return 1;
    return length >= static_cast<double> (n) ? n : static_cast<int> (length);
}
} // namespace tavrik::engine

using namespace tavrik::engine;

void DenoiseDereverberationProcessor::applyOctSmoothing (double* g, double width, double* out, double sampleRate,
                                                         short N)
{
    const int n = activeBins (N);
    if (n < 2)
        return;

    const int K = octaveBandCount (width);
    const bool usableRate = std::isfinite (sampleRate) && sampleRate > 0.0;
    if (K == 0 || ! usableRate)
    {
        // Nothing to smooth with: the gain passes unchanged.
        if (out != g)
            std::memmove (out, g, sizeof (double) * static_cast<size_t> (n));
        return;
    }

    const double w = effectiveOctaveWidth (width);
    const double ratio = std::pow (2.0, w);
    double* centres = octaveCentres.data();
    centres[0] = 15.0;
    for (int i = 1; i < K; ++i)
        centres[i] = centres[i - 1] * ratio;

    // Edges beyond the top are all alike to the loop below (a window starting
    // there writes nothing, one ending there runs to the top bin), so they are
    // held at n + 1 before the conversion to int.
    const double binWidth = sampleRate / (2.0 * n);
    int* edges = octaveEdges.data();
    for (int i = 0; i < K; ++i)
        edges[i] = roundedIndex (centres[i] / binWidth, 0, n + 1, n + 1);
    edges[K] = n;

    // Window i covers the bins from lo - 1 to hi - 1: it reads g over that run
    // and writes the mean to all of it but the last bin, which the next window
    // starts with after this one has read it, so running in place gives the
    // same result as into a separate array. Two ends are cut to the spectrum:
    // the lowest centre may round to bin 0 (sample rates above 60 n), and that
    // window starts at bin 0 instead of the missing bin -1; a window reaching
    // past the top bin stops there.
    for (int i = 0; i < K; ++i)
    {
        const int lo = edges[i];
        const int hi = edges[i + 1];
        if (hi <= lo)
            continue;

        const int begin = lo == 0 ? 0 : lo - 1;
        const int end = std::min (hi, n);
        if (end <= begin)
            continue;

        double sum = 0.0;
        for (int k = begin; k < end; ++k)
            sum += g[k];
        const double mean = sum / (end - begin);
        for (int k = begin; k < end - 1; ++k)
            out[k] = mean;
    }

    out[n - 1] = out[n - 2];
}

void DenoiseDereverberationProcessor::applySNRSmoothing (double* g, Ipp64fc* X, double* out, short N,
                                                         userDspParameters rec)
{
    const int n = activeBins (N);
    if (n == 0)
        return;

    // Share of the hop's power that the gain keeps.
    double kept = 0.0;
    double total = 0.0;
    bool gainsInRange = true;
    for (int k = 0; k < n; ++k)
    {
        const double power = squaredMagnitude (X[k].re, X[k].im);
        const double scaled = g[k] * std::sqrt (power);
        kept += scaled * scaled;
        total += power;
        gainsInRange = gainsInRange && (g[k] >= -1.0 && g[k] <= 1.0);
    }
    const int L = snrKernelLength (kept / total, rec.artControlImp, n);

    if (L == 1)
    {
        // A kernel of one tap of 1/1 is the identity.
        if (out != g)
            std::memmove (out, g, sizeof (double) * static_cast<size_t> (n));
        return;
    }

    // out[k] = (1/L) * (g[k] + ... + g[k-L+1]), absent terms below bin 0: the
    // first n values of the full linear convolution with L taps of 1/L. The
    // sums go to scratch first because out may be g.
    double* sums = averageScratch.data();
    const double scale = 1.0 / L;
    if (gainsInRange)
    {
        // Gains within [-1, 1] (always the case for the combined gain): a
        // running sum, accurate to a few units in the last place.
        double running = 0.0;
        for (int k = 0; k < n; ++k)
        {
            running += g[k];
            if (k >= L)
                running -= g[k - L];
            sums[k] = running;
        }
    }
    else
    {
        // A large (or non-finite) value would swamp a running sum and leave
        // its rounding, or its NaN, in every later bin; summing each window
        // keeps it within the L bins it really reaches.
        for (int k = 0; k < n; ++k)
        {
            double sum = 0.0;
            for (int j = std::max (0, k - L + 1); j <= k; ++j)
                sum += g[j];
            sums[k] = sum;
        }
    }
    for (int k = 0; k < n; ++k)
        out[k] = sums[k] * scale;
}
