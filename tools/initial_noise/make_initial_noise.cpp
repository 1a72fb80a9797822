// Writes the initial noise spectra of the plug-in: for each FFT size N in
// 1024, 2048, 4096 and 8192 the file noise_<N>.dat holds N/2 + 1 raw
// little-endian doubles, bin 0 first.
//
// Each value is the power that the analysis sees in one bin for steady white
// noise at the level below: the unscaled FFT of a Hamming-windowed frame of
// white noise with per-sample RMS s has an expected power of
// s^2 * sum(w[i]^2) in every bin, so the files scale with N like the analysis
// does. The level is a compromise (see README.md, "Initial noise spectra"):
// the noise estimate falls to a recording's real floor within a fraction of a
// second but climbs only slowly, so the start value sits near the top of the
// noise floors met in practice rather than at the bottom.
//
// Usage: tavrik_make_initial_noise <output folder>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace
{
constexpr double noiseFloorDbfs = -45.0;

// The analysis window of the STFT channel: symmetric Hamming.
double windowEnergy (int N)
{
    const double pi = 3.141592653589793;
    double sum = 0.0;

    for (int i = 0; i < N; ++i)
    {
        const double w = 0.54 - 0.46 * std::cos (2.0 * pi * i / (N - 1));
        sum += w * w;
    }

    return sum;
}

bool writeSpectrum (const std::string& folder, int N)
{
    const std::string path = folder + "/noise_" + std::to_string (N) + ".dat";
    std::FILE* file = std::fopen (path.c_str(), "wb");

    if (file == nullptr)
    {
        std::fprintf (stderr, "cannot write %s\n", path.c_str());
        return false;
    }

    const double rms = std::pow (10.0, noiseFloorDbfs / 20.0);
    const double power = rms * rms * windowEnergy (N);

    std::uint64_t bits = 0;
    std::memcpy (&bits, &power, sizeof bits);

    unsigned char bytes[8];

    for (int b = 0; b < 8; ++b)
        bytes[b] = (unsigned char) ((bits >> (8 * b)) & 0xffu);

    bool ok = true;

    for (int k = 0; k < N / 2 + 1 && ok; ++k)
        ok = std::fwrite (bytes, 1, sizeof bytes, file) == sizeof bytes;

    return std::fclose (file) == 0 && ok;
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf (stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }

    for (int N : { 1024, 2048, 4096, 8192 })
        if (! writeSpectrum (argv[1], N))
            return 1;

    return 0;
}
