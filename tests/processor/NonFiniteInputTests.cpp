// A NaN or an infinity in the host's input enters the road as silence: no
// state, gain, display value or output sample becomes non-finite, the result
// is exactly that of the same input with a silent sample in its place, and the
// output returns to what the untouched input gives within the times stated
// below. Huge finite samples stay finite all the way, and a state that was
// damaged all the same heals at the next hop.

#include "ProcessorTestSupport.h"
#include "SpeechLikeRecording.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <sstream>

using namespace tavrik_test;

namespace
{
constexpr double rate = 48000.0;
constexpr int hop = 512;
constexpr int latency = 5 * hop;
constexpr int blockSize = 500; // not a multiple of the hop
constexpr int length = (int) (4.0 * rate);

// Recovery after one bad sample, counted from its output position (its input
// position plus the latency) in hops of 512 samples (10.7 ms at 48 kHz): from
// nearHops on, the output equals what the untouched input gives to within
// nearTolerance of that output's peak; from farHops on, to within
// farTolerance. The bad sample acts exactly as a silent one, so this is how
// long the estimators remember a one-sample dropout (any other one-sample
// change of the input is remembered as long). Measured over every signal
// path, dual mode and artefact control, mono and stereo, the loudest sample
// between 0.5 and 0.8 s of five speech-like recordings replaced: -60 dB after
// a median of 3 hops, 90 % within 22, at most 98; -80 dB after a median of
// 54 hops, 90 % within 106, at most 188. (The estimate of a bin barely moves
// while speech covers it, so a few bins keep the difference longer.)
constexpr int nearHops = 128;            // 1.37 s
constexpr double nearTolerance = 1e-3;   // -60 dB
constexpr int farHops = 256;             // 2.73 s
constexpr double farTolerance = 1e-4;    // -80 dB

constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();
const float badValues[] = { notANumber, infinity, -infinity };

struct Road
{
    int channels;
    float signalPath, denoiseMode, dereverbMode, outputSwitch;
    int bypass;             // 0 none, 1 the "ByPass" parameter, 2 the host's bypass
    float monitorMode = 3.0f;
};

std::string describe (const Road& r)
{
    std::ostringstream s;
    s << r.channels << " ch, path " << r.signalPath << ", dual " << r.denoiseMode << r.dereverbMode
      << ", switch " << r.outputSwitch << ", bypass " << r.bypass << ", monitor " << r.monitorMode;
    return s.str();
}

void configure (VerazOrezarozuviProcessor& p, const Road& r)
{
    auto& set = p.activeSet().params;
    set[ABparameters::signalPath].value = r.signalPath;
    set[ABparameters::denoiseMode].value = r.denoiseMode;
    set[ABparameters::dereverbMode].value = r.dereverbMode;
    p.outputSwitchParam->value = r.outputSwitch;
    p.outputMonitorModeParam->value = r.monitorMode;
    p.byPassParam->value = r.bypass == 1 ? 1.0f : 0.0f;
}

template <typename Values>
::testing::AssertionResult finite (const Values& values, size_t count, const char* what)
{
    for (size_t i = 0; i < count; ++i)
        if (! std::isfinite (values[i]))
            return ::testing::AssertionFailure() << what << "[" << i << "] = " << values[i];

    return ::testing::AssertionSuccess();
}

::testing::AssertionResult finite (const std::vector<Ipp64fc>& values, size_t count, const char* what)
{
    for (size_t i = 0; i < count; ++i)
        if (! std::isfinite (values[i].re) || ! std::isfinite (values[i].im))
            return ::testing::AssertionFailure() << what << "[" << i << "] = " << values[i].re << ", " << values[i].im;

    return ::testing::AssertionSuccess();
}

// Every value that lives from hop to hop or reaches the display: estimator
// states, gains, the previous enhanced spectrum, the two-channel arrays, the
// display curves, the STFT frames and tails, the output FIFOs and the peaks.
::testing::AssertionResult everythingFinite (const VerazOrezarozuviProcessor& p)
{
    const auto& e = p.engine;
    const auto n = (size_t) (p.fftSize / 2 + 1);
    const auto N = (size_t) p.fftSize;

    for (const auto* v : { &e.noiseEstimate, &e.reverbPower, &e.reverbExcess, &e.autoSpectrumL, &e.autoSpectrumR,
                           &e.noiseGain, &e.noiseCopy, &e.reverbGain, &e.combinedGain, &e.dualNoiseGain,
                           &e.dualReverbGain })
        if (auto r = finite (*v, n, "engine array"); ! r)
            return r;

    for (const auto* v : { &e.crossSpectrum, &e.previousEnhanced, &e.coherence })
        if (auto r = finite (*v, n, "engine spectrum"); ! r)
            return r;

    for (size_t c = 0; c < (size_t) VerazOrezarozuviProcessor::numDisplayCurves; ++c)
    {
        if (auto r = finite (p.displaySpectra[c], p.displaySpectra[c].size(), "displaySpectra"); ! r)
            return r << " (curve " << c << ")";
        if (auto r = finite (p.previousDisplaySpectra[c], p.previousDisplaySpectra[c].size(), "previousDisplaySpectra"); ! r)
            return r << " (curve " << c << ")";
    }

    for (const auto* stft : { &p.stftWetL, &p.stftWetR, &p.stftDryL, &p.stftDryR })
        for (const auto* v : { &stft->frameBuffer, &stft->overlapBuffer, &stft->fftInput, &stft->fftOutput })
            if (auto r = finite (*v, v->size(), "STFT array"); ! r)
                return r;

    for (const auto* fifo : { &p.outputFifoL, &p.outputFifoR, &p.inputFifoL, &p.inputFifoR })
        if (auto r = finite (fifo->data, (size_t) fifo->size, "FIFO"); ! r)
            return r;

    if (auto r = finite (p.spectrumWetL, N, "spectrumWetL"); ! r)
        return r;

    if (! std::isfinite (p.outputPeakLeft) || ! std::isfinite (p.outputPeakRight))
        return ::testing::AssertionFailure() << "peaks " << p.outputPeakLeft << ", " << p.outputPeakRight;

    return ::testing::AssertionSuccess();
}

// The states and display curves at the end of a run, to compare two runs.
std::vector<double> fingerprint (const VerazOrezarozuviProcessor& p)
{
    const auto& e = p.engine;
    const auto n = (size_t) (p.fftSize / 2 + 1);
    std::vector<double> values;

    for (const auto* v : { &e.noiseEstimate, &e.reverbPower, &e.reverbExcess, &e.autoSpectrumL, &e.autoSpectrumR,
                           &e.combinedGain })
        values.insert (values.end(), v->begin(), v->begin() + (long) n);

    for (size_t k = 0; k < n; ++k)
    {
        values.push_back (e.crossSpectrum[k].re);
        values.push_back (e.crossSpectrum[k].im);
    }

    for (const auto& curve : p.displaySpectra)
        values.insert (values.end(), curve.begin(), curve.end());

    return values;
}

struct Run
{
    Signal output;
    std::vector<double> states;
};

// Runs input through a freshly prepared processor set up for road, block by
// block; with `check`, it checks after every block that nothing has become
// non-finite.
Run runRoad (const Road& road, const Signal& input, float outputGain = 1.0f, bool check = true)
{
    auto p = makeProcessor (rate, road.channels, blockSize);
    configure (*p, road);
    p->outputGainParam->value = outputGain;

    const auto everythingStaysFinite = [&p] (int start, const juce::AudioBuffer<float>& block)
    {
        for (int ch = 0; ch < block.getNumChannels(); ++ch)
            EXPECT_TRUE (finite (block.getReadPointer (ch), (size_t) block.getNumSamples(), "output"))
                << "block at " << start << ", channel " << ch;

        EXPECT_TRUE (everythingFinite (*p)) << "after the block at " << start;
        return ! ::testing::Test::HasFailure();
    };

    Run run;
    run.output = process (*p, input, blockSize, road.bypass == 2, check ? AfterBlock (everythingStaysFinite) : AfterBlock());
    run.states = fingerprint (*p);
    return run;
}

// The loudest sample of a channel between 0.5 and 0.8 s: replacing it
// disturbs the estimators the most.
int loudestSample (const std::vector<float>& channel)
{
    int at = (int) (0.5 * rate);

    for (int i = at; i < (int) (0.8 * rate); ++i)
        if (std::abs (channel[(size_t) i]) > std::abs (channel[(size_t) at]))
            at = i;

    return at;
}

double peakOf (const Signal& s)
{
    double peak = 0.0;

    for (const auto& channel : s)
        for (float x : channel)
            peak = std::max (peak, (double) std::abs (x));

    return peak;
}

// Largest |a - b| over every channel from sample `from` on.
double largestDifference (const Signal& a, const Signal& b, int from)
{
    double worst = 0.0;

    for (size_t ch = 0; ch < a.size(); ++ch)
        for (size_t i = (size_t) std::max (0, from); i < a[ch].size(); ++i)
            worst = std::max (worst, (double) std::abs (a[ch][i] - b[ch][i]));

    return worst;
}

double levelFrom (const Signal& s, int from)
{
    double sum = 0.0;
    size_t count = 0;

    for (const auto& channel : s)
        for (size_t i = (size_t) from; i < channel.size(); ++i)
        {
            sum += (double) channel[i] * channel[i];
            ++count;
        }

    return std::sqrt (sum / (double) std::max<size_t> (count, 1));
}

// One bad sample in one channel of a speech-like recording: the run equals,
// bit for bit, the run with a silent sample in its place, and returns to the
// untouched recording's output as stated above. A two-channel mode's level
// after farHops equals the untouched run's.
void expectImmunity (const Road& road, float bad, int badChannel)
{
    SCOPED_TRACE (describe (road) + ", bad value " + std::to_string (bad) + " in channel " + std::to_string (badChannel));

    const auto recording = speechLikeRecording (rate, road.channels, (double) length / rate, 0.01, 0.1, 3);
    const auto& clean = recording.mix;
    const int badAt = loudestSample (clean[(size_t) badChannel]);

    auto silenced = clean;
    silenced[(size_t) badChannel][(size_t) badAt] = 0.0f;
    auto damaged = clean;
    damaged[(size_t) badChannel][(size_t) badAt] = bad;

    const auto withBad = runRoad (road, damaged);
    if (::testing::Test::HasFailure())
        return;

    const auto withSilence = runRoad (road, silenced, 1.0f, false);
    const auto untouched = runRoad (road, clean, 1.0f, false);

    EXPECT_TRUE (withBad.output == withSilence.output);
    EXPECT_TRUE (withBad.states == withSilence.states);

    const double peak = peakOf (untouched.output);
    const int outputAt = badAt + latency;
    ASSERT_GT (peak, 0.01);
    EXPECT_LE (largestDifference (withBad.output, untouched.output, outputAt + nearHops * hop), nearTolerance * peak);
    EXPECT_LE (largestDifference (withBad.output, untouched.output, outputAt + farHops * hop), farTolerance * peak);

    const int levelFromSample = outputAt + farHops * hop;
    ASSERT_LT (levelFromSample + rate / 4, (double) length);
    EXPECT_NEAR (decibels (levelFrom (withBad.output, levelFromSample) / levelFrom (untouched.output, levelFromSample)),
                 0.0, 0.001);
}

// Every signal path with the given dual modes. The bad value and its channel
// change from road to road.
void expectImmunityOnEveryPath (int channels, float denoiseMode, float dereverbMode)
{
    int index = (int) (denoiseMode + 2.0f * dereverbMode);

    for (float path : { 1.0f, 2.0f, 3.0f, 4.0f })
    {
        const Road road { channels, path, denoiseMode, dereverbMode, 2.0f, 0 };
        expectImmunity (road, badValues[index % 3], index % channels);
        ++index;
    }
}

// Every output switch, with and without "ByPass" and the host's bypass.
void expectImmunityOnEveryOutput (int channels)
{
    int index = 0;

    for (float outputSwitch : { 1.0f, 2.0f, 3.0f })
        for (int bypass : { 0, 1, 2 })
        {
            const float dual = channels == 2 ? 1.0f : 0.0f;
            const Road road { channels, 3.0f, dual, dual, outputSwitch, bypass };
            expectImmunity (road, badValues[index % 3], (index + 1) % channels);
            ++index;
        }
}
} // namespace

