#include "VerazOrezarozuviProcessor.h"

#include "VerazOrezarozuviUtilities.h"

#include <cmath>

namespace
{
// A rate that is not a finite number of at least 1 kHz cannot describe real
// audio; such a rate is served with the 44100 Hz configuration rather than
// producing infinite bin positions.
double usableSampleRate (double sampleRate)
{
    return (std::isfinite (sampleRate) && sampleRate >= 1000.0) ? sampleRate : 44100.0;
}

int hopForSampleRate (double fs)
{
    if (fs == 11025.0)                    return 1024;
    if (fs == 22050.0)                    return 256;
    if (fs == 44100.0 || fs == 48000.0)   return 512;
    if (fs == 88200.0 || fs == 96000.0)   return 1024;
    if (fs == 192000.0)                   return 2048;
    return 512;
}

double displayLimitForSampleRate (double fs)
{
    if (fs >= 44100.0)   return 20000.0;
    if (fs == 22050.0)   return 10000.0;
    return 5000.0;
}

const char* initialNoiseFileForFftSize (int N)
{
    switch (N)
    {
        case 1024: return "Resources/init_states/noise_1024.dat";
        case 2048: return "Resources/init_states/noise_2048.dat";
        case 4096: return "Resources/init_states/noise_4096.dat";
        case 8192: return "Resources/init_states/noise_8192.dat";
        default:   return nullptr;
    }
}

void resetFifo (circularBuffer& fifo, std::vector<double>& storage, int capacity, int writeIndex)
{
    storage.assign ((size_t) capacity, 0.0);
    fifo.size = capacity;
    fifo.data = storage.data();
    fifo.readIndex = 0;
    fifo.writeIndex = writeIndex;
    fifo.count = 0;
}

template <typename T>
void allocate (std::vector<T>& v, int count)
{
    v.assign ((size_t) count, T {});
}
} // namespace

void VerazOrezarozuviProcessor::prepareToPlay (double sampleRate, int)
{
    const double fs = usableSampleRate (sampleRate);

    currentSampleRate = fs;
    hopSize = hopForSampleRate (fs);
    frameSize = 4 * hopSize;
    zeroPadding = 0;
    fftSize = 4 * hopSize;
    displayHighHz = displayLimitForSampleRate (fs);

    const int hop = hopSize;
    const int N = fftSize;
    const int n = N / 2 + 1;

    // Below about 10 kHz the 5000 Hz display limit lies above Nyquist. The
    // display then stops where the native rates stop, at 20000/44100 of fs,
    // which keeps the last displayed bin inside the spectrum.
    if (((double) N + 2.0) * displayHighHz / fs > (double) (n - 1))
        displayHighHz = fs * 20000.0 / 44100.0;

    // FIFOs: the output ones start two hops ahead of their reader, which with
    // the three hops of the STFT channel gives the latency of five hops.
    resetFifo (inputFifoL, fifoStorage[0], 10 * hop, 0);
    resetFifo (inputFifoR, fifoStorage[1], 10 * hop, 0);
    resetFifo (outputFifoL, fifoStorage[2], 10 * hop, 2 * hop);
    resetFifo (outputFifoR, fifoStorage[3], 10 * hop, 2 * hop);

    for (auto* stft : { &stftWetL, &stftDryL, &stftWetR, &stftDryR })
    {
        stft->STFT_setup (frameSize, hop, zeroPadding);
        stft->STFT_initialize();
    }

    allocate (ioBufferL, 10 * hop);
    allocate (ioBufferR, 10 * hop);
    allocate (levelScratch, N);

    allocate (initialNoisePsd, n);

    if (const auto* noiseFile = initialNoiseFileForFftSize (N))
    {
        const auto path = VerazOrezarozuviUtilities::GetResourceFile (noiseFile).getFullPathName();
        VerazOrezarozuviUtilities::readHex (path.toRawUTF8(), initialNoisePsd.data(), n, 0);
    }

    updateDisplayBinRange();
    placeConstructedBandEdges();

    // Engine per-bin arrays; its estimator states and firstFrame carry over.
    engine.prepare ((short) N, fs);

    // The display arrays keep their storage; only their contents restart.
    DenoiseDereverberationProcessor::logspace (displayLowHz, displayHighHz, displayFrequencyAxis.data(),
                                               numDisplayPoints);
    displaySoloMask.fill (0.0);

    for (auto& curve : displaySpectra)
        curve.fill (0.0);

    for (auto& curve : previousDisplaySpectra)
        curve.fill (0.0);

    displayScratch.fill (0.0);

    for (auto* v : { &hopBufferL, &hopBufferR, &hopOutWetL, &hopOutWetR, &hopOutDryL, &hopOutDryR,
                     &hopOutDiffL, &hopOutDiffR })
        allocate (*v, hop);

    for (auto* v : { &packedWetL, &packedWetR, &packedDryL, &packedDryR, &noisePart, &reverbPart })
        allocate (*v, N);

    for (auto* v : { &realWetL, &realWetR, &imagWetL, &imagWetR, &realDryL, &realDryR, &imagDryL, &imagDryR,
                     &magWet, &magDry, &magDiff, &magDryMid })
        allocate (*v, n);

    for (auto* v : { &drySum, &dryMid, &wetSum, &wetMid, &midDiff, &maskComplex })
        allocate (*v, n);

    for (auto* v : { &spectrumWetL, &spectrumWetR, &spectrumDryL, &spectrumDryR, &spectrumDiff })
        allocate (*v, N);

    // JUCE tells the host only when the value differs from the last one.
    setLatencySamples (5 * hop);
}

// The displayed frequency range as fractional bin positions of the current FFT
// size and rate, (N/2 + 1) * 2 * f / fs, and the whole bins it spans.
void VerazOrezarozuviProcessor::updateDisplayBinRange()
{
    const double binsPerRate = ((double) fftSize * 0.5 + 1.0) * 2.0;

    binLow = binsPerRate * displayLowHz / currentSampleRate;
    binHigh = binsPerRate * displayHighHz / currentSampleRate;
    dspParameters.binLowFloor = std::floor (binLow);
    dspParameters.binHighFloor = std::floor (binHigh);
    numBins = (int) std::trunc (dspParameters.binHighFloor - dspParameters.binLowFloor + 1.0);
}
