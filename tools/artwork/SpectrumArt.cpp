// The band graph's frame with its grid and axis labels, the range control's
// badge and mask, and the band-edge grip's mouse cursor.
//
// Plot geometry: the spectrum display sits at (0, 1) in the frame image and is
// 680 x 201 pixels. Its rows run from +10 dB (image row 1) to -90 dB (image
// row 198) at 1.97 rows per dB; its columns from 40 Hz to 20 kHz on a
// logarithmic axis (680 points over log10(20000 / 40)).

#include "ArtRegistry.h"
#include "ArtStyle.h"

#include <cmath>

namespace tavrik::artwork
{

namespace
{
    constexpr int plotWidth = 680;
    constexpr int plotBottom = 202; // bottom frame row

    float rowForDb (float db) { return 1.0f + 1.97f * (10.0f - db); }

    float columnForHz (float hz)
    {
        return (float) plotWidth * std::log10 (hz / 40.0f) / std::log10 (20000.0f / 40.0f);
    }

    void paintMetrics (juce::Graphics& g, int w, int)
    {
        const auto plot = juce::Rectangle<float> (0.0f, 0.0f, (float) plotWidth + 1.0f, (float) plotBottom + 1.0f);

        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff0d1116), 0.0f, 0.0f,
                                                 juce::Colour (0xff08090c), 0.0f, plot.getBottom(), false));
        g.fillRect (plot);

        // A faint glow of the band graph's colour low in the plot.
        g.setGradientFill (juce::ColourGradient (palette::spectrum.withAlpha (0.05f), plot.getCentreX(), plot.getBottom(),
                                                 palette::spectrum.withAlpha (0.0f), plot.getCentreX(), plot.getY(), false));
        g.fillRect (plot);

        // Frequency grid: every 1-2-5 decade step faint, the decades stronger.
        const float decades[] = { 10.0f, 100.0f, 1000.0f, 10000.0f };

        for (float decade : decades)
            for (int m = 1; m <= 9; ++m)
            {
                const float hz = decade * (float) m;

                if (hz < 40.0f || hz > 20000.0f)
                    continue;

                const float x = std::round (columnForHz (hz));
                const bool major = m == 1;
                g.setColour (juce::Colours::white.withAlpha (major ? 0.09f : 0.035f));
                g.fillRect (juce::Rectangle<float> (x, 1.0f, 1.0f, (float) plotBottom - 1.0f));
            }

        // Level grid: every 10 dB, every 20 dB a little stronger.
        for (int db = 0; db >= -90; db -= 10)
        {
            const float y = std::round (rowForDb ((float) db));
            g.setColour (juce::Colours::white.withAlpha (db % 20 == 0 ? 0.085f : 0.04f));
            g.fillRect (juce::Rectangle<float> (1.0f, y, (float) plotWidth - 1.0f, 1.0f));
        }

        // Frame.
        g.setColour (palette::shadow);
        g.drawRect (plot, 1.0f);
        g.setColour (juce::Colours::white.withAlpha (0.05f));
        g.drawRect (plot.reduced (1.0f), 1.0f);

        const auto font = ArtFonts::regular (smallTextHeight);

        // Level labels in the column right of the plot.
        for (int db = 10; db >= -90; db -= 10)
        {
            const float y = juce::jlimit (4.0f, (float) plotBottom - 4.0f, rowForDb ((float) db));
            const auto text = db > 0 ? "+" + juce::String (db) : juce::String (db);
            drawText (g, text, juce::Rectangle<float> ((float) plotWidth + 3.0f, y - 5.0f, (float) w - plotWidth - 3.0f, 10.0f),
                      font, db == 0 ? palette::text : palette::textSmall, juce::Justification::centredLeft);
        }

        // Frequency labels in the rows under the plot.
        struct Tick { float hz; const char* text; };
        const Tick ticks[] = { { 40.0f, "40" }, { 100.0f, "100" }, { 200.0f, "200" }, { 500.0f, "500" }, { 1000.0f, "1k" },
                               { 2000.0f, "2k" }, { 5000.0f, "5k" }, { 10000.0f, "10k" }, { 20000.0f, "20k" } };

        for (auto& t : ticks)
        {
            const float x = columnForHz (t.hz);
            auto box = juce::Rectangle<float> (x - 15.0f, (float) plotBottom + 1.0f, 30.0f, 10.0f);
            auto just = juce::Justification::centred;

            if (x < 10.0f)           { box.setX (1.0f); just = juce::Justification::centredLeft; }
            if (x > plotWidth - 10.0f) { box.setRight (x); just = juce::Justification::centredRight; }

            drawText (g, t.text, box, font, t.hz == 1000.0f ? palette::text : palette::textSmall, just);
        }

        drawText (g, "Hz", juce::Rectangle<float> ((float) plotWidth + 3.0f, (float) plotBottom + 1.0f, 24.0f, 10.0f),
                  font, palette::textSmall, juce::Justification::centredLeft);
    }

    // The range badge: a dark pill on the line; the percent is written into
    // its left 35 pixels, and a small grip at its right end says "drag me".
    void paintBadge (juce::Graphics& g, int w, int h)
    {
        const auto pill = imageArea (w, h).reduced (0.5f);
        const float radius = pill.getHeight() * 0.5f;

        g.setColour (juce::Colour (0xf20b0e12));
        g.fillRoundedRectangle (pill, radius);
        g.setColour (palette::spectrum.withAlpha (0.85f));
        g.drawRoundedRectangle (pill, radius, 1.0f);

        g.setColour (palette::spectrum);
        const float cx = (float) w - 4.0f, cy = (float) h * 0.5f;

        for (float dy : { -2.5f, 0.0f, 2.5f })
            g.fillEllipse (cx - 0.75f, cy + dy - 0.75f, 1.5f, 1.5f);
    }

    // The tint under a band's range line; uniform across, fading downwards.
    void paintMask (juce::Graphics& g, int w, int h)
    {
        g.setGradientFill (juce::ColourGradient (palette::spectrum.withAlpha (0.16f), 0.0f, 0.0f,
                                                 palette::spectrum.withAlpha (0.05f), 0.0f, (float) h, false));
        g.fillRect (0, 0, w, h);
    }

    // Mouse cursor over a band edge: a bar with a double arrow; the bar's top
    // is the hot spot (7, 0).
    void paintGripCursor (juce::Graphics& g, int, int)
    {
        juce::Path shape;
        shape.addRectangle (6.0f, 0.0f, 2.0f, 21.0f);
        shape.addRectangle (3.0f, 10.0f, 8.0f, 1.5f);
        shape.addPath (arrowHead (0.5f, 10.75f, -1.0f, 0.0f, 4.5f, 3.5f));
        shape.addPath (arrowHead (13.5f, 10.75f, 1.0f, 0.0f, 4.5f, 3.5f));

        g.setColour (juce::Colours::black.withAlpha (0.85f));
        g.strokePath (shape, juce::PathStrokeType (2.0f, juce::PathStrokeType::mitered));
        g.setColour (juce::Colours::white);
        g.fillPath (shape);
    }
}

void addSpectrumArt (ArtRegistry& r)
{
    r.add ("spectrum/metrics.png",   paintMetrics);
    r.add ("spectrum/dbLabel.png",   paintBadge);
    r.add ("spectrum/hoverMask.png", paintMask);
    r.add ("spectrum/grip.png",      paintGripCursor);
}

} // namespace tavrik::artwork
