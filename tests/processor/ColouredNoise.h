#pragma once

// Steady background noises of the colours met in recordings, generated
// deterministically from a seed and scaled to an exact RMS over their length:
// white (flat), pink (-3 dB per octave, room tone and fans), brown (-6 dB per
// octave, rumble and wind) and mains hum with hiss (a 50 Hz hum with its
// harmonics up to 1 kHz over white hiss from the electronics). Pink and brown
// noise are high-passed at 20 Hz, as a microphone and the usual low-cut of a
// recording chain leave them.

#include "ProcessorTestSupport.h"

#include <string>

namespace tavrik_test
{
enum class NoiseColour
{
    white,
    pink,
    brown,
    humWithHiss
};

inline std::string colourName (NoiseColour colour)
{
    switch (colour)
    {
        case NoiseColour::white:       return "white";
        case NoiseColour::pink:        return "pink";
        case NoiseColour::brown:       return "brown";
        case NoiseColour::humWithHiss: return "hum+hiss";
    }

    return {};
}

// Share of the hum in the power of "hum with hiss": the hum sits 6 dB under
// the hiss, audible but not the larger part.
constexpr double humPowerShare = 0.2;

// Second-order Butterworth high-pass or low-pass (direct form I).
struct Biquad
{
    double b0, b1, b2, a1, a2;
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;

    static Biquad highPass (double frequency, double sampleRate)
    {
        const double w = 2.0 * 3.141592653589793 * frequency / sampleRate;
        const double alpha = std::sin (w) / (2.0 * 0.7071);
        const double a0 = 1.0 + alpha;
        const double c = std::cos (w);
        return { (1.0 + c) / 2.0 / a0, -(1.0 + c) / a0, (1.0 + c) / 2.0 / a0, -2.0 * c / a0, (1.0 - alpha) / a0 };
    }

    static Biquad lowPass (double frequency, double sampleRate)
    {
        const double w = 2.0 * 3.141592653589793 * frequency / sampleRate;
        const double alpha = std::sin (w) / (2.0 * 0.7071);
        const double a0 = 1.0 + alpha;
        const double c = std::cos (w);
        return { (1.0 - c) / 2.0 / a0, (1.0 - c) / a0, (1.0 - c) / 2.0 / a0, -2.0 * c / a0, (1.0 - alpha) / a0 };
    }

    double operator() (double x)
    {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1; x1 = x;
        y2 = y1; y1 = y;
        return y;
    }
};

inline void scaleToRms (std::vector<double>& s, double rms)
{
    double sum = 0.0;
    for (double x : s)
        sum += x * x;

    const double scale = sum > 0.0 ? rms / std::sqrt (sum / (double) s.size()) : 0.0;
    for (double& x : s)
        x *= scale;
}

inline std::vector<float> colouredNoise (NoiseColour colour, double rms, int length, double sampleRate,
                                         std::uint64_t seed)
{
    Noise random (seed);
    std::vector<double> s ((size_t) length);

    // The recursive filters start a second early so that their slowest
    // states have settled when the kept samples begin.
    const int warmUp = (int) sampleRate;

    if (colour == NoiseColour::pink)
    {
        // A sum of first-order low-passes whose poles are spread over the
        // audio band: within about 0.5 dB of -3 dB per octave above 10 Hz.
        double b[7] = {};
        auto lowCut = Biquad::highPass (20.0, sampleRate);

        for (int i = -warmUp; i < length; ++i)
        {
            const double w = random.gaussian();
            b[0] = 0.99886 * b[0] + w * 0.0555179;
            b[1] = 0.99332 * b[1] + w * 0.0750759;
            b[2] = 0.96900 * b[2] + w * 0.1538520;
            b[3] = 0.86650 * b[3] + w * 0.3104856;
            b[4] = 0.55000 * b[4] + w * 0.5329522;
            b[5] = -0.7616 * b[5] - w * 0.0168980;
            const double y = lowCut (b[0] + b[1] + b[2] + b[3] + b[4] + b[5] + b[6] + w * 0.5362);
            b[6] = w * 0.115926;

            if (i >= 0)
                s[(size_t) i] = y;
        }
    }
    else if (colour == NoiseColour::brown)
    {
        // Integrated white noise, with the integrator leaking below 10 Hz so
        // that it does not wander off.
        const double pole = std::exp (-2.0 * 3.141592653589793 * 10.0 / sampleRate);
        auto lowCut = Biquad::highPass (20.0, sampleRate);
        double y = 0.0;

        for (int i = -warmUp; i < length; ++i)
        {
            y = pole * y + random.gaussian();
            const double z = lowCut (y);

            if (i >= 0)
                s[(size_t) i] = z;
        }
    }
    else
    {
        for (auto& x : s)
            x = random.gaussian();
    }

    scaleToRms (s, colour == NoiseColour::humWithHiss ? rms * std::sqrt (1.0 - humPowerShare) : rms);

    if (colour == NoiseColour::humWithHiss)
    {
        // Mains hum: odd harmonics stronger than even ones, falling with the
        // order, fixed phases from the seed.
        std::vector<double> hum ((size_t) length, 0.0);

        for (int h = 1; h * 50.0 <= std::min (1000.0, 0.45 * sampleRate); ++h)
        {
            const double amplitude = (h % 2 == 1 ? 1.0 : 0.4) / h;
            const double phase = 2.0 * 3.141592653589793 * random.uniform();
            const double step = 2.0 * 3.141592653589793 * 50.0 * h / sampleRate;

            for (int i = 0; i < length; ++i)
                hum[(size_t) i] += amplitude * std::sin (phase + step * i);
        }

        scaleToRms (hum, rms * std::sqrt (humPowerShare));

        for (size_t i = 0; i < s.size(); ++i)
            s[i] += hum[i];
    }

    return std::vector<float> (s.begin(), s.end());
}
} // namespace tavrik_test
