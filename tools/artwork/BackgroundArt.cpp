// The window background, the advanced panel's background and the distributor
// strip: everything that no control draws, placed around the controls.

#include "ArtRegistry.h"
#include "ArtStyle.h"
#include "WindowLayout.h"

#include <cmath>

namespace tavrik::artwork
{

namespace
{
    using namespace layout;

    void fillWindow (juce::Graphics& g, int w, int h)
    {
        g.setGradientFill (juce::ColourGradient (palette::windowHigh, 0.0f, 0.0f,
                                                 palette::windowLow, 0.0f, (float) h, false));
        g.fillRect (0, 0, w, h);

        // A faint cool light from the top centre keeps the large dark areas from
        // looking flat.
        g.setGradientFill (juce::ColourGradient (juce::Colour (0x0c9fc4ff), (float) w * 0.5f, -40.0f,
                                                 juce::Colour (0x009fc4ff), (float) w * 0.5f, (float) h * 0.7f, true));
        g.fillRect (0, 0, w, h);
    }

    // Flat, so that the preset button's opaque face, which carries the bar's
    // colour round its box, sits in it without a seam.
    void drawHeaderBar (juce::Graphics& g, juce::Rectangle<int> bar)
    {
        const auto r = bar.toFloat();
        g.setColour (palette::headerBar);
        g.fillRect (r);

        // Its lower edge, and the soft shadow it casts on the window.
        g.setColour (palette::shadow);
        g.fillRect (r.withY (r.getBottom()).withHeight (1.0f));
        g.setGradientFill (juce::ColourGradient (juce::Colours::black.withAlpha (0.45f), 0.0f, r.getBottom() + 1.0f,
                                                 juce::Colours::black.withAlpha (0.0f), 0.0f, r.getBottom() + 6.0f, false));
        g.fillRect (r.withY (r.getBottom() + 1.0f).withHeight (5.0f));
    }

    // A section's panel with its title in a row along the top.
    void drawTitledPanel (juce::Graphics& g, juce::Rectangle<int> panel, const juce::String& title, juce::Colour accent)
    {
        drawPanel (g, panel.toFloat());
        drawSectionTitle (g, juce::Rectangle<float> ((float) panel.getX() + 9.0f, (float) panel.getY() + 5.0f,
                                                     (float) panel.getWidth() - 18.0f, 13.0f),
                          title, accent);
    }

    // The recessed strip behind a row of buttons that belong together.
    void drawButtonWell (juce::Graphics& g, juce::Rectangle<int> r)
    {
        drawWell (g, r.toFloat(), 4.0f);
    }

    // The ring round a knob section is only a hint of the section's colour:
    // it stays in the background when the editor dims the section's controls
    // (to 60 %), so a bright ring would keep a dimmed section looking live.
    void drawKnobHalo (juce::Graphics& g, juce::Point<float> c, juce::Colour accent)
    {
        const float radius = 81.0f;
        const auto ring = juce::Rectangle<float> (radius * 2.0f, radius * 2.0f).withCentre (c);

        drawBlurred (g, ring.expanded (4.0f).getSmallestIntegerContainer(), 4.0f, 0.3f,
                     [ring, accent] (juce::Graphics& lg)
        {
            lg.setColour (accent.withAlpha (0.5f));
            lg.drawEllipse (ring, 2.0f);
        });

        g.setColour (accent.withAlpha (0.16f));
        g.drawEllipse (ring, 1.0f);

        // A darker disc under the knob assembly grounds it on the panel.
        g.setGradientFill (juce::ColourGradient (juce::Colours::black.withAlpha (0.45f), c.x, c.y,
                                                 juce::Colours::black.withAlpha (0.0f), c.x + radius, c.y, true));
        g.fillEllipse (ring.reduced (-2.0f));
    }

    void drawKnobSection (juce::Graphics& g, juce::Rectangle<int> panel, const juce::String& title,
                          juce::Colour accent, int offset)
    {
        drawTitledPanel (g, panel, title, accent);
        drawKnobHalo (g, denoiseKnobCentre.translated ((float) offset, 0.0f), accent);

        const auto modeBox = offset == 0 ? denoiseModeBox : dereverbModeBox;
        drawButtonWell (g, modeBox.withSizeKeepingCentre (106, 26));
    }

    // Output fader scale: the fader's knob centre for a few gains, from the
    // gain law (dB = 18.2358 log10(x) + 3.3389 for the normalised value x) and
    // the fader geometry (value 1 - x, knob top = value x 100 - 9, clamped).
    float faderCentreForDb (float db)
    {
        const float x = std::pow (10.0f, (db - 3.3389f) / 18.2358f);
        const float v = 1.0f - x;
        const float top = juce::jlimit (-1.0f, 109.0f, v * 100.0f - 9.0f);
        return (float) outputFader.getY() + std::trunc (top) + 7.0f;
    }

