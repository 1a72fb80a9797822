#pragma once

// A synthetic recording: speech-like words (harmonic tones with a moving
// pitch and a smooth envelope) separated by pauses, over steady white noise.
// The noise is kept separately so that a test can compare the output in the
// pauses with the noise that went in.

#include "ProcessorTestSupport.h"

namespace tavrik_test
{
struct Recording
{
    Signal mix;                               // words plus noise
    Signal noise;                             // the noise alone
    std::vector<std::pair<int, int>> pauses;  // [start, end) sample ranges between words
};

inline Recording speechLikeRecording (double sampleRate, int channels, double seconds, double noiseRms,
                                      double wordRms = 0.1, std::uint64_t seed = 1)
{
    const int length = (int) (seconds * sampleRate);
    Noise random (seed);
    Recording r;
    std::vector<float> words ((size_t) length, 0.0f);

    int position = (int) (0.2 * sampleRate); // a short lead-in of noise

    while (position < length)
    {
        const int wordLength = (int) ((0.15 + 0.25 * random.uniform()) * sampleRate);
        const int pauseLength = (int) ((0.25 + 0.35 * random.uniform()) * sampleRate);
        const double f0 = 110.0 + 110.0 * random.uniform();
        const double glide = (random.uniform() - 0.5) * 0.3;
        const int end = std::min (length, position + wordLength);
        const int fade = (int) (0.02 * sampleRate);
        double phase = 0.0;

        for (int i = position; i < end; ++i)
        {
            const double t = (double) (i - position) / wordLength;
            const double f = f0 * (1.0 + glide * t);
            phase += 2.0 * 3.141592653589793 * f / sampleRate;

            double envelope = 1.0;
            if (i - position < fade)  envelope = 0.5 - 0.5 * std::cos (3.141592653589793 * (i - position) / fade);
            if (end - i < fade)       envelope = 0.5 - 0.5 * std::cos (3.141592653589793 * (end - i) / fade);

            double x = 0.0;
            for (int h = 1; h <= 12; ++h)
                x += std::sin (h * phase) / h;

            // The harmonic series above has an RMS of about 0.9.
            words[(size_t) i] = (float) (wordRms / 0.9 * envelope * x);
        }

        if (end + pauseLength <= length)
            r.pauses.emplace_back (end, end + pauseLength);

        position = end + pauseLength;
    }

    for (int ch = 0; ch < channels; ++ch)
    {
        auto noise = whiteNoise (noiseRms, length, seed * 100 + (std::uint64_t) ch);
        auto mix = noise;

        for (size_t i = 0; i < mix.size(); ++i)
            mix[i] += words[i];

        r.noise.push_back (noise);
        r.mix.push_back (mix);
    }

    return r;
}
} // namespace tavrik_test
