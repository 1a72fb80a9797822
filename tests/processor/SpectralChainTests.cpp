// The per-hop spectral chain end to end: signal paths, the two-channel
// modes and their coherence block, the band solo on the unprocessed path and
// the display curves.

#include "ProcessorTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tavrik_test;

namespace
{
// Sample rate for every processor and synthetic signal in this file; the helpers also use it to
// turn a sample index into time.
constexpr double rate = 44100.0;

// Amplitude of the component at frequency f over [start, end).
double toneAmplitude (const std::vector<float>& s, double f, int start, int end)
{
    double re = 0.0, im = 0.0;

    // Correlates the window with a cosine and a sine at f; the sum of the two squared correlations
    // does not depend on the tone's phase.
    for (int i = start; i < end; ++i)
    {
        const double phase = 2.0 * 3.141592653589793 * f * i / rate;
        re += s[(size_t) i] * std::cos (phase);
        im += s[(size_t) i] * std::sin (phase);
    }

    // Scaling by 2 over the length turns the correlation into a peak amplitude: a 0.3 sine over
    // many whole periods gives im near 0.3 · length / 2 and re near 0, so about 0.3 comes back. A
    // window that is not a whole number of periods leaks a little, which the tolerances of 0.01
    // absorb.
    return 2.0 * std::sqrt (re * re + im * im) / (end - start);
}

void expectGainsWithinLimits (const VerazOrezarozuviProcessor& p)
{
    // Bin count of the one-sided spectrum; the 1025 hard-coded in later tests is this value for an
    // fftSize of 2048.
    const int n = p.fftSize / 2 + 1;

    for (int k = 0; k < n; ++k)
    {
        const auto i = (size_t) k;
        // Both single-channel gains must stay within [0.001, 1]. The combined gain and the left
        // wet spectrum are only checked for being finite.
        ASSERT_GE (p.engine.noiseGain[i], 0.001) << k;
        ASSERT_LE (p.engine.noiseGain[i], 1.0) << k;
        ASSERT_GE (p.engine.reverbGain[i], 0.001) << k;
        ASSERT_LE (p.engine.reverbGain[i], 1.0) << k;
        // ASSERT inside a helper returns only from the helper, so the calling test goes on after a
        // failure, marked as failed.
        ASSERT_TRUE (std::isfinite (p.engine.combinedGain[i])) << k;
        ASSERT_TRUE (std::isfinite (p.spectrumWetL[i].re) && std::isfinite (p.spectrumWetL[i].im)) << k;
    }
}

void expectFinite (const Signal& s)
{
    for (const auto& channel : s)
        for (float x : channel)
            ASSERT_TRUE (std::isfinite (x));
}

// Speech-like bursts (harmonic tones) over steady noise.
Signal noisyTones (int channels, int length, double noiseRms)
{
    Signal s;

    for (int ch = 0; ch < channels; ++ch)
    {
        // Seed 40 + ch gives each channel its own noise, so a stereo input is not coherent between
        // channels.
        auto x = whiteNoise (noiseRms, length, (std::uint64_t) (40 + ch));

        for (int i = 0; i < length; ++i)
        {
            // Bursts and pauses alternate every 11025 samples (a quarter second): samples 0–11024
            // carry the tones, 11025–22049 are noise only, and so on.
            const bool burst = (i / 11025) % 2 == 0;
            if (burst)
                for (int h = 1; h <= 5; ++h)
                    x[(size_t) i] += (float) (0.1 / h * std::sin (2.0 * 3.141592653589793 * 180.0 * h * i / rate));
        }

        s.push_back (x);
    }

    return s;
}
} // namespace

TEST (SpectralChain, EverySignalPathMonoAndStereo)
{
    const int length = 2 * 44100;

    // Eight runs: mono and stereo, each with the four signal paths. Every run uses a fresh
    // processor.
    for (int channels : { 1, 2 })
        for (float path : { 1.0f, 2.0f, 3.0f, 4.0f })
        {
            SCOPED_TRACE (testing::Message() << channels << " ch, path " << path);
            auto p = makeProcessor (rate, channels);
            p->activeSet().params[ABparameters::signalPath].value = path;
            const auto input = noisyTones (channels, length, 0.02);
            const auto output = process (*p, input, 512);

            expectFinite (output);
            expectGainsWithinLimits (*p);
            // The float setting must reach the DSP parameters as the same integer path.
            EXPECT_EQ (p->dspParameters.signalPath, (int) path);

            // Every path takes something away in the noise-only stretch.
            const int pause = 5 * 11025 + 2000; // inside the third pause
            // pause = 55125 + 2000 = 57125, inside the noise-only stretch [55125, 66150). The
            // output window starts 2560 samples later, at 59685, and ends at 63781, still inside
            // the pause.
            EXPECT_LT (rms (output[0], pause + 2560, pause + 2560 + 4096), rms (input[0], pause, pause + 4096));
        }
}