TEST (NonFiniteInput, EverySignalPathMono)                   { expectImmunityOnEveryPath (1, 0.0f, 0.0f); }
TEST (NonFiniteInput, EverySignalPathStereo)                 { expectImmunityOnEveryPath (2, 0.0f, 0.0f); }
TEST (NonFiniteInput, EverySignalPathStereoDenoiseDual)      { expectImmunityOnEveryPath (2, 1.0f, 0.0f); }
TEST (NonFiniteInput, EverySignalPathStereoDereverbDual)     { expectImmunityOnEveryPath (2, 0.0f, 1.0f); }
TEST (NonFiniteInput, EverySignalPathStereoBothDual)         { expectImmunityOnEveryPath (2, 1.0f, 1.0f); }
TEST (NonFiniteInput, EveryOutputSwitchBypassedOrNotMono)    { expectImmunityOnEveryOutput (1); }
TEST (NonFiniteInput, EveryOutputSwitchBypassedOrNotStereo)  { expectImmunityOnEveryOutput (2); }

// A monitor mode outside 1 ... 3 (reachable through a state chunk) leaves the
// host's samples in the buffer: its own NaN becomes silence and an infinity
// the largest float, every other sample stays as it came.
TEST (NonFiniteInput, AnUnroutedBufferLeavesNoUndefinedSample)
{
    for (int channels : { 1, 2 })
    {
        Road road { channels, 3.0f, 1.0f, 1.0f, 2.0f, 0, 0.0f };
        SCOPED_TRACE (describe (road));
        Signal input ((size_t) channels, sine (440.0, 0.5, rate, 4 * blockSize));
        input[0][10] = notANumber;
        input[(size_t) channels - 1][700] = infinity;
        input[0][1300] = -infinity;

        const auto run = runRoad (road, input, 1.0f);
        auto expected = input;
        expected[0][10] = 0.0f;
        expected[(size_t) channels - 1][700] = FLT_MAX;
        expected[0][1300] = -FLT_MAX;
        EXPECT_TRUE (run.output == expected);
    }
}

