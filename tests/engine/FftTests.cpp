// The FFT layer: packed layout, scaling, and the expansion to and from the
// complex spectrum.

#include "PackedSpectrum.h"
#include "RealFft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>
#include <vector>

namespace
{
std::vector<double> randomSignal (int n, unsigned seed)
{
    // Fixed seeds keep every run on the same signal.
    std::mt19937 rng (seed);
    std::uniform_real_distribution<double> u (-1.0, 1.0);
    std::vector<double> x (static_cast<size_t> (n));
    for (auto& v : x)
        v = u (rng);
    return x;
}

// Straightforward DFT, X[k] = sum x[t] e^(-2 pi i k t / N).
std::vector<std::complex<double>> directDft (const std::vector<double>& x)
{
    const int N = static_cast<int> (x.size());
    // Only bins 0 to N/2 are computed. For real input, the upper half of the spectrum is the
    // conjugate of the lower half.
    std::vector<std::complex<double>> X (static_cast<size_t> (N / 2 + 1));
    for (int k = 0; k <= N / 2; ++k)
    {
        std::complex<double> sum = 0.0;
        for (int t = 0; t < N; ++t)
        {
            // Reduce k*t modulo N first so the angle stays accurate.
            const double angle = -2.0 * 3.141592653589793238 * static_cast<double> ((static_cast<long> (k) * t) % N) / N;
            sum += x[static_cast<size_t> (t)] * std::polar (1.0, angle);
        }
        X[static_cast<size_t> (k)] = sum;
    }
    return X;
}
} // namespace

// The two tests below run once for each size listed in INSTANTIATE_TEST_SUITE_P.
class RealFftSizes : public ::testing::TestWithParam<int> {};

TEST_P (RealFftSizes, ForwardIsUnscaledInThePackedLayout)
{
    const int N = GetParam();
    const auto x = randomSignal (N, 7u + static_cast<unsigned> (N));
    const auto X = directDft (x);

    RealFft fft;
    fft.setup (N);
    ASSERT_TRUE (fft.isReady());
    std::vector<double> packed (static_cast<size_t> (N));
    fft.forward (x.data(), packed.data());

    // The tolerance grows with N, because each bin is a sum of N rounded terms.
    const double tol = 1e-10 * N;
    EXPECT_NEAR (packed[0], X[0].real(), tol);               // DC
    // In the packed layout, the Nyquist real part sits in slot 1, right after DC. Both of them
    // have no imaginary slot.
    EXPECT_NEAR (packed[1], X[static_cast<size_t> (N / 2)].real(), tol); // Nyquist
    for (int k = 1; k < N / 2; ++k)
    {
        EXPECT_NEAR (packed[static_cast<size_t> (2 * k)], X[static_cast<size_t> (k)].real(), tol) << "bin " << k;
        EXPECT_NEAR (packed[static_cast<size_t> (2 * k + 1)], X[static_cast<size_t> (k)].imag(), tol) << "bin " << k;
    }
}

TEST_P (RealFftSizes, InverseIsScaledByOneOverNAndMayRunInPlace)
{
    const int N = GetParam();
    const auto x = randomSignal (N, 11u);

    RealFft fft;
    fft.setup (N);
    std::vector<double> buffer = x;
    // The same buffer is passed as input and output to both calls. Getting back x without any
    // rescaling shows that the 1/N factor is inside inverse.
    fft.forward (buffer.data(), buffer.data());
    fft.inverse (buffer.data(), buffer.data());
    for (int i = 0; i < N; ++i)
        EXPECT_NEAR (buffer[static_cast<size_t> (i)], x[static_cast<size_t> (i)], 1e-13) << "sample " << i;
}

INSTANTIATE_TEST_SUITE_P (Sizes, RealFftSizes, ::testing::Values (8, 64, 1024, 2048));

TEST (RealFft, InverseOfAUnitDcSpectrumIsOneOverN)
{
    const int N = 16;
    RealFft fft;
    fft.setup (N);
    std::vector<double> packed (N, 0.0), time (N, -1.0);
    // A unit DC bin with all else zero. Every sample must be 1/16 = 0.0625.
    packed[0] = 1.0;
    fft.inverse (packed.data(), time.data());
    for (double v : time)
        EXPECT_DOUBLE_EQ (v, 1.0 / N);
}

TEST (RealFft, SizesWithoutAPackedLayoutLeaveItUnready)
{
    // Negative, zero, one and an odd size all leave the transform unready.
    for (int n : { -4, 0, 1, 7 })
    {
        RealFft fft;
        fft.setup (n);
        EXPECT_FALSE (fft.isReady()) << n;
        double in[8] = {}, out[8] = { 5, 5, 5, 5, 5, 5, 5, 5 };
        fft.forward (in, out); // must not touch anything
        EXPECT_EQ (out[0], 5.0);
    }
}

TEST (RealFft, SetupAgainChangesTheSize)
{
    RealFft fft;
    fft.setup (1024);
    fft.setup (4096);
    EXPECT_EQ (fft.size(), 4096);
    // After release the object is unready again.
    fft.release();
    EXPECT_FALSE (fft.isReady());
}

TEST (PackedSpectrum, ExpansionMirrorsTheConjugateHalf)
{
    const int N = 8;
    // DC 1, Nyquist 2, then (re, im) of bins 1..3.
    const double packed[N] = { 1, 2, 3, 4, 5, 6, 7, 8 };
    Ipp64fc X[N];
    expandPackedSpectrum (packed, X, N);

    // Bins above N/2 are conjugates of their mirror bins: X[5] = conj(X[3]) = (7, -8), and X[4] is
    // the Nyquist value 2 with no imaginary part.
    const Ipp64fc expected[N] = { { 1, 0 }, { 3, 4 }, { 5, 6 }, { 7, 8 }, { 2, 0 }, { 7, -8 }, { 5, -6 }, { 3, -4 } };
    for (int k = 0; k < N; ++k)
    {
        EXPECT_EQ (X[k].re, expected[k].re) << k;
        EXPECT_EQ (X[k].im, expected[k].im) << k;
    }
}

TEST (PackedSpectrum, RepackingDropsTheImaginaryPartsOfDcAndNyquist)
{
    const int N = 8;
    const double packed[N] = { 1, 2, 3, 4, 5, 6, 7, 8 };
    Ipp64fc X[N];
    expandPackedSpectrum (packed, X, N);
    X[0].im = 99.0;
    X[N / 2].im = -99.0;

    double re[N / 2 + 1], im[N / 2 + 1], repacked[N];
    // Only bins 0 to N/2 are split out. packSpectrum then takes just the real parts of DC and
    // Nyquist, so the 99 and -99 are lost and the original packing comes back.
    splitComplex (X, re, im, N / 2 + 1);
    packSpectrum (re, im, repacked, N);
    for (int i = 0; i < N; ++i)
        EXPECT_EQ (repacked[i], packed[i]) << i;
}
