#include "VerazOrezarozuviProcessor.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
// A NaN or infinite input sample (a faulty plug-in earlier in the chain, an
// uninitialised host buffer) enters the road as silence. Let in, it would
// spread through four analysis frames and their overlap tails, and every
// recursive estimate (noise, reverberation, the two-channel spectra) would
// carry it on. Every finite sample is converted exactly.
void floatToDouble (const float* src, double* dst, int count) noexcept
{
    for (int i = 0; i < count; ++i)
        dst[i] = std::isfinite (src[i]) ? (double) src[i] : 0.0;
}

// Saturates at the largest float, so an overshoot becomes a full-scale sample
// rather than infinity.
void doubleToFloat (const double* src, float* dst, int count) noexcept
{
    for (int i = 0; i < count; ++i)
        dst[i] = (float) std::clamp (src[i], (double) -FLT_MAX, (double) FLT_MAX);
}

// The output gain may push a full-scale sample past the largest float, and a
// buffer that the monitor routing leaves as the host passed it in may hold
// the host's own NaN or infinity: whatever leaves the road is a finite sample,
// saturated at the largest float (a NaN becomes silence). Finite samples
// within range are left exactly as they are.
void saturate (float* samples, int count) noexcept
{
    for (int i = 0; i < count; ++i)
    {
        const float x = samples[i];

        if (! std::isfinite (x))
            samples[i] = std::isnan (x) ? 0.0f : (x > 0.0f ? FLT_MAX : -FLT_MAX);
    }
}

void subtract (const double* a, const double* b, double* out, int count) noexcept
{
    for (int i = 0; i < count; ++i)
        out[i] = a[i] - b[i];
}
} // namespace

void VerazOrezarozuviProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    blockBypassed = true;
    processBlock (buffer, midi);
}

// The block road. The FIFOs and conversion buffers hold ten hops, enough for
// blocks of up to eight hops; a longer host block is cut into pieces of at
// most eight hops that each take the whole road, parameters included, so the
// audio is the same as if the host had sent the pieces one by one. The peaks
// cover the whole host block.
void VerazOrezarozuviProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    // Decaying states, tails and display curves must not turn into slow
    // denormal arithmetic during long silences.
    juce::ScopedNoDenormals noDenormals;

    const bool bypassed = blockBypassed;
    const int numInputs = getTotalNumInputChannels();

    if ((numInputs != 1 && numInputs != 2) || buffer.getNumChannels() < numInputs || ! isPrepared())
    {
        blockBypassed = false;
        return;
    }

    const int total = buffer.getNumSamples();
    const int maxPiece = 8 * hopSize;
    float peakLeft = 0.0f, peakRight = 0.0f;

    // An empty block (some hosts send one to pass parameter changes) only
    // refreshes the engine's parameters; its peaks are those of no samples.
    if (total <= 0)
        updateDspParam();

    for (int start = 0; start < total; start += maxPiece)
        processSubBlock (buffer, start, std::min (maxPiece, total - start), bypassed, peakLeft, peakRight);

    outputPeakLeft.store (peakLeft);
    outputPeakRight.store (peakRight);
    blockBypassed = false;
}

