// The processor's audio road against a second computation of it
// (ReferenceRoad.h) that shares no code with the product: hop by hop, for a
// few dozen hops, with settings changed between hops, the two must agree on
// the frame level, the noise, reverberation and combined gains, the five
// display curves, the processed and unprocessed hops and the output samples.
//
// Tolerance: every double agrees to 1e-9 of its expected value, where values
// below a thousandth of the largest value of their array (or, for audio, of
// the loudest sample so far) are held to 1e-12 of that largest value instead.
// The two computations differ only in rounding (their transforms, a power
// gain through the polar form here and by a square root there), which stays
// below about 1e-13 relative. Output samples are floats: they may differ by
// one float rounding more.
//
// Blocks are exactly one hop long, so that a setting written before a block
// acts on exactly one hop in both computations.

#include "ProcessorTestSupport.h"
#include "ReferenceRoad.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

using namespace tavrik_test;
using tavrik_reference::Controls;
using tavrik_reference::ReferenceRoad;
using P = ABparameters;

namespace
{
constexpr int hopsPerRun = 40;

//==============================================================================
// Harmonic tones in bursts of 80 ms every 120 ms, whose level sweeps from
// -75 dBFS to -15 dBFS and back every 0.35 s, over a steady noise floor at
// about -74 dBFS. The sweep carries the frame level across the noise
// estimator's gate again and again. The right channel holds the tones a few
// samples later at 0.8 of the left level, and a noise floor of its own, so
// the channels are partly coherent.
Signal material (double fs, int channels, int length, std::uint64_t seed)
{
    Signal s;

    for (int ch = 0; ch < channels; ++ch)
    {
        auto x = whiteNoise (2e-4, length, seed + (std::uint64_t) ch);
        const int delay = 7 * ch;
        const double scale = ch == 0 ? 1.0 : 0.8;

        for (int i = 0; i < length; ++i)
        {
            const double t = (i - delay) / fs;
            if (t < 0.0)
                continue;

            const double sweep = std::fmod (t, 0.35) / 0.35;
            const double triangle = sweep < 0.5 ? 2.0 * sweep : 2.0 - 2.0 * sweep;
            const double amplitude = std::pow (10.0, (-75.0 + 60.0 * triangle) / 20.0);

            const double inBurst = std::fmod (t, 0.12);
            const double fade = std::clamp (std::min (inBurst, 0.08 - inBurst) / 0.002, 0.0, 1.0);

            double tone = 0.0;
            for (int h = 1; h <= 6; ++h)
                tone += std::sin (2.0 * 3.141592653589793 * 210.0 * h * t) / h;

            tone += 0.5 * std::sin (2.0 * 3.141592653589793 * (1800.0 + 900.0 * t) * t);
            x[(size_t) i] += (float) (scale * amplitude * fade * tone / 2.5);
        }

        s.push_back (x);
    }

    return s;
}

//==============================================================================
struct Step
{
    int hop;
    std::function<void (Controls&)> change;
};

struct Scenario
{
    const char* name;
    double sampleRate;
    int channels;
    std::vector<Step> steps; // hop 0 steps are the initial settings
};

void PrintTo (const Scenario& s, std::ostream* os)
{
    *os << s.name;
}

std::function<void (Controls&)> value (int index, float v)
{
    return [=] (Controls& c) { c.values[(size_t) index] = v; };
}

std::function<void (Controls&)> bandHandles (int e1, int e2, int e3)
{
    return [=] (Controls& c) { c.displayBandEdges = { e1, e2, e3 }; };
}

const auto adapt = [] (Controls& c) { c.adapt = true; };
const auto hostBypass = [] (Controls& c) { c.hostBypassed = true; };

std::function<void (Controls&)> processorLevel (float Controls::*field, float v)
{
    return [=] (Controls& c) { c.*field = v; };
}

std::vector<Scenario> scenarios()
{
    const float narrowest = 1.0f / 24.0f;

    return {
        { "MonoDenoiseOctave", 44100.0, 1, {
            { 0, value (P::signalPath, 1.0f) },
            { 8, value (P::denoiseType, 2.0f) },
            { 16, value (P::denoiseType, 3.0f) },
            { 22, value (P::denoise, 0.4f) },
            { 26, value (P::timeConstNoise, 0.6f) },
            { 30, adapt },
            { 34, value (P::denoiseType, 1.0f) } } },

        { "MonoDereverbUnsmoothed", 44100.0, 1, {
            { 0, value (P::signalPath, 2.0f) },
            { 0, value (P::artifactControl, 0.0f) },
            { 10, value (P::timeConstRevHF, 0.55f) },
            { 18, value (P::timeConstRevLF, 0.6f) },
            { 24, value (P::dereverb, 6.0f) },
            { 30, value (P::timeConstRevHF, 0.9f) } } },

        { "MonoCascadeSnrSmoothing", 44100.0, 1, {
            { 0, value (P::artifactControl, 2.0f) },
            { 12, value (P::artControlImp, 20.0f) },
            { 18, value (P::processIntensity, 0.0f) },
            { 24, value (P::intensityBand2, 1.7f) },
            { 24, value (P::intensityBand4, 0.4f) },
            { 24, value (P::rangeBand3, 0.05f) },
            { 30, value (P::band1, 20.5f) },
            { 30, value (P::band2, 100.49f) },
            { 30, value (P::band3, 300.2f) } } },

        { "MonoParallelSoloAndOutputs", 44100.0, 1, {
            { 0, value (P::signalPath, 4.0f) },
            { 0, value (P::parallelBalance, 0.3f) },
            { 0, bandHandles (100, 300, 500) },
            { 8, value (P::parallelBalance, 0.8f) },
            { 12, value (P::soloBand2, 1.0f) },
            { 16, processorLevel (&Controls::outputSwitch, 1.0f) },
            { 20, processorLevel (&Controls::outputSwitch, 3.0f) },
            { 24, value (P::soloBand2, 0.0f) },
            { 24, value (P::artControlNorm, narrowest) },
            { 28, processorLevel (&Controls::byPass, 1.0f) },
            { 30, processorLevel (&Controls::byPass, 0.0f) },
            { 30, processorLevel (&Controls::outputGain, 0.5f) },
            { 32, hostBypass },
            { 34, processorLevel (&Controls::outputSwitch, 2.0f) } } },

        // A mono input runs the single mode whatever the set's mode says.
        { "MonoDenoiseModeSwitch", 44100.0, 1, {
            { 0, value (P::denoiseMode, 1.0f) },
            { 20, value (P::denoiseMode, 0.0f) },
            { 28, value (P::denoiseMode, 1.0f) },
            { 28, value (P::denoise, 1.1f) } } },

        { "StereoDenoiseDual", 44100.0, 2, {
            { 0, value (P::signalPath, 1.0f) },
            { 0, value (P::denoiseMode, 1.0f) },
            { 12, value (P::denoiseDual, 0.2f) },
            { 20, value (P::timeConstProc, 0.9f) },
            { 28, value (P::denoiseDual, 1.36f) },
            { 32, processorLevel (&Controls::monitorMode, 1.0f) },
            { 36, processorLevel (&Controls::monitorMode, 2.0f) } } },

        { "StereoDereverbDual", 44100.0, 2, {
            { 0, value (P::signalPath, 2.0f) },
            { 0, value (P::dereverbMode, 1.0f) },
            { 0, value (P::artifactControl, 2.0f) },
            { 10, value (P::dereverbDual, 1.5f) },
            { 18, value (P::timeConstRevHF, 0.6f) },
            { 26, value (P::dereverbDual, 0.0f) },
            { 30, value (P::timeConstProc, 0.55f) } } },

        { "StereoBothDualModes", 44100.0, 2, {
            { 0, value (P::denoiseMode, 1.0f) },
            { 0, value (P::dereverbMode, 1.0f) },
            { 0, value (P::artifactControl, 0.0f) },
            { 10, value (P::denoiseDual, 0.5f) },
            { 20, value (P::signalPath, 4.0f) },
            { 26, value (P::signalPath, 2.5f) },
            { 30, value (P::soloBand3, 1.0f) },
            { 30, bandHandles (120, 260, 400) } } },

        { "StereoDualModesSwitchedOnLater", 44100.0, 2, {
            { 0, value (P::signalPath, 4.0f) },
            { 0, value (P::parallelBalance, 0.6f) },
            { 14, value (P::denoiseMode, 1.0f) },
            { 22, value (P::dereverbMode, 1.0f) },
            { 30, value (P::denoiseMode, 0.0f) },
            { 34, processorLevel (&Controls::outputSwitch, 3.0f) },
            { 36, processorLevel (&Controls::outputGain, 1.3f) } } },

        { "StereoEveryPathInTurn", 44100.0, 2, {
            { 0, value (P::signalPath, 1.0f) },
            { 0, value (P::artifactControl, 2.0f) },
            { 10, value (P::signalPath, 2.0f) },
            { 15, adapt },
            { 20, value (P::signalPath, 3.0f) },
            { 25, value (P::processIntensity, 0.0f) },
            { 30, value (P::signalPath, 4.0f) },
            { 35, hostBypass } } },

        { "Mono22050", 22050.0, 1, {
            { 16, value (P::timeConstRevLF, 0.5f) },
            { 24, value (P::artifactControl, 2.0f) } } },

        { "Stereo48000BothDualModes", 48000.0, 2, {
            { 0, value (P::denoiseMode, 1.0f) },
            { 0, value (P::dereverbMode, 1.0f) },
            { 20, value (P::timeConstRevHF, 0.88f) } } },

        { "Stereo96000Parallel", 96000.0, 2, {
            { 0, value (P::signalPath, 4.0f) },
            { 0, value (P::denoiseMode, 1.0f) },
            { 20, value (P::denoiseType, 3.0f) } } },
    };
}

//==============================================================================
// The processor's state as the host and the editor would have set it.
void apply (VerazOrezarozuviProcessor& p, const Controls& c)
{
    auto& set = p.activeSet();

    for (size_t i = 0; i < c.values.size(); ++i)
        set.params[i].value = c.values[i];

    p.byPassParam->value = c.byPass;
    p.outputGainParam->value = c.outputGain;
    p.outputSwitchParam->value = c.outputSwitch;
    p.outputMonitorModeParam->value = c.monitorMode;

    for (int e = 0; e < 3; ++e)
        p.dspParameters.displayBandEdges[e] = c.displayBandEdges[(size_t) e];

    if (c.adapt)
    {
        JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
        p.setParameter (P::adapt, 1.0f);
        JUCE_END_IGNORE_WARNINGS_GCC_LIKE
    }
}

// Compares count values with the tolerance above; scale is the largest value
// the small ones are measured against (0: the largest expected value here).
template <typename Actual, typename Expected>
testing::AssertionResult agree (const char* what, const Actual* actual, const Expected* expected, int count,
                                double relative, double scale = 0.0)
{
    if (scale == 0.0)
        for (int k = 0; k < count; ++k)
            scale = std::max (scale, std::abs ((double) expected[k]));

    for (int k = 0; k < count; ++k)
    {
        const double a = (double) actual[k];
        const double e = (double) expected[k];
        const double allowed = relative * std::max (std::abs (e), 1e-3 * scale);

        if (! (std::abs (a - e) <= allowed))
            return testing::AssertionFailure() << what << "[" << k << "] is " << a << ", the reference gives " << e
                                               << " (difference " << std::abs (a - e) << ", allowed " << allowed << ")";
    }

    return testing::AssertionSuccess();
}

testing::AssertionResult agreeOnOutput (const char* what, const float* actual, const std::vector<double>& expected,
                                        double scale)
{
    for (size_t k = 0; k < expected.size(); ++k)
    {
        const double e = expected[k];
        const double allowed = std::ldexp (std::abs (e), -23) + 1e-9 * std::max (std::abs (e), 1e-3 * scale);

        if (! (std::abs ((double) actual[k] - e) <= allowed))
            return testing::AssertionFailure() << what << "[" << k << "] is " << actual[k]
                                               << ", the reference gives " << e;
    }

    return testing::AssertionSuccess();
}

class ReferenceChain : public testing::TestWithParam<Scenario>
{
};
} // namespace

