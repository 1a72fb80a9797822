// Noise tracking and the noise gain.
//
// The running noise power λ (noiseEstimate) is updated from the current hop
// with a decision-directed estimate of the noise power that the hop implies,
// but only when the frame level passes the gate; the gain of the chosen rule
// is then computed against the updated λ. Every bin is independent, so both
// passes run in one walk over the bins.
//
// Robustness: λ is floored at 1e-20 before it divides anything, so a zero bin
// in the initial noise spectrum cannot produce 0/0; any per-bin update of λ
// that would not be finite (a NaN or infinite spectrum, a NaN setting) keeps
// the previous λ of that bin, and a bin whose λ is not finite (it lives for
// the processor's life, so nothing may leave it undefined for good) restarts
// from the initial noise spectrum. The gain leaves through limitGain, which
// also turns a NaN into 1.0.
//
// The line "Dual 1" of every dual-mode hop is only counted here; another
// thread writes it (DiagnosticLines.h).

#include "DenoiseDereverberationProcessor.h"

#include "DiagnosticLines.h"
#include "EngineMath.h"

#include <cmath>

using namespace tavrik::engine;

namespace
{
// The level gate per FFT point (this decimal value, not 2^-12).
constexpr double levelGatePerPoint = 0.00024414;
// Floor of the a-priori SNR.
constexpr double snrFloor = 0.0001;

struct NoiseHop
{
    const Ipp64fc* Y;
    const double* P;        // |X|^2, or the initial spectrum for a silent hop
    const double* initial;  // initial noise spectrum
    double* lambda;         // noiseEstimate
    double* gain;
    double* noiseOut;
    int n;
    double alpha;           // timeConstNoise
    double beta;            // noiseSmoothing
    double inverseDenoise;  // 1 / denoise
    bool update;            // the hop passed the level gate
};

template <int rule, bool dualMode>
void runNoiseHop (const NoiseHop& h) noexcept
{
    const double alpha = h.alpha;
    const double oneMinusAlpha = 1.0 - alpha;
    const double beta = h.beta;
    const double oneMinusBeta = 1.0 - beta;

    for (int k = 0; k < h.n; ++k)
    {
        const double p = h.P[k];
        const double q = squaredMagnitude (h.Y[k].re, h.Y[k].im);
        double lambda = h.lambda[k];

        if (! std::isfinite (lambda))
            lambda = std::isfinite (h.initial[k]) ? h.initial[k] : tinyFloor;

        // First pass: the noise power implied by this hop, and the gated update.
        {
            const double lambdaF = raiseTo (lambda, tinyFloor);
            const double gamma = p / lambdaF;
            double xi = raiseTo (alpha * q / lambdaF + oneMinusAlpha * (gamma - 1.0), snrFloor);
            const double c = raiseTo (gamma - 1.0, snrFloor);
            const double b = raiseTo (c + 1.0, tinyFloor);
            const double gammaF = raiseTo (gamma, tinyFloor);
            const double F = (c / b / gammaF) * (gammaF / b / c + 1.0);
            if constexpr (dualMode)
                xi = xi * h.inverseDenoise;
            const double u = raiseTo (1.0 + xi, tinyFloor);
            const double B = 1.0 / u;
            const double E = raiseTo (1.0 - std::exp (-B), tinyFloor);
            const double G = B / E;
            const double H = F * G * p;

            if (h.update)
            {
                const double updated = beta * lambda + oneMinusBeta * H;
                if (std::isfinite (updated))
                    lambda = updated;
            }
        }
        h.noiseOut[k] = lambda;

        // Second pass: the gain against the updated estimate, floored in place.
        lambda = raiseTo (lambda, tinyFloor);
        h.lambda[k] = lambda;

        double gamma = p / lambda;
        const double A = oneMinusAlpha * (gamma - 1.0);
        double xi = raiseTo (alpha * q / lambda + A, snrFloor);
        if constexpr (! dualMode)
            xi = xi * h.inverseDenoise;

        double g;
        if constexpr (rule == 3)
        {
            const double D = xi / (xi + 1.0);
            g = std::sqrt (D * (D * gamma + 1.0) / gamma);
        }
        else if constexpr (rule == 2)
        {
            g = (xi + std::sqrt (xi * xi + xi * (1.0 + xi) / gamma)) / (2.0 * (1.0 + xi));
        }
        else if constexpr (rule == 1)
        {
            gamma = raiseTo (gamma, tinyFloor);
            g = (xi + std::sqrt (xi * xi + 2.0 * xi * (1.0 + xi) / gamma))
                / raiseTo (2.0 * (1.0 + xi), tinyFloor);
        }
        else
        {
            g = h.gain[k]; // an unknown rule keeps the previous gain
        }
        h.gain[k] = limitGain (g);
    }
}

template <bool dualMode>
void runNoiseHopForRule (int rule, const NoiseHop& h) noexcept
{
    switch (rule)
    {
        case 1:  runNoiseHop<1, dualMode> (h); break;
        case 2:  runNoiseHop<2, dualMode> (h); break;
        case 3:  runNoiseHop<3, dualMode> (h); break;
        default: runNoiseHop<0, dualMode> (h); break;
    }
}
} // namespace

void DenoiseDereverberationProcessor::estimateNoise (Ipp64fc* X, Ipp64fc* Y, double level, double* initialNoise,
                                                     double* gain, double* noiseOut, short N, userDspParameters& rec)
{
    const int n = activeBins (N);
    if (n == 0)
        return;

    double* lambda = noiseEstimate.data();

    // Restart from the initial noise spectrum (first hop, or "Adapt"). A value
    // that is not a number keeps what the bin held.
    if (firstFrame == 1 || rec.resetNoise)
    {
        for (int k = 0; k < n; ++k)
            if (std::isfinite (initialNoise[k]))
                lambda[k] = initialNoise[k];
        rec.resetNoise = false;
    }

    double* P = powerScratch.data();
    double total = 0.0;
    for (int k = 0; k < n; ++k)
    {
        P[k] = squaredMagnitude (X[k].re, X[k].im);
        total += P[k];
    }
    // A silent hop stands in the initial noise spectrum for its power.
    if (total == 0.0)
        for (int k = 0; k < n; ++k)
            P[k] = initialNoise[k];

    if (rec.denoiseDualMode)
        DiagnosticLines::countDualModeLine();

    NoiseHop hop;
    hop.Y = Y;
    hop.P = P;
    hop.initial = initialNoise;
    hop.lambda = lambda;
    hop.gain = gain;
    hop.noiseOut = noiseOut;
    hop.n = n;
    hop.alpha = rec.timeConstNoise;
    hop.beta = rec.noiseSmoothing;
    hop.inverseDenoise = 1.0 / rec.denoise;
    hop.update = level > static_cast<double> (N) * levelGatePerPoint;

    if (rec.denoiseDualMode)
        runNoiseHopForRule<true> (rec.denoiseType, hop);
    else
        runNoiseHopForRule<false> (rec.denoiseType, hop);
}
