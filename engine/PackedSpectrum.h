#pragma once

#include "Ipp64fc.h"

// Conversions between the packed ("Perm") spectrum of a real FFT of size N and
// the complex spectrum the engine works on. See RealFft.h for the layout.

// Expands packed[N] into all N complex values X[0] ... X[N-1]: the one-sided
// half X[0] ... X[N/2] followed by its conjugate mirror.
void expandPackedSpectrum (const double* packed, Ipp64fc* out, int N) noexcept;

// Splits count complex values into their real and imaginary parts.
void splitComplex (const Ipp64fc* in, double* re, double* im, int count) noexcept;

// Writes the packed layout from the real and imaginary parts of bins
// 0 ... N/2; the imaginary parts of DC and Nyquist are dropped.
void packSpectrum (const double* re, const double* im, double* packed, int N) noexcept;
