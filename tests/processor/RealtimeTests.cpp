// Real-time safety of the block road: no allocation, no lock and no output
// (the dual-mode diagnostic lines included) inside processBlock once
// prepared, and no denormal arithmetic as states, tails and display curves
// decay through long silences.

#include "RealtimeCounter.h"
#include "ProcessorTestSupport.h"

#include <DiagnosticLines.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <limits>
#include <mutex>
#include <string>
#include <thread>

using namespace tavrik_test;

namespace
{
constexpr double rate = 44100.0;

struct Config
{
    float signalPath, denoiseMode, dereverbMode, artifactControl, outputSwitch, monitorMode, byPass;
    bool hostBypass, adapt, solo;
};

// Every signal path, both dual modes, every artefact-control mode, every
// output switch and monitor mode, bypass by parameter and by host, "Adapt",
// and a band solo.
std::vector<Config> everyRoad()
{
    std::vector<Config> configs;

    for (float path : { 1.0f, 2.0f, 3.0f, 4.0f })
        for (float artefacts : { 0.0f, 1.0f, 2.0f })
            configs.push_back ({ path, 0, 0, artefacts, 2, 3, 0, false, false, false });

    for (float denoiseMode : { 0.0f, 1.0f })
        for (float dereverbMode : { 0.0f, 1.0f })
            configs.push_back ({ 3, denoiseMode, dereverbMode, 1, 2, 3, 0, false, false, false });

    for (float outputSwitch : { 1.0f, 2.0f, 3.0f, 5.0f })
        for (float monitor : { 1.0f, 2.0f, 3.0f, 0.0f })
            configs.push_back ({ 3, 1, 1, 2, outputSwitch, monitor, 0, false, false, true });

    configs.push_back ({ 4, 1, 0, 1, 3, 3, 1, false, true, true });
    configs.push_back ({ 1, 0, 1, 2, 2, 3, 0, true, true, false });
    return configs;
}

void apply (VerazOrezarozuviProcessor& p, const Config& c)
{
    auto& set = p.activeSet().params;
    set[ABparameters::signalPath].value = c.signalPath;
    set[ABparameters::denoiseMode].value = c.denoiseMode;
    set[ABparameters::dereverbMode].value = c.dereverbMode;
    set[ABparameters::artifactControl].value = c.artifactControl;
    set[ABparameters::soloBand3].value = c.solo ? 1.0f : 0.0f;
    p.outputSwitchParam->value = c.outputSwitch;
    p.outputMonitorModeParam->value = c.monitorMode;
    p.byPassParam->value = c.byPass;

    if (c.adapt)
        p.setParameter (ABparameters::adapt, 1.0f);
}

bool isSubnormal (double x)  { return std::fpclassify (x) == FP_SUBNORMAL; }
bool isSubnormal (float x)   { return std::fpclassify (x) == FP_SUBNORMAL; }

template <typename Container>
int countSubnormals (const Container& values, int count)
{
    int found = 0;

    for (int i = 0; i < count; ++i)
        found += isSubnormal (values[(size_t) i]) ? 1 : 0;

    return found;
}

int countSubnormals (const std::vector<Ipp64fc>& values, int count)
{
    int found = 0;

    for (int i = 0; i < count; ++i)
        found += (isSubnormal (values[(size_t) i].re) || isSubnormal (values[(size_t) i].im)) ? 1 : 0;

    return found;
}

// Every state, tail, display and output array that a long silence lets decay.
int subnormalsInProcessor (const VerazOrezarozuviProcessor& p)
{
    const auto& e = p.engine;
    const int n = p.fftSize / 2 + 1;
    const int N = p.fftSize;
    int found = 0;

    found += countSubnormals (e.noiseEstimate, n) + countSubnormals (e.reverbPower, n)
           + countSubnormals (e.reverbExcess, n) + countSubnormals (e.autoSpectrumL, n)
           + countSubnormals (e.autoSpectrumR, n) + countSubnormals (e.crossSpectrum, n)
           + countSubnormals (e.previousEnhanced, n) + countSubnormals (e.noiseGain, n)
           + countSubnormals (e.reverbGain, n) + countSubnormals (e.combinedGain, n)
           + countSubnormals (e.noiseCopy, n);

    for (int c = 0; c < 5; ++c)
        found += countSubnormals (p.displaySpectra[(size_t) c], 680)
               + countSubnormals (p.previousDisplaySpectra[(size_t) c], 680);

    found += countSubnormals (p.displayScratch, 680);

    for (const auto* stft : { &p.stftWetL, &p.stftWetR, &p.stftDryL, &p.stftDryR })
        found += countSubnormals (stft->overlapBuffer, stft->overlapSize) + countSubnormals (stft->fftOutput, N)
               + countSubnormals (stft->fftInput, N) + countSubnormals (stft->frameBuffer, N);

    found += countSubnormals (p.spectrumWetL, N) + countSubnormals (p.spectrumDryL, N)
           + countSubnormals (p.magDry, n) + countSubnormals (p.noisePart, n);

    for (const auto* fifo : { &p.outputFifoL, &p.outputFifoR })
        found += countSubnormals (fifo->data, (int) fifo->size);

    return found;
}

// Puts every decaying value just above the subnormal range, as minutes of
// silence after music would: from here on, a few hundred hops of decay
// would produce subnormals unless they are flushed. Eight hops of silence go
// first, so that no frame still holds music that would refresh the values.
void seedTinyStates (VerazOrezarozuviProcessor& p)
{
    const int channels = p.getTotalNumInputChannels();
    process (p, Signal ((size_t) channels, std::vector<float> (8 * (size_t) p.hopSize)), p.hopSize);

    auto& e = p.engine;
    const int n = p.fftSize / 2 + 1;
    const double tiny = 1e-300;

    for (int k = 0; k < n; ++k)
    {
        const auto i = (size_t) k;
        e.reverbPower[i] = tiny;
        e.reverbExcess[i] = tiny;
        e.autoSpectrumL[i] = tiny;
        e.autoSpectrumR[i] = tiny;
        e.crossSpectrum[i] = { tiny, tiny };
    }

    for (int c = 0; c < 5; ++c)
    {
        p.displaySpectra[(size_t) c].fill (tiny);
        p.previousDisplaySpectra[(size_t) c].fill (tiny);
    }
}

Signal music (int length)
{
    Signal s;

    for (int ch = 0; ch < 2; ++ch)
    {
        auto x = whiteNoise (0.01, length, (std::uint64_t) (80 + ch));
        for (int h = 1; h <= 6; ++h)
        {
            const auto tone = sine (220.0 * h * (1.0 + 0.01 * ch), 0.2 / h, rate, length);
            for (size_t i = 0; i < x.size(); ++i)
                x[i] += tone[i];
        }
        s.push_back (x);
    }

    return s;
}

// Stands in for std::cout's buffer: keeps the text written to it, and how
// much of it came from each thread.
class RecordingStreamBuffer : public std::streambuf
{
public:
    std::string text() const
    {
        const std::lock_guard<std::mutex> lock (mutex);
        return recorded;
    }

