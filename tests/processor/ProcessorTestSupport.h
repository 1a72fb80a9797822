#pragma once

// Helpers shared by the processor tests: a prepared processor, block-wise
// processing of whole signals, and deterministic test signals.

#include "VerazOrezarozuviProcessor.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tavrik_test
{
using Signal = std::vector<std::vector<float>>; // [channel][sample]

inline std::unique_ptr<VerazOrezarozuviProcessor> makeProcessor (double sampleRate, int channels, int blockSize = 512)
{
    auto p = std::make_unique<VerazOrezarozuviProcessor>();
    p->setPlayConfigDetails (channels, channels, sampleRate, blockSize);
    p->prepareToPlay (sampleRate, blockSize);
    return p;
}

// Called after each block with the block's first sample position and the
// processed block; returning false stops the processing there.
using AfterBlock = std::function<bool (int start, const juce::AudioBuffer<float>& block)>;

// Runs the whole signal through processBlock in blocks of blockSize samples
// (the last one shorter) and returns the output.
inline Signal process (VerazOrezarozuviProcessor& p, const Signal& input, int blockSize, bool hostBypassed = false,
                       const AfterBlock& afterBlock = {})
{
    const int channels = (int) input.size();
    const int length = (int) input[0].size();
    Signal output ((size_t) channels, std::vector<float> ((size_t) length));
    juce::AudioBuffer<float> buffer (channels, blockSize);
    juce::MidiBuffer midi;

    for (int start = 0; start < length; start += blockSize)
    {
        const int n = std::min (blockSize, length - start);
        buffer.setSize (channels, n, false, false, true);

        for (int ch = 0; ch < channels; ++ch)
            buffer.copyFrom (ch, 0, input[(size_t) ch].data() + start, n);

        if (hostBypassed)
            p.processBlockBypassed (buffer, midi);
        else
            p.processBlock (buffer, midi);

        for (int ch = 0; ch < channels; ++ch)
            std::copy (buffer.getReadPointer (ch), buffer.getReadPointer (ch) + n,
                       output[(size_t) ch].data() + start);

        if (afterBlock && ! afterBlock (start, buffer))
            break;
    }

    return output;
}

// A small deterministic generator (xorshift) with Gaussian samples.
class Noise
{
public:
    explicit Noise (std::uint64_t seed) : state (seed * 2654435761u + 1) {}

    double uniform()
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return (double) (state >> 11) * (1.0 / 9007199254740992.0);
    }

    double gaussian()
    {
        const double u1 = std::max (uniform(), 1e-300);
        const double u2 = uniform();
        return std::sqrt (-2.0 * std::log (u1)) * std::cos (2.0 * 3.141592653589793 * u2);
    }

private:
    std::uint64_t state;
};

inline std::vector<float> sine (double frequency, double amplitude, double sampleRate, int length)
{
    std::vector<float> s ((size_t) length);

    for (int i = 0; i < length; ++i)
        s[(size_t) i] = (float) (amplitude * std::sin (2.0 * 3.141592653589793 * frequency * i / sampleRate));

    return s;
}

inline std::vector<float> whiteNoise (double rms, int length, std::uint64_t seed)
{
    Noise noise (seed);
    std::vector<float> s ((size_t) length);

    for (auto& x : s)
        x = (float) (rms * noise.gaussian());

    return s;
}

inline double rms (const std::vector<float>& s, int start, int end)
{
    double sum = 0.0;

    for (int i = start; i < end; ++i)
        sum += (double) s[(size_t) i] * s[(size_t) i];

    return std::sqrt (sum / std::max (1, end - start));
}

// Largest deviation of out[i] from the input `latency` samples earlier,
// relative to the input's peak, from sample `from` on.
inline double delayedError (const std::vector<float>& in, const std::vector<float>& out, int latency, int from)
{
    double worst = 0.0, peak = 0.0;

    for (float x : in)
        peak = std::max (peak, (double) std::abs (x));

    for (int i = std::max (from, latency); i < (int) out.size(); ++i)
        worst = std::max (worst, (double) std::abs (out[(size_t) i] - in[(size_t) (i - latency)]));

    return worst / peak;
}

inline double decibels (double ratio)
{
    return 20.0 * std::log10 (ratio);
}

// A signal path that removes nothing: every band's gain floor is 1, so the
// band-shaped gain is exactly 1 whatever the estimators say.
inline void makeTransparent (VerazOrezarozuviProcessor& p)
{
    for (auto* set : { p.parameterSetA.get(), p.parameterSetB.get() })
        for (int b = 0; b < 4; ++b)
            set->params[(size_t) (ABparameters::rangeBand1 + b)].value = 1.0f;
}
} // namespace tavrik_test