// Samples at the largest float (a block of them, and single ones), with the
// largest "Output Gain": every value stays finite and the output saturates.
TEST (NonFiniteInput, HugeFiniteSamplesStayFinite)
{
    const int huge = (int) (0.6 * rate);
    int index = 0;

    for (int channels : { 1, 2 })
        for (float path : { 1.0f, 2.0f, 3.0f, 4.0f })
            for (float outputSwitch : { 1.0f, 2.0f, 3.0f })
            {
                const float dual = (channels == 2 && index % 2 == 0) ? 1.0f : 0.0f;
                const Road road { channels, path, dual, 1.0f - dual, outputSwitch, index % 3 == 2 ? 1 : 0 };
                SCOPED_TRACE (describe (road));
                ++index;

                auto input = speechLikeRecording (rate, channels, 1.2, 0.01).mix;

                for (int i = huge; i < huge + hop; ++i)
                    input[0][(size_t) i] = (i % 2 == 0) ? FLT_MAX : -FLT_MAX;

                input[(size_t) channels - 1][(size_t) (huge + 5000)] = -FLT_MAX;

                const auto run = runRoad (road, input, 1.41f);
                ASSERT_FALSE (::testing::Test::HasFailure());

                // The unprocessed signal comes out at (about) the largest float.
                if (outputSwitch == 1.0f || road.bypass == 1)
                {
                    EXPECT_GT (peakOf (run.output), 1e38);
                }
            }
}

