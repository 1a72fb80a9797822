#include "BandEdges.h"

#include "NumberText.h"

#include <cmath>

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
    return std::round ((double) bins * sampleRate / (double) binsPerSampleRate (fftSize));
}

float hertzToBins (float hertz, int fftSize, double sampleRate)
{
    const float scaled = binsPerSampleRate (fftSize) * hertz;
    return TavrikNumberText::narrowToFloat ((double) scaled / sampleRate);
}
} // namespace TavrikBandEdges
