#include "VerazOrezarozuviProcessor.h"

#include <EngineMath.h>
#include <PackedSpectrum.h>

#include <cmath>

// The per-hop spectral chain: frame level, spectra, noise and reverberation
// gains on the mid spectrum, the two-channel coherence block, gain combination,
// artefact smoothing, band shaping, the band solo on the unprocessed path and
// the five display curves. Everything here runs on the audio thread and works
// in preallocated arrays.

using tavrik::engine::limitGain;

namespace
{
inline double magnitude (const Ipp64fc& z) noexcept
{
    return std::sqrt (z.re * z.re + z.im * z.im);
}

inline Ipp64fc add (const Ipp64fc& a, const Ipp64fc& b) noexcept        { return { a.re + b.re, a.im + b.im }; }
inline Ipp64fc subtract (const Ipp64fc& a, const Ipp64fc& b) noexcept   { return { a.re - b.re, a.im - b.im }; }

inline Ipp64fc multiply (const Ipp64fc& a, const Ipp64fc& b) noexcept
{
    return { a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re };
}

inline Ipp64fc divide (const Ipp64fc& a, const Ipp64fc& b) noexcept
{
    const double denominator = b.re * b.re + b.im * b.im;
    return { (a.re * b.re + a.im * b.im) / denominator, (a.im * b.re - a.re * b.im) / denominator };
}

// out[k] = (a[k] + b[k]) / divisor. The mid spectra divide by 2 + 0j, where
// multiplying by one half gives exactly the quotient and costs no division.
void averageSpectra (const Ipp64fc* a, const Ipp64fc* b, const Ipp64fc& divisor, Ipp64fc* out, int count) noexcept
{
    if (divisor.re == 2.0 && divisor.im == 0.0)
    {
        for (int k = 0; k < count; ++k)
            out[k] = { (a[k].re + b[k].re) * 0.5, (a[k].im + b[k].im) * 0.5 };
    }
    else
    {
        for (int k = 0; k < count; ++k)
            out[k] = divide (add (a[k], b[k]), divisor);
    }
}

void magnitudes (const Ipp64fc* spectrum, double* out, int count) noexcept
{
    for (int k = 0; k < count; ++k)
        out[k] = magnitude (spectrum[k]);
}

void repack (const Ipp64fc* spectrum, double* re, double* im, double* packed, int N) noexcept
{
    splitComplex (spectrum, re, im, N / 2 + 1);
    packSpectrum (re, im, packed, N);
}

inline bool smoothedSpectraAreFinite (double sxx, double syy, const Ipp64fc& sxy) noexcept
{
    return std::isfinite (sxx) && std::isfinite (syy) && std::isfinite (sxy.re) && std::isfinite (sxy.im);
}
} // namespace

void VerazOrezarozuviProcessor::processHopMono (bool bypassed)
{
    auto& e = engine;
    auto& rec = dspParameters;
    const int N = fftSize;
    const int n = N / 2 + 1;
    const auto Ns = (short) N;

    // Level of the windowed frame of the processed path (summed in a local,
    // in the same order, so the sum stays in a register).
    double level = 0.0;

    for (int i = 0; i < N; ++i)
    {
        levelScratch[(size_t) i] = std::abs (stftWetL.fftInput[(size_t) i]);
        level += levelScratch[(size_t) i];
    }

    frameLevel = level;

    expandPackedSpectrum (packedWetL.data(), spectrumWetL.data(), N);
    expandPackedSpectrum (packedDryL.data(), spectrumDryL.data(), N);

    Ipp64fc* X = spectrumWetL.data();

    estimateNoiseAndReverb (X);
    e.combineGains (e.noiseGain.data(), e.reverbGain.data(), e.combinedGain.data(), Ns, rec);

    // The spectrum under the gain before smoothing and band shaping is what
    // the noise estimator compares against at the next hop.
    e.applyGain (X, e.combinedGain.data(), e.previousEnhanced.data(), Ns, rec);

    smoothAndShapeGain (X);
    e.applyGain (X, e.combinedGain.data(), X, Ns, rec);
    e.firstFrame = 0;

    repack (spectrumWetL.data(), realWetL.data(), imagWetL.data(), packedWetL.data(), N);

    applyBandSoloToDry (bypassed, spectrumDryL.data());
    e.drawSoloVector (numDisplayPoints, displaySoloMask.data(), rec);

    magnitudes (spectrumDryL.data(), magDry.data(), n);
    updateDisplayCurve (0, magDry.data());

    magnitudes (spectrumWetL.data(), magWet.data(), n);
    updateDisplayCurve (1, magWet.data());

    // Only the lower half is shown; the mirrored half would be discarded.
    for (int k = 0; k < n; ++k)
        spectrumDiff[(size_t) k] = subtract (spectrumDryL[(size_t) k], spectrumWetL[(size_t) k]);

    magnitudes (spectrumDiff.data(), magDiff.data(), n);
    updateDisplayCurve (2, magDiff.data());

    updateRemovedPartCurves (magDry.data());

    repack (spectrumDryL.data(), realDryL.data(), imagDryL.data(), packedDryL.data(), N);
}