// One bad sample does not damage a two-channel instance for good: its level
// after a new preparation and more audio equals that of an instance that
// never saw the bad sample.
TEST (NonFiniteInput, ADualInstanceKeepsItsLevelAcrossPreparation)
{
    for (float bad : badValues)
    {
        SCOPED_TRACE (bad);
        const auto recording = speechLikeRecording (rate, 2, 3.5, 0.01, 0.1, 5);

        auto run = [&] (bool withBad)
        {
            auto p = makeProcessor (rate, 2, blockSize);
            configure (*p, { 2, 3.0f, 1.0f, 1.0f, 2.0f, 0 });
            auto first = recording.mix;

            if (withBad)
                first[1][(size_t) loudestSample (first[1])] = bad;

            process (*p, first, blockSize);
            p->prepareToPlay (rate, blockSize);
            return process (*p, recording.mix, blockSize);
        };

        const auto afterBad = run (true);
        const auto clean = run (false);
        const int from = latency + farHops * hop;
        ASSERT_LT (from + rate / 2, (double) clean[0].size());
        EXPECT_NEAR (decibels (levelFrom (afterBad, from) / levelFrom (clean, from)), 0.0, 0.001);
        EXPECT_LE (largestDifference (afterBad, clean, from), farTolerance * peakOf (clean));
    }
}