    int writesFrom (std::thread::id thread) const
    {
        const std::lock_guard<std::mutex> lock (mutex);
        int found = 0;

        for (const auto& id : writers)
            found += id == thread ? 1 : 0;

        return found;
    }

protected:
    int_type overflow (int_type c) override
    {
        if (! traits_type::eq_int_type (c, traits_type::eof()))
        {
            const char ch = traits_type::to_char_type (c);
            xsputn (&ch, 1);
        }

        return traits_type::not_eof (c);
    }

    std::streamsize xsputn (const char* s, std::streamsize count) override
    {
        const std::lock_guard<std::mutex> lock (mutex);
        recorded.append (s, (size_t) count);
        writers.push_back (std::this_thread::get_id());
        return count;
    }

private:
    mutable std::mutex mutex;
    std::string recorded;
    std::vector<std::thread::id> writers;
};

int countLines (const std::string& text, const std::string& line)
{
    int found = 0;

    for (size_t at = text.find (line); at != std::string::npos; at = text.find (line, at + line.size()))
        ++found;

    return found;
}

std::string repeatedLine (const std::string& line, int count)
{
    std::string s;

    for (int i = 0; i < count; ++i)
        s += line;

    return s;
}

// The threads of this process (Linux); -1 where that cannot be read.
int threadCount()
{
    std::error_code error;
    int count = 0;

    for (std::filesystem::directory_iterator it ("/proc/self/task", error), end; ! error && it != end; it.increment (error))
        ++count;

    return error ? -1 : count;
}

// Processes `hops` hops of music through p, one hop per block, counting what
// the calling thread (standing in for the host's audio thread) does inside
// processBlock only.
RealtimeCounts processCounted (VerazOrezarozuviProcessor& p, int hops)
{
    const int channels = p.getTotalNumInputChannels();
    const auto input = music (hops * p.hopSize);
    juce::AudioBuffer<float> buffer (channels, p.hopSize);
    juce::MidiBuffer midi;
    RealtimeCounts total;

    for (int h = 0; h < hops; ++h)
    {
        for (int ch = 0; ch < channels; ++ch)
            buffer.copyFrom (ch, 0, input[(size_t) ch].data() + h * p.hopSize, p.hopSize);

        startCounting();
        p.processBlock (buffer, midi);
        const auto counts = stopCounting();
        total.allocations += counts.allocations;
        total.locks += counts.locks;
        total.outputs += counts.outputs;
    }

    return total;
}

// Waits (up to ten seconds) until the recorder holds `lines` copies of line.
bool waitForLines (const RecordingStreamBuffer& recorder, const std::string& line, int lines)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds (10);

