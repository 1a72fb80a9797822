#pragma once

#include "pluginParameter.h"

#include <cstddef>

// The three band edges live in the parameter sets as fractional FFT bin
// positions, which depend on the FFT size N and the sample rate fs; preset
// files keep them in hertz so that a preset means the same frequencies at
// every rate. These are the conversions and the limit to the displayed bin
// range that the preset files and the state chunk share.
namespace TavrikBandEdges
{
// Whether a record is one of the three band edges ("Band1" ... "Band3").
bool isBandEdge (const pluginParameter& record);

// (N * 0.5 + 1) * 2 in single precision: the bin position of fs, so that a
// frequency f lies at bin k * f / fs (2050 for N = 2048).
float binsPerSampleRate (int fftSize);

// A bin position limited, in single precision, to [binLow, binHigh]: below
// binLow gives binLow, otherwise the smaller of the value and binHigh. An
// undefined position gives binLow, so that no NaN ever reaches a band edge.
float clampToBinRange (float bins, double binLow, double binHigh);

// A (limited) bin position as whole hertz: round(bins * fs / k), halves away
// from zero.
double binsToHertz (float bins, int fftSize, double sampleRate);

// Hertz as a bin position: k * hertz formed in single precision, divided by
// fs in double and narrowed to float. Not limited; callers clamp.
float hertzToBins (float hertz, int fftSize, double sampleRate);

// Hertz as the band edge a preset gives: the bin position limited to
// [binLow, binHigh].
float edgeForHertz (float hertz, int fftSize, double sampleRate, double binLow, double binHigh);

// Puts the three band edges of a set's (or a snapshot's) records in
// ascending order. A preset or a state can hold edges in any order (a hand
// edited file, a preset that sets only some of them over a set's others);
// crossed edges would leave the grips out of order and a band that the
// processing collapses to nothing. Ordering keeps every value that was read
// and only gives each its place. Records too few to hold the edges are
// left alone.
void order (pluginParameter* records, size_t recordCount);
} // namespace TavrikBandEdges
