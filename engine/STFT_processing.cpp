/*
 * Each hop runs through one channel. STFT_setup sizes the arrays and the transform and fills the
 * arrays with zeros, and STFT_initialize builds the windows and clears state; the windows stay
 * zero until it runs. Analysis slides the frame by one hop, windows and zero-pads it, then runs
 * the forward transform. Synthesis runs the inverse transform, applies the synthesis window, adds
 * the stored tail, divides by olaNorm and keeps the rest as the next tail.
 */
#include "STFT_processing.h"

#include <algorithm>
#include <cmath>
#include <cstring>

void STFT_processing::STFT_setup (int frameSize_, int hopSize_, int zeroPadding_)
{
    // The packed layout needs an even fftSize, and hopSize <= frameSize keeps overlapSize
    // non-negative.
    const bool valid = frameSize_ >= 2 && hopSize_ >= 1 && hopSize_ <= frameSize_
                       && zeroPadding_ >= 0 && ((frameSize_ + 2 * zeroPadding_) % 2) == 0;
    if (! valid)
    {
        // Sizes that cannot describe a channel leave it empty: analysis and
        // synthesis then do nothing instead of touching memory they do not own.
        frameSize = hopSize = overlapSize = zeroPadding = fftSize = fftOrder = 0;
        olaNorm = 0.0f;
        for (auto* v : { &analysisWindow, &synthesisWindow, &frameBuffer, &fftInput, &fftOutput, &overlapBuffer })
            std::vector<double>().swap (*v);
        fftSpec.release();
        return;
    }

    frameSize = frameSize_;
    hopSize = hopSize_;
    overlapSize = frameSize - hopSize;
    zeroPadding = zeroPadding_;
    fftSize = frameSize + 2 * zeroPadding;
    // For example, frameSize 1024 and hopSize 256 give 2.0; the value is rounded through float.
    olaNorm = static_cast<float> (static_cast<double> (static_cast<float> (frameSize)) / (2.0 * hopSize));

    auto reallocate = [] (std::vector<double>& v, int count)
    {
        std::vector<double> (static_cast<size_t> (count), 0.0).swap (v);
    };
    reallocate (analysisWindow, frameSize);
    reallocate (synthesisWindow, frameSize);
    reallocate (frameBuffer, frameSize);
    reallocate (overlapBuffer, overlapSize);
    reallocate (fftInput, fftSize);
    reallocate (fftOutput, fftSize);

    fftOrder = static_cast<int> (std::log (static_cast<double> (fftSize)) / 0.6931471805599453);

    // A failed plan leaves fftSpec unready, and analysis and synthesis then return without
    // writing.
    fftSpec.setup (fftSize);
}

void STFT_processing::STFT_initialize()
{
    if (frameSize < 2)
        return;

    // Dividing by frameSize - 1 makes both windows symmetric; at n = 0, c = 1, so Hamming is 0.08
    // and the synthesis window is 0.
    const double denominator = static_cast<double> (frameSize - 1);
    for (int n = 0; n < frameSize; ++n)
    {
        const double c = std::cos (2.0 * pi * n / denominator);
        const double hamming = 0.54 - 0.46 * c;
        analysisWindow[static_cast<size_t> (n)] = hamming;
        // Hamming never drops below 0.08, so this division is defined, and the product of analysis
        // and synthesis windows is a Hann weighting.
        synthesisWindow[static_cast<size_t> (n)] = (0.5 - 0.5 * c) / hamming;
    }

    std::fill (frameBuffer.begin(), frameBuffer.end(), 0.0);
    std::fill (overlapBuffer.begin(), overlapBuffer.end(), 0.0);
    std::fill (fftInput.begin(), fftInput.end(), 0.0);
    std::fill (fftOutput.begin(), fftOutput.end(), 0.0);
}

void STFT_processing::STFT_analysis (const double* hopIn, double* packedOut) noexcept
{
    if (! fftSpec.isReady() || fftSpec.size() != fftSize)
        return;

    double* frame = frameBuffer.data();
    // Source and destination overlap, hence memmove; the oldest hopSize samples drop out.
    std::memmove (frame, frame + hopSize, sizeof (double) * static_cast<size_t> (overlapSize));
    std::memcpy (frame + overlapSize, hopIn, sizeof (double) * static_cast<size_t> (hopSize));

    double* windowed = fftInput.data();
    const double* window = analysisWindow.data();
    // The frame sits at offset zeroPadding, with equal runs of zeros on each side filling fftSize.
    std::fill (windowed, windowed + zeroPadding, 0.0);
    for (int i = 0; i < frameSize; ++i)
        windowed[zeroPadding + i] = frame[i] * window[i];
    std::fill (windowed + zeroPadding + frameSize, windowed + fftSize, 0.0);

    fftSpec.forward (windowed, packedOut);
}

void STFT_processing::STFT_synthesis (const double* packedIn, double* hopOut) noexcept
{
    if (! fftSpec.isReady() || fftSpec.size() != fftSize)
        return;

    fftSpec.inverse (packedIn, fftOutput.data());

    const double* frame = fftOutput.data() + zeroPadding;
    const double* window = synthesisWindow.data();
    double* tail = overlapBuffer.data();
    const double norm = static_cast<double> (olaNorm);

    for (int i = 0; i < hopSize; ++i)
    {
        const double overlap = i < overlapSize ? tail[i] : 0.0;
        hopOut[i] = (frame[i] * window[i] + overlap) / norm;
    }

    // Ascending order lets the tail move down in place: slot j = i - hopSize is
    // written only after slot i has been read.
    for (int i = hopSize; i < frameSize; ++i)
    {
        const int j = i - hopSize;
        const double weighted = frame[i] * window[i];
        // For example, with frameSize 8 and hopSize 2, i = 2 to 5 add the old tail[i], while i = 6
        // and 7 start slots 4 and 5 fresh.
        tail[j] = i < overlapSize ? weighted + tail[i] : weighted;
    }
}
