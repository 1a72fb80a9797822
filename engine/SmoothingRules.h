#pragma once

// The two size rules of the artefact smoothing, kept apart from the loops that
// use them so that they can be checked on their own. Internal to the engine.

namespace tavrik::engine
{
// Narrowest octave width a user can set: 1/24 octave in single precision.
constexpr double narrowestOctaveWidth = static_cast<double> (1.0f / 24.0f);

// Capacity of the octave tables: 240 bands at the narrowest width, plus margin.
constexpr int octaveBandCapacity = 256;

// The octave width actually used: widths narrower than the narrowest legal
// one (e.g. a restored state holding 0.001) are smoothed at 1/24 octave; a
// NaN, zero or negative width means "no smoothing" and returns 0.
double effectiveOctaveWidth (double width) noexcept;

// Number of band centres for an effective width w: trunc(10 / w + 1), at most
// octaveBandCapacity; 0 for "no smoothing".
int octaveBandCount (double width) noexcept;

// Length L of the trailing average of the SNR smoothing, for the share r of
// the hop's power that the gain keeps: 1 when r >= 0.2 (single precision),
// else 2 * round(imp * (1 - r / 0.2)) + 1. An undefined length (silent hop,
// NaN setting) and a negative one become 1; a length above n becomes n.
int snrKernelLength (double keptShare, double artControlImp, int n) noexcept;
} // namespace tavrik::engine