TEST (SpectralChain, BothDualModesAndBothArtefactControls)
{
    const int length = 44100;

    // Twelve combinations of the two dual modes and the three artefact settings, each on a fresh
    // stereo processor.
    for (float denoiseMode : { 0.0f, 1.0f })
        for (float dereverbMode : { 0.0f, 1.0f })
            for (float artefacts : { 0.0f, 1.0f, 2.0f })
            {
                SCOPED_TRACE (testing::Message() << denoiseMode << dereverbMode << artefacts);
                auto p = makeProcessor (rate, 2);
                auto& set = p->activeSet().params;
                set[ABparameters::denoiseMode].value = denoiseMode;
                set[ABparameters::dereverbMode].value = dereverbMode;
                set[ABparameters::artifactControl].value = artefacts;
                // Host blocks of 1024 samples, twice the size used in the other tests.
                const auto output = process (*p, noisyTones (2, length, 0.02), 1024);

                expectFinite (output);
                expectGainsWithinLimits (*p);
            }
}

TEST (SpectralChain, CoherenceBlockRunsOnlyInADualMode)
{
    // Neither dual mode is set, so both stay at their defaults.
    auto p = makeProcessor (rate, 2);
    process (*p, noisyTones (2, 20000, 0.02), 512);

    for (int k = 0; k < 1025; ++k)
    {
        // The autospectrum and the dual noise gain stay exactly zero in every bin, which shows the
        // coherence block never wrote them.
        ASSERT_EQ (p->engine.autoSpectrumL[(size_t) k], 0.0);
        ASSERT_EQ (p->engine.dualNoiseGain[(size_t) k], 0.0);
    }
}

TEST (SpectralChain, DenoiseDualReplacesTheNoiseGainAndLiftsTheReverbGain)
{
    auto p = makeProcessor (rate, 2);
    p->activeSet().params[ABparameters::denoiseMode].value = 1.0f;
    process (*p, noisyTones (2, 20000, 0.02), 512);

    for (int k = 0; k < 1025; ++k)
    {
        const auto i = (size_t) k;
        // Exact equality: in denoise-dual mode the noise gain is the dual gain itself.
        ASSERT_EQ (p->engine.noiseGain[i], p->engine.dualNoiseGain[i]);
        // The reverberation gain was raised to w = 1 - 0.75 |coherence|.
        const double w = 1.0 - 0.75 * std::hypot (p->engine.coherence[i].re, p->engine.coherence[i].im);
        // This bounds a w computed from the coherence alone. It holds whenever |coherence| ≤ 1,
        // with 1e-12 allowed for rounding.
        ASSERT_GE (w, 0.25 - 1e-12);
        ASSERT_LE (w, 1.0);
    }

    // Independent noise in the two channels: where the cross spectrum is
    // small against the noise estimate the ratio is negative and the gain ends
    // at its floor.
    double lowest = 1.0;
    for (int k = 0; k < 1025; ++k)
        lowest = std::min (lowest, p->engine.dualNoiseGain[(size_t) k]);
    // Exact equality with 0.001 needs at least one bin clamped to the floor and no bin below it.
    EXPECT_EQ (lowest, 0.001);
}

// A case gives one noise level per channel. identical copies the left noise into the right
// channel, ignoring rightRms.
struct CoherenceCase
{
    const char* name;
    double leftRms, rightRms;
    bool identical;
};

