// Preparation by sample rate: the configuration table, the display range,
// buffers, the initial noise spectrum and the reported latency.

#include "ProcessorTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
// One expected configuration: a sample rate, the hop size that preparing for it should choose, and
// the upper end of the display range in hertz.
struct RateCase
{
    double rate;
    int hop;
    double displayHighHz;
};

// The display limit depends on the rate alone, not on the hop. For example, 24000 and 32000 Hz
// take the 512 hop yet stop at 5000 Hz, as 11025 Hz does with its 1024 hop.
const RateCase rateTable[] = {
    { 11025.0, 1024, 5000.0 },
    { 22050.0, 256, 10000.0 },
    { 44100.0, 512, 20000.0 },
    { 48000.0, 512, 20000.0 },
    { 88200.0, 1024, 20000.0 },
    { 96000.0, 1024, 20000.0 },
    { 192000.0, 2048, 20000.0 },
    // Rates outside the table take the 512-sample hop.
    { 32000.0, 512, 5000.0 },
    { 24000.0, 512, 5000.0 },
    { 64000.0, 512, 20000.0 },
    { 176400.0, 512, 20000.0 },
    { 384000.0, 512, 20000.0 },
    // Below about 10 kHz the 5000 Hz limit would pass Nyquist: the display
    // stops at the same fraction of the rate as at 44100 Hz.
    { 8000.0, 512, 8000.0 * 20000.0 / 44100.0 },
};

// Reads the file as raw doubles in the machine's byte order. The count is the byte size divided by
// eight, rounded down, so any leftover bytes are dropped.
std::vector<double> readDoubles (const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData (block);
    std::vector<double> values (block.getSize() / sizeof (double));
    std::memcpy (values.data(), block.getData(), values.size() * sizeof (double));
    return values;
}

// Counts only the change notices that flag a latency change, so other notices sent during
// preparation do not disturb the counts checked below.
struct LatencyListener : juce::AudioProcessorListener
{
    int latencyReports = 0;
    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
    {
        if (details.latencyChanged)
            ++latencyReports;
    }
};
} // namespace

TEST (Preparation, ConfigurationBySampleRate)
{
    for (const auto& c : rateTable)
    {
        SCOPED_TRACE (c.rate);
        VerazOrezarozuviProcessor p;
        p.prepareToPlay (c.rate, 512);

        // Frame and FFT size are both four hops, with no zero padding. At the 512 hop, N = 2048
        // and n = 1025 bins up to Nyquist.
        const int N = 4 * c.hop;
        const int n = N / 2 + 1;

        EXPECT_EQ (p.currentSampleRate, c.rate);
        EXPECT_EQ (p.hopSize, c.hop);
        EXPECT_EQ (p.frameSize, N);
        EXPECT_EQ (p.fftSize, N);
        EXPECT_EQ (p.zeroPadding, 0);
        EXPECT_DOUBLE_EQ (p.displayHighHz, c.displayHighHz);
        // Exact equality holds only if the processor evaluates the same double expression. At
        // 48000 Hz, (1024 + 1) * 2 * 40 / 48000 = 1.7083 is the bin of the 40 Hz lower display
        // edge.
        EXPECT_EQ (p.binLow, (N * 0.5 + 1.0) * 2.0 * 40.0 / c.rate);
        EXPECT_EQ (p.binHigh, (N * 0.5 + 1.0) * 2.0 * p.displayHighHz / c.rate);
        EXPECT_EQ (p.dspParameters.binLowFloor, std::floor (p.binLow));
        EXPECT_EQ (p.dspParameters.binHighFloor, std::floor (p.binHigh));
        // Bins are counted inclusively between the two floors. At 44100 Hz, floor 929.705 - floor
        // 1.859 + 1 = 929.
        EXPECT_EQ (p.numBins, (int) (std::floor (p.binHigh) - std::floor (p.binLow) + 1.0));
        // The highest displayed bin must exist in a spectrum of n bins, indexed 0 to n - 1.
        EXPECT_LE (p.dspParameters.binHighFloor, (double) (n - 1));
        // Latency is five hops, for example 2560 samples at the 512 hop.
        EXPECT_EQ (p.getLatencySamples(), 5 * c.hop);

        for (auto* stft : { &p.stftWetL, &p.stftWetR, &p.stftDryL, &p.stftDryR })
        {
            EXPECT_EQ (stft->frameSize, N);
            EXPECT_EQ (stft->hopSize, c.hop);
            EXPECT_EQ (stft->fftSize, N);
        }

        EXPECT_EQ (p.initialNoisePsd.size(), (size_t) n);
        // The IO buffers hold ten hops and the spectrum buffers N values, while the magnitudes
        // take n and the per-hop difference buffer one hop.
        EXPECT_EQ (p.ioBufferL.size(), (size_t) (10 * c.hop));
        EXPECT_EQ (p.spectrumWetL.size(), (size_t) N);
        EXPECT_EQ (p.magDry.size(), (size_t) n);
        EXPECT_EQ (p.hopOutDiffR.size(), (size_t) c.hop);
        // The display axis starts at 40 Hz, the frequency behind binLow, and its point at index
        // 679 is still below the upper limit.
        EXPECT_DOUBLE_EQ (p.displayFrequencyAxis[0], 40.0);
        EXPECT_LT (p.displayFrequencyAxis[679], p.displayHighHz);
    }
}

