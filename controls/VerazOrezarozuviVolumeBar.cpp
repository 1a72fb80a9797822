#include "VerazOrezarozuviVolumeBar.h"

#include "TavrikArtwork.h"

#include <cmath>

using TavrikArtwork::drawImagePart;
using TavrikArtwork::drawNatural;
using TavrikArtwork::toPixel;

VerazOrezarozuviVolumeBar::VerazOrezarozuviVolumeBar()
{
    base = TavrikArtwork::load ("./Resources/output/base.png");
    lit = TavrikArtwork::load ("./Resources/output/l.png");
    bottomLed = TavrikArtwork::load ("./Resources/output/ledStart.png");
}

VerazOrezarozuviVolumeBar::~VerazOrezarozuviVolumeBar() = default;

juce::int32 VerazOrezarozuviVolumeBar::levelForPeak (float peak)
{
    if (! (peak > 0.0f) || ! std::isfinite (peak))
        return silenceLevel;

    // Every finite positive float lies between about -900 and +771 dB, well
    // inside the integer range; the limit only keeps the conversion defined
    // whatever the arithmetic does.
    const float decibels = 20.0f * std::log10 (peak);
    return (juce::int32) juce::jlimit (-1.0e9f, 1.0e9f, decibels);
}

void VerazOrezarozuviVolumeBar::paint (juce::Graphics& g)
{
    g.setOpacity (1.0f);

    paintColumn (g, 0, levelLeft);
    paintColumn (g, columnGap + base.getWidth(), levelRight);
}

void VerazOrezarozuviVolumeBar::paintColumn (juce::Graphics& g, int x, juce::int32 level) const
{
    const float L = (float) level;
    const int baseH = base.getHeight();
    const int litW = lit.getWidth(), litH = lit.getHeight();

    drawNatural (g, base, x, 0);

    if (L > 3.0f)
    {
        // The whole column lit; no bottom LED.
        drawImagePart (g, lit, { x, 0, litW, baseH }, { 0, 0, litW, baseH });
        return;
    }

    if (L <= -50.0f)
        return;

    // The bottom H pixels of the lit image over the bottom H pixels of the
    // base: the source reaches below the lit image's bottom edge, and the
    // renderer cuts that part off without scaling. At +3 dB H is 100 pixels,
    // taller than the real column; held at the lit image's height, the column
    // shows exactly the whole image rather than the renderer shifting it up.
    const float H = juce::jmin (std::pow (10.0f, (L + 45.0f) / 24.0f), (float) litH);

    drawImagePart (g, lit, { x, toPixel (baseH - H), litW, baseH }, { 0, toPixel (litH - H), litW, baseH });
    drawNatural (g, bottomLed, x, baseH - bottomLed.getHeight());
}
