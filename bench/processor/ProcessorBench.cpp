// processBlock cost per second of stereo audio at 48, 96 and 192 kHz, with
// the default settings and with both two-channel ("Dual") modes on. The
// realtime_factor counter is seconds of audio processed per second of CPU
// time on one core.

#include "ProcessorTestSupport.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <iostream>
#include <memory>
#include <vector>

namespace
{
// One second of stereo music-like material: harmonic tones over quiet noise.
juce::AudioBuffer<float> oneSecond (double rate)
{
    const int length = (int) rate;
    juce::AudioBuffer<float> audio (2, length);
    juce::Random random (7);

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < length; ++i)
        {
            double x = 0.01 * (random.nextFloat() * 2.0 - 1.0);
            for (int h = 1; h <= 6; ++h)
                x += 0.15 / h * std::sin (2.0 * 3.141592653589793 * 196.0 * h * (1.0 + 0.003 * ch) * i / rate);
            audio.setSample (ch, i, (float) x);
        }

    return audio;
}

void processBlockPerSecond (benchmark::State& state)
{
    const double rate = (double) state.range (0);
    const bool dual = state.range (1) != 0;
    const int blockSize = 512;

    auto processor = tavrik_test::makeProcessor (rate, 2, blockSize);

    if (dual)
    {
        processor->activeSet().params[ABparameters::denoiseMode].value = 1.0f;
        processor->activeSet().params[ABparameters::dereverbMode].value = 1.0f;
    }

    const auto source = oneSecond (rate);
    juce::AudioBuffer<float> block (2, blockSize);
    juce::MidiBuffer midi;

    for (auto _ : state)
    {
        for (int start = 0; start < source.getNumSamples(); start += blockSize)
        {
            const int n = std::min (blockSize, source.getNumSamples() - start);
            block.setSize (2, n, false, false, true);
            block.copyFrom (0, 0, source, 0, start, n);
            block.copyFrom (1, 0, source, 1, start, n);
            processor->processBlock (block, midi);
        }

        benchmark::DoNotOptimize (block.getReadPointer (0));
    }

    state.counters["realtime_factor"] = benchmark::Counter ((double) state.iterations(), benchmark::Counter::kIsRate);
    state.SetLabel (dual ? "stereo, both dual modes" : "stereo, default settings");
}
} // namespace

BENCHMARK (processBlockPerSecond)
    ->ArgsProduct ({ { 48000, 96000, 192000 }, { 0, 1 } })
    ->ArgNames ({ "rate", "dual" })
    ->Unit (benchmark::kMillisecond)
    ->UseRealTime();

int main (int argc, char** argv)
{
    // The dual modes print a diagnostic line per hop on std::cout; the report
    // goes to the real standard output while those lines are dropped.
    struct NullBuffer : std::streambuf
    {
        int overflow (int c) override { return traits_type::not_eof (c); }
    } nullBuffer;

    std::ostream report (std::cout.rdbuf());
    std::cout.rdbuf (&nullBuffer);

    benchmark::Initialize (&argc, argv);
    benchmark::AddCustomContext ("note", "time per iteration = processBlock cost of 1 s of stereo audio");
    benchmark::ConsoleReporter reporter;
    reporter.SetOutputStream (&report);
    reporter.SetErrorStream (&std::cerr);
    benchmark::RunSpecifiedBenchmarks (&reporter);
    benchmark::Shutdown();

    std::cout.rdbuf (report.rdbuf());
    return 0;
}
