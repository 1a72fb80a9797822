// Mapping of per-bin curves onto the logarithmic display axis, and the
// display-axis solo mask.
//
// Safety rules: the displayed bin range is clamped into the prepared spectrum
// (first bin >= 0, last bin <= n-1, at least one bin), every slice index is
// clamped into the slice (a point that would interpolate towards the element
// past the end reads the last element; the maximum at the first point uses the
// point itself as its lower neighbour), and the solo edges are clamped into the
// axis and ordered.

#include "DenoiseDereverberationProcessor.h"

#include "EngineMath.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace tavrik::engine;

namespace
{
// How display point k reads the slice of W elements: interpolation between
// slice[first] and slice[last] with the given weight, or (weight < 0) the
// maximum of slice[first ... last]. top is axis[M-1]; d = (top - axis[0]) / W
// is the spacing of the slice elements in Hz.
void mapDisplayPoint (const double* axis, int k, int W, double top, double d, int& first, int& last, double& weight)
{
    // Slice position of a display frequency: 0 Hz is element 0, top is W.
    auto position = [&] (double hz) { return hz * W / top; };

    const double gap = axis[k + 1] - axis[k];
    if (d >= gap)
    {
        // Display points at least as dense as the slice elements: interpolate.
        double pos = position (axis[k]);
        pos = std::isnan (pos) ? 0.0 : std::clamp (pos, 0.0, static_cast<double> (W - 1));
        const int i = static_cast<int> (std::floor (pos));
        first = i;
        last = std::min (i + 1, W - 1);
        weight = pos - i;
    }
    else
    {
        // Sparser: the largest element between the neighbouring points.
        const int a = flooredIndex (position (axis[k + 1]), 0, W - 1, 0);
        const int b = flooredIndex (position (axis[k == 0 ? 0 : k - 1]), 0, W - 1, 0);
        first = std::min (a, b);
        last = std::max (a, b);
        weight = -1.0;
    }
}

double evaluateDisplayPoint (const double* slice, int first, int last, double weight)
{
    if (weight >= 0.0)
        return (1.0 - weight) * slice[first] + weight * slice[last];

    double m = slice[first];
    for (int j = first + 1; j <= last; ++j)
        m = slice[j] > m ? slice[j] : m;
    return m;
}
} // namespace

void DenoiseDereverberationProcessor::logTransform (double* in, double* out, int M, double* axis,
                                                    userDspParameters rec)
{
    const int n = preparedBins;
    if (M <= 0 || n == 0)
        return;

    const int lo = flooredIndex (rec.binLowFloor, 0, n - 1, 0);
    const int hi = flooredIndex (rec.binHighFloor, lo, n - 1, n - 1);
    const int W = hi - lo + 1;

    double* S = displaySlice.data();
    std::memcpy (S, in + lo, sizeof (double) * static_cast<size_t> (W));

    const double top = axis[M - 1];
    const double d = (top - axis[0]) / W;
    // Points 0 ... M-2 by the rule; the last point is the last displayed bin.
    // Point M-2 takes the maximum up to the top of the slice (its upper
    // neighbour, the top of the axis, lies one element past the slice and is
    // held on the last element): left out, it would keep a stale value and
    // draw a notch at the top of the display.
    const int computed = M - 1;

    if (M <= displayPlanCapacity)
    {
        const size_t axisBytes = sizeof (double) * static_cast<size_t> (M);
        if (M != displayPlanPoints || W != displayPlanWidth
            || std::memcmp (axis, displayPlanAxis.data(), axisBytes) != 0)
        {
            for (int k = 0; k < computed; ++k)
                mapDisplayPoint (axis, k, W, top, d, displayPlanFirst[static_cast<size_t> (k)],
                                 displayPlanLast[static_cast<size_t> (k)], displayPlanWeight[static_cast<size_t> (k)]);
            std::memcpy (displayPlanAxis.data(), axis, axisBytes);
            displayPlanPoints = M;
            displayPlanWidth = W;
        }

        const int* first = displayPlanFirst.data();
        const int* last = displayPlanLast.data();
        const double* weight = displayPlanWeight.data();
        for (int k = 0; k < computed; ++k)
            out[k] = evaluateDisplayPoint (S, first[k], last[k], weight[k]);
    }
    else
    {
        // More points than the plan holds: map each point as it comes.
        for (int k = 0; k < computed; ++k)
        {
            int first = 0, last = 0;
            double weight = 0.0;
            mapDisplayPoint (axis, k, W, top, d, first, last, weight);
            out[k] = evaluateDisplayPoint (S, first, last, weight);
        }
    }

    out[M - 1] = S[W - 1];
}

void DenoiseDereverberationProcessor::drawSoloVector (int M, double* mask, userDspParameters rec)
{
    if (M <= 0)
        return;

    const int e1 = std::clamp (rec.displayBandEdges[0].load(), 0, M - 1);
    const int e2 = std::clamp (rec.displayBandEdges[1].load(), e1, M - 1);
    const int e3 = std::clamp (rec.displayBandEdges[2].load(), e2, M - 1);

    // Inclusive ranges filled in order: a shared edge point belongs to the
    // band above it.
    std::fill (mask, mask + e1 + 1, sanitiseMask (rec.soloBand[0]));
    std::fill (mask + e1, mask + e2 + 1, sanitiseMask (rec.soloBand[1]));
    std::fill (mask + e2, mask + e3 + 1, sanitiseMask (rec.soloBand[2]));
    std::fill (mask + e3, mask + M, sanitiseMask (rec.soloBand[3]));
}
