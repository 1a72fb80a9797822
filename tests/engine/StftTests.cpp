// The STFT channel: sizes, windows, the overlap-add round trip and the tail.

#include "STFT_processing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace
{
// Expected derived sizes for one frame and hop, with no padding.
struct SetupCase
{
    int frame, hop;
    int overlap, fftSize, order;
};

// Feeds `hops` hops of input through analysis and synthesis without touching
// the spectrum and returns the emitted samples.
std::vector<double> passThrough (STFT_processing& stft, const std::vector<double>& input)
{
    const int hop = stft.hopSize;
    std::vector<double> output (input.size());
    std::vector<double> packed (static_cast<size_t> (stft.fftSize));
    for (size_t start = 0; start + static_cast<size_t> (hop) <= input.size(); start += static_cast<size_t> (hop))
    {
        stft.STFT_analysis (input.data() + start, packed.data());
        stft.STFT_synthesis (packed.data(), output.data() + start);
    }
    return output;
}
} // namespace

// With hop = frame / 4 and no padding, the overlap is frame - hop, the FFT size equals the frame,
// and the order is its base-2 logarithm; for example, 2048 gives 1536 and 11.
TEST (Stft, SetupDerivesTheSizesOfEveryConfiguration)
{
    const SetupCase cases[] = {
        { 1024, 256, 768, 1024, 10 },
        { 2048, 512, 1536, 2048, 11 },
        { 4096, 1024, 3072, 4096, 12 },
        { 8192, 2048, 6144, 8192, 13 },
    };
    for (const auto& c : cases)
    {
        STFT_processing stft;
        stft.STFT_setup (c.frame, c.hop, 0);
        stft.STFT_initialize();
        EXPECT_EQ (stft.overlapSize, c.overlap) << c.frame;
        EXPECT_EQ (stft.fftSize, c.fftSize) << c.frame;
        EXPECT_EQ (stft.fftOrder, c.order) << c.frame;
        EXPECT_EQ (stft.olaNorm, 2.0f) << c.frame;
        EXPECT_EQ (stft.fftInput.size(), static_cast<size_t> (c.fftSize));
        EXPECT_EQ (stft.overlapBuffer.size(), static_cast<size_t> (c.overlap));
    }
}

TEST (Stft, WindowEndsAndTheirHannProduct)
{
    const int N = 2048;
    STFT_processing stft;
    stft.STFT_setup (N, N / 4, 0);
    stft.STFT_initialize();

    // Only the analysis window keeps 0.08 at its ends; the synthesis window reaches 0 there, so
    // their product matches a Hann window with denominator N - 1.
    EXPECT_NEAR (stft.analysisWindow[0], 0.08, 1e-15);
    EXPECT_NEAR (stft.analysisWindow[N - 1], 0.08, 1e-15);
    EXPECT_NEAR (stft.synthesisWindow[0], 0.0, 1e-15);
    EXPECT_NEAR (stft.synthesisWindow[N - 1], 0.0, 1e-15);

    for (int n : { 1, 100, 1023, 1500 })
    {
        const double hann = 0.5 - 0.5 * std::cos (2.0 * 3.141592653589793 * n / (N - 1));
        EXPECT_NEAR (stft.analysisWindow[static_cast<size_t> (n)] * stft.synthesisWindow[static_cast<size_t> (n)], hann, 1e-15);
    }
}

TEST (Stft, UnchangedSpectraReproduceTheInputThreeHopsLater)
{
    struct Case { int N; double lowest, highest; };
    // The symmetric windows (denominator N - 1) do not sum exactly to 2.0; the
    // factor is 0.99945 ... 0.99962 at N = 2048 and approaches 1 as N grows.
    const Case cases[] = {
        { 1024, 0.9989, 0.99925 },
        { 2048, 0.99945, 0.99962 },
        { 4096, 0.99972, 0.99982 },
        { 8192, 0.99986, 0.99991 },
    };
    for (const auto& c : cases)
    {
        const int hop = c.N / 4;
        STFT_processing stft;
        stft.STFT_setup (c.N, hop, 0);
        stft.STFT_initialize();

        std::mt19937 rng (3);
        std::uniform_real_distribution<double> magnitude (0.2, 1.0);
        std::vector<double> input (static_cast<size_t> (hop * 20));
        for (auto& v : input)
            v = (rng() & 1u) ? magnitude (rng) : -magnitude (rng);

        const auto output = passThrough (stft, input);
        const size_t delay = static_cast<size_t> (3 * hop);
        double lowest = 2.0, highest = 0.0;
        // Comparison starts 3 hops after the 3-hop delay, at sample 6 · hop, so early outputs made
        // before the overlap buffer filled are skipped.
        for (size_t i = delay + static_cast<size_t> (3 * hop); i < output.size(); ++i)
        {
            const double factor = output[i] / input[i - delay];
            lowest = std::min (lowest, factor);
            highest = std::max (highest, factor);
        }
        EXPECT_GE (lowest, c.lowest) << "N = " << c.N;
        EXPECT_LE (highest, c.highest) << "N = " << c.N;
    }
}