// States are never written non-finite, but they live for the processor's
// life: should one hold a NaN or an infinity all the same, it restarts at the
// next hop instead of spoiling every hop after it.
TEST (NonFiniteInput, ADamagedStateHealsAtTheNextHop)
{
    for (int channels : { 1, 2 })
    {
        SCOPED_TRACE (channels);
        const auto input = speechLikeRecording (rate, channels, 2.0, 0.01, 0.1, 7).mix;
        const int half = (int) rate;

        auto p = makeProcessor (rate, channels, hop);
        configure (*p, { channels, 3.0f, 1.0f, 1.0f, 2.0f, 0 });

        Signal first, second;
        for (const auto& channel : input)
        {
            first.emplace_back (channel.begin(), channel.begin() + half);
            second.emplace_back (channel.begin() + half, channel.end());
        }

        process (*p, first, hop);

        auto& e = p->engine;
        const auto n = (size_t) (p->fftSize / 2 + 1);

        // The two-channel spectra only exist on the two-channel road.
        for (size_t k = 0; k < n; ++k)
        {
            const double bad = badValues[k % 3];

            for (auto* v : { &e.noiseEstimate, &e.reverbPower, &e.reverbExcess })
                (*v)[k] = bad;

            if (channels == 2)
            {
                e.autoSpectrumL[k] = bad;
                e.autoSpectrumR[k] = badValues[(k + 2) % 3];
                e.crossSpectrum[k] = { bad, (double) badValues[(k + 1) % 3] };
            }
        }

        for (size_t c = 0; c < (size_t) VerazOrezarozuviProcessor::numDisplayCurves; ++c)
            for (size_t k = 0; k < p->displaySpectra[c].size(); ++k)
            {
                p->displaySpectra[c][k] = badValues[(k + c) % 3];
                p->previousDisplaySpectra[c][k] = badValues[(k + c + 1) % 3];
            }

        // One block of one hop: the next hop heals every state.
        Signal oneHop;
        for (const auto& channel : second)
            oneHop.emplace_back (channel.begin(), channel.begin() + hop);

        const auto healed = process (*p, oneHop, hop);
        EXPECT_TRUE (everythingFinite (*p));

        const auto rest = process (*p, second, hop);
        EXPECT_TRUE (everythingFinite (*p));

        for (const auto* s : { &healed, &rest })
            for (const auto& channel : *s)
                EXPECT_TRUE (finite (channel, channel.size(), "output"));

        // The noise estimate and the two-channel spectra restarted: positive
        // estimates, and smoothed powers that are never negative.
        for (size_t k = 0; k < n; ++k)
        {
            ASSERT_GE (e.noiseEstimate[k], 1e-20) << k;
            ASSERT_GE (e.reverbPower[k], 0.0) << k;
            ASSERT_GE (e.autoSpectrumL[k], 0.0) << k;
        }
    }
}
