#pragma once

// A second computation of the processor's audio road, for host blocks of
// exactly one hop: windowed analysis, noise and late-reverberation estimation
// on the mid spectrum, the two-channel coherence block, gain combination,
// artefact smoothing, band shaping, the band solo on the unprocessed path, the
// five display curves, overlap-add resynthesis, the output switch, the
// monitor routing and the output gain.
//
// It is written from the formulas with plain loops over std::complex and
// shares no code with the product: its own transform, windows, logarithmic
// axis, smoothing constants and settings conversion. Only the table indexes
// of the parameter set (ABparameters::Index) are borrowed. Where the product
// deliberately leaves a formula for robustness, the reference does the same
// and says so at that place; none of those departures changes a result for
// finite input and settings within their ranges, except where noted.

#include <array>
#include <complex>
#include <vector>

namespace tavrik_reference
{
using Complex = std::complex<double>;

constexpr int displayPoints = 680;
using DisplayCurve = std::array<double, displayPoints>;

// What the host and the editor have set for one block.
struct Controls
{
    std::array<float, 38> values {};          // the active set, table order
    float byPass = 0.0f;
    float outputGain = 1.0f;
    float outputSwitch = 2.0f;
    float monitorMode = 3.0f;
    std::array<int, 3> displayBandEdges {};   // the editor's handles on the display axis
    bool hostBypassed = false;                // the block comes through processBlockBypassed
    bool adapt = false;                       // "Adapt" was written before this block
};

// The table's defaults ("Default.xml" absent).
std::array<float, 38> defaultValues();

// The discrete Fourier transform of a power-of-two size by radix-2
// decimation in time, each twiddle factor computed directly from its angle;
// inverse = true uses e^(+i...) and does not scale.
void fourierTransform (std::vector<Complex>& a, bool inverse);

// The transform by its defining sum, for checking the one above.
std::vector<Complex> fourierSum (const std::vector<Complex>& a);

class ReferenceRoad
{
public:
    // initialNoise: the n values of the initial noise spectrum that the
    // processor loaded for this configuration.
    ReferenceRoad (double sampleRate, int channels, std::vector<double> initialNoise);

    int hopSize() const noexcept { return hop; }
    int fftSize() const noexcept { return N; }

    // One hop of input per channel; results in the fields below.
    void processHop (const std::vector<std::vector<double>>& input, const Controls& controls);

    // The host block this hop's call reads back: the chosen hop of two calls
    // earlier (silence before), routed and scaled; input is this block's
    // input, which an unknown monitor mode leaves in place.
    std::vector<std::vector<double>> outputBlock (const std::vector<std::vector<double>>& input,
                                                  const Controls& controls) const;

    // ---- results of the last hop ----
    double level = 0.0;
    std::vector<double> noiseGain, reverbGain, combinedGain;     // n
    std::array<DisplayCurve, 5> display {};                        // dry, wet, diff, noise part, reverb part
    std::vector<std::vector<double>> wetHop, dryHop, chosenHop;    // [channel][hop]

private:
    struct Record;

    Record recordFor (const Controls& c) const;
    std::vector<Complex> forwardSpectrum (const std::vector<double>& frame) const;
    std::vector<double> inverseSpectrum (const std::vector<Complex>& X) const;
    void estimateNoise (const std::vector<Complex>& X, const Record& r);
    void estimateReverb (const std::vector<Complex>& X, const Record& r);
    void coherenceBlock (const std::vector<Complex>& XL, const std::vector<Complex>& XR, const Record& r);
    void combine (const Record& r);
    std::vector<Complex> applyGain (const std::vector<Complex>& X, const std::vector<double>& g, const Record& r) const;
    void octaveSmoothing (double width);
    void snrSmoothing (const std::vector<Complex>& X, double imp);
    std::vector<double> bandShaping (const Record& r);
    void soloVector (const Record& r, const Controls& c);
    void logTransform (const std::vector<double>& perBin);
    void updateCurve (int curve, const std::vector<double>& perBin);
    std::vector<double> synthesise (std::vector<double>& tail, const std::vector<Complex>& X) const;

    double fs;
    int channels, hop, N, n;
    float olaNorm;
    std::vector<double> analysisWindow, synthesisWindow;
    std::vector<double> timeAxis;
    std::vector<double> initialNoise;
    double binLowFloor, binHighFloor;
    DisplayCurve axis {};

    // per channel
    std::vector<std::vector<double>> frame, wetTail, dryTail;

    // estimator states
    bool firstFrame = true;
    bool resetNoise = false;
    std::vector<double> lambda, noiseCopy, reverbPower, reverbExcess;
    std::vector<double> autoL, autoR;
    std::vector<Complex> cross;
    std::vector<Complex> previousEnhanced;
    std::vector<double> bandMask;

    // display
    DisplayCurve soloMask {};
    DisplayCurve scratch {};                       // keeps what a mapping does not write
    std::array<DisplayCurve, 5> previousDisplay {};

    // chosen hops waiting in the output FIFO, oldest first
    std::vector<std::vector<std::vector<double>>> pending;
};
} // namespace tavrik_reference