TEST_P (ReferenceChain, ProcessorFollowsTheReferenceHopByHop)
{
    const auto& scenario = GetParam();
    const int channels = scenario.channels;
    const double fs = scenario.sampleRate;

    auto p = makeProcessor (fs, channels);
    ReferenceRoad reference (fs, channels, p->initialNoisePsd);
    const int hop = reference.hopSize();
    const int n = reference.fftSize() / 2 + 1;
    ASSERT_EQ (p->hopSize, hop);
    ASSERT_EQ (p->fftSize, reference.fftSize());

    const auto input = material (fs, channels, hopsPerRun * hop, 11 + (std::uint64_t) channels);
    juce::AudioBuffer<float> buffer (channels, hop);
    juce::MidiBuffer midi;
    Controls controls;
    controls.values = tavrik_reference::defaultValues();
    double audioScale = 0.0, outputPeak = 0.0;

    for (int h = 0; h < hopsPerRun; ++h)
    {
        SCOPED_TRACE (testing::Message() << "hop " << h);

        // The per-block events last one block.
        controls.adapt = false;
        controls.hostBypassed = false;

        for (const auto& step : scenario.steps)
            if (step.hop == h)
                step.change (controls);

        apply (*p, controls);

        std::vector<std::vector<double>> block ((size_t) channels);

        for (int ch = 0; ch < channels; ++ch)
        {
            const float* source = input[(size_t) ch].data() + h * hop;
            buffer.copyFrom (ch, 0, source, hop);
            block[(size_t) ch].assign (source, source + hop);
        }

        if (controls.hostBypassed)
            p->processBlockBypassed (buffer, midi);
        else
            p->processBlock (buffer, midi);

        reference.processHop (block, controls);
        const auto expected = reference.outputBlock (block, controls);

        const double tight = 1e-9;
        ASSERT_TRUE (agree ("frame level", &p->frameLevel, &reference.level, 1, tight));
        ASSERT_TRUE (agree ("noise gain", p->engine.noiseGain.data(), reference.noiseGain.data(), n, tight));
        ASSERT_TRUE (agree ("reverberation gain", p->engine.reverbGain.data(), reference.reverbGain.data(), n, tight));
        ASSERT_TRUE (agree ("combined gain", p->engine.combinedGain.data(), reference.combinedGain.data(), n, tight));

        const char* curveNames[] = { "dry curve", "wet curve", "difference curve", "noise part curve",
                                     "reverberation part curve" };

        for (size_t c = 0; c < 5; ++c)
            ASSERT_TRUE (agree (curveNames[c], p->displaySpectra[c].data(), reference.display[c].data(),
                                tavrik_reference::displayPoints, tight));

        // Audio is measured against the loudest sample that has entered the
        // road so far: the transforms' rounding follows the whole frame, not
        // the hop that leaves it.
        for (int ch = 0; ch < channels; ++ch)
            for (const auto* samples : { &block[(size_t) ch], &reference.wetHop[(size_t) ch],
                                         &reference.dryHop[(size_t) ch] })
                for (double x : *samples)
                    audioScale = std::max (audioScale, std::abs (x));

        const std::vector<double>* wetOut[] = { &p->hopOutWetL, &p->hopOutWetR };
        const std::vector<double>* dryOut[] = { &p->hopOutDryL, &p->hopOutDryR };

        for (int ch = 0; ch < channels; ++ch)
        {
            ASSERT_TRUE (agree (ch == 0 ? "processed hop, left" : "processed hop, right", wetOut[ch]->data(),
                                reference.wetHop[(size_t) ch].data(), hop, tight, audioScale));
            ASSERT_TRUE (agree (ch == 0 ? "unprocessed hop, left" : "unprocessed hop, right", dryOut[ch]->data(),
                                reference.dryHop[(size_t) ch].data(), hop, tight, audioScale));
        }

        for (const auto& channel : expected)
            for (double x : channel)
                outputPeak = std::max (outputPeak, std::abs (x));

        const double outputScale = std::max (outputPeak, audioScale);

        for (int ch = 0; ch < channels; ++ch)
            ASSERT_TRUE (agreeOnOutput (ch == 0 ? "output, channel 0" : "output, channel 1",
                                        buffer.getReadPointer (ch), expected[(size_t) ch], outputScale));
    }

    // The run reached the material's loud parts and passed audio.
    EXPECT_GT (outputPeak, 1e-3);
}

INSTANTIATE_TEST_SUITE_P (Scenarios, ReferenceChain, testing::ValuesIn (scenarios()),
                          [] (const testing::TestParamInfo<Scenario>& info) { return std::string (info.param.name); });

//==============================================================================
// The reference's own transform is the defining sum.
TEST (ReferenceChain, TransformIsTheDefiningSum)
{
    Noise random (5);
    std::vector<tavrik_reference::Complex> x (2048);

    for (auto& v : x)
        v = { random.gaussian(), random.gaussian() };

    const auto expected = tavrik_reference::fourierSum (x);
    auto forward = x;
    tavrik_reference::fourierTransform (forward, false);

    double peak = 0.0, worst = 0.0;

    for (size_t k = 0; k < x.size(); ++k)
    {
        peak = std::max (peak, std::abs (expected[k]));
        worst = std::max (worst, std::abs (forward[k] - expected[k]));
    }

    EXPECT_LT (worst, 1e-12 * peak);

    // And the inverse, scaled by 1/N, gives the input back.
    tavrik_reference::fourierTransform (forward, true);

    for (size_t k = 0; k < x.size(); ++k)
        ASSERT_LT (std::abs (forward[k] / 2048.0 - x[k]), 1e-13) << k;
}
