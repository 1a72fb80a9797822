// Construction, preparation and the helpers shared by the engine's operations.
// The operations themselves live in NoiseEstimation.cpp, ReverbEstimation.cpp,
// GainShaping.cpp, ArtefactSmoothing.cpp and DisplayMapping.cpp.

#include "DenoiseDereverberationProcessor.h"

#include "EngineMath.h"
#include "SmoothingRules.h"

#include <cmath>

namespace
{
template <typename T>
void reallocateZeroed (std::vector<T>& v, int count)
{
    // A fresh zero-filled block, as preparation promises for every array.
    std::vector<T> (static_cast<size_t> (count), T {}).swap (v);
}
} // namespace

DenoiseDereverberationProcessor::DenoiseDereverberationProcessor()
{
    // The estimator states live for the engine's whole life and are sized for
    // the largest spectrum once, so that no preparation ever resets them.
    reallocateZeroed (noiseEstimate, stateCapacity);
    reallocateZeroed (reverbPower, stateCapacity);
    reallocateZeroed (reverbExcess, stateCapacity);
    reallocateZeroed (autoSpectrumL, stateCapacity);
    reallocateZeroed (autoSpectrumR, stateCapacity);
    reallocateZeroed (crossSpectrum, stateCapacity);
    firstFrame = 1;
}

void DenoiseDereverberationProcessor::prepare (short N, double sampleRate)
{
    // Sizes whose spectrum would not fit the estimator states (or that have no
    // spectrum at all) leave the engine unprepared: every operation is then a
    // no-op instead of an out-of-bounds access.
    const int n = N >= 2 ? N / 2 + 1 : 0;
    const bool usable = n > 0 && n <= stateCapacity;
    const int bins = usable ? n : 0;
    const int fullSize = usable ? static_cast<int> (N) : 0;

    reallocateZeroed (timeAxis, bins);
    for (int i = 0; i <= bins / 2 && i < bins; ++i)
        timeAxis[static_cast<size_t> (i)] = static_cast<double> (i) / sampleRate;

    reallocateZeroed (previousEnhanced, bins);
    reallocateZeroed (noiseGain, bins);
    reallocateZeroed (noiseCopy, bins);
    reallocateZeroed (reverbGain, bins);
    reallocateZeroed (combinedGain, bins);
    reallocateZeroed (midSpectrum, fullSize);
    reallocateZeroed (sideOutputL, bins);
    reallocateZeroed (sideOutputR, bins);
    reallocateZeroed (bandFloor, bins);
    reallocateZeroed (bandExponent, bins);
    reallocateZeroed (bandMask, bins);
    reallocateZeroed (onesVector, bins);
    reallocateZeroed (zerosVector, bins);
    std::fill (onesVector.begin(), onesVector.end(), 1.0);

    reallocateZeroed (coherence, bins);
    reallocateZeroed (dualNoiseGain, bins);
    reallocateZeroed (dualReverbGain, bins);

    // The display slice never holds more than the whole spectrum, whatever
    // display limits arrive later.
    reallocateZeroed (displaySlice, bins);

    reallocateZeroed (powerScratch, bins);
    reallocateZeroed (averageScratch, bins);

    reallocateZeroed (smoothingConstants, bins);
    cachedSmoothingBins = -1;
    reallocateZeroed (decayTime, bins);
    reallocateZeroed (decayFactor, bins);
    for (int k = 0; k < bins; ++k)
    {
        const double t = timeAxis[static_cast<size_t> (k)];
        decayTime[static_cast<size_t> (k)] = t;
        decayFactor[static_cast<size_t> (k)] = std::exp (tavrik::engine::reverbDecayRate * t);
    }

    reallocateZeroed (displayPlanFirst, displayPlanCapacity);
    reallocateZeroed (displayPlanLast, displayPlanCapacity);
    reallocateZeroed (displayPlanWeight, displayPlanCapacity);
    reallocateZeroed (displayPlanAxis, displayPlanCapacity);
    displayPlanPoints = displayPlanWidth = -1;

    reallocateZeroed (octaveCentres, tavrik::engine::octaveBandCapacity);
    reallocateZeroed (octaveEdges, tavrik::engine::octaveBandCapacity + 1);

    preparedBins = bins;
}

int DenoiseDereverberationProcessor::activeBins (short N) const noexcept
{
    if (N < 2)
        return 0;
    const int n = N / 2 + 1;
    return n <= preparedBins ? n : 0;
}

void DenoiseDereverberationProcessor::logspace (double a, double b, double* out, int count)
{
    const double la = std::log10 (a);
    const double lb = std::log10 (b);
    if (count <= 0)
        return;

    // The exponent is accumulated step by step (not k * step), so the last
    // value is one step short of b.
    const double step = (lb - la) / count;
    double e = 0.0;
    for (int k = 0; k < count; ++k)
    {
        out[k] = std::pow (10.0, la + e);
        e = e + step;
    }
}

const double* DenoiseDereverberationProcessor::reverbSmoothingConstants (double lf, double hf, int n)
{
    // Bitwise-equal keys give bitwise-equal constants; a NaN key never matches
    // and is simply recomputed.
    if (n != cachedSmoothingBins || lf != cachedRevLF || hf != cachedRevHF)
    {
        logspace (lf, hf, smoothingConstants.data(), n);
        cachedRevLF = lf;
        cachedRevHF = hf;
        cachedSmoothingBins = n;
    }
    return smoothingConstants.data();
}