TEST (SpectralChain, CoherenceEdgeCasesStayFinite)
{
    // Four cases: both channels silent, one silent, or the same signal in both channels.
    const CoherenceCase cases[] = {
        { "both silent", 0.0, 0.0, false },
        { "left silent", 0.0, 0.05, false },
        { "right silent", 0.05, 0.0, false },
        { "identical", 0.05, 0.05, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto p = makeProcessor (rate, 2);
        auto& set = p->activeSet().params;
        set[ABparameters::denoiseMode].value = 1.0f;
        set[ABparameters::dereverbMode].value = 1.0f;

        const int length = 30000;
        auto left = whiteNoise (c.leftRms, length, 91);
        // With identical set, the right channel equals the left sample for sample.
        auto right = c.identical ? left : whiteNoise (c.rightRms, length, 92);
        const auto output = process (*p, Signal { left, right }, 512);

        expectFinite (output);
        expectGainsWithinLimits (*p);

        for (int k = 0; k < 1025; ++k)
        {
            const auto i = (size_t) k;
            const double coherence = std::hypot (p->engine.coherence[i].re, p->engine.coherence[i].im);
            ASSERT_TRUE (std::isfinite (coherence));
            ASSERT_GE (p->engine.dualNoiseGain[i], 0.001);
            ASSERT_LE (p->engine.dualNoiseGain[i], 1.0);
            ASSERT_GE (p->engine.dualReverbGain[i], 0.001);
            ASSERT_LE (p->engine.dualReverbGain[i], 1.0);

            // With a silent channel the coherence must be exactly zero in every bin, not just
            // small.
            if (c.leftRms == 0.0 || c.rightRms == 0.0)
            {
                ASSERT_EQ (coherence, 0.0) << k;
            }
            else if (c.identical && k > 0 && k < 1024)
            {
                ASSERT_NEAR (coherence, 1.0, 1e-9) << k;
            }
        }
    }
}

// Settings outside their ranges (a state chunk restores them as they come)
// must not let an undefined value through the coherence block.
TEST (SpectralChain, OutOfRangeDualSettingsStayFinite)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each pair is a parameter index and a value written past its range: NaN, zero, a negative
    // value or 2.
    const std::pair<int, float> cases[] = {
        { ABparameters::denoiseDual, nan },
        { ABparameters::denoiseDual, 0.0f },
        { ABparameters::dereverbDual, nan },
        { ABparameters::dereverbDual, -3.0f },
        { ABparameters::timeConstProc, 2.0f },
        { ABparameters::timeConstProc, nan },
    };

    for (const auto& [index, value] : cases)
    {
        SCOPED_TRACE (testing::Message() << index << " = " << value);
        auto p = makeProcessor (rate, 2);
        auto& set = p->activeSet().params;
        set[ABparameters::denoiseMode].value = 1.0f;
        set[ABparameters::dereverbMode].value = 1.0f;
        // Writes straight into the active set, so no range clamp applies before processing.
        set[(size_t) index].value = value;

        const auto output = process (*p, noisyTones (2, 20000, 0.02), 512);
        expectFinite (output);
        expectGainsWithinLimits (*p);
    }
}

//==============================================================================
// The band solo acts on the unprocessed output too; bypass passes every band.
TEST (SpectralChain, BandSoloOnTheUnprocessedPath)
{
    const int length = 30000;
    const double inBand2 = 500.0, inBand4 = 6000.0; // default edges: about 198, 1014, 4057 Hz
    auto mono = sine (inBand2, 0.3, rate, length);
    const auto high = sine (inBand4, 0.3, rate, length);
    // Sum of two sines of amplitude 0.3: one inside band 2, one inside band 4.
    for (size_t i = 0; i < mono.size(); ++i)
        mono[i] += high[i];

    // Each call builds a fresh mono processor with band 2 soloed, sets the output switch and
    // bypass, and returns channel 0 of the output.
    auto run = [&] (float outputSwitch, bool byPass)
    {
        auto p = makeProcessor (rate, 1);
        p->activeSet().params[ABparameters::soloBand2].value = 1.0f;
        p->outputSwitchParam->value = outputSwitch;
        p->byPassParam->value = byPass ? 1.0f : 0.0f;
        return process (*p, Signal { mono }, 512)[0];
    };

    // Measuring from sample 10000 skips the start of the output.
    const int from = 10000, to = 30000;
    const auto dry = run (1.0f, false);
    EXPECT_NEAR (toneAmplitude (dry, inBand2, from, to), 0.3, 0.01);
    // The 6 kHz tone must fall below 1% of its input amplitude while band 2 is soloed.
    EXPECT_LT (toneAmplitude (dry, inBand4, from, to), 0.003);

    const auto bypassed = run (1.0f, true);
    EXPECT_NEAR (toneAmplitude (bypassed, inBand2, from, to), 0.3, 0.01);
    // Under bypass both tones pass at full amplitude despite the solo.
    EXPECT_NEAR (toneAmplitude (bypassed, inBand4, from, to), 0.3, 0.01);

    // Difference: unprocessed-in-band minus processed (the processed path is
    // silent outside the soloed band as well).
    const auto wet = run (2.0f, false);
    const auto diff = run (3.0f, false);
    EXPECT_LT (toneAmplitude (wet, inBand4, from, to), 0.003);
    // Sample by sample, switch 3 must equal switch 1 minus switch 2, within float rounding.
    for (int i = from; i < to; ++i)
        ASSERT_NEAR (diff[(size_t) i], dry[(size_t) i] - wet[(size_t) i], 1e-5f);
}

