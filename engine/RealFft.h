#pragma once

#include "Ipp64fc.h"

// Real FFT of power-of-two size N over FFTW (double precision).
//
// Spectra are exchanged in the packed ("Perm") layout of N doubles:
//   [0] = Re X[0] (DC), [1] = Re X[N/2] (Nyquist),
//   [2k], [2k+1] = Re X[k], Im X[k] for k = 1 ... N/2 - 1.
// The forward transform is unscaled; the inverse is scaled by 1/N, so
// inverse(forward(x)) == x.
//
// FFTW's planner is not thread-safe: plans are created and destroyed only in
// setup() and the destructor, under one process-wide lock. forward() and
// inverse() allocate nothing and take no lock, so they may run on the audio
// thread.
class RealFft
{
public:
    RealFft() = default;
    ~RealFft();

    RealFft (const RealFft&) = delete;
    RealFft& operator= (const RealFft&) = delete;

    // (Re)creates the plans for size n (a power of two >= 2). Not real-time safe.
    void setup (int n);
    // Releases the plans and buffers. Not real-time safe.
    void release();

    int size() const noexcept { return fftSize; }
    bool isReady() const noexcept { return fftSize > 0; }

    // time[N] -> packed[N]; the arrays may alias.
    void forward (const double* time, double* packed) noexcept;
    // packed[N] -> time[N]; the arrays may alias.
    void inverse (const double* packed, double* time) noexcept;

private:
    int fftSize = 0;
    double* timeBuffer = nullptr;    // fftw_malloc'd, N doubles
    Ipp64fc* freqBuffer = nullptr;   // fftw_malloc'd, N/2 + 1 complex values
    void* forwardPlan = nullptr;     // fftw_plan
    void* inversePlan = nullptr;     // fftw_plan
};
