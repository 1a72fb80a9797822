/*
 * Recomputes an STFT noise and reverberation reduction chain hop by hop in double precision, with
 * its own radix-2 transform and a direct sum to check that transform against. processHop slides
 * each channel's frame by one hop, windows and transforms it, and estimates noise and
 * reverberation gains from the mid spectrum. It may reweight those gains by inter-channel
 * coherence, combines them by signal path, smooths and band-shapes the result, updates five
 * display curves and overlap-adds the processed and unprocessed frames. The frames, tails, noise
 * estimate λ, reverberation and coherence averages and display curves persist in members, and
 * firstFrame seeds several averages on the first call only. Each hop needs processHop before
 * outputBlock, which reads the output chosen two hops earlier.
 */
#include "ReferenceRoad.h"

#include "ABparameters.h"

#include <algorithm>
#include <cmath>

namespace tavrik_reference
{
namespace
{
constexpr double pi = 3.141592653589793;

using P = ABparameters;

// Rounding to the nearest whole number, halves away from zero.
double roundHalfAway (double x)
{
    // For example 2.5 gives floor(3.0) = 3 and -2.5 gives -3, where rounding half to even would
    // give 2 and -2.
    return x < 0.0 ? -std::floor (-x + 0.5) : std::floor (x + 0.5);
}

// Holds gains to [0.001, 1]: 0.0004 becomes 0.001 and 1.2 becomes 1, so a bin is attenuated by at
// most 60 dB.
double clampGain (double g)
{
    return g < 0.001 ? 0.001 : (g > 1.0 ? 1.0 : g);
}

// count values from a towards b: 10^(log10 a + e) with e accumulated one step
// at a time; b itself is never reached.
std::vector<double> logarithmicSteps (double a, double b, int count)
{
    // For example a = 1, b = 100, count = 2 gives step 1 and the values 1 and 10. No guard is
    // kept: a or b at or below zero makes log10 non-finite.
    std::vector<double> out ((size_t) count);
    const double la = std::log10 (a);
    const double step = (std::log10 (b) - la) / count;
    double e = 0.0;

    for (int k = 0; k < count; ++k)
    {
        out[(size_t) k] = std::pow (10.0, la + e);
        // The exponent is a running sum rather than la + k * step, so its rounding builds up with
        // k; rewriting it as a product changes the last bits of the axis.
        e += step;
    }

    return out;
}

int hopFor (double fs)
{
    // Exact comparisons: only the listed rates get their own hop, and any other rate (44100 and
    // 48000 among them) gets 512. The frame is four hops long, so 44100 gives N = 2048 and n =
    // 1025 bins.
    if (fs == 11025.0)                    return 1024;
    if (fs == 22050.0)                    return 256;
    if (fs == 88200.0 || fs == 96000.0)   return 1024;
    if (fs == 192000.0)                   return 2048;
    return 512;
}

double displayTopFor (double fs)
{
    // Every rate of at least 44100 shows up to 20 kHz, 22050 up to 10 kHz, and any other lower
    // rate up to 5 kHz.
    if (fs >= 44100.0)   return 20000.0;
    if (fs == 22050.0)   return 10000.0;
    return 5000.0;
}
} // namespace

// Value-initialisation leaves at 0 any of the 38 slots not named below.
std::array<float, 38> defaultValues()
{
    std::array<float, 38> v {};
    v[P::signalPath] = 3.0f;
    v[P::parallelBalance] = 0.5f;
    v[P::denoiseMode] = 0.0f;
    v[P::denoise] = 1.6f;
    v[P::denoiseDual] = 1.36f;
    v[P::timeConstNoise] = 0.95f;
    v[P::timeConstProc] = 0.74f;
    v[P::denoiseType] = 1.0f;
    v[P::dereverbMode] = 0.0f;
    v[P::dereverb] = 18.66f;
    v[P::timeConstRevLF] = 0.92f;
    v[P::timeConstRevHF] = 0.77f;
    v[P::dereverbDual] = 3.2f;
    v[P::artifactControl] = 1.0f;
    v[P::artControlNorm] = 0.33f;
    v[P::artControlImp] = 5.5f;
    v[P::processIntensity] = 1.0f;

    // Relies on each band's four intensity, range and solo indices being consecutive after their
    // first band's index.
    for (int b = 0; b < 4; ++b)
    {
        v[(size_t) (P::intensityBand1 + b)] = 1.0f;
        v[(size_t) (P::rangeBand1 + b)] = 0.35f;
        v[(size_t) (P::soloBand1 + b)] = 0.0f;
    }

    v[P::adapt] = 0.0f;
    v[P::band1] = 9.2f;
    v[P::band2] = 47.13f;
    v[P::band3] = 188.59f;
    v[P::noise] = 0.0f;
    v[P::reverb] = 0.0f;
    v[P::diff] = 1.0f;
    v[P::dry] = 1.0f;
    v[P::wet] = 1.0f;
    return v;
}

// In-place, unnormalised radix-2 transform; the size must be a power of two for the bit reversal
// and the stages to cover every element. The inverse only flips the twiddle sign, so callers
// divide by the size.
void fourierTransform (std::vector<Complex>& a, bool inverse)
{
    const size_t size = a.size();

    // Bit-reversed order, then log2(size) stages of butterflies.
    for (size_t i = 1, j = 0; i < size; ++i)
    {
        // j is kept as the bit reversal of i, incremented from the top bit with the carry running
        // downwards; for size 8, i = 1, 2, 3 give j = 4, 2, 6. Swapping only when i < j exchanges
        // each pair once.
        size_t bit = size >> 1;

        for (; (j & bit) != 0; bit >>= 1)
            j ^= bit;

        j ^= bit;

        if (i < j)
            std::swap (a[i], a[j]);
    }

    const double sign = inverse ? 1.0 : -1.0;

    for (size_t length = 2; length <= size; length <<= 1)
    {
        // Twiddles come straight from cos and sin at every stage rather than by repeated
        // multiplication, so their error does not grow across k.
        std::vector<Complex> twiddle (length / 2);

        for (size_t k = 0; k < length / 2; ++k)
        {
            const double angle = sign * 2.0 * pi * (double) k / (double) length;
            twiddle[k] = Complex (std::cos (angle), std::sin (angle));
        }

        for (size_t start = 0; start < size; start += length)
            for (size_t k = 0; k < length / 2; ++k)
            {
                const Complex t = twiddle[k] * a[start + k + length / 2];
                const Complex u = a[start + k];
                a[start + k] = u + t;
                a[start + k + length / 2] = u - t;
            }
    }
}

// The direct O(size²) sum that the fast transform is checked against.
std::vector<Complex> fourierSum (const std::vector<Complex>& a)
{
    const size_t size = a.size();
    std::vector<Complex> out (size);

    for (size_t k = 0; k < size; ++k)
    {
        Complex sum = 0.0;

        for (size_t j = 0; j < size; ++j)
        {
            // Reducing j * k modulo the size keeps the angle within one turn, so cos and sin never
            // see large arguments.
            const double angle = -2.0 * pi * (double) ((j * k) % size) / (double) size;
            sum += a[j] * Complex (std::cos (angle), std::sin (angle));
        }

        out[k] = sum;
    }

    return out;
}

//==============================================================================
// The engine's view of one block's settings, converted from the set's floats.
struct ReferenceRoad::Record
{
    // Integers and flags are decided once here; the rest is the set's floats widened to double.
    int signalPath, denoiseType, artifactControl;
    bool denoiseMode, dereverbMode, processIntensity;
    double parallelBalance, denoise, denoiseDual, timeConstNoise, noiseSmoothing, timeConstProc;
    double dereverb, timeConstRevLF, timeConstRevHF, dereverbDual, artControlNorm, artControlImp;
    double bandEdges[3], rangeBand[4], intensityBand[4], soloBand[4];
};

ReferenceRoad::Record ReferenceRoad::recordFor (const Controls& c) const
{
    const auto& v = c.values;
    Record r {};
    // Rounded, so a set value of 2.5 selects path 3.
    r.signalPath = (int) roundHalfAway (v[P::signalPath]);
    r.parallelBalance = v[P::parallelBalance];
    // One channel has nothing to compare: the single modes, whatever the set holds.
    r.denoiseMode = channels == 2 && v[P::denoiseMode] != 0.0f;
    r.denoise = v[P::denoise];
    r.denoiseDual = v[P::denoiseDual];
    r.timeConstNoise = v[P::timeConstNoise];
    // Widening the float constant keeps the float's value, which lies just below 0.9, not the
    // double 0.9.
    r.noiseSmoothing = 0.9f;
    r.timeConstProc = v[P::timeConstProc];
    // Truncated: 2.9 selects type 2 and anything below 1 selects no rule.
    r.denoiseType = (int) std::trunc (v[P::denoiseType]);
    r.dereverbMode = channels == 2 && v[P::dereverbMode] != 0.0f;
    r.dereverb = v[P::dereverb];
    r.timeConstRevLF = v[P::timeConstRevLF];
    r.timeConstRevHF = v[P::timeConstRevHF];
    r.dereverbDual = v[P::dereverbDual];
    r.artifactControl = (int) std::trunc (v[P::artifactControl]);
    r.artControlNorm = v[P::artControlNorm];
    r.artControlImp = v[P::artControlImp];
    // Non-zero selects amplitude gain in applyGain; zero selects power gain.
    r.processIntensity = v[P::processIntensity] != 0.0f;

    bool anySolo = false;

    for (int b = 0; b < 4; ++b)
    {
        r.intensityBand[b] = v[(size_t) (P::intensityBand1 + b)];
        r.rangeBand[b] = v[(size_t) (P::rangeBand1 + b)];
        r.soloBand[b] = v[(size_t) (P::soloBand1 + b)];
        anySolo = anySolo || r.soloBand[b] != 0.0;
    }

    // No band soloed: every band plays.
    if (! anySolo)
        for (auto& s : r.soloBand)
            s = 1.0;

    // The band edges are bin positions, rounded later in bandShaping.
    for (int e = 0; e < 3; ++e)
        r.bandEdges[e] = v[(size_t) (P::band1 + e)];

    return r;
}

//==============================================================================
ReferenceRoad::ReferenceRoad (double sampleRate, int channelCount, std::vector<double> initialNoiseSpectrum)
    : fs (sampleRate), channels (channelCount), hop (hopFor (sampleRate)), N (4 * hop), n (N / 2 + 1),
      initialNoise (std::move (initialNoiseSpectrum))
{
    // A supplied spectrum shorter than n bins is padded with zeros; a longer one is cut.
    initialNoise.resize ((size_t) n, 0.0);
    // With N = 4 * hop this is always 2, the sum of the overlapping window products at 75%
    // overlap; it passes through float in the same way it is read back in synthesise.
    olaNorm = (float) ((double) (float) N / (2.0 * hop));

    analysisWindow.resize ((size_t) N);
    synthesisWindow.resize ((size_t) N);

    for (int i = 0; i < N; ++i)
    {
        // Hamming analysis, and a synthesis window of Hann divided by Hamming, so the two multiply
        // to Hann; Hamming never falls below 0.08, so the division is finite.
        const double c = std::cos (2.0 * pi * i / (N - 1));
        analysisWindow[(size_t) i] = 0.54 - 0.46 * c;
        synthesisWindow[(size_t) i] = (0.5 - 0.5 * c) / (0.54 - 0.46 * c);
    }

    timeAxis.assign ((size_t) n, 0.0);

    // Only bins 0 ... n/2 get a time i/fs; the upper half stays 0, so the reverberation decay
    // factor is 1 there.
    for (int i = 0; i <= n / 2; ++i)
        timeAxis[(size_t) i] = i / fs;

    const double top = displayTopFor (fs);
    // At 44100 with N = 2048: floor(1025 * 80 / 44100) = 1 and floor(1025 * 40000 / 44100) = 929,
    // the bin range the display reads.
    binLowFloor = std::floor ((N * 0.5 + 1.0) * 2.0 * 40.0 / fs);
    binHighFloor = std::floor ((N * 0.5 + 1.0) * 2.0 * top / fs);

    // Starts at 40 Hz and stops one step short of the top frequency.
    const auto steps = logarithmicSteps (40.0, top, displayPoints);
    std::copy (steps.begin(), steps.end(), axis.begin());

    frame.assign ((size_t) channels, std::vector<double> ((size_t) N, 0.0));
    wetTail.assign ((size_t) channels, std::vector<double> ((size_t) (N - hop), 0.0));
    dryTail = wetTail;

    // Every gain starts at 0, which is what a rule that keeps the previous hop's value holds on
    // the first hop (clamped to 0.001 for the noise gain).
    for (auto* v : { &noiseGain, &reverbGain, &combinedGain, &lambda, &noiseCopy, &reverbPower, &reverbExcess,
                     &autoL, &autoR, &bandMask })
        v->assign ((size_t) n, 0.0);

    cross.assign ((size_t) n, 0.0);
    previousEnhanced.assign ((size_t) n, 0.0);

    // The output FIFOs start two hops ahead of their reader.
    pending.assign (2, std::vector<std::vector<double>> ((size_t) channels, std::vector<double> ((size_t) hop, 0.0)));
}

// Bins 0 ... n-1 of the frame's transform. The packed layout keeps only the
// real parts of DC and Nyquist, so their imaginary parts are exactly 0.
std::vector<Complex> ReferenceRoad::forwardSpectrum (const std::vector<double>& windowed) const
{
    // The real frame goes through the complex transform with zero imaginary parts, and only the
    // non-negative frequencies are kept.
    std::vector<Complex> a (windowed.begin(), windowed.end());
    fourierTransform (a, false);
    a.resize ((size_t) n);
    a[0] = a[0].real();
    a[(size_t) (n - 1)] = a[(size_t) (n - 1)].real();
    return a;
}

// The real frame whose transform is X (bins 0 ... n-1, completed by the
// conjugate mirror), scaled by 1/N.
std::vector<double> ReferenceRoad::inverseSpectrum (const std::vector<Complex>& X) const
{
    // Builds the Hermitian full spectrum so the inverse is real up to rounding; only the real
    // parts are kept. X must hold n = N/2 + 1 bins.
    std::vector<Complex> a ((size_t) N);
    a[0] = X[0].real();
    a[(size_t) (N / 2)] = X[(size_t) (N / 2)].real();

    for (int k = 1; k < N / 2; ++k)
    {
        a[(size_t) k] = X[(size_t) k];
        a[(size_t) (N - k)] = std::conj (X[(size_t) k]);
    }

    fourierTransform (a, true);
    std::vector<double> out ((size_t) N);

    for (int i = 0; i < N; ++i)
        out[(size_t) i] = a[(size_t) i].real() / N;

    return out;
}

//==============================================================================
void ReferenceRoad::estimateNoise (const std::vector<Complex>& X, const Record& r)
{
    // The estimate restarts from the initial spectrum on the first hop and on the hop an adapt
    // event arrives.
    if (firstFrame || resetNoise)
    {
        lambda = initialNoise;
        resetNoise = false;
    }

    std::vector<double> Pw ((size_t) n), Q ((size_t) n);
    double total = 0.0;

    for (int k = 0; k < n; ++k)
    {
        const auto i = (size_t) k;
        // Q is the power of the spectrum under the previous hop's unshaped gain, the
        // decision-directed term of the a priori SNR.
        Pw[i] = X[i].real() * X[i].real() + X[i].imag() * X[i].imag();
        total += Pw[i];
        Q[i] = previousEnhanced[i].real() * previousEnhanced[i].real()
               + previousEnhanced[i].imag() * previousEnhanced[i].imag();
    }

    // A silent hop stands in the initial spectrum for its power.
    if (total == 0.0)
        Pw = initialNoise;

    const double alpha = r.timeConstNoise;
    const double beta = r.noiseSmoothing;
    // level is the sum of absolute windowed mid samples; with N = 2048 the gate opens above about
    // 0.5. A closed gate leaves λ as it was.
    const bool update = level > (double) N * 0.00024414;

    for (int k = 0; k < n; ++k)
    {
        const auto i = (size_t) k;

        // The product floors the noise power at 1e-20 before it divides by it
        // (an initial spectrum with a zero bin would otherwise give 0/0); the
        // formulas divide by the unfloored value. Equal while λ >= 1e-20.
        double lam = std::max (lambda[i], 1e-20);

        // First pass: the noise power this hop implies, and the gated update.
        double gamma = Pw[i] / lam;
        // xi and c are floored at 1e-4, so F and the later divisions stay finite for bins quieter
        // than the estimate.
        double xi = std::max (alpha * Q[i] / lam + (1.0 - alpha) * (gamma - 1.0), 0.0001);
        const double c = std::max (gamma - 1.0, 0.0001);
        const double b = std::max (c + 1.0, 1e-20);
        gamma = std::max (gamma, 1e-20);
        const double F = (c / b / gamma) * (gamma / b / c + 1.0);

        // The denoise amount divides xi in exactly one of the two passes: this first pass in dual
        // mode, the gain pass in single mode.
        if (r.denoiseMode)
            xi = xi * (1.0 / r.denoise);

        const double u = std::max (1.0 + xi, 1e-20);
        const double B = 1.0 / u;
        const double E = std::max (1.0 - std::exp (-B), 1e-20);
        const double G = B / E;
        const double H = F * G * Pw[i];

        if (update)
            lambda[i] = beta * lambda[i] + (1.0 - beta) * H;

        // The updated, unfloored estimate is kept for coherenceBlock, which reads it later in the
        // same hop.
        noiseCopy[i] = lambda[i];

        // Second pass: the gain against the updated estimate, which is floored
        // in place (and, as above, before the division).
        lambda[i] = std::max (lambda[i], 1e-20);
        gamma = Pw[i] / lambda[i];
        const double A = (1.0 - alpha) * (gamma - 1.0);
        xi = std::max (alpha * Q[i] / lambda[i] + A, 0.0001);

        if (! r.denoiseMode)
            xi = xi * (1.0 / r.denoise);

        double g = noiseGain[i]; // any other rule keeps the previous gain

        // Example for type 3 with xi = 1 and gamma = 1: D = 0.5 and g = sqrt(0.5 * 1.5) = 0.866.
        // Type 1 with the same values gives (1 + sqrt 5) / 4 = 0.809.
        if (r.denoiseType == 3)
        {
            const double D = xi / (xi + 1.0);
            g = std::sqrt (D * (D * gamma + 1.0) / gamma);
        }
        else if (r.denoiseType == 2)
        {
            g = (xi + std::sqrt (xi * xi + xi * (1.0 + xi) / gamma)) / (2.0 * (1.0 + xi));
        }
        else if (r.denoiseType == 1)
        {
            gamma = std::max (gamma, 1e-20);
            g = (xi + std::sqrt (xi * xi + 2.0 * xi * (1.0 + xi) / gamma)) / std::max (2.0 * (1.0 + xi), 1e-20);
        }

        noiseGain[i] = clampGain (g);
    }
}

// Per-bin smoothing constants run logarithmically from the low-frequency constant at bin 0 towards
// the high-frequency one at the top bin.
void ReferenceRoad::estimateReverb (const std::vector<Complex>& X, const Record& r)
{
    // Recomputed from the settings on every hop.
    const auto a = logarithmicSteps (r.timeConstRevLF, r.timeConstRevHF, n);

    for (int k = 0; k < n; ++k)
    {
        const auto i = (size_t) k;
        const double Pw = std::norm (X[i]);

        if (firstFrame)
        {
            // The first hop seeds both averages with half its power, so the first smoothed power S
            // lies between that half and the full power.
            reverbPower[i] = 0.5 * Pw;
            reverbExcess[i] = 0.5 * Pw;
        }

        const double S = a[i] * reverbPower[i] + (1.0 - a[i]) * Pw;
        // Each bin's smoothed power decays by its timeAxis value; the upper-half bins have time 0
        // and keep R = S.
        double R = S * std::exp (-13.815510557964275 * timeAxis[i]);

        // A silent bin gets R = 1, so its excess is max(0 - 1, 0) = 0 instead of 0/0.
        if (R == 0.0)
            R = 1.0;

        R = std::max (R, 1e-15);
        const double excess = std::max (Pw / R - 1.0, 0.0);
        const double xi = std::abs (a[i] * reverbExcess[i] + (1.0 - a[i]) * excess);
        // Example: dereverb 18.66 and xi = 1 give 1 - 1/sqrt(19.66) = 0.774; xi = 0 gives 0,
        // clamped to 0.001.
        reverbGain[i] = clampGain (1.0 - 1.0 / std::max (std::sqrt (1.0 + r.dereverb * xi), 1e-15));
        reverbPower[i] = S;
        reverbExcess[i] = xi;
    }
}

void ReferenceRoad::coherenceBlock (const std::vector<Complex>& XL, const std::vector<Complex>& XR, const Record& r)
{
    const double alpha = r.timeConstProc;
    const double lam = r.denoiseDual;
    // Example: 1.36 gives (1.36 - 0.1) / 1.4 * 8 = 7.2, capped to 1; 0.2 gives about 0.57. The
    // exponent reaches 1 from about 0.275 up.
    const double e = std::min (1.0, (lam - (double) 0.1f) / (double) 1.4f * 8.0);

    for (int k = 0; k < n; ++k)
    {
        const auto i = (size_t) k;
        const double pxx = std::norm (XL[i]);
        const double pyy = std::norm (XR[i]);
        const Complex xy = XL[i] * std::conj (XR[i]);

        if (firstFrame)
        {
            // Seeding with the frame's own values makes the first smoothing return them unchanged.
            autoL[i] = pxx;
            autoR[i] = pyy;
            cross[i] = xy;
        }

        autoL[i] = alpha * autoL[i] + (1.0 - alpha) * pxx;
        autoR[i] = alpha * autoR[i] + (1.0 - alpha) * pyy;
        cross[i] = alpha * cross[i] + (1.0 - alpha) * xy;

        // The product takes the coherence as 0 where the auto spectra give no
        // positive product (the formula divides by zero there) and holds its
        // magnitude to 1 against rounding.
        const double product = autoL[i] * autoR[i];
        const Complex coherence = product > 0.0 ? cross[i] / Complex (std::sqrt (product), 0.0) : Complex (0.0);
        const double d = std::sqrt (std::max (product, 1e-12));

        // The estimate copy is overwritten with minus the dual amount times its magnitude, so
        // dualNoise is (|cross| - amount · λ) / sqrt(autoL · autoR).
        noiseCopy[i] = -lam * std::abs (noiseCopy[i]);
        double dualNoise = (std::abs (cross[i]) + noiseCopy[i]) / d;

        // A negative ratio has no real fractional power; the product counts it
        // as 0, so that its gain ends at the floor (with the exponent 1 of the
        // default "Denoise Dual" the formulas give the same).
        if (dualNoise < 0.0)
            dualNoise = 0.0;

        dualNoise = std::pow (dualNoise, e);

        // The weight runs from 1 for incoherent bins to 0.25 for fully coherent ones. The
        // reverberation gain is reweighted whenever this block runs, even when only the dual
        // denoise mode is on.
        const double w = 1.0 - 0.75 * std::min (std::abs (coherence), 1.0);
        reverbGain[i] = std::pow (reverbGain[i], w);
        const double dualReverb = std::pow (reverbGain[i], r.dereverbDual);

        if (r.denoiseMode)
            noiseGain[i] = clampGain (dualNoise);

        if (r.dereverbMode)
            reverbGain[i] = clampGain (dualReverb);
    }
}

void ReferenceRoad::combine (const Record& r)
{
    for (int k = 0; k < n; ++k)
    {
        const auto i = (size_t) k;
        const double b = r.parallelBalance;

        switch (r.signalPath)
        {
            // Paths outside 1 ... 4 leave the gain untouched, which on the first hop is all zeros.
            case 1:  combinedGain[i] = noiseGain[i]; break;
            case 2:  combinedGain[i] = reverbGain[i]; break;
            case 3:  combinedGain[i] = noiseGain[i] * reverbGain[i]; break;
            case 4:  combinedGain[i] = (1.0 - b) * noiseGain[i] + b * reverbGain[i]; break;
            default: break; // keeps the previous hop's gain
        }
    }
}

// Amplitude gain, or power gain through the polar form: magnitude
// sqrt(g |X|^2) with the phase of X. (The product scales both parts by sqrt(g)
// instead, which differs only in rounding.)
std::vector<Complex> ReferenceRoad::applyGain (const std::vector<Complex>& X, const std::vector<double>& g,
                                               const Record& r) const
{
    std::vector<Complex> out ((size_t) n);

    for (int k = 0; k < n; ++k)
    {
        const auto i = (size_t) k;

        // Power gain takes the square root of g, so a gain of 0.25 halves a bin's magnitude here
        // but quarters it in the amplitude branch.
        if (r.processIntensity)
            out[i] = X[i] * Complex (g[i], 0.0);
        else
            out[i] = std::polar (std::sqrt (g[i] * std::norm (X[i])), std::atan2 (X[i].imag(), X[i].real()));
    }

    return out;
}

void ReferenceRoad::octaveSmoothing (double width)
{
    // width is in octaves. Example: width 0.33 gives K = trunc(10 / 0.33 + 1) = 31 bands starting
    // at 15 Hz; 1/24 gives 241 bands, the last centred at 15 · 2^10 = 15360 Hz.
    const double w = 1.0 / width;
    const int K = (int) std::trunc (10.0 * w + 1.0);
    std::vector<double> centre ((size_t) K);
    centre[0] = 15.0;

    for (int i = 1; i < K; ++i)
        centre[(size_t) i] = centre[(size_t) (i - 1)] * std::pow (2.0, width);

    // h is fs / (2n), slightly less than the bin spacing fs / N; each centre's bin edge is rounded
    // against it.
    const double h = fs / (2.0 * n);
    std::vector<long long> edge ((size_t) K + 1);

    for (int i = 0; i < K; ++i)
        edge[(size_t) i] = (long long) roundHalfAway (centre[(size_t) i] / h);

    edge[(size_t) K] = n;

    // Every mean reads the gain as it came in.
    const auto g = combinedGain;

    // A band whose rounded edges coincide with the next one's is skipped and keeps its incoming
    // gain.
    for (int i = 0; i < K; ++i)
    {
        const long long lo = edge[(size_t) i], hi = edge[(size_t) (i + 1)];

        if (hi <= lo)
            continue;

        // Each mean starts one bin below its edge and covers len bins, so neighbouring bands do
        // not overlap.
        const long long s = lo - 1, len = hi - lo, rem = n - s;

        if (s > n - 1)
            continue; // starts above the top bin: writes nothing

        // A band that would run past the top averages up to bin n-1 but writes one bin fewer,
        // leaving the top bin for the copy below.
        const long long last = len < rem ? s + len : n - 1;   // last bin of the mean
        const long long count = len < rem ? len : rem - 1;    // bins written from s on
        double sum = 0.0;

        for (long long j = s; j <= last; ++j)
            sum += g[(size_t) j];

        const double mean = sum / (double) (last - s + 1);

        for (long long j = s; j < s + count; ++j)
            combinedGain[(size_t) j] = mean;
    }

    // The top bin always takes its neighbour's smoothed value.
    combinedGain[(size_t) (n - 1)] = combinedGain[(size_t) (n - 2)];
}

void ReferenceRoad::snrSmoothing (const std::vector<Complex>& X, double imp)
{
    double kept = 0.0, total = 0.0;

    for (int k = 0; k < n; ++k)
    {
        const double m = std::abs (X[(size_t) k]);
        const double keptMagnitude = combinedGain[(size_t) k] * m;
        kept += keptMagnitude * keptMagnitude;
        total += m * m;
    }

    // r is the share of the frame's power the gain keeps. A silent frame gives 0/0 = NaN, which
    // fails the comparison and then ends at L = 1 through the isnan check.
    const double r = kept / total;
    const double threshold = (double) 0.2f;
    long long L = 1;

    if (! (r >= threshold))
    {
        // Example: imp = 5.5 and r = 0.1 give round(5.5 · 0.5) = round(2.75) = 3, so L = 7 taps.
        // Any r of 0.2 or more keeps L = 1 and leaves the gain as it is.
        const double t = roundHalfAway (imp * (1.0 - r / threshold));
        L = std::isnan (t) ? 1 : 2 * (long long) t + 1;
    }

    const auto g = combinedGain;

    // The first n values of the full convolution with L taps of 1/L.
    for (int k = 0; k < n; ++k)
    {
        // The trailing average still divides by L near bin 0, so with L = 7 bin 0 becomes g[0]/7.
        double sum = 0.0;

        for (long long j = k - L + 1; j <= k; ++j)
            if (j >= 0)
                sum += g[(size_t) j] * (1.0 / (double) L);

        combinedGain[(size_t) k] = sum;
    }
}

// Fills the per-bin band vectors and shapes the combined gain with them;
// returns the per-bin mask.
std::vector<double> ReferenceRoad::bandShaping (const Record& r)
{
    // Each bin gets the floor, exponent and solo value of its band.
    std::vector<double> floorOf ((size_t) n), exponentOf ((size_t) n), maskOf ((size_t) n);
    long long e[5];
    e[0] = 0;

    for (int j = 1; j <= 3; ++j)
        e[j] = (long long) roundHalfAway (r.bandEdges[j - 1]);

    e[4] = n - 1;

    // Band j fills e(j-1) ... e(j) inclusive, in order.
    for (int j = 1; j <= 4; ++j)
        for (long long k = e[j - 1]; k <= e[j]; ++k)
        {
            // Neighbouring bands share their edge bin and the later band overwrites it: with edge
            // 9.2, bins 0 ... 8 are band 1 and bin 9 is band 2.
            floorOf[(size_t) k] = r.rangeBand[j - 1];
            exponentOf[(size_t) k] = r.intensityBand[j - 1];
            maskOf[(size_t) k] = r.soloBand[j - 1];
        }

    for (int k = 0; k < n; ++k)
    {
        const auto i = (size_t) k;
        // The band's range acts as a floor after the exponent: gain 0.2, exponent 1 and range 0.35
        // give 0.35, then the solo mask multiplies it.
        double v = std::pow (combinedGain[i], exponentOf[i]);

        if (floorOf[i] > v)
            v = floorOf[i];

        combinedGain[i] = v * maskOf[i];
    }

    return maskOf;
}

void ReferenceRoad::soloVector (const Record& r, const Controls& c)
{
    // Same shared-edge rule over display points: with edges 100, 300, 500, point 100 belongs to
    // band 2, 300 to band 3 and 500 to band 4.
    const int e1 = c.displayBandEdges[0], e2 = c.displayBandEdges[1], e3 = c.displayBandEdges[2];

    for (int k = 0; k <= e1; ++k)              soloMask[(size_t) k] = r.soloBand[0];
    for (int k = e1; k <= e2; ++k)             soloMask[(size_t) k] = r.soloBand[1];
    for (int k = e2; k <= e3; ++k)             soloMask[(size_t) k] = r.soloBand[2];
    for (int k = e3; k < displayPoints; ++k)   soloMask[(size_t) k] = r.soloBand[3];
}

void ReferenceRoad::logTransform (const std::vector<double>& in)
{
    const int lo = (int) binLowFloor;
    const int hi = (int) binHighFloor;
    const int W = hi - lo + 1;
    std::vector<double> S ((size_t) W);

    for (int j = 0; j < W; ++j)
        S[(size_t) j] = in[(size_t) (lo + j)];

    const int M = displayPoints;
    const double top = axis[(size_t) (M - 1)];
    // d is the frequency span of one slice element, about 21.5 Hz at 44100. Points spaced closer
    // than that interpolate, and wider-spaced points take the peak of the bins between their
    // neighbours.
    const double d = (top - axis[0]) / W;

    for (int k = 0; k <= M - 2; ++k)
    {
        // The point's frequency is mapped onto the slice as a fraction of the axis top.
        const double pos = axis[(size_t) k] * W / top;
        const double gap = axis[(size_t) (k + 1)] - axis[(size_t) k];

        if (d >= gap)
        {
            const int i = (int) std::floor (pos);
            const double f = pos - i;
            // The product reads the last slice element where i + 1 would lie
            // past it (no display point of these configurations gets there).
            const int next = std::min (i + 1, W - 1);
            scratch[(size_t) k] = (1.0 - f) * S[(size_t) i] + f * S[(size_t) next];
        }
        else
        {
            // For point M-2 the upper neighbour (the top of the axis) lies
            // one element past the slice: the last element stands for it.
            const int a = std::min ((int) std::floor (axis[(size_t) (k + 1)] * W / top), W - 1);
            // The peak spans from the lower neighbour's element to the upper neighbour's element.
            const int b = (int) std::floor (axis[(size_t) (k - 1)] * W / top);
            double m = S[(size_t) b];

            for (int j = b + 1; j <= a; ++j)
                m = std::max (m, S[(size_t) j]);

            scratch[(size_t) k] = m;
        }
    }

    // The last point takes the slice's last bin directly.
    scratch[(size_t) (M - 1)] = S[(size_t) (W - 1)];
}

// y := 0.05 * new + 0.95 * y, the new values masked by the display solo mask.
void ReferenceRoad::updateCurve (int curve, const std::vector<double>& perBin)
{
    // Masking comes before smoothing, so a point outside the soloed bands decays by 0.95 each hop:
    // 0.95^10 ≈ 0.60 after ten hops.
    logTransform (perBin);
    const double smoothing = 0.95;
    auto& y = display[(size_t) curve];
    auto& previous = previousDisplay[(size_t) curve];

    for (int k = 0; k < displayPoints; ++k)
    {
        const auto i = (size_t) k;
        scratch[i] = scratch[i] * soloMask[i];
        scratch[i] = scratch[i] * (1.0 - smoothing);
        previous[i] = previous[i] * smoothing;
        y[i] = scratch[i] + previous[i];
        previous[i] = y[i];
    }
}

// Overlap-add. The first hop of the windowed frame plus the carried tail leaves, divided by
// olaNorm; the remaining 3 hops join the tail shifted down by one hop.
std::vector<double> ReferenceRoad::synthesise (std::vector<double>& tail, const std::vector<Complex>& X) const
{
    const auto y = inverseSpectrum (X);
    std::vector<double> out ((size_t) hop);

    for (int i = 0; i < hop; ++i)
        out[(size_t) i] = (y[(size_t) i] * synthesisWindow[(size_t) i] + tail[(size_t) i]) / (double) olaNorm;

    const int overlap = N - hop;

    for (int i = hop; i < N; ++i)
    {
        const int j = i - hop;
        const double weighted = y[(size_t) i] * synthesisWindow[(size_t) i];
        // The ascending order matters: tail[i] is read before any write reaches index i, since
        // writes only go to j = i - hop. The newest hop of the tail holds only this frame's part.
        tail[(size_t) j] = i < overlap ? weighted + tail[(size_t) i] : weighted;
    }

    return out;
}

//==============================================================================
void ReferenceRoad::processHop (const std::vector<std::vector<double>>& input, const Controls& controls)
{
    // The record is built once, so every stage of the hop sees the same settings.
    const Record r = recordFor (controls);
    const bool stereo = channels == 2;

    // The reset is consumed by estimateNoise within this same hop.
    if (controls.adapt)
        resetNoise = true;

    // Analysis: the frame slides by one hop and is windowed.
    std::vector<std::vector<double>> windowed ((size_t) channels, std::vector<double> ((size_t) N));
    std::vector<std::vector<Complex>> X ((size_t) channels);

    for (int ch = 0; ch < channels; ++ch)
    {
        auto& f = frame[(size_t) ch];
        // The input must hold exactly hop samples per channel, which fill the frame's newest hop.
        std::copy (f.begin() + hop, f.end(), f.begin());
        std::copy (input[(size_t) ch].begin(), input[(size_t) ch].end(), f.end() - hop);

        for (int i = 0; i < N; ++i)
            windowed[(size_t) ch][(size_t) i] = f[(size_t) i] * analysisWindow[(size_t) i];

        X[(size_t) ch] = forwardSpectrum (windowed[(size_t) ch]);
    }

    // The level of the (mid) frame gates the noise update.
    level = 0.0;

    // On two channels the gate reads the mean of the windowed channels, not either channel alone.
    for (int i = 0; i < N; ++i)
        level += stereo ? std::abs ((windowed[0][(size_t) i] + windowed[1][(size_t) i]) / 2.0)
                        : std::abs (windowed[0][(size_t) i]);

    // The estimators see the mean of both channels' spectra on two channels.
    std::vector<Complex> mid = X[0];

    if (stereo)
        for (int k = 0; k < n; ++k)
            mid[(size_t) k] = (X[0][(size_t) k] + X[1][(size_t) k]) / Complex (2.0, 0.0);

    // Gains.
    estimateNoise (mid, r);
    // Order matters: coherenceBlock reads the estimate copy written by estimateNoise and
    // overwrites the gains from both estimators.
    estimateReverb (mid, r);

    // Mono never runs this, and recordFor already forces both dual modes off there.
    if (stereo && (r.denoiseMode || r.dereverbMode))
        coherenceBlock (X[0], X[1], r);

    combine (r);

    // The spectrum under the gain before smoothing and band shaping is what
    // the noise estimator compares against at the next hop.
    if (stereo)
    {
        const auto left = applyGain (X[0], combinedGain, r);
        const auto right = applyGain (X[1], combinedGain, r);

        for (int k = 0; k < n; ++k)
            previousEnhanced[(size_t) k] = (left[(size_t) k] + right[(size_t) k]) / Complex (2.0, 0.0);
    }
    else
    {
        previousEnhanced = applyGain (X[0], combinedGain, r);
    }

    // Any other artifactControl value applies no smoothing.
    if (r.artifactControl == 1)
        octaveSmoothing (r.artControlNorm);
    else if (r.artifactControl == 2)
        snrSmoothing (mid, r.artControlImp);

    // The mask is kept for the unprocessed spectra below.
    bandMask = bandShaping (r);

    // The processed spectra, and the unprocessed ones under the band solo.
    std::vector<std::vector<Complex>> wet ((size_t) channels), dry ((size_t) channels);
    // Either kind of bypass leaves the unprocessed path unmasked and, further on, selects it as
    // output.
    const bool passAll = controls.byPass >= 0.5f || controls.hostBypassed;

    for (int ch = 0; ch < channels; ++ch)
    {
        wet[(size_t) ch] = applyGain (X[(size_t) ch], combinedGain, r);
        dry[(size_t) ch] = X[(size_t) ch];

        for (int k = 0; k < n; ++k)
            dry[(size_t) ch][(size_t) k] *= Complex (passAll ? 1.0 : bandMask[(size_t) k], 0.0);
    }

    // Cleared only after every estimator has read it during the first hop.
    firstFrame = false;

    // Display curves, from the mid of both channels on two channels.
    soloVector (r, controls);

    // Mono uses the single channel's spectra directly.
    std::vector<Complex> dryShown = dry[0], wetShown = wet[0];

    if (stereo)
        for (int k = 0; k < n; ++k)
        {
            dryShown[(size_t) k] = (dry[0][(size_t) k] + dry[1][(size_t) k]) / Complex (2.0, 0.0);
            wetShown[(size_t) k] = (wet[0][(size_t) k] + wet[1][(size_t) k]) / Complex (2.0, 0.0);
        }

    std::vector<double> dryMagnitude ((size_t) n), wetMagnitude ((size_t) n), diffMagnitude ((size_t) n);
    std::vector<double> noisePart ((size_t) n), reverbPart ((size_t) n);

    for (int k = 0; k < n; ++k)
    {
        const auto i = (size_t) k;
        dryMagnitude[i] = std::abs (dryShown[i]);
        wetMagnitude[i] = std::abs (wetShown[i]);
        diffMagnitude[i] = std::abs (dryShown[i] - wetShown[i]);
        // The part each gain removes: for magnitude 2 and gain 0.25 that is 1.5.
        noisePart[i] = dryMagnitude[i] - noiseGain[i] * dryMagnitude[i];
        reverbPart[i] = dryMagnitude[i] - reverbGain[i] * dryMagnitude[i];
    }

    updateCurve (0, dryMagnitude);
    updateCurve (1, wetMagnitude);
    updateCurve (2, diffMagnitude);
    updateCurve (3, noisePart);
    updateCurve (4, reverbPart);

    // Resynthesis and the output switch.
    wetHop.assign ((size_t) channels, {});
    // Rebuilt each hop, so the test reads only this hop's samples.
    dryHop.assign ((size_t) channels, {});
    chosenHop.assign ((size_t) channels, {});

    for (int ch = 0; ch < channels; ++ch)
    {
        const auto c = (size_t) ch;
        wetHop[c] = synthesise (wetTail[c], wet[c]);
        dryHop[c] = synthesise (dryTail[c], dry[c]);

        // Exact float comparisons: 1 selects the unprocessed hop, 3 the unprocessed minus the
        // processed one, and anything else the processed one.
        if (controls.outputSwitch == 1.0f || passAll)
        {
            chosenHop[c] = dryHop[c];
        }
        else if (controls.outputSwitch == 3.0f)
        {
            chosenHop[c].resize ((size_t) hop);

            for (int i = 0; i < hop; ++i)
                chosenHop[c][(size_t) i] = dryHop[c][(size_t) i] - wetHop[c][(size_t) i];
        }
        else
        {
            // 2, and (in the product) any value outside the switch's three
            // positions, so that every hop writes one hop.
            chosenHop[c] = wetHop[c];
        }
    }

    // The queue starts with two zero hops. After the first push it holds [0, 0, hop 0] and later
    // [h-2, h-1, h], so the front is always the hop chosen two calls earlier, or zeros for the
    // first two.
    if (pending.size() > 2)
        pending.erase (pending.begin());

    pending.push_back (chosenHop);
}

std::vector<std::vector<double>> ReferenceRoad::outputBlock (const std::vector<std::vector<double>>& input,
                                                             const Controls& controls) const
{
    // Reads the queue's front without removing it; the next processHop drops it.
    const auto& read = pending.front();
    auto out = input;
    const float mode = controls.monitorMode;

    // Monitor modes 1 to 3 replace the block with the delayed processed output; any other mode
    // passes the input through, still scaled by the gain. Mono takes its one channel in all three
    // modes, while stereo copies left to both channels (1), right to both (2) or keeps both
    // channels (3).
    if (mode == 1.0f || mode == 2.0f || mode == 3.0f)
    {
        if (channels == 1)
            out[0] = read[0];
        else if (mode == 1.0f)
            out = { read[0], read[0] };
        else if (mode == 2.0f)
            out = { read[1], read[1] };
        else
            out = read;
    }

    const bool unity = controls.byPass >= 0.5f || controls.hostBypassed;
    // Bypass in either form forces unity gain instead of the output gain.
    const double gain = unity ? 1.0 : (double) controls.outputGain;

    for (auto& channel : out)
        for (auto& x : channel)
            x *= gain;

    return out;
}
} // namespace tavrik_reference
