#pragma once

#include "DiagnosticLines.h"
#include "Ipp64fc.h"
#include "RelaxedAtomic.h"

#include <vector>

// The spectral engine: turns the mid spectrum of one hop into per-bin noise
// and reverberation gains, combines, smooths and band-shapes them, applies
// them, and maps per-bin curves onto the display axis.
//
// N is the FFT size (passed as a signed 16-bit value) and n = N/2 + 1 the
// number of bins of a one-sided spectrum. Every array is allocated by the
// constructor (the long-lived estimator states) or by prepare() (everything
// sized by n); no operation allocates while processing a hop. An operation
// called with an N whose n exceeds the n of the last prepare() (or before any
// prepare()) does nothing.
//
// No operation lets a NaN or an infinity reach a gain: undefined per-bin
// results become 1.0 where a gain is limited to [0.001, 1], estimator states
// keep their previous value rather than take a non-finite one (and a bin whose
// state is not finite all the same restarts), and indexes derived from
// settings (band edges, display limits, kernel and table sizes) are clamped
// into the arrays. Each operation's file states its rules.
class DenoiseDereverberationProcessor
{
public:
    // Every setting the engine reads, filled once per audio block from the
    // active parameter set.
    struct userDspParameters
    {
        int signalPath = 0;             // 1 denoise, 2 dereverb, 3 cascade, 4 parallel
        double parallelBalance = 0.0;   // weight of the reverberation gain (parallel)
        bool denoiseDualMode = false;   // two-channel denoise
        bool resetNoise = false;        // restart the noise estimate at the next hop
        double denoise = 0.0;           // divisor of the a-priori SNR
        double denoiseDual = 0.0;
        double timeConstNoise = 0.0;    // decision-directed weight
        double noiseSmoothing = 0.0;    // weight of the old noise estimate
        double timeConstProc = 0.0;     // smoothing constant of the dual block
        int denoiseType = 0;            // gain rule 1, 2 or 3
        bool dereverbDualMode = false;  // two-channel dereverb
        double dereverb = 0.0;          // strength of the reverberation gain
        double timeConstRevLF = 0.0;
        double timeConstRevHF = 0.0;
        double dereverbDual = 0.0;
        int artifactControl = 0;        // 0 none, 1 octave, 2 SNR smoothing
        double artControlNorm = 0.0;    // octave smoothing width in octaves
        double artControlImp = 0.0;     // scale of the SNR smoothing kernel
        bool processIntensity = false;  // amplitude gains (else power gains)
        double bandEdges[3] = {};       // band splits in fractional FFT bins
        double rangeBand[4] = {};       // per-band gain floor
        double intensityBand[4] = {};   // per-band gain exponent
        double soloBand[4] = {};        // per-band mask
        double binLowFloor = 0.0;       // first displayed bin
        double binHighFloor = 0.0;      // last displayed bin
        // Band-split handles on the display axis: the window writes them
        // while the audio thread reads them.
        RelaxedAtomic<int> displayBandEdges[3] {};
    };

    // Capacity of the estimator states: more than the largest n (4097).
    static constexpr int stateCapacity = 8192;

    DenoiseDereverberationProcessor();
    ~DenoiseDereverberationProcessor() = default;

    DenoiseDereverberationProcessor (const DenoiseDereverberationProcessor&) = delete;
    DenoiseDereverberationProcessor& operator= (const DenoiseDereverberationProcessor&) = delete;

    // Sizes every per-bin array for FFT size N, zero-filled; fills timeAxis
    // (i / sampleRate for i = 0 ... n/2, zero above), onesVector and
    // zerosVector; clears previousEnhanced. The estimator states and
    // firstFrame are left as they are. Not real-time safe.
    void prepare (short N, double sampleRate);

