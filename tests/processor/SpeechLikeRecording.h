#pragma once

// A synthetic recording: speech-like words (harmonic tones with a moving
// pitch and a smooth envelope) separated by pauses, over steady white noise.
// The noise is kept separately so that a test can compare the output in the
// pauses with the noise that went in.
//
// speechOverNoise builds the richer material that the initial noise spectra
// are chosen on: spoken words of one to three syllables with voiced
// harmonics shaped by moving formants and the falling tilt of real speech,
// hissing consonants, and pauses, over noise of a given colour and SNR.

#include "ColouredNoise.h"

namespace tavrik_test
{
struct Recording
{
    Signal mix;                               // words plus noise
    Signal noise;                             // the noise alone
    std::vector<std::pair<int, int>> pauses;  // [start, end) sample ranges between words
    std::vector<float> speech;                // the words alone (the same in every channel)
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

    r.speech = std::move (words);
    return r;
}

struct SpokenWords
{
    std::vector<float> signal;
    std::vector<std::pair<int, int>> words;   // [start, end) of each word
    std::vector<std::pair<int, int>> pauses;  // [start, end) between words
};

// Relative amplitude of a voiced harmonic at frequency f: the spectrum of
// speech falls by about 8 dB per octave above 300 Hz, and three formant
// resonances lift it around F1, F2 and F3.
inline double voicedAmplitude (double f, const double (&formants)[3])
{
    const double tilt = std::pow (std::max (f, 300.0) / 300.0, -8.0 / (20.0 * std::log10 (2.0)));
    const double gains[3] = { 1.0, 0.7, 0.45 };
    const double widths[3] = { 90.0, 120.0, 170.0 };
    double shape = 0.15;

    for (int i = 0; i < 3; ++i)
        shape += gains[i] / std::sqrt (1.0 + std::pow ((f - formants[i]) / widths[i], 2.0));

    return tilt * shape;
}

// Words of one to three syllables separated by pauses of 0.25 to 0.6 s, after
// a lead-in of 0.2 s. A syllable is voiced for 0.1 to 0.22 s (a pitch around
// the speaker's, with a glide; harmonics up to 8 kHz; formants moving from
// one vowel to the next) and starts with a hissing consonant (noise from 3
// to 8 kHz) two times in five. The long-term spectrum peaks at 250 to 500 Hz
// and its octave bands lie about 7, 13, 19 and 20 dB lower at 1, 2, 4 and
// 8 kHz, close to the long-term spectrum of real speech. The result has an
// RMS of activeRms over the words.
inline SpokenWords spokenWords (double sampleRate, int length, double activeRms, std::uint64_t seed)
{
    const double pi = 3.141592653589793;
    Noise random (seed);
    Noise hiss (seed + 7);
    SpokenWords w;
    std::vector<double> x ((size_t) length, 0.0);

    const double speakerPitch = 100.0 + 100.0 * random.uniform();
    const double highestHarmonic = std::min (8000.0, 0.45 * sampleRate);
    const int update = 32; // samples between updates of the harmonic amplitudes
    int position = (int) (0.2 * sampleRate);

    while (position < length)
    {
        const int wordStart = position;
        const int syllables = 1 + (int) (3.0 * random.uniform());

        for (int s = 0; s < syllables && position < length; ++s)
        {
            if (random.uniform() < 0.4)
            {
                const int hissLength = (int) ((0.04 + 0.06 * random.uniform()) * sampleRate);
                const int end = std::min (length, position + hissLength);
                auto highPass = Biquad::highPass (3000.0, sampleRate);
                auto lowPass = Biquad::lowPass (std::min (8000.0, 0.4 * sampleRate), sampleRate);

                for (int i = position; i < end; ++i)
                {
                    const double t = (double) (i - position) / hissLength;
                    x[(size_t) i] += 0.5 * std::sin (pi * t) * lowPass (highPass (hiss.gaussian()));
                }

                position = end;
            }

            const int voicedLength = (int) ((0.10 + 0.12 * random.uniform()) * sampleRate);
            const int end = std::min (length, position + voicedLength);
            const double f0 = speakerPitch * (0.85 + 0.3 * random.uniform());
            const double glide = (random.uniform() - 0.5) * 0.3;
            double from[3] = { 300.0 + 500.0 * random.uniform(), 900.0 + 1400.0 * random.uniform(),
                               2400.0 + 600.0 * random.uniform() };
            double to[3] = { 300.0 + 500.0 * random.uniform(), 900.0 + 1400.0 * random.uniform(),
                             2400.0 + 600.0 * random.uniform() };
            const int attack = (int) (0.025 * sampleRate);
            const int decay = (int) (0.04 * sampleRate);
            std::vector<double> amplitudes;
            double phase = 0.0;

            for (int i = position; i < end; ++i)
            {
                const double t = (double) (i - position) / voicedLength;
                const double f = f0 * (1.0 + glide * t);

                if ((i - position) % update == 0)
                {
                    double formants[3];
                    for (int k = 0; k < 3; ++k)
                        formants[k] = from[k] + (to[k] - from[k]) * t;

                    amplitudes.clear();
                    for (int h = 1; h * f <= highestHarmonic; ++h)
                        amplitudes.push_back (voicedAmplitude (h * f, formants));
                }

                phase += 2.0 * pi * f / sampleRate;

                double envelope = 1.0;
                if (i - position < attack) envelope = 0.5 - 0.5 * std::cos (pi * (i - position) / attack);
                if (end - i < decay)       envelope = 0.5 - 0.5 * std::cos (pi * (end - i) / decay);

                double y = 0.0;
                for (size_t h = 0; h < amplitudes.size(); ++h)
                    y += amplitudes[h] * std::sin ((double) (h + 1) * phase);

                x[(size_t) i] += envelope * y;
            }

            position = end;
        }

        w.words.emplace_back (wordStart, position);

        const int pauseLength = (int) ((0.25 + 0.35 * random.uniform()) * sampleRate);
        if (position + pauseLength <= length)
            w.pauses.emplace_back (position, position + pauseLength);

        position += pauseLength;
    }

    double sum = 0.0;
    long count = 0;
    for (const auto& [start, end] : w.words)
        for (int i = start; i < end; ++i, ++count)
            sum += x[(size_t) i] * x[(size_t) i];

    const double scale = sum > 0.0 ? activeRms / std::sqrt (sum / (double) count) : 0.0;
    w.signal.resize ((size_t) length);
    for (size_t i = 0; i < x.size(); ++i)
        w.signal[i] = (float) (scale * x[i]);

    return w;
}

// Spoken words at speechRms (RMS over the words) over noise of one colour
// whose RMS lies snrDb under the speech's; independent noise per channel.
inline Recording speechOverNoise (double sampleRate, int channels, double seconds, double speechRms,
                                  NoiseColour colour, double snrDb, std::uint64_t seed = 1)
{
    const int length = (int) (seconds * sampleRate);
    auto words = spokenWords (sampleRate, length, speechRms, seed);
    const double noiseRms = speechRms * std::pow (10.0, -snrDb / 20.0);
    Recording r;

    for (int ch = 0; ch < channels; ++ch)
    {
        auto noise = colouredNoise (colour, noiseRms, length, sampleRate, seed * 100 + (std::uint64_t) ch);
        auto mix = noise;

        for (size_t i = 0; i < mix.size(); ++i)
            mix[i] += words.signal[i];

        r.noise.push_back (std::move (noise));
        r.mix.push_back (std::move (mix));
    }

    r.pauses = std::move (words.pauses);
    r.speech = std::move (words.signal);
    return r;
}
} // namespace tavrik_test