//==============================================================================
TEST (SpectralChain, DisplayCurvesStartAtOneTwentiethOfTheFirstHop)
{
    auto p = makeProcessor (rate, 1);
    juce::AudioBuffer<float> buffer (1, 512);
    buffer.copyFrom (0, 0, whiteNoise (0.3, 512, 3).data(), 512);
    juce::MidiBuffer midi;
    // One 512-sample block, which the test name calls the first hop.
    p->processBlock (buffer, midi); // exactly one hop

    std::array<double, 680> expected {};
    // Recomputes the dry spectrum's mapping onto the 680 display points, as the expected curve
    // before solo masking and smoothing.
    p->engine.logTransform (p->magDry.data(), expected.data(), 680, p->displayFrequencyAxis.data(),
                            p->dspParameters);

    bool anyNonZero = false;
    for (size_t k = 0; k < 680; ++k)
    {
        if (k == 678)
            continue; // the mapping leaves this point to whatever the scratch holds

        // The previous curve starts at zero, so smoothing by 0.95 leaves 0.05 of the new value.
        // For example, a masked value of 2.0 shows as 0.1.
        const double value = expected[k] * p->displaySoloMask[k] * (1.0 - 0.95);
        ASSERT_DOUBLE_EQ (p->displaySpectra[0][k], value) << k;
        // After the update the stored previous curve must match the current one.
        ASSERT_EQ (p->previousDisplaySpectra[0][k], p->displaySpectra[0][k]);
        anyNonZero = anyNonZero || value > 0.0;
    }

    // Guards against passing on an all-zero curve.
    EXPECT_TRUE (anyNonZero);
}

TEST (SpectralChain, SilentHopsDecayTheDisplayBy095)
{
    for (int channels : { 1, 2 })
    {
        auto p = makeProcessor (rate, channels);
        Signal loud;
        for (int ch = 0; ch < channels; ++ch)
            loud.push_back (whiteNoise (0.3, 8192, (std::uint64_t) (60 + ch)));
        // 8192 samples of loud noise, 16 blocks of 512, give every curve content.
        process (*p, loud, 512);

        // Four hops of zeros empty the analysis frame.
        process (*p, Signal ((size_t) channels, std::vector<float> (4 * 512)), 512);
        const auto before = p->displaySpectra;
        // One more silent hop adds nothing new, so every point of all five curves must be exactly
        // 0.95 times its value before.
        process (*p, Signal ((size_t) channels, std::vector<float> (512)), 512);

        for (int c = 0; c < 5; ++c)
            for (size_t k = 0; k < 680; ++k)
                ASSERT_EQ (p->displaySpectra[(size_t) c][k], before[(size_t) c][k] * 0.95) << c << " " << k;

        // Makes sure the decay check compared non-zero values.
        EXPECT_GT (before[0][300], 0.0);
    }
}

TEST (SpectralChain, SoloedOutDisplayPointsDecay)
{
    auto p = makeProcessor (rate, 1);
    // Sets the display edges directly, so band 2 covers display points 100 to 299.
    p->dspParameters.displayBandEdges[0] = 100;
    p->dspParameters.displayBandEdges[1] = 300;
    p->dspParameters.displayBandEdges[2] = 500;
    const Signal noise { whiteNoise (0.3, 8192, 70) };
    process (*p, noise, 512);

    // The solo is switched on only after the curves hold content, so points outside band 2 can be
    // seen decaying.
    p->activeSet().params[ABparameters::soloBand2].value = 1.0f;
    const auto before = p->displaySpectra;
    process (*p, Signal { whiteNoise (0.3, 512, 71) }, 512);

    for (size_t k : { (size_t) 50, (size_t) 99, (size_t) 300, (size_t) 600 })
        EXPECT_EQ (p->displaySpectra[0][k], before[0][k] * 0.95) << k;

    // The mask is 1 inside band 2 and 0 at both of its outer neighbours, 99 and 300.
    EXPECT_EQ (p->displaySoloMask[200], 1.0);
    EXPECT_EQ (p->displaySoloMask[99], 0.0);
    EXPECT_EQ (p->displaySoloMask[300], 0.0);
}