    // Noise tracking and the noise gain (clears rec.resetNoise).
    void estimateNoise (Ipp64fc* X, Ipp64fc* Y, double level, double* initialNoise,
                        double* gain, double* noiseOut, short N, userDspParameters& rec);
    // Late-reverberation model and the reverberation gain.
    void estimateReverb (Ipp64fc* X, double* gain, double* timeAxis, short N, userDspParameters rec);
    // Merges the two gains by rec.signalPath (other values leave out untouched).
    void combineGains (double* gN, double* gR, double* out, short N, userDspParameters rec);
    // Applies a real per-bin gain as an amplitude or a power gain; out may be X.
    void applyGain (Ipp64fc* X, double* g, Ipp64fc* out, short N, userDspParameters rec);
    // Builds the per-bin floor, exponent and mask of the four user bands.
    void buildPerBandParameters (double* floorOut, double* exponentOut, double* maskOut,
                                 short N, userDspParameters rec);
    // out = max(g ^ exponent, floor) * mask; out may be g.
    void applyPerBandParameters (double* g, double* out, double* floor, double* exponent,
                                 double* mask, short N);
    // Fractional-octave moving mean of width octaves; out may be g.
    void applyOctSmoothing (double* g, double width, double* out, double sampleRate, short N);
    // Trailing moving average whose length grows as the gain removes energy; out may be g.
    void applySNRSmoothing (double* g, Ipp64fc* X, double* out, short N, userDspParameters rec);
    // Maps a per-bin vector onto the M-point logarithmic display axis.
    void logTransform (double* in, double* out, int M, double* axis, userDspParameters rec);
    // Display-axis mask of the soloed bands.
    void drawSoloVector (int M, double* mask, userDspParameters rec);

    // count values from a towards b, logarithmically spaced; b itself is never produced.
    static void logspace (double a, double b, double* out, int count);

    // ---- fields read and written by the processor's spectral chain ----
    Ipp64fc complexDivisor { 2.0, 0.0 };
    std::vector<double> timeAxis;             // n
    std::vector<Ipp64fc> previousEnhanced;    // n
    std::vector<double> noiseGain;            // n, gN
    std::vector<double> noiseCopy;            // n, the noise estimate after the update
    std::vector<double> reverbGain;           // n, gR
    std::vector<double> combinedGain;         // n, g
    std::vector<Ipp64fc> midSpectrum;         // N (n used)
    std::vector<Ipp64fc> sideOutputL, sideOutputR; // n
    std::vector<double> bandFloor, bandExponent, bandMask; // n
    std::vector<double> onesVector, zerosVector;           // n

    // estimator states, stateCapacity each, allocated once and never resized
    std::vector<double> noiseEstimate;
    std::vector<double> reverbPower;
    std::vector<double> reverbExcess;
    std::vector<double> autoSpectrumL, autoSpectrumR;
    std::vector<Ipp64fc> crossSpectrum;

    // two-channel (dual) block work arrays, n each
    std::vector<Ipp64fc> coherence;
    std::vector<double> dualNoiseGain, dualReverbGain;

    std::vector<double> displaySlice;         // the displayed bins of one curve (room for n)

    int firstFrame = 1;                       // 1 until the first hop has been processed

private:
    // Keeps the writer of the dual-mode diagnostic lines running while the
    // engine exists (the hop itself only counts its line).
    tavrik::engine::DiagnosticLines::Subscription diagnosticLines;

    // Number of bins an operation may touch for FFT size N: n = N/2 + 1 when
    // the engine was prepared for at least that many bins, else 0 (the call
    // then does nothing rather than run past the prepared arrays).
    int activeBins (short N) const noexcept;

    // Smoothing constants of the reverberation model for the bins of the last
    // call, recomputed only when either time constant or n changes (logspace is
    // deterministic, so the values are the ones a fresh call would give).
    const double* reverbSmoothingConstants (double lf, double hf, int n);

    int preparedBins = 0;                     // n of the last prepare(), 0 before

    // scratch, n each; none holds a value from one hop to the next
    std::vector<double> powerScratch;         // |X|^2 of the noise estimator
    std::vector<double> averageScratch;       // trailing sums of the SNR smoothing

    // reverberation model caches (values only depend on their keys)
    std::vector<double> smoothingConstants;   // n, logspace (lf, hf, n)
    double cachedRevLF = 0.0, cachedRevHF = 0.0;
    int cachedSmoothingBins = -1;
    std::vector<double> decayTime;            // n, the t each decay factor was computed for
    std::vector<double> decayFactor;          // n, exp (-6 ln 10 * t)

    // Display mapping plan: per display point, the slice elements it reads
    // (first, last) and its interpolation weight (negative: the maximum of
    // first ... last). It depends only on the axis, the point count and the
    // slice width, so it is rebuilt only when one of them changes; the values
    // are those a direct computation gives.
    static constexpr int displayPlanCapacity = 1024;
    std::vector<int> displayPlanFirst, displayPlanLast;
    std::vector<double> displayPlanWeight;
    std::vector<double> displayPlanAxis;      // the axis the plan was built for
    int displayPlanPoints = -1, displayPlanWidth = -1;

    // octave smoothing tables, sized for the narrowest width
    std::vector<double> octaveCentres;        // band centres in Hz
    std::vector<int> octaveEdges;             // band edges in bins
};
