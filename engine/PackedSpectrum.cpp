/*
 * Converts spectra between the packed real-FFT layout and complex arrays, leaving output untouched
 * when N < 2; packSpectrum undoes expandPackedSpectrum for bins 0 to N/2.
 */
#include "PackedSpectrum.h"

void expandPackedSpectrum (const double* packed, Ipp64fc* out, int N) noexcept
{
    if (N < 2)
        return;

    const int half = N / 2;
    out[0] = { packed[0], 0.0 };
    out[half] = { packed[1], 0.0 };
    for (int k = 1; k < half; ++k)
    {
        out[k] = { packed[2 * k], packed[2 * k + 1] };
        // For N = 8, k = 1 to 3 also fill out[7], out[6] and out[5] with the conjugates, which
        // gives the full spectrum of a real signal.
        out[N - k] = { packed[2 * k], -packed[2 * k + 1] };
    }
}

void splitComplex (const Ipp64fc* in, double* re, double* im, int count) noexcept
{
    for (int k = 0; k < count; ++k)
    {
        re[k] = in[k].re;
        im[k] = in[k].im;
    }
}

void packSpectrum (const double* re, const double* im, double* packed, int N) noexcept
{
    if (N < 2)
        return;

    const int half = N / 2;
    packed[0] = re[0];
    packed[1] = re[half];
    for (int k = 1; k < half; ++k)
    {
        packed[2 * k] = re[k];
        packed[2 * k + 1] = im[k];
    }
}