    // Level meter scale: the lit height is 10^((L + 45) / 24) pixels.
    float meterTopForDb (float db)
    {
        const float lit = std::pow (10.0f, (db + 45.0f) / 24.0f);
        return (float) (levelMeter.getBottom()) - lit;
    }

    void drawOutputSection (juce::Graphics& g)
    {
        drawPanel (g, outputPanel.toFloat());
        drawSectionTitle (g, juce::Rectangle<float> ((float) outputPanel.getX() + 9.0f, (float) outputPanel.getY() + 4.0f,
                                                     (float) outputPanel.getWidth() - 18.0f, 12.0f),
                          "OUTPUT", palette::output, false);

        const auto scaleFont = ArtFonts::regular (smallTextHeight);

        // Fader scale to the left of the track, ticks on both sides.
        struct Mark { float db; const char* text; };
        const Mark faderMarks[] = { { 3.0f, "+3" }, { 0.0f, "0" }, { -6.0f, "-6" }, { -12.0f, "-12" }, { -1000.0f, "-\u221e" } };

        for (auto& m : faderMarks)
        {
            const float y = faderCentreForDb (m.db);
            g.setColour (palette::textDim);
            g.fillRect (juce::Rectangle<float> (609.0f, y - 0.5f, 4.0f, 1.0f));
            g.fillRect (juce::Rectangle<float> (635.0f, y - 0.5f, 4.0f, 1.0f));
            const bool infinity = m.db < -100.0f;
            drawText (g, juce::CharPointer_UTF8 (m.text), juce::Rectangle<float> (583.0f, y - 5.0f, 24.0f, smallTextHeight),
                      infinity ? ArtFonts::regular (smallTextHeight + 1.5f) : scaleFont,
                      m.db == 0.0f ? palette::text : palette::textSmall, juce::Justification::centredRight);
        }

        drawText (g, "dB", juce::Rectangle<float> (583.0f, 398.0f, 24.0f, smallTextHeight), scaleFont, palette::textSmall,
                  juce::Justification::centredRight);

        // Meter surround and its scale. The well keeps 3 to 4 px round the
        // clip lights and columns (x 659 ... 702). The ticks stand inside it,
        // beside the right column, and the numbers outside: with the well's
        // edge between them a tick cannot be read as a minus sign ("-6" as
        // "--6"), and "-24" still ends clear of the panel's edge.
        const auto meterWell = juce::Rectangle<int>::leftTopRightBottom (655, 294, 705, 406);
        drawWell (g, meterWell.toFloat(), 4.0f);

        const Mark meterMarks[] = { { 0.0f, "0" }, { -6.0f, "-6" }, { -12.0f, "-12" }, { -24.0f, "-24" } };
        const float tickX = (float) levelMeter.getRight() + 1.0f, tickWidth = 2.0f;
        const float textX = (float) meterWell.getRight() + 3.0f;

        for (auto& m : meterMarks)
        {
            const float y = meterTopForDb (m.db);
            g.setColour (palette::textDim);
            g.fillRect (juce::Rectangle<float> (tickX, std::round (y - 0.5f), tickWidth, 1.0f));
            drawText (g, m.text, juce::Rectangle<float> (textX, y - 5.0f, (float) outputPanel.getRight() - 2.0f - textX, smallTextHeight),
                      scaleFont, m.db == 0.0f ? palette::text : palette::textSmall, juce::Justification::centredLeft);
        }

        drawButtonWell (g, juce::Rectangle<int> (591, 412, 118, 27));
        drawButtonWell (g, juce::Rectangle<int> (591, 440, 118, 27));
    }

    void drawSignalPathSection (juce::Graphics& g)
    {
        drawTitledPanel (g, signalPanel, "SIGNAL PATH", palette::signalPath);

        // The diagram screen behind the path illustrations and the balance bar.
        const auto screen = juce::Rectangle<float>::leftTopRightBottom (20.0f, 324.0f, 180.0f, 462.0f);
        drawWell (g, screen, 5.0f);

        {
            juce::Graphics::ScopedSaveState save (g);
            g.reduceClipRegion (screen.reduced (2.0f).toNearestInt());
            g.setColour (palette::signalPath.withAlpha (0.05f));

            for (float x = screen.getX() + 6.0f; x < screen.getRight(); x += 8.0f)
                for (float y = screen.getY() + 6.0f; y < screen.getBottom(); y += 8.0f)
                    g.fillRect (juce::Rectangle<float> (x, y, 1.0f, 1.0f));

            g.setGradientFill (juce::ColourGradient (palette::signalPath.withAlpha (0.06f), screen.getCentreX(), screen.getCentreY(),
                                                     palette::signalPath.withAlpha (0.0f), screen.getRight(), screen.getCentreY(), true));
            g.fillRect (screen);
        }

        drawButtonWell (g, juce::Rectangle<int> (29, 466, 142, 66));
    }