    while (countLines (recorder.text(), line) < lines)
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;

        std::this_thread::sleep_for (std::chrono::milliseconds (5));
    }

    return true;
}

double secondsToProcess (VerazOrezarozuviProcessor& p, const Signal& input, int blockSize)
{
    const auto start = std::chrono::steady_clock::now();
    process (p, input, blockSize);
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
}
} // namespace

TEST (Realtime, ProcessBlockNeitherAllocatesNorLocks)
{
    for (int channels : { 2, 1 })
    {
        SCOPED_TRACE (channels);
        auto p = makeProcessor (rate, channels);
        const auto input = music (44100);
        juce::MidiBuffer midi;
        const int blockSizes[] = { 512, 64, 1000, 4096, 9000 }; // 9000: cut into pieces

        RealtimeCounts total;
        int block = 0;

        for (const auto& config : everyRoad())
        {
            apply (*p, config);

            for (int blockSize : blockSizes)
            {
                juce::AudioBuffer<float> buffer (channels, blockSize);

                for (int ch = 0; ch < channels; ++ch)
                    buffer.copyFrom (ch, 0, input[(size_t) ch].data(), blockSize);

                // Now and then a NaN or an infinity from the host.
                if (++block % 7 == 0)
                    buffer.setSample (block % channels, blockSize / 3,
                                      block % 2 == 0 ? std::numeric_limits<float>::quiet_NaN()
                                                     : -std::numeric_limits<float>::infinity());

                startCounting();

                if (config.hostBypass)
                    p->processBlockBypassed (buffer, midi);
                else
                    p->processBlock (buffer, midi);

                const auto counts = stopCounting();
                total.allocations += counts.allocations;
                total.locks += counts.locks;
                total.outputs += counts.outputs;
            }
        }

        EXPECT_EQ (total.allocations, 0);
        EXPECT_EQ (total.locks, 0);
        EXPECT_EQ (total.outputs, 0);
    }
}