TEST (Preparation, Edge48000)
{
    VerazOrezarozuviProcessor p;
    p.prepareToPlay (48000.0, 480);

    // Here N = 2048, so binLow = 2050 * 40 / 48000 and binHigh = 2050 * 20000 / 48000, giving 854
    // - 1 + 1 = 854 bins. The 480-sample block leaves the 512 hop unchanged, so latency stays at
    // 2560.
    EXPECT_EQ (p.binLow, 1.7083333333333333);
    EXPECT_EQ (p.binHigh, 854.1666666666666);
    EXPECT_EQ (p.dspParameters.binLowFloor, 1.0);
    EXPECT_EQ (p.dspParameters.binHighFloor, 854.0);
    EXPECT_EQ (p.numBins, 854);
    EXPECT_EQ (p.getLatencySamples(), 2560);
}

TEST (Preparation, Edge22050)
{
    VerazOrezarozuviProcessor p;
    p.prepareToPlay (22050.0, 256);
    // With a 256 hop, N = 1024 and binHigh = 1026 * 10000 / 22050 = 465.306; latency is 5 * 256 =
    // 1280.
    EXPECT_EQ (p.binHigh, 465.3061224489796);
    EXPECT_EQ (p.getLatencySamples(), 1280);

    // The reverberation model's time axis covers the lower half of the bins.
    ASSERT_EQ (p.engine.timeAxis.size(), (size_t) 513);
    // The first 257 entries step by one sample period, so entry 256 is 256 / 22050 s. Every later
    // entry stays zero.
    for (int i = 0; i <= 256; ++i)
        EXPECT_EQ (p.engine.timeAxis[(size_t) i], i / 22050.0) << i;
    for (int i = 257; i < 513; ++i)
        EXPECT_EQ (p.engine.timeAxis[(size_t) i], 0.0) << i;
}

// NaN, zero, negative and absurdly low rates cannot describe audio; they are
// served with the 44100 Hz configuration instead of infinite bin positions.
TEST (Preparation, UnusableRatesTakeThe44100Configuration)
{
    // Infinity is included as well. Each of these rates must land on the 44100 Hz row, including
    // its upper bin of 2050 * 20000 / 44100 = 929.705.
    for (double rate : { std::numeric_limits<double>::quiet_NaN(), 0.0, -48000.0, 10.0,
                         std::numeric_limits<double>::infinity() })
    {
        SCOPED_TRACE (rate);
        VerazOrezarozuviProcessor p;
        p.prepareToPlay (rate, 512);
        EXPECT_EQ (p.currentSampleRate, 44100.0);
        EXPECT_EQ (p.hopSize, 512);
        EXPECT_EQ (p.binHigh, 929.7052154195011);
        EXPECT_EQ (p.numBins, 929);
        EXPECT_EQ (p.getLatencySamples(), 2560);
    }
}