void VerazOrezarozuviProcessor::processHopStereo (bool bypassed)
{
    auto& e = engine;
    auto& rec = dspParameters;
    const int N = fftSize;
    const int n = N / 2 + 1;
    const auto Ns = (short) N;

    // Level of the mean of both windowed frames.
    double level = 0.0;

    for (int i = 0; i < N; ++i)
    {
        const double mean = (stftWetL.fftInput[(size_t) i] + stftWetR.fftInput[(size_t) i]) / 2.0;
        levelScratch[(size_t) i] = std::abs (mean);
        level += levelScratch[(size_t) i];
    }

    frameLevel = level;

    expandPackedSpectrum (packedWetL.data(), spectrumWetL.data(), N);
    expandPackedSpectrum (packedWetR.data(), spectrumWetR.data(), N);
    expandPackedSpectrum (packedDryL.data(), spectrumDryL.data(), N);
    expandPackedSpectrum (packedDryR.data(), spectrumDryR.data(), N);

    averageSpectra (spectrumWetL.data(), spectrumWetR.data(), e.complexDivisor, e.midSpectrum.data(), N);

    Ipp64fc* X = e.midSpectrum.data();

    estimateNoiseAndReverb (X);

    if (rec.denoiseDualMode || rec.dereverbDualMode)
        applyCoherence();

    e.combineGains (e.noiseGain.data(), e.reverbGain.data(), e.combinedGain.data(), Ns, rec);

    e.applyGain (spectrumWetL.data(), e.combinedGain.data(), e.sideOutputL.data(), Ns, rec);
    e.applyGain (spectrumWetR.data(), e.combinedGain.data(), e.sideOutputR.data(), Ns, rec);

    averageSpectra (e.sideOutputL.data(), e.sideOutputR.data(), e.complexDivisor, e.previousEnhanced.data(), n);

    smoothAndShapeGain (X);
    e.applyGain (spectrumWetL.data(), e.combinedGain.data(), spectrumWetL.data(), Ns, rec);
    e.applyGain (spectrumWetR.data(), e.combinedGain.data(), spectrumWetR.data(), Ns, rec);
    e.firstFrame = 0;

    repack (spectrumWetL.data(), realWetL.data(), imagWetL.data(), packedWetL.data(), N);
    repack (spectrumWetR.data(), realWetR.data(), imagWetR.data(), packedWetR.data(), N);

    applyBandSoloToDry (bypassed, spectrumDryL.data());
    applyBandSoloToDry (bypassed, spectrumDryR.data());
    e.drawSoloVector (numDisplayPoints, displaySoloMask.data(), rec);

    for (int k = 0; k < n; ++k)
    {
        const auto i = (size_t) k;
        drySum[i] = add (spectrumDryL[i], spectrumDryR[i]);
        dryMid[i] = { drySum[i].re * 0.5, drySum[i].im * 0.5 }; // exactly drySum / (2 + 0j)
        magDryMid[i] = magnitude (dryMid[i]);
    }

    updateDisplayCurve (0, magDryMid.data());

    for (int k = 0; k < n; ++k)
    {
        const auto i = (size_t) k;
        wetSum[i] = add (spectrumWetL[i], spectrumWetR[i]);
        wetMid[i] = { wetSum[i].re * 0.5, wetSum[i].im * 0.5 };
        magWet[i] = magnitude (wetMid[i]);
    }

    updateDisplayCurve (1, magWet.data());

    for (int k = 0; k < n; ++k)
    {
        const auto i = (size_t) k;
        midDiff[i] = subtract (dryMid[i], wetMid[i]);
        magDiff[i] = magnitude (midDiff[i]);
    }

    updateDisplayCurve (2, magDiff.data());

    updateRemovedPartCurves (magDryMid.data());

    repack (spectrumDryL.data(), realDryL.data(), imagDryL.data(), packedDryL.data(), N);
    repack (spectrumDryR.data(), realDryR.data(), imagDryR.data(), packedDryR.data(), N);
}