TEST (Realtime, LongSilenceLeavesNoSubnormalValue)
{
    for (int channels : { 1, 2 })
    {
        SCOPED_TRACE (channels);
        auto p = makeProcessor (rate, channels);
        auto& set = p->activeSet().params;
        set[ABparameters::denoiseMode].value = channels == 2 ? 1.0f : 0.0f;
        set[ABparameters::dereverbMode].value = channels == 2 ? 1.0f : 0.0f;

        auto burst = music (2 * 44100);
        burst.resize ((size_t) channels);
        process (*p, burst, 512);

        seedTinyStates (*p);
        const auto silence = Signal ((size_t) channels, std::vector<float> (600 * 512));
        const auto output = process (*p, silence, 512);

        EXPECT_EQ (subnormalsInProcessor (*p), 0);

        for (const auto& channel : output)
            EXPECT_EQ (countSubnormals (channel, (int) channel.size()), 0);
    }
}

// Silence after music costs no more than music (generous, so it cannot
// flake). The silence is timed where, without flushing, the decaying values
// would be subnormal: from about 400 hops after the seeding on.
TEST (Realtime, SilenceCostsNoMoreThanMusic)
{
    auto p = makeProcessor (rate, 2);
    const int hops = 700;
    const auto loud = music (hops * 512);

    const double musicSeconds = secondsToProcess (*p, loud, 512);
    seedTinyStates (*p);
    process (*p, Signal (2, std::vector<float> (400 * 512)), 512);
    const double silenceSeconds = secondsToProcess (*p, Signal (2, std::vector<float> ((size_t) hops * 512)), 512);

    EXPECT_LT (silenceSeconds, 2.0 * musicSeconds);
}

// "Denoise Mode" prints "Dual 1" once per hop. The audio thread only counts
// the line: the lines reach standard output from another thread while the
// processors live, one per dual-mode hop of every instance, and the last
// instance to go takes the writer thread with it after its last line.
TEST (Realtime, DualModeLinesAreWrittenOffTheAudioThread)
{
    const std::string line = "Dual 1\n";
    const int threadsBefore = threadCount();

    RecordingStreamBuffer recorder;
    auto* const standardOutput = std::cout.rdbuf (&recorder);
    int threadsWhileRunning = -1;

    {
        auto first = makeProcessor (rate, 2);
        auto second = makeProcessor (rate, 2);
        auto single = makeProcessor (rate, 2); // "Denoise Mode" off: no line
        first->activeSet().params[ABparameters::denoiseMode].value = 1.0f;
        second->activeSet().params[ABparameters::denoiseMode].value = 1.0f;
        second->activeSet().params[ABparameters::dereverbMode].value = 1.0f;
        threadsWhileRunning = threadCount();

        const auto firstCounts = processCounted (*first, 30);
        const auto secondCounts = processCounted (*second, 20);
        const auto singleCounts = processCounted (*single, 20);

        for (const auto& counts : { firstCounts, secondCounts, singleCounts })
        {
            EXPECT_EQ (counts.allocations, 0);
            EXPECT_EQ (counts.locks, 0);
            EXPECT_EQ (counts.outputs, 0);
        }

        // Written while the instances live, without anyone asking.
        EXPECT_TRUE (waitForLines (recorder, line, 50));

        // An instance goes away; the others keep counting and their lines
        // keep coming.
        first.reset();
        EXPECT_EQ (processCounted (*second, 10).outputs, 0);
        EXPECT_TRUE (waitForLines (recorder, line, 60));

        // The last lines of the last instance are written before it is gone.
        EXPECT_EQ (processCounted (*second, 7).outputs, 0);
    }

    const auto written = recorder.text();
    std::this_thread::sleep_for (std::chrono::milliseconds (4 * tavrik::engine::DiagnosticLines::writeIntervalMilliseconds));
    const auto writtenLater = recorder.text();
    std::cout.rdbuf (standardOutput);

    EXPECT_EQ (written, repeatedLine (line, 67));
    EXPECT_EQ (recorder.writesFrom (std::this_thread::get_id()), 0);
    EXPECT_EQ (writtenLater, written); // nothing after the last instance

    // One writer thread while instances live, none once they are gone.
    if (threadsBefore > 0)
    {
        EXPECT_EQ (threadsWhileRunning, threadsBefore + 1);
        EXPECT_EQ (threadCount(), threadsBefore);
    }
}
