// Reproduces the table of README.md, "Initial noise spectra": the processor
// with default settings and "Signal Path" 1 on generated speech over white,
// pink, brown and hum-with-hiss noise at 0, 5, 10 and 20 dB SNR, and on quiet
// clean speech, started once from the earlier initial spectrum (white noise
// at -45 dBFS) and once from the spectrum that the bundle ships. Every figure
// is measured from the third second on; tests/processor/InitialNoiseMaterial.h
// describes the material and NoiseReductionMeasures.h the measures.
//
// Usage: tavrik_initial_noise_table [--rate <Hz>] [--channels <1|2>]
//            [--seconds <length>] [--speech-dbfs <level>] [--seed <n>]
//            [--shape <Hz>:<dBFS>[,<Hz>:<dBFS>...]]
// --speech-dbfs moves the noisy material (words and noise together); --shape
// measures another level curve (InitialNoiseSpectrum.h) in place of the
// shipped spectrum.

#include "InitialNoiseMaterial.h"
#include "InitialNoiseSpectrum.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <unistd.h>

using namespace tavrik_test;

namespace
{
struct Options
{
    double rate = 48000.0;
    int channels = 1;
    double seconds = 30.0;
    double speechDbfs = noisySpeechDbfs;
    std::uint64_t seed = 1;
    std::string shape; // empty: the shipped spectrum
};

bool parseShape (const std::string& text, tavrik_initial_noise::NoiseShape& shape)
{
    std::stringstream stream (text);
    std::string point;

    while (std::getline (stream, point, ','))
    {
        const auto colon = point.find (':');
        if (colon == std::string::npos)
            return false;

        shape.push_back ({ std::atof (point.substr (0, colon).c_str()), std::atof (point.substr (colon + 1).c_str()) });

        if (shape.back().frequencyHz <= 0.0 || (shape.size() > 1 && shape.back().frequencyHz <= shape[shape.size() - 2].frequencyHz))
            return false;
    }

    return ! shape.empty();
}

bool parse (int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string a = argv[i];

        if (i + 1 >= argc)
            return false;

        const char* value = argv[++i];

        if (a == "--rate")
            o.rate = std::atof (value);
        else if (a == "--channels")
            o.channels = std::atoi (value);
        else if (a == "--seconds")
            o.seconds = std::atof (value);
        else if (a == "--speech-dbfs")
            o.speechDbfs = std::atof (value);
        else if (a == "--seed")
            o.seed = (std::uint64_t) std::atoll (value);
        else if (a == "--shape")
            o.shape = value;
        else
            return false;
    }

    return o.rate >= 8000.0 && (o.channels == 1 || o.channels == 2) && o.seconds >= measuredFromSeconds + 2.0;
}

} // namespace

int main (int argc, char** argv)
{
    Options o;
    tavrik_initial_noise::NoiseShape candidate;

    if (! parse (argc, argv, o) || (! o.shape.empty() && ! parseShape (o.shape, candidate)))
    {
        std::fprintf (stderr, "usage: %s [--rate <Hz>] [--channels <1|2>] [--seconds <length>] "
                              "[--speech-dbfs <level>] [--seed <n>] [--shape <Hz>:<dBFS>[,<Hz>:<dBFS>...]]\n",
                      argv[0]);
        return 2;
    }

    // The processor reports every spectrum file it reads on standard output;
    // the table goes to the real standard output and those lines nowhere.
    std::FILE* table = fdopen (dup (fileno (stdout)), "w");
    if (table == nullptr || std::freopen ("/dev/null", "w", stdout) == nullptr)
        return 1;

    // The FFT size that preparation chooses for this rate.
    const int N = 2 * ((int) makeProcessor (o.rate, o.channels)->initialNoisePsd.size() - 1);
    const auto before = tavrik_initial_noise::initialNoiseSpectrum (tavrik_initial_noise::whiteShape (-45.0), N);
    const auto after = tavrik_initial_noise::initialNoiseSpectrum (candidate, N);

    std::fprintf (table, "%g Hz, %d channel(s), %g s per recording, words at %g dBFS, seed %llu\n", o.rate,
                  o.channels, o.seconds, o.speechDbfs, (unsigned long long) o.seed);
    std::fprintf (table, "before: white noise at -45 dBFS; after: %s\n\n",
                  o.shape.empty() ? "the shipped spectrum" : o.shape.c_str());
    std::fprintf (table, "| noise | SNR | SI-SDR in | before: down | worst pause | SI-SDR out "
                         "| after: down | worst pause | SI-SDR out |\n");
    std::fprintf (table, "|---|---:|---:|---:|---:|---:|---:|---:|---:|\n");

    std::vector<Material> materials;
    for (auto colour : { NoiseColour::white, NoiseColour::pink, NoiseColour::brown, NoiseColour::humWithHiss })
        for (double snr : { 0.0, 5.0, 10.0, 20.0 })
            materials.push_back ({ colour, snr, o.speechDbfs });
    materials.push_back (quietCleanSpeech());

    for (const auto& m : materials)
    {
        const auto b = measure (m, o.rate, o.channels, o.seconds, &before, o.seed);
        const auto a = measure (m, o.rate, o.channels, o.seconds, o.shape.empty() ? nullptr : &after, o.seed);
        const std::string name = isQuietCleanSpeech (m) ? "quiet clean speech" : colourName (m.colour);

        std::fprintf (table, "| %s | %g | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f |\n", name.c_str(), m.snrDb,
                      b.inputSiSdrDb, b.noiseDownDb, b.worstPauseDb, b.outputSiSdrDb, a.noiseDownDb, a.worstPauseDb,
                      a.outputSiSdrDb);
        std::fflush (table);
    }

    std::fclose (table);
    return 0;
}
