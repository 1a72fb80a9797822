// Late-reverberation model and the reverberation gain.
//
// Per bin, S is the recursively smoothed power and R = S * 10^(-6 t) its
// late part (60 dB of decay per unit of t); ξ smooths how far the current
// power exceeds R, and the gain follows from ξ and "Dereverb". The smoothing
// constant runs logarithmically from the LF to the HF time constant.
//
// The constants and the decay factors only change when their inputs do, so
// both are cached; the values are those a fresh computation gives. A state
// update that would not be finite keeps the previous S or ξ of the bin, and a
// bin whose S or ξ is not finite (both live for the processor's life, so
// nothing may leave them undefined for good) restarts as on the first hop.

#include "DenoiseDereverberationProcessor.h"

#include "EngineMath.h"

#include <cmath>

using namespace tavrik::engine;

namespace
{
constexpr double modelFloor = 1e-15;
} // namespace

void DenoiseDereverberationProcessor::estimateReverb (Ipp64fc* X, double* gain, double* t, short N,
                                                      userDspParameters rec)
{
    const int n = activeBins (N);
    if (n == 0)
        return;

    const double* a = reverbSmoothingConstants (rec.timeConstRevLF, rec.timeConstRevHF, n);
    double* S = reverbPower.data();
    double* xiState = reverbExcess.data();
    double* cachedT = decayTime.data();
    double* decay = decayFactor.data();
    const double dereverb = rec.dereverb;
    const bool first = firstFrame == 1;

    for (int k = 0; k < n; ++k)
    {
        const double P = squaredMagnitude (X[k].re, X[k].im);

        const bool damaged = ! (std::isfinite (S[k]) && std::isfinite (xiState[k]));

        if (first || damaged)
        {
            const double half = 0.5 * P;
            if (std::isfinite (half))
            {
                S[k] = half;
                xiState[k] = half;
            }
            else if (damaged)
            {
                S[k] = 0.0;
                xiState[k] = 0.0;
            }
        }

        // The caller may pass any time axis; recompute a factor only for a
        // bin whose t differs from the one it was computed for.
        if (! (t[k] == cachedT[k]))
        {
            cachedT[k] = t[k];
            decay[k] = std::exp (reverbDecayRate * t[k]);
        }

        const double ak = a[k];
        const double oneMinusA = 1.0 - ak;
        const double sNew = ak * S[k] + oneMinusA * P;

        double R = sNew * decay[k];
        if (R == 0.0)
            R = 1.0;
        R = raiseTo (R, modelFloor);

        const double ratio = P / R - 1.0;
        const double excess = ratio < 0.0 ? 0.0 : ratio;
        const double xiNew = std::fabs (ak * xiState[k] + oneMinusA * excess);

        const double g = 1.0 - 1.0 / raiseTo (std::sqrt (1.0 + dereverb * xiNew), modelFloor);
        gain[k] = limitGain (g);

        if (std::isfinite (sNew))
            S[k] = sNew;
        if (std::isfinite (xiNew))
            xiState[k] = xiNew;
    }
}