    void drawGraphSection (juce::Graphics& g)
    {
        drawPanel (g, graphPanel.toFloat());
        const float titleY = (float) graphPanel.getY() + 5.0f;
        drawSectionTitle (g, juce::Rectangle<float> (19.0f, titleY, 200.0f, 11.0f), "SPECTRUM", palette::spectrum, false);

        // The plot casts a soft shadow on the panel.
        const auto plot = juce::Rectangle<float> ((float) metricsImage.getX(), (float) metricsImage.getY(), 681.0f, 203.0f);
        drawBlurred (g, plot.getSmallestIntegerContainer(), 3.0f, 0.8f, [plot] (juce::Graphics& lg)
        {
            lg.setColour (juce::Colours::black);
            lg.fillRect (plot.translated (0.0f, 1.0f));
        });

        drawText (g, "dB", juce::Rectangle<float> (700.0f, titleY, 24.0f, 11.0f), ArtFonts::regular (smallTextHeight),
                  palette::textSmall, juce::Justification::centredLeft);

        drawPanel (g, togglePanel.toFloat());
    }

    void paintBackground (juce::Graphics& g, int w, int h)
    {
        fillWindow (g, w, h);
        drawHeaderBar (g, headerBar);

        drawGraphSection (g);
        drawSignalPathSection (g);
        drawKnobSection (g, denoisePanel, "DENOISE", palette::denoise, 0);
        drawKnobSection (g, dereverbPanel, "DEREVERB", palette::dereverb, dereverbOffset);
        drawOutputSection (g);
        drawTitledPanel (g, artifactPanel, "ARTIFACT CONTROL", palette::artifact);
    }

    void paintAdvancedBackground (juce::Graphics& g, int w, int h)
    {
        fillWindow (g, w, h);

        // The panel meets the main window along its left edge.
        g.setGradientFill (juce::ColourGradient (juce::Colours::black.withAlpha (0.55f), 0.0f, 0.0f,
                                                 juce::Colours::black.withAlpha (0.0f), 8.0f, 0.0f, false));
        g.fillRect (0, 0, 8, h);
        g.setColour (palette::shadow);
        g.fillRect (0, 0, 1, h);

        // The same header bar as the main window's, which it continues.
        drawHeaderBar (g, headerBar.withWidth (w));
        drawSectionTitle (g, juce::Rectangle<float> (10.0f, headerCentreY - 6.0f, 120.0f, 12.0f), "ADVANCED", palette::value, false);

        // The blocks' panels reach 2 px from the window's right edge: the
        // Denoise Type button ends at x 157 and needs clear space before the
        // border. The first one starts under the header bar, as the band
        // graph's panel does in the main window.
        const auto block = [w] (juce::Rectangle<int> b)
        {
            return b.toFloat().withTrimmedTop (3.0f).withTrimmedBottom (3.0f).withLeft (4.0f).withRight ((float) w - 2.0f);
        };

        drawPanel (g, block (denoiseBlock).withTop ((float) graphPanel.getY()));
        drawPanel (g, block (dereverbBlock));
        drawPanel (g, block (artifactBlock));

        drawWell (g, juce::Rectangle<float> (26.0f, 515.0f, 109.0f, 28.0f), 4.0f);
    }

    void paintStrip (juce::Graphics& g, int w, int h)
    {
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff1b1e22), 0.0f, 0.0f,
                                                 juce::Colour (0xff0e1012), 0.0f, (float) h, false));
        g.fillRect (0, 0, w, h);
        g.setColour (palette::shadow);
        g.fillRect (0, 0, w, 1);
        g.setColour (juce::Colours::white.withAlpha (0.05f));
        g.fillRect (0, 1, w, 1);

        drawText (g, "NOISE  &  REVERB  REDUCTION", juce::Rectangle<float> (0.0f, 1.0f, (float) w, (float) h - 1.0f),
                  ArtFonts::regular (smallTextHeight), palette::textSmall, juce::Justification::centred, 0.3f);
    }
}

void addBackgroundArt (ArtRegistry& r)
{
    r.add ("bg.png", paintBackground);
    r.add ("bgAdvanced.png", paintAdvancedBackground);
    r.add ("qn/quenlor.png", paintStrip);
}

} // namespace tavrik::artwork
