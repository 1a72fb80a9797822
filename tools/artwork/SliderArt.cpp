// The three bar looks: the thin bars of the advanced panel, the bipolar
// Parallel Balance bar and the output fader. Each is a groove, a lit LED that
// the control stretches or squeezes, and a knob drawn at natural size.

#include "ArtRegistry.h"
#include "ArtStyle.h"

namespace tavrik::artwork
{

namespace
{
    void drawGroove (juce::Graphics& g, juce::Rectangle<float> r)
    {
        const float radius = juce::jmin (r.getWidth(), r.getHeight()) * 0.5f;
        g.setColour (palette::shadow);
        g.fillRoundedRectangle (r, radius);
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff050607), 0.0f, r.getY(),
                                                 juce::Colour (0xff121417), 0.0f, r.getBottom(), false));
        g.fillRoundedRectangle (r.reduced (1.0f), juce::jmax (0.0f, radius - 1.0f));
        g.setColour (juce::Colours::white.withAlpha (0.07f));
        g.drawHorizontalLine ((int) r.getBottom(), r.getX() + radius, r.getRight() - radius);
    }

    // A small metal cap with a marker line in the accent colour.
    void drawCap (juce::Graphics& g, juce::Rectangle<float> body, juce::Colour accent, bool vertical)
    {
        drawBlurred (g, body.toNearestInt(), 1.5f, 0.9f, [body] (juce::Graphics& lg)
        {
            lg.setColour (juce::Colours::black);
            lg.fillRoundedRectangle (body.translated (0.0f, 1.0f), 2.5f);
        });

        g.setColour (palette::shadow);
        g.fillRoundedRectangle (body, 2.5f);
        const auto face = body.reduced (1.0f);
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff656c75), 0.0f, face.getY(),
                                                 juce::Colour (0xff2b2f34), 0.0f, face.getBottom(), false));
        g.fillRoundedRectangle (face, 1.5f);
        g.setColour (juce::Colours::white.withAlpha (0.25f));
        g.drawHorizontalLine ((int) face.getY(), face.getX() + 1.5f, face.getRight() - 1.5f);

        g.setColour (accent);

        if (vertical)
            g.fillRect (juce::Rectangle<float> (face.getX() + 1.0f, face.getCentreY() - 0.5f, face.getWidth() - 2.0f, 1.5f));
        else
            g.fillRect (juce::Rectangle<float> (face.getCentreX() - 0.75f, face.getY() + 2.0f, 1.5f, face.getHeight() - 4.0f));
    }

    void drawLedBar (juce::Graphics& g, juce::Rectangle<float> r, juce::Colour colour, bool fadeIn)
    {
        // Core rows lit, the outer rows a soft halo.
        g.setColour (colour.withAlpha (0.3f));
        g.fillRect (r);

        const auto core = r.reduced (0.0f, 1.0f);

        if (fadeIn)
            g.setGradientFill (juce::ColourGradient (colour.withAlpha (0.45f), core.getX(), 0.0f,
                                                     colour, core.getRight(), 0.0f, false));
        else
            g.setColour (colour);

        g.fillRect (core);
        g.setColour (juce::Colours::white.withAlpha (0.35f));
        g.fillRect (core.withHeight (1.0f));
    }

    // Advanced-panel bar (101 x 17 component): base at (0,2), LED rows 4..10,
    // knob at (v x (base width - 18), 0).
    void paintBarBase (juce::Graphics& g, int w, int)
    {
        drawGroove (g, juce::Rectangle<float> (1.0f, 1.0f, (float) w - 2.0f, 9.0f));

        // Ticks under the groove at every tenth of the knob's travel.
        for (int i = 0; i <= 10; ++i)
        {
            const float x = 9.0f + (float) (w - 18) * (float) i / 10.0f;
            g.setColour (i % 5 == 0 ? palette::textDim : palette::textDim.withAlpha (0.5f));
            g.fillRect (juce::Rectangle<float> (x - 0.5f, 11.0f, 1.0f, i % 5 == 0 ? 2.0f : 1.5f));
        }
    }

    void paintBarLed (juce::Graphics& g, int w, int h)
    {
        drawLedBar (g, imageArea (w, h), palette::value, true);
    }

    void paintBarKnob (juce::Graphics& g, int w, int)
    {
        drawCap (g, juce::Rectangle<float> (0.5f, 1.0f, (float) w - 1.0f, 11.0f), palette::value, false);
    }

    // Parallel Balance bar (102 x 26): LED row y 10, knob y 6; the base is
    // transparent round the groove so that the label's ends stay visible.
    void paintBalanceBase (juce::Graphics& g, int w, int)
    {
        drawGroove (g, juce::Rectangle<float> (1.0f, 9.0f, (float) w - 2.0f, 8.0f));

        const float mid = (float) w * 0.5f;
        g.setColour (palette::signalPath.withAlpha (0.7f));
        g.fillRect (juce::Rectangle<float> (mid - 0.5f, 4.0f, 1.0f, 3.0f));
        g.fillRect (juce::Rectangle<float> (mid - 0.5f, 19.0f, 1.0f, 3.0f));
        g.setColour (palette::textDim);
        g.fillRect (juce::Rectangle<float> (8.0f, 5.0f, 1.0f, 2.0f));
        g.fillRect (juce::Rectangle<float> ((float) w - 9.0f, 5.0f, 1.0f, 2.0f));
    }

    void paintBalanceLed (juce::Graphics& g, int w, int h)
    {
        drawLedBar (g, imageArea (w, h), palette::signalPath, false);
    }

    void paintBalanceMiddle (juce::Graphics& g, int w, int h)
    {
        drawLedBar (g, imageArea (w, h),
                    palette::signalPath.interpolatedWith (juce::Colours::white, 0.6f), false);
    }

    // 20 px wide: the bar draws its LED from trunc(v x 51) + knob width
    // while v <= 0.55 and the knob from trunc(v x (102 - knob width)), so a
    // knob narrower than 19 px leaves lit columns beside its left edge near
    // the balanced middle (16 px: two columns at 0.5, four at 0.548); 20 px
    // also puts the knob's centre on the bar's middle mark at 0.5. The cap
    // covers its columns fully in the LED rows, so no lit pixel shows
    // through an anti-aliased edge.
    void paintBalanceKnob (juce::Graphics& g, int w, int h)
    {
        drawCap (g, juce::Rectangle<float> (0.0f, 0.5f, (float) w, (float) h - 1.5f), palette::signalPath, false);
    }

    // Output fader (18 x 123): the slot runs from above the knob's top
    // position to below the always-lit bottom LED (rows 108..113), which
    // overlaps the LED column's last row.
    constexpr float slotX = 7.0f, slotW = 4.0f;

    void paintFaderTrack (juce::Graphics& g, int, int)
    {
        drawGroove (g, juce::Rectangle<float> (slotX - 1.0f, 4.0f, slotW + 2.0f, 114.0f));
    }

    void paintFaderLed (juce::Graphics& g, int, int h)
    {
        const auto r = juce::Rectangle<float> (slotX, 0.0f, slotW, (float) h);
        g.setGradientFill (juce::ColourGradient (palette::output.brighter (0.25f), 0.0f, 0.0f,
                                                 palette::output.withMultipliedBrightness (0.7f), 0.0f, (float) h, false));
        g.fillRect (r);
        g.setColour (juce::Colours::white.withAlpha (0.3f));
        g.fillRect (r.withWidth (1.0f));
    }

    void paintFaderLedStart (juce::Graphics& g, int, int h)
    {
        const auto r = juce::Rectangle<float> (slotX, -2.0f, slotW, (float) h + 1.0f);
        g.setColour (palette::output.withMultipliedBrightness (0.7f));
        g.fillRoundedRectangle (r, 2.0f);
        g.setColour (juce::Colours::white.withAlpha (0.3f));
        g.fillRect (juce::Rectangle<float> (slotX, 0.0f, 1.0f, (float) h - 2.0f));
    }

    void paintFaderKnob (juce::Graphics& g, int w, int h)
    {
        const auto body = juce::Rectangle<float> (0.5f, 0.5f, (float) w - 1.0f, (float) h - 1.5f);
        drawCap (g, body, palette::output, true);

        // Grip grooves either side of the marker line.
        for (float y : { 3.5f, 10.0f })
        {
            g.setColour (juce::Colours::black.withAlpha (0.35f));
            g.fillRect (juce::Rectangle<float> (3.0f, y, (float) w - 6.0f, 1.0f));
        }
    }
}

void addSliderArt (ArtRegistry& r)
{
    r.add ("dereverb/advanced/sliderBase.png", paintBarBase);
    r.add ("dereverb/advanced/sliderLed.png",  paintBarLed);
    r.add ("dereverb/advanced/sliderKnob.png", paintBarKnob);

    r.add ("signalPath/PARALLEL/sliderBase.png", paintBalanceBase);
    r.add ("signalPath/PARALLEL/sliderLed.png",  paintBalanceLed);
    r.add ("signalPath/PARALLEL/ledMiddle.png",  paintBalanceMiddle);
    r.add ("signalPath/PARALLEL/sliderKnob.png", paintBalanceKnob);

    r.add ("output/volumeSlider.png",   paintFaderTrack);
    r.add ("output/volumeLed.png",      paintFaderLed);
    r.add ("output/volumeLedStart.png", paintFaderLedStart);
    r.add ("output/volumeKnob.png",     paintFaderKnob);
}

} // namespace tavrik::artwork
