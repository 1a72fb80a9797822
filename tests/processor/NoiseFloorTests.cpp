// The shipped initial noise spectra against recordings: the estimate starts
// from them, so their level decides how soon the noise of a recording goes.

#include "InitialNoiseMaterial.h"
#include "InitialNoiseSpectrum.h"

#include <gtest/gtest.h>

using namespace tavrik_test;

// Default settings with "Signal Path" 1 on speech over noise at -40 dBFS:
// from the second second on, the noise between words is down by 6 dB or more.
TEST (NoiseFloor, NoiseAtMinus40DbfsDropsBySixDbFromTheSecondSecond)
{
    for (int channels : { 1, 2 })
        for (double rate : { 44100.0, 48000.0, 96000.0 })
        {
            SCOPED_TRACE (testing::Message() << channels << " ch, " << rate << " Hz");
            auto p = makeProcessor (rate, channels);
            p->activeSet().params[ABparameters::signalPath].value = 1.0f;

            const auto recording = speechLikeRecording (rate, channels, 8.0, 0.01);
            const auto output = process (*p, recording.mix, 512);
            const auto reductions = pauseReductions (recording, output, rate, p->hopSize, 2.0);

            ASSERT_GE (reductions.size(), (size_t) 5);

            for (double dB : reductions)
                EXPECT_GE (dB, 6.0);
        }
}

// The bundle carries the level curve that the measurements chose, for every
// FFT size.
TEST (NoiseFloor, TheBundleShipsTheChosenSpectra)
{
    for (const auto& [rate, N] : { std::pair { 22050.0, 1024 }, std::pair { 48000.0, 2048 },
                                   std::pair { 96000.0, 4096 }, std::pair { 192000.0, 8192 } })
    {
        SCOPED_TRACE (N);
        auto p = makeProcessor (rate, 1);
        const auto expected = tavrik_initial_noise::initialNoiseSpectrum (tavrik_initial_noise::shippedShape(), N);

        ASSERT_EQ (p->initialNoisePsd.size(), expected.size());

        for (size_t k = 0; k < expected.size(); ++k)
            ASSERT_NEAR (p->initialNoisePsd[k], expected[k], expected[k] * 1e-12) << "bin " << k;
    }
}

// A flat level curve is what the analysis sees for white noise at that level,
// at every FFT size: the bin powers of the processor's STFT channel, averaged
// over many frames, match it within a quarter of a decibel.
TEST (NoiseFloor, SpectraAreScaledAsTheAnalysisSeesWhiteNoise)
{
    const double level = -41.5;

    for (int N : { 1024, 2048, 4096, 8192 })
    {
        SCOPED_TRACE (N);
        const int hop = N / 4;
        STFT_processing stft;
        stft.STFT_setup (N, hop, 0);
        stft.STFT_initialize();

        const auto noise = whiteNoise (std::pow (10.0, level / 20.0), 400 * hop, 5);
        std::vector<double> hopIn ((size_t) hop), packed ((size_t) N);
        double sum = 0.0;
        long count = 0;

        for (int h = 0; h < 400; ++h)
        {
            std::copy (noise.begin() + h * hop, noise.begin() + (h + 1) * hop, hopIn.begin());
            stft.STFT_analysis (hopIn.data(), packed.data());

            if (h < 4)
                continue; // the frame is still filling

            for (int k = 8; k < N / 2 - 8; ++k, ++count)
                sum += packed[(size_t) (2 * k)] * packed[(size_t) (2 * k)]
                       + packed[(size_t) (2 * k + 1)] * packed[(size_t) (2 * k + 1)];
        }

        const double expected = tavrik_initial_noise::initialNoiseSpectrum (tavrik_initial_noise::whiteShape (level), N)[10];
        EXPECT_NEAR (10.0 * std::log10 (sum / (double) count / expected), 0.0, 0.25);
    }
}

// The targets the spectra were chosen for, on a subset of the table in
// README.md ("Initial noise spectra"): words at -35 dBFS over white, pink and
// hum-with-hiss noise at 0 to 10 dB SNR, default settings, "Signal Path" 1.
// From the third second on the noise between words is down by 8 dB or more,
// and the words come out no worse (SI-SDR) than they went in. Pink noise at
// 0 dB SNR is the hardest case: its low voice band lies far above the start
// and is tracked only after a few seconds, so it runs the table's 30 s.
TEST (NoiseFloor, SpeechOverNoiseLosesItsNoiseBetweenWords)
{
    struct Case
    {
        NoiseColour colour;
        double snrDb;
        double rate;
        double seconds;
    };

    const Case cases[] = {
        { NoiseColour::white, 0.0, 48000.0, 12.0 },
        { NoiseColour::white, 5.0, 44100.0, 12.0 },
        { NoiseColour::pink, 0.0, 48000.0, 30.0 },
        { NoiseColour::pink, 5.0, 44100.0, 12.0 },
        { NoiseColour::pink, 10.0, 48000.0, 12.0 },
        { NoiseColour::humWithHiss, 0.0, 48000.0, 12.0 },
        { NoiseColour::humWithHiss, 5.0, 44100.0, 12.0 },
        { NoiseColour::humWithHiss, 10.0, 48000.0, 12.0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << colourName (c.colour) << " at " << c.snrDb << " dB SNR, " << c.rate
                                         << " Hz");
        const auto m = measure ({ c.colour, c.snrDb }, c.rate, 1, c.seconds);

        EXPECT_GE (m.noiseDownDb, 8.0);
        EXPECT_GE (m.outputSiSdrDb, m.inputSiSdrDb);
    }
}

// What the louder start costs: quiet clean speech (-50 dBFS over a -80 dBFS
// floor) comes out at most about a decibel worse (SI-SDR) than from the
// earlier start, white noise at -45 dBFS.
TEST (NoiseFloor, QuietCleanSpeechLosesAtMostAboutADecibel)
{
    for (double rate : { 44100.0, 48000.0 })
    {
        SCOPED_TRACE (rate);
        const int N = 2048;
        const auto white = tavrik_initial_noise::initialNoiseSpectrum (tavrik_initial_noise::whiteShape (-45.0), N);
        const auto before = measure (quietCleanSpeech(), rate, 1, 30.0, &white);
        const auto after = measure (quietCleanSpeech(), rate, 1, 30.0);

        EXPECT_GE (after.outputSiSdrDb, before.outputSiSdrDb - 1.25);
    }
}
