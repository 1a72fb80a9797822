// Writes the initial noise spectra of the plug-in: for each FFT size N in
// 1024, 2048, 4096 and 8192 the file noise_<N>.dat holds N/2 + 1 raw
// little-endian doubles, bin 0 first.
//
// The values come from InitialNoiseSpectrum.h (shippedShape): per bin, the
// power that the analysis sees for steady white noise at the level of the
// shape's curve at that bin's frequency, so the files scale with N like the
// analysis does and are positive in every bin. Why that curve: README.md,
// "Initial noise spectra".
//
// Usage: tavrik_make_initial_noise <output folder>

#include "InitialNoiseSpectrum.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace
{
bool writeSpectrum (const std::string& folder, int N)
{
    const std::string path = folder + "/noise_" + std::to_string (N) + ".dat";
    std::FILE* file = std::fopen (path.c_str(), "wb");

    if (file == nullptr)
    {
        std::fprintf (stderr, "cannot write %s\n", path.c_str());
        return false;
    }

    bool ok = true;

    for (double power : tavrik_initial_noise::initialNoiseSpectrum (tavrik_initial_noise::shippedShape(), N))
    {
        std::uint64_t bits = 0;
        std::memcpy (&bits, &power, sizeof bits);

        unsigned char bytes[8];

        for (int b = 0; b < 8; ++b)
            bytes[b] = (unsigned char) ((bits >> (8 * b)) & 0xffu);

        ok = ok && std::fwrite (bytes, 1, sizeof bytes, file) == sizeof bytes;
    }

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
