#include "RealFft.h"

#include <fftw3.h>

#include <cstring>
#include <mutex>

namespace
{
// FFTW's planner (and its allocation calls) may be used by one thread at a
// time in the whole process; fftw_execute on distinct plans is thread-safe.
std::mutex& plannerLock()
{
    static std::mutex lock;
    return lock;
}

// FFTW_ESTIMATE: measured planning (FFTW_MEASURE) ran the forward + inverse
// pair only 10-30 % faster (0.4 us at N = 2048, a negligible share of a hop)
// but took 0.25-0.6 s per new size in preparation and may pick a different
// algorithm on each run; estimated plans are made in about 2 ms and give the
// same output on every run.
constexpr unsigned plannerFlags = FFTW_ESTIMATE;
} // namespace

RealFft::~RealFft()
{
    release();
}

void RealFft::release()
{
    std::lock_guard<std::mutex> guard (plannerLock());

    if (forwardPlan != nullptr)
        fftw_destroy_plan (static_cast<fftw_plan> (forwardPlan));
    if (inversePlan != nullptr)
        fftw_destroy_plan (static_cast<fftw_plan> (inversePlan));
    fftw_free (timeBuffer);
    fftw_free (freqBuffer);

    forwardPlan = inversePlan = nullptr;
    timeBuffer = nullptr;
    freqBuffer = nullptr;
    fftSize = 0;
}

void RealFft::setup (int n)
{
    release();

    // The packed layout needs an even size; FFTW itself would accept any.
    if (n < 2 || (n % 2) != 0)
        return;

    std::lock_guard<std::mutex> guard (plannerLock());

    auto* time = static_cast<double*> (fftw_malloc (sizeof (double) * static_cast<size_t> (n)));
    auto* freq = static_cast<fftw_complex*> (fftw_malloc (sizeof (fftw_complex) * static_cast<size_t> (n / 2 + 1)));
    if (time == nullptr || freq == nullptr)
    {
        fftw_free (time);
        fftw_free (freq);
        return;
    }

    fftw_plan fwd = fftw_plan_dft_r2c_1d (n, time, freq, plannerFlags);
    fftw_plan inv = fftw_plan_dft_c2r_1d (n, freq, time, plannerFlags);
    if (fwd == nullptr || inv == nullptr)
    {
        if (fwd != nullptr) fftw_destroy_plan (fwd);
        if (inv != nullptr) fftw_destroy_plan (inv);
        fftw_free (time);
        fftw_free (freq);
        return;
    }

    std::memset (time, 0, sizeof (double) * static_cast<size_t> (n));
    std::memset (freq, 0, sizeof (fftw_complex) * static_cast<size_t> (n / 2 + 1));

    timeBuffer = time;
    freqBuffer = reinterpret_cast<Ipp64fc*> (freq);
    forwardPlan = fwd;
    inversePlan = inv;
    fftSize = n;
}

void RealFft::forward (const double* time, double* packed) noexcept
{
    if (fftSize == 0)
        return;

    const int n = fftSize;
    const int half = n / 2;
    std::memmove (timeBuffer, time, sizeof (double) * static_cast<size_t> (n));
    fftw_execute (static_cast<fftw_plan> (forwardPlan));

    packed[0] = freqBuffer[0].re;
    packed[1] = freqBuffer[half].re;
    for (int k = 1; k < half; ++k)
    {
        packed[2 * k] = freqBuffer[k].re;
        packed[2 * k + 1] = freqBuffer[k].im;
    }
}

void RealFft::inverse (const double* packed, double* time) noexcept
{
    if (fftSize == 0)
        return;

    const int n = fftSize;
    const int half = n / 2;
    freqBuffer[0] = { packed[0], 0.0 };
    freqBuffer[half] = { packed[1], 0.0 };
    for (int k = 1; k < half; ++k)
        freqBuffer[k] = { packed[2 * k], packed[2 * k + 1] };

    // The complex-to-real transform destroys its input; freqBuffer is scratch.
    fftw_execute (static_cast<fftw_plan> (inversePlan));

    // 1/N is exact for the power-of-two sizes in use, so this equals x / N.
    const double scale = 1.0 / static_cast<double> (n);
    for (int i = 0; i < n; ++i)
        time[i] = timeBuffer[i] * scale;
}
