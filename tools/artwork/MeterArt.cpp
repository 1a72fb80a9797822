// The level meter column: an unlit base, the lit column the meter reveals
// from the bottom, and the always-lit bottom LED. Segments are coloured by
// the level they stand for under the meter's law (lit height in pixels =
// 10^((dB + 45) / 24)): green up to -6 dB, amber up to 0 dB, red above.

#include "ArtRegistry.h"
#include "ArtStyle.h"

#include <cmath>

namespace tavrik::artwork
{

namespace
{
    constexpr int columnHeight = 95;
    constexpr int segmentPitch = 3; // two lit rows, one dark row

    juce::Colour zoneColour (float heightFromBottom)
    {
        const float db = 24.0f * std::log10 (juce::jmax (1.0f, heightFromBottom)) - 45.0f;

        if (db > 0.0f)  return palette::meterOver;
        if (db > -6.0f) return palette::meterHigh;
        return palette::meterLow;
    }

    void paintColumn (juce::Graphics& g, int w, bool lit)
    {
        g.setColour (juce::Colour (0xff07080a));
        g.fillRect (0, 0, w, columnHeight);

        for (int k = 0; k * segmentPitch < columnHeight; ++k)
        {
            const int top = columnHeight - segmentPitch * k - 2;
            const auto seg = juce::Rectangle<float> (1.0f, (float) juce::jmax (0, top), (float) w - 2.0f,
                                                     (float) (top < 0 ? 2 + top : 2));
            const auto colour = zoneColour ((float) (columnHeight - top - 1));

            if (lit)
            {
                g.setGradientFill (juce::ColourGradient (colour.brighter (0.25f), seg.getX(), 0.0f,
                                                         colour.withMultipliedBrightness (0.8f), seg.getRight(), 0.0f, false));
                g.fillRect (seg);
                g.setColour (juce::Colours::white.withAlpha (0.3f));
                g.fillRect (seg.withHeight (juce::jmin (1.0f, seg.getHeight())).withTrimmedLeft (2.0f).withTrimmedRight (2.0f));
            }
            else
            {
                g.setColour (juce::Colour (0xff15171a).interpolatedWith (colour, 0.13f));
                g.fillRect (seg);
            }
        }
    }
}

void addMeterArt (ArtRegistry& r)
{
    r.add ("output/base.png", [] (juce::Graphics& g, int w, int) { paintColumn (g, w, false); });
    r.add ("output/l.png",    [] (juce::Graphics& g, int w, int) { paintColumn (g, w, true); });

    // The bottom LED is the lit column's bottom rows, so that it joins the
    // column seamlessly.
    r.add ("output/ledStart.png", [] (juce::Graphics& g, int w, int h)
    {
        g.setOrigin (0, h - columnHeight);
        paintColumn (g, w, true);
    });
}

} // namespace tavrik::artwork