void VerazOrezarozuviProcessor::processSubBlock (juce::AudioBuffer<float>& buffer, int startSample, int numSamples,
                                                 bool bypassed, float& peakLeft, float& peakRight)
{
    const bool stereo = getTotalNumInputChannels() == 2;
    blockLength = numSamples;

    floatToDouble (buffer.getReadPointer (0, startSample), ioBufferL.data(), numSamples);

    if (stereo)
    {
        floatToDouble (buffer.getReadPointer (1, startSample), ioBufferR.data(), numSamples);
        inputFifoL.circularBufferWrite (ioBufferL.data(), numSamples);
        inputFifoR.circularBufferWrite (ioBufferR.data(), numSamples);
        updateDspParam();
    }
    else
    {
        updateDspParam();
        inputFifoL.circularBufferWrite (ioBufferL.data(), numSamples);
    }

    while (inputFifoL.count >= stftWetL.hopSize && (! stereo || inputFifoR.count >= stftWetR.hopSize))
    {
        inputFifoL.circularBufferRead (hopBufferL.data(), hopSize);

        if (stereo)
            inputFifoR.circularBufferRead (hopBufferR.data(), hopSize);

        // The same samples enter the processed and the unprocessed channel, so
        // both paths have the same delay. Both channels of a side hold the same
        // frame under the same window, so the unprocessed spectrum is the
        // processed one before any gain: it is copied rather than transformed
        // a second time (bit for bit the same result, two transforms fewer).
        stftWetL.STFT_analysis (hopBufferL.data(), packedWetL.data());
        std::copy (packedWetL.begin(), packedWetL.end(), packedDryL.begin());

        if (stereo)
        {
            stftWetR.STFT_analysis (hopBufferR.data(), packedWetR.data());
            std::copy (packedWetR.begin(), packedWetR.end(), packedDryR.begin());
            processHopStereo (bypassed);
        }
        else
        {
            processHopMono (bypassed);
        }

        stftWetL.STFT_synthesis (packedWetL.data(), hopOutWetL.data());

        if (stereo)
            stftWetR.STFT_synthesis (packedWetR.data(), hopOutWetR.data());

        stftDryL.STFT_synthesis (packedDryL.data(), hopOutDryL.data());

        if (stereo)
            stftDryR.STFT_synthesis (packedDryR.data(), hopOutDryR.data());

        writeOutputHop (bypassed, stereo);
    }

    // The output FIFOs always hold this many samples (they lead their reader
    // by at least one hop plus one sample at the start of every piece).
    outputFifoL.circularBufferRead (ioBufferL.data(), numSamples);

    const float monitorMode = outputMonitorModeParam->value;

    if (stereo)
    {
        outputFifoR.circularBufferRead (ioBufferR.data(), numSamples);

        const double* left = nullptr;
        const double* right = nullptr;

        if (monitorMode == 1.0f)       { left = ioBufferL.data(); right = ioBufferL.data(); }
        else if (monitorMode == 2.0f)  { left = ioBufferR.data(); right = ioBufferR.data(); }
        else if (monitorMode == 3.0f)  { left = ioBufferL.data(); right = ioBufferR.data(); }

        if (left != nullptr)
        {
            doubleToFloat (left, buffer.getWritePointer (0, startSample), numSamples);
            doubleToFloat (right, buffer.getWritePointer (1, startSample), numSamples);
        }
    }
    else if (monitorMode == 1.0f || monitorMode == 2.0f || monitorMode == 3.0f)
    {
        doubleToFloat (ioBufferL.data(), buffer.getWritePointer (0, startSample), numSamples);
    }

    // An undefined or infinite gain (a host may send NaN) plays at unity
    // rather than turning every sample into NaN.
    const bool bypassOn = byPassParam->value >= 0.5f || bypassed;
    const float outputGain = outputGainParam->value;
    const float gain = (bypassOn || ! std::isfinite (outputGain)) ? 1.0f : outputGain;

    buffer.applyGain (startSample, numSamples, gain);

    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        saturate (buffer.getWritePointer (ch, startSample), numSamples);

    peakLeft = std::max (peakLeft, buffer.getMagnitude (0, startSample, numSamples));
    peakRight = std::max (peakRight, buffer.getMagnitude (stereo ? 1 : 0, startSample, numSamples));
}

// Every hop writes exactly one hop to the output FIFOs, whatever the switch
// holds: a value other than 1 (unprocessed) or 3 (difference) plays the
// processed signal, so the FIFO timing never breaks.
void VerazOrezarozuviProcessor::writeOutputHop (bool bypassed, bool stereo)
{
    const float outputSwitch = outputSwitchParam->value;
    const bool bypassOn = byPassParam->value >= 0.5f || bypassed;

    const double* left = hopOutWetL.data();
    const double* right = hopOutWetR.data();

    if (outputSwitch == 1.0f || bypassOn)
    {
        left = hopOutDryL.data();
        right = hopOutDryR.data();
    }
    else if (outputSwitch == 3.0f)
    {
        subtract (hopOutDryL.data(), hopOutWetL.data(), hopOutDiffL.data(), hopSize);

        if (stereo)
            subtract (hopOutDryR.data(), hopOutWetR.data(), hopOutDiffR.data(), hopSize);

        left = hopOutDiffL.data();
        right = hopOutDiffR.data();
    }

    outputFifoL.circularBufferWrite (left, hopSize);

    if (stereo)
        outputFifoR.circularBufferWrite (right, hopSize);
}