TEST (Stft, ASilentSpectrumEmitsTheStoredTailAndShiftsInZeros)
{
    const int N = 16, hop = 4;
    STFT_processing stft;
    stft.STFT_setup (N, hop, 0);
    stft.STFT_initialize();

    std::vector<double> in (hop), out (hop), packed (N);
    for (int h = 0; h < 3; ++h)
    {
        for (int i = 0; i < hop; ++i)
            in[static_cast<size_t> (i)] = 1.0 + h + 0.1 * i;
        stft.STFT_analysis (in.data(), packed.data());
        stft.STFT_synthesis (packed.data(), out.data());
    }
    const std::vector<double> tail = stft.overlapBuffer;
    ASSERT_NE (tail[0], 0.0);

    // With N = 16 and hop = 4, the 12-sample tail should emit tail[0..3] / 2, then shift so that
    // buffer[0..7] = tail[4..11] and buffer[8..11] = 0.
    std::fill (packed.begin(), packed.end(), 0.0);
    stft.STFT_synthesis (packed.data(), out.data());
    for (int i = 0; i < hop; ++i)
        EXPECT_DOUBLE_EQ (out[static_cast<size_t> (i)], tail[static_cast<size_t> (i)] / 2.0);
    for (int j = 0; j < N - hop; ++j)
    {
        const double expected = j + hop < N - hop ? tail[static_cast<size_t> (j + hop)] : 0.0;
        EXPECT_DOUBLE_EQ (stft.overlapBuffer[static_cast<size_t> (j)], expected) << j;
    }
}

TEST (Stft, AnalysisKeepsTheWindowedFrameForTheLevelMeasurement)
{
    const int N = 16, hop = 4;
    STFT_processing stft;
    stft.STFT_setup (N, hop, 0);
    stft.STFT_initialize();
    std::vector<double> in (hop, 1.0), packed (N);
    // A single hop of ones into a fresh channel fills only the last hop of the frame. With N = 16,
    // indices 12..15 hold the window values and 0..11 stay zero.
    stft.STFT_analysis (in.data(), packed.data());
    for (int i = 0; i < N; ++i)
    {
        const double expected = i >= N - hop ? stft.analysisWindow[static_cast<size_t> (i)] : 0.0;
        EXPECT_DOUBLE_EQ (stft.fftInput[static_cast<size_t> (i)], expected);
    }
}

TEST (Stft, SizesThatCannotDescribeAChannelLeaveItInert)
{
    struct Case { int frame, hop, padding; };
    // The cases cover zero sizes, a zero hop, a hop longer than the frame, negative padding, a
    // one-sample frame and a frame of 15 with a hop of 5. Each should leave hopSize at 0.
    const Case cases[] = { { 0, 0, 0 }, { 2048, 0, 0 }, { 512, 1024, 0 }, { 2048, 512, -1 }, { 1, 1, 0 }, { 15, 5, 0 } };
    for (const auto& c : cases)
    {
        STFT_processing stft;
        stft.STFT_setup (c.frame, c.hop, c.padding);
        stft.STFT_initialize();
        double in[4096] = {}, out[4096] = {}, packed[4096] = {};
        stft.STFT_analysis (in, packed);   // must not touch memory it does not own
        stft.STFT_synthesis (packed, out);
        EXPECT_EQ (stft.hopSize, 0) << c.frame << "/" << c.hop;
    }
}