TEST (Preparation, FifosStartWithTwoHopsOfLead)
{
    VerazOrezarozuviProcessor p;
    p.prepareToPlay (44100.0, 512);

    for (auto* fifo : { &p.inputFifoL, &p.inputFifoR, &p.outputFifoL, &p.outputFifoR })
    {
        // Each FIFO holds ten hops, 5120 samples at the 512 hop, and starts zeroed and empty.
        EXPECT_EQ (fifo->size, 5120);
        EXPECT_EQ (fifo->readIndex, 0);
        EXPECT_EQ (fifo->count, 0);
        ASSERT_NE (fifo->data, nullptr);

        for (int i = 0; i < 5120; ++i)
            ASSERT_EQ (fifo->data[i], 0.0);
    }

    EXPECT_EQ (p.inputFifoL.writeIndex, 0);
    // The input writer starts level with its reader. The output writers start at 1024, which is
    // two 512-sample hops.
    EXPECT_EQ (p.outputFifoL.writeIndex, 1024);
    EXPECT_EQ (p.outputFifoR.writeIndex, 1024);
}

TEST (Preparation, LoadsTheInitialNoiseSpectrumForTheFftSize)
{
    // The rates are chosen so that N runs through 1024, 2048, 4096 and 8192, with one file for
    // each FFT size.
    for (const auto& [rate, N] : { std::pair { 22050.0, 1024 }, std::pair { 44100.0, 2048 },
                                   std::pair { 96000.0, 4096 }, std::pair { 192000.0, 8192 } })
    {
        SCOPED_TRACE (N);
        VerazOrezarozuviProcessor p;
        p.prepareToPlay (rate, 512);

        // The spectrum files sit beside the test executable, named by N. The processor's loaded
        // array must match the file value for value.
        const auto file = juce::File::getSpecialLocation (juce::File::currentExecutableFile)
                              .getSiblingFile ("Resources/init_states/noise_" + juce::String (N) + ".dat");
        const auto expected = readDoubles (file);
        // A file of the wrong length fails here, before the comparison; the expected count is n =
        // N / 2 + 1 doubles.
        ASSERT_EQ (expected.size(), (size_t) (N / 2 + 1));
        EXPECT_EQ (p.initialNoisePsd, expected);
    }
}

TEST (Preparation, LatencyIsReportedOnlyWhenItChanges)
{
    VerazOrezarozuviProcessor p;
    LatencyListener listener;
    p.addListener (&listener);

    // The constructor's configuration already has the latency of 44100 and
    // 48000 Hz, so preparing for them tells the host nothing new.
    p.prepareToPlay (44100.0, 512);
    EXPECT_EQ (listener.latencyReports, 0);
    p.prepareToPlay (48000.0, 512); // same hop, same latency
    EXPECT_EQ (listener.latencyReports, 0);
    // 96000 Hz takes the 1024 hop, so latency becomes 5120 and exactly one notice is sent.
    // Preparing again at the same rate sends none.
    p.prepareToPlay (96000.0, 512);
    EXPECT_EQ (listener.latencyReports, 1);
    EXPECT_EQ (p.getLatencySamples(), 5120);
    p.prepareToPlay (96000.0, 512);
    EXPECT_EQ (listener.latencyReports, 1);
    // Returning to 44100 Hz changes latency back to 2560, which is the second notice.
    p.prepareToPlay (44100.0, 512);
    EXPECT_EQ (listener.latencyReports, 2);
    EXPECT_EQ (p.getLatencySamples(), 2560);

    // The listener is a local object destroyed before the processor, so it is removed first.
    p.removeListener (&listener);
}