// The noise and reverberation gains of spectrum X (the processed spectrum, or
// the mid spectrum of two channels).
void VerazOrezarozuviProcessor::estimateNoiseAndReverb (Ipp64fc* X)
{
    auto& e = engine;
    const auto Ns = (short) fftSize;

    e.estimateNoise (X, e.previousEnhanced.data(), frameLevel, initialNoisePsd.data(), e.noiseGain.data(),
                     e.noiseCopy.data(), Ns, dspParameters);
    e.estimateReverb (X, e.reverbGain.data(), e.timeAxis.data(), Ns, dspParameters);
}

// Artefact smoothing of the combined gain (SNR smoothing weighs it against X,
// which no gain has touched yet), then the per-band floor, intensity and solo.
void VerazOrezarozuviProcessor::smoothAndShapeGain (Ipp64fc* X)
{
    auto& e = engine;
    const auto& rec = dspParameters;
    const auto Ns = (short) fftSize;

    // The processor's prepared rate: the host's rate may be unset when the
    // processor is driven directly, and the two agree whenever a host prepares.
    if (rec.artifactControl == 1)
        e.applyOctSmoothing (e.combinedGain.data(), rec.artControlNorm, e.combinedGain.data(), currentSampleRate, Ns);
    else if (rec.artifactControl == 2)
        e.applySNRSmoothing (e.combinedGain.data(), X, e.combinedGain.data(), Ns, rec);

    e.buildPerBandParameters (e.bandFloor.data(), e.bandExponent.data(), e.bandMask.data(), Ns, rec);
    e.applyPerBandParameters (e.combinedGain.data(), e.combinedGain.data(), e.bandFloor.data(),
                              e.bandExponent.data(), e.bandMask.data(), Ns);
}

// Two-channel modes: the smoothed auto and cross spectra of the processed
// left and right spectra turn the noise and reverberation gains into their
// two-channel forms. Every step is per bin, so one pass over the bins does it.
//
// Where the product of the auto spectra is not positive (silent channels) the
// coherence is 0; a negative or undefined noise ratio counts as 0 before its
// power (so its gain ends at 0.001); the coherence magnitude is held to
// [0, 1] against rounding; every resulting gain is finite and within
// [0.001, 1].
void VerazOrezarozuviProcessor::applyCoherence()
{
    auto& e = engine;
    const auto& rec = dspParameters;
    const int n = fftSize / 2 + 1;

    const double alpha = rec.timeConstProc;
    const double lambda = rec.denoiseDual;
    const double rho = rec.dereverbDual;
    const double exponent = std::fmin (1.0, (lambda - (double) 0.1f) / (double) 1.4f * 8.0);
    const bool firstFrame = e.firstFrame == 1;

    for (int k = 0; k < n; ++k)
    {
        const auto i = (size_t) k;
        const auto& xl = spectrumWetL[i];
        const auto& xr = spectrumWetR[i];

        const double pxx = xl.re * xl.re + xl.im * xl.im;
        const double pyy = xr.re * xr.re + xr.im * xr.im;
        const Ipp64fc cross { xl.re * xr.re + xl.im * xr.im, xl.im * xr.re - xl.re * xr.im };

        auto& sxx = e.autoSpectrumL[i];
        auto& syy = e.autoSpectrumR[i];
        auto& sxy = e.crossSpectrum[i];

        // A bin whose smoothed spectra are not finite (they never become so
        // here, but they live for the processor's life) restarts from this
        // hop's spectra, as on the first hop, instead of staying undefined.
        if (firstFrame || ! smoothedSpectraAreFinite (sxx, syy, sxy))
        {
            const bool usable = smoothedSpectraAreFinite (pxx, pyy, cross);
            sxx = usable ? pxx : 0.0;
            syy = usable ? pyy : 0.0;
            sxy = usable ? cross : Ipp64fc { 0.0, 0.0 };
        }

        // An update that would not be finite (a non-finite spectrum or
        // setting) keeps the bin's previous values.
        const double nextSxx = alpha * sxx + (1.0 - alpha) * pxx;
        const double nextSyy = alpha * syy + (1.0 - alpha) * pyy;
        const Ipp64fc nextSxy { alpha * sxy.re + (1.0 - alpha) * cross.re, alpha * sxy.im + (1.0 - alpha) * cross.im };

        if (smoothedSpectraAreFinite (nextSxx, nextSyy, nextSxy))
        {
            sxx = nextSxx;
            syy = nextSyy;
            sxy = nextSxy;
        }

        const double product = sxx * syy;
        Ipp64fc coherence { 0.0, 0.0 };

        if (product > 0.0)
        {
            const double root = std::sqrt (product);
            coherence = { sxy.re / root, sxy.im / root };

            if (! std::isfinite (coherence.re) || ! std::isfinite (coherence.im))
                coherence = { 0.0, 0.0 };
        }

        e.coherence[i] = coherence;

        const double d = std::sqrt (product > 1e-12 ? product : 1e-12);

        e.noiseCopy[i] = -lambda * std::abs (e.noiseCopy[i]);

        double ratio = (magnitude (sxy) + e.noiseCopy[i]) / d;

        if (! (ratio >= 0.0))
            ratio = 0.0;

        // The default "Denoise Dual" gives the exponent 1, where the power is the ratio itself.
        const double dualNoise = limitGain (exponent == 1.0 ? ratio : std::pow (ratio, exponent));

        const double coherenceMagnitude = std::fmin (magnitude (coherence), 1.0);
        const double w = 1.0 - 0.75 * coherenceMagnitude;

        // g^w, then (g^w)^rho. With g in [0.001, 1] and w in [0.25, 1], g^w
        // stays within the gain limits, so both powers come from one
        // logarithm: exp (w ln g) and exp (rho w ln g), at a third of the cost
        // of two general powers. Anything else takes the general way.
        const double g = e.reverbGain[i];
        double liftedReverb, dualReverb;

        if (g >= 0.001 && g <= 1.0)
        {
            const double wl = w * std::log (g);
            liftedReverb = limitGain (std::exp (wl));
            dualReverb = limitGain (std::exp (rho * wl));
        }
        else
        {
            liftedReverb = limitGain (std::pow (g, w));
            dualReverb = limitGain (std::pow (liftedReverb, rho));
        }

        e.reverbGain[i] = liftedReverb;

        e.dualNoiseGain[i] = dualNoise;
        e.dualReverbGain[i] = dualReverb;

        if (rec.denoiseDualMode)
            e.noiseGain[i] = dualNoise;

        if (rec.dereverbDualMode)
            e.reverbGain[i] = dualReverb;
    }
}

