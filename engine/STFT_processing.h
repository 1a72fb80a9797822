#pragma once

#include "RealFft.h"

#include <vector>

// One channel of short-time Fourier analysis and overlap-add resynthesis:
// a sliding frame of the latest samples is Hamming-windowed and transformed
// into a packed spectrum; a (modified) packed spectrum is transformed back,
// weighted by Hann/Hamming and overlap-added into one hop of output.
//
// A sample leaves the channel frameSize - hopSize samples after the hop that
// brought it in. Set-up and initialisation allocate; analysis and synthesis
// do not.
class STFT_processing
{
public:
    STFT_processing() = default;
    ~STFT_processing() = default;

    STFT_processing (const STFT_processing&) = delete;
    STFT_processing& operator= (const STFT_processing&) = delete;

    // Configures sizes, allocates zero-filled arrays and builds the FFT plans.
    void STFT_setup (int frameSize, int hopSize, int zeroPadding);
    // Computes both windows and clears the frame, the tail and the FFT arrays.
    void STFT_initialize();
    // Takes hopSize new samples and writes fftSize doubles in packed layout.
    void STFT_analysis (const double* hopIn, double* packedOut) noexcept;
    // Takes a packed spectrum of fftSize doubles and writes hopSize samples.
    void STFT_synthesis (const double* packedIn, double* hopOut) noexcept;

    int frameSize = 0;
    int hopSize = 0;
    int overlapSize = 0;
    int zeroPadding = 0;
    int fftSize = 0;
    float olaNorm = 0.0f;                 // frameSize / (2 * hopSize)
    std::vector<double> analysisWindow;   // frameSize, symmetric Hamming
    std::vector<double> synthesisWindow;  // frameSize, Hann / Hamming
    std::vector<double> frameBuffer;      // frameSize, oldest sample first
    std::vector<double> fftInput;         // fftSize, the latest windowed frame
    std::vector<double> fftOutput;        // fftSize, the latest inverse transform
    std::vector<double> overlapBuffer;    // overlapSize, un-normalised tail
    int fftOrder = 0;                     // log2 (fftSize)
    RealFft fftSpec;                      // the transform set-up in use
    double pi = 3.141592653589793;
};