// The display arrays keep their storage across preparations (the editor may
// hold on to them) and restart from zero; the estimator states carry over.
TEST (Preparation, DisplayStorageIsStableAndEstimatesCarryOver)
{
    // The data pointers are taken before any processing so that they can be compared after the
    // second preparation.
    auto p = tavrik_test::makeProcessor (44100.0, 2);
    const double* dry = p->displaySpectra[0].data();
    const double* axis = p->displayFrequencyAxis.data();

    const auto input = tavrik_test::Signal { tavrik_test::whiteNoise (0.1, 44100, 1),
                                             tavrik_test::whiteNoise (0.1, 44100, 2) };
    // One second of noise, processed in 512-sample blocks, fills the display so that the reset
    // below can be seen.
    tavrik_test::process (*p, input, 512);

    ASSERT_GT (p->displaySpectra[0][300], 0.0);
    EXPECT_EQ (p->engine.firstFrame, 0);
    const double noiseStateBefore = p->engine.noiseEstimate[100];

    // The channel layout is given the new rate before preparing, in the same order a host would
    // use.
    p->setPlayConfigDetails (2, 2, 96000.0, 512);
    p->prepareToPlay (96000.0, 512);

    EXPECT_EQ (p->displaySpectra[0].data(), dry);
    EXPECT_EQ (p->displayFrequencyAxis.data(), axis);

    for (const auto& curve : p->displaySpectra)
        for (double v : curve)
            ASSERT_EQ (v, 0.0);

    EXPECT_EQ (p->engine.firstFrame, 0);
    // The noise estimate at bin 100 keeps its exact value, while the display curves have been
    // zeroed.
    EXPECT_EQ (p->engine.noiseEstimate[100], noiseStateBefore);
}

// Every rate, the odd ones included, processes audio in every mode without
// reading or writing outside an array (the sanitizers watch this run) and
// without producing a non-finite sample.
TEST (Preparation, OddRatesProcessSafely)
{
    for (double rate : { 8000.0, 11025.0, 32000.0, 64000.0, 176400.0, 384000.0,
                         std::numeric_limits<double>::quiet_NaN(), 0.0, -1.0 })
    {
        for (int channels : { 1, 2 })
        {
            for (float artefacts : { 0.0f, 1.0f, 2.0f })
            {
                SCOPED_TRACE (testing::Message() << rate << " Hz, " << channels << " ch, artefact control "
                                                 << artefacts);
                // NaN, 0 and -1 cannot size a signal, so construction and the test signal use
                // 44100 Hz. prepareToPlay still receives the raw rate.
                const double usable = std::isfinite (rate) && rate > 0 ? rate : 44100.0;
                auto p = tavrik_test::makeProcessor (usable, channels);
                p->prepareToPlay (rate, 512);

                auto& set = p->activeSet().params;
                set[ABparameters::artifactControl].value = artefacts;
                // Stereo runs switch both mode parameters to 1, while mono runs set them to 0.
                set[ABparameters::denoiseMode].value = channels == 2 ? 1.0f : 0.0f;
                set[ABparameters::dereverbMode].value = channels == 2 ? 1.0f : 0.0f;

                // A quarter second plus eight hops, for example 2000 + 8 * 512 = 6096 samples at
                // 8000 Hz. The max keeps at least two samples for any rate.
                const int length = (int) std::max (2.0, usable / 4.0) + 8 * p->hopSize;
                tavrik_test::Signal input;

                for (int ch = 0; ch < channels; ++ch)
                {
                    auto s = tavrik_test::whiteNoise (0.05, length, (std::uint64_t) (ch + 3));
                    // Each channel gets noise with its own seed plus a sine at a twentieth of the
                    // rate, which is below Nyquist at every usable rate.
                    const auto tone = tavrik_test::sine (usable / 20.0, 0.3, usable, length);

                    for (size_t i = 0; i < s.size(); ++i)
                        s[i] += tone[i];

                    input.push_back (s);
                }

                // 1000-sample blocks are not a multiple of any hop here, so block and hop
                // boundaries fall out of step.
                const auto output = tavrik_test::process (*p, input, 1000);

                for (const auto& channel : output)
                    for (float x : channel)
                        ASSERT_TRUE (std::isfinite (x));
            }
        }
    }
}