// The band solo acts on the unprocessed path too, so that the unprocessed and
// difference outputs carry only the soloed bands; a bypassed block passes
// every band.
void VerazOrezarozuviProcessor::applyBandSoloToDry (bool bypassed, Ipp64fc* spectrum)
{
    const int n = fftSize / 2 + 1;
    const bool passAll = byPassParam->value >= 0.5f || bypassed;
    const double* mask = passAll ? engine.onesVector.data() : engine.bandMask.data();

    for (int k = 0; k < n; ++k)
    {
        maskComplex[(size_t) k] = { mask[k], 0.0 };
        spectrum[k] = multiply (maskComplex[(size_t) k], spectrum[k]);
    }
}

// Curves 3 and 4: what the noise gain and the reverberation gain take away
// from the unprocessed magnitudes.
void VerazOrezarozuviProcessor::updateRemovedPartCurves (const double* unprocessedMagnitudes)
{
    const auto* m = unprocessedMagnitudes;
    const int n = fftSize / 2 + 1;

    for (int k = 0; k < n; ++k)
    {
        const auto i = (size_t) k;
        noisePart[i] = m[k] - engine.noiseGain[i] * m[k];
        reverbPart[i] = m[k] - engine.reverbGain[i] * m[k];
    }

    updateDisplayCurve (3, noisePart.data());
    updateDisplayCurve (4, reverbPart.data());
}

// y := 0.05 * new + 0.95 * y on the display axis, the new values masked by the
// display solo mask first. A point whose smoothed value is not finite
// restarts as after a preparation (from zero, taking the weighted new value
// if that is finite), so no display point stays undefined.
void VerazOrezarozuviProcessor::updateDisplayCurve (int curve, double* magnitudesPerBin)
{
    engine.logTransform (magnitudesPerBin, displayScratch.data(), numDisplayPoints, displayFrequencyAxis.data(),
                         dspParameters);

    auto& current = displaySpectra[(size_t) curve];
    auto& previous = previousDisplaySpectra[(size_t) curve];
    const double newWeight = 1.0 - displaySmoothing;

    for (size_t k = 0; k < (size_t) numDisplayPoints; ++k)
    {
        displayScratch[k] *= displaySoloMask[k];
        displayScratch[k] *= newWeight;
        previous[k] *= displaySmoothing;

        // Repaired before it is stored: the display reads these points from
        // the message thread and must never catch an undefined one.
        double point = displayScratch[k] + previous[k];

        if (! std::isfinite (point))
            point = std::isfinite (displayScratch[k]) ? displayScratch[k] : 0.0;

        current[k] = point;
        previous[k] = point;
    }
}
