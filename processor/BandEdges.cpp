/*
 * Implements the band-edge conversions in single precision, clamping bin positions on the way in
 * and rounding to whole hertz on the way out, and sorts a set's three edges in place.
 */
#include "BandEdges.h"

#include "ABparameters.h"
#include "NumberText.h"

#include <cmath>
#include <utility>

namespace TavrikBandEdges
{
bool isBandEdge (const pluginParameter& record)
{
    return record.name.startsWith ("Band");
}

float binsPerSampleRate (int fftSize)
{
    return ((float) fftSize * 0.5f + 1.0f) * 2.0f;
}

float clampToBinRange (float bins, double binLow, double binHigh)
{
    const auto low = (float) binLow;
    const auto high = (float) binHigh;

    if (std::isnan (bins) || bins < low)
        return low;

    return bins < high ? bins : high;
}

double binsToHertz (float bins, int fftSize, double sampleRate)
{
    // Example: bins 9.2 with N = 2048 give k = 2050; at 44100 Hz that is 9.2 * 44100 / 2050 =
    // 197.9, written as 198, and at 48000 Hz 215.4, written as 215.
    return std::round ((double) bins * sampleRate / (double) binsPerSampleRate (fftSize));
}

float hertzToBins (float hertz, int fftSize, double sampleRate)
{
    const float scaled = binsPerSampleRate (fftSize) * hertz;
    return TavrikNumberText::narrowToFloat ((double) scaled / sampleRate);
}

float edgeForHertz (float hertz, int fftSize, double sampleRate, double binLow, double binHigh)
{
    return clampToBinRange (hertzToBins (hertz, fftSize, sampleRate), binLow, binHigh);
}

void order (pluginParameter* records, size_t recordCount)
{
    // Band3 is position 32, so fewer than 33 records cannot hold all three edges.
    if (records == nullptr || recordCount <= (size_t) ABparameters::band3)
        return;

    float low = records[ABparameters::band1].value;
    float middle = records[ABparameters::band2].value;
    float high = records[ABparameters::band3].value;

    // Three compare-and-swaps sort three values; sorted aside and written
    // once each, so the audio thread never reads a half-swapped pair.
    if (middle < low)
        std::swap (low, middle);

    if (high < middle)
        std::swap (middle, high);

    // Example: 188, 47, 9 becomes 47, 188, 9, then 47, 9, 188, then 9, 47, 188.
    if (middle < low)
        std::swap (low, middle);

    records[ABparameters::band1].value = low;
    records[ABparameters::band2].value = middle;
    records[ABparameters::band3].value = high;
}
} // namespace TavrikBandEdges
