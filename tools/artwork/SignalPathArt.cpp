// The four signal-path diagrams shown on the section's screen: the signal
// enters on the left, passes the denoise (DN) and/or dereverb (DR) stages
// and leaves on the right.

#include "ArtRegistry.h"
#include "ArtStyle.h"

namespace tavrik::artwork
{

namespace
{
    const juce::Colour wire = palette::signalPath;

    void strokeWire (juce::Graphics& g, const juce::Path& p)
    {
        // Draws a 2.5 px copy of the path through drawBlurred, within the path's bounds grown by 3
        // px, and then a 1.5 px line lightened 10 % towards white on top of it. The lambda
        // captures the path by value.
        drawBlurred (g, p.getBounds().expanded (3.0f).getSmallestIntegerContainer(), 2.0f, 0.6f, [p] (juce::Graphics& lg)
        {
            lg.setColour (wire);
            lg.strokePath (p, juce::PathStrokeType (2.5f));
        });
        g.setColour (wire.interpolatedWith (juce::Colours::white, 0.1f));
        g.strokePath (p, juce::PathStrokeType (1.5f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }

    // Fills a 7 px disc in the well colour, then strokes a 6 px ring in the wire colour over it.
    void drawTerminal (juce::Graphics& g, juce::Point<float> c)
    {
        g.setColour (palette::well);
        g.fillEllipse (c.x - 3.5f, c.y - 3.5f, 7.0f, 7.0f);
        g.setColour (wire);
        g.drawEllipse (c.x - 3.0f, c.y - 3.0f, 6.0f, 6.0f, 1.5f);
    }

    // The input terminal on the left edge and its wire to the first stage.
    void drawInput (juce::Graphics& g, float toX, float y)
    {
        // This local path hides the file-level colour of the same name, but strokeWire still reads
        // the file-level colour.
        juce::Path wire;
        // The wire starts at x 8, inside the 3.5 px disc centred at x 6. The terminal is drawn
        // after the wire, so it covers that end.
        wire.startNewSubPath (8.0f, y);
        wire.lineTo (toX, y);
        strokeWire (g, wire);
        drawTerminal (g, { 6.0f, y });
    }

    void drawArrow (juce::Graphics& g, float fromX, float toX, float y)
    {
        juce::Path line;
        line.startNewSubPath (fromX, y);
        // The line stops 4 px before toX and leaves room for the arrowhead that is filled at toX.
        line.lineTo (toX - 4.0f, y);
        strokeWire (g, line);
        g.setColour (wire.interpolatedWith (juce::Colours::white, 0.1f));
        g.fillPath (arrowHead (toX, y, 1.0f, 0.0f, 6.0f, 3.5f));
    }

    void drawStage (juce::Graphics& g, juce::Rectangle<float> r, const juce::String& name, juce::Colour accent)
    {
        // The glow is drawn first, so the fill and the border below paint over its inner part.
        drawBlurred (g, r.toNearestInt(), 3.0f, 0.55f, [r, accent] (juce::Graphics& lg)
        {
            lg.setColour (accent);
            lg.drawRoundedRectangle (r, 4.0f, 2.0f);
        });

        // The fill is tinted 18 % towards the accent at the top and 10 % at the bottom.
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff1c1f24).interpolatedWith (accent, 0.18f), 0.0f, r.getY(),
                                                 juce::Colour (0xff111316).interpolatedWith (accent, 0.10f), 0.0f, r.getBottom(), false));
        g.fillRoundedRectangle (r, 4.0f);
        g.setColour (accent);
        g.drawRoundedRectangle (r.reduced (0.5f), 3.5f, 1.2f);
        drawText (g, name, r.translated (0.0f, 0.5f), ArtFonts::bold (10.5f), accent.interpolatedWith (juce::Colours::white, 0.3f),
                  juce::Justification::centred, 0.08f);
    }

    // The 36 x 22 stage is centred on cy. For example, h 100 gives cy 50 and a stage from y 39 to
    // 61. The wires are drawn first, so the stage covers their ends.
    void paintSingleStage (juce::Graphics& g, int w, int h, const juce::String& name, juce::Colour accent)
    {
        const float cy = (float) h * 0.5f;
        const auto stage = juce::Rectangle<float> (34.0f, cy - 11.0f, 36.0f, 22.0f);

        drawInput (g, stage.getX(), cy);
        drawArrow (g, stage.getRight(), (float) w - 4.0f, cy);
        drawStage (g, stage, name, accent);
    }

    // DN spans x 22 to 56 and DR spans x 68 to 102, with a 12 px arrow between them. Both stages
    // are drawn last, over the wire ends.
    void paintCascade (juce::Graphics& g, int w, int h)
    {
        const float cy = (float) h * 0.5f;
        const auto dn = juce::Rectangle<float> (22.0f, cy - 11.0f, 34.0f, 22.0f);
        const auto dr = juce::Rectangle<float> (68.0f, cy - 11.0f, 34.0f, 22.0f);

        drawInput (g, dn.getX(), cy);
        drawArrow (g, dn.getRight(), dr.getX(), cy);
        drawArrow (g, dr.getRight(), (float) w - 3.0f, cy);
        drawStage (g, dn, "DN", palette::denoise);
        drawStage (g, dr, "DR", palette::dereverb);
    }

    // The stage rows are fixed at y 17 and 61, which puts their centres at 28 and 72. The input
    // splits at x 16 into a vertical bus between those centres. Each output wire turns towards the
    // mixer at x 77 and stops on its rim. With h 100, cy is 50, midway between the two stages.
    void paintParallel (juce::Graphics& g, int w, int h)
    {
        const float cy = (float) h * 0.5f;
        const auto dn = juce::Rectangle<float> (30.0f, 17.0f, 34.0f, 22.0f);
        const auto dr = juce::Rectangle<float> (30.0f, 61.0f, 34.0f, 22.0f);
        const juce::Point<float> mix (77.0f, cy);
        const float mixR = 6.5f;

        juce::Path wires;
        wires.startNewSubPath (8.0f, cy);
        wires.lineTo (16.0f, cy);
        wires.startNewSubPath (16.0f, dn.getCentreY());
        wires.lineTo (16.0f, dr.getCentreY());
        wires.startNewSubPath (16.0f, dn.getCentreY());
        wires.lineTo (dn.getX(), dn.getCentreY());
        wires.startNewSubPath (16.0f, dr.getCentreY());
        wires.lineTo (dr.getX(), dr.getCentreY());
        wires.startNewSubPath (dn.getRight(), dn.getCentreY());
        wires.lineTo (mix.x, dn.getCentreY());
        wires.lineTo (mix.x, mix.y - mixR);
        wires.startNewSubPath (dr.getRight(), dr.getCentreY());
        wires.lineTo (mix.x, dr.getCentreY());
        wires.lineTo (mix.x, mix.y + mixR);
        strokeWire (g, wires);

        drawArrow (g, mix.x + mixR, (float) w - 2.0f, cy);
        drawTerminal (g, { 6.0f, cy });
        g.setColour (wire);
        // This 4 px dot marks the split point at x 16.
        g.fillEllipse (16.0f - 2.0f, cy - 2.0f, 4.0f, 4.0f);

        drawStage (g, dn, "DN", palette::denoise);
        drawStage (g, dr, "DR", palette::dereverb);

        // The mixer the balance bar below controls.
        g.setColour (palette::well);
        g.fillEllipse (mix.x - mixR, mix.y - mixR, 2.0f * mixR, 2.0f * mixR);
        g.setColour (wire);
        g.drawEllipse (mix.x - mixR + 0.75f, mix.y - mixR + 0.75f, 2.0f * mixR - 1.5f, 2.0f * mixR - 1.5f, 1.5f);
        // These two bars form a plus sign, 6 px across, inside the mixer ring.
        g.fillRect (juce::Rectangle<float> (mix.x - 3.0f, mix.y - 0.75f, 6.0f, 1.5f));
        g.fillRect (juce::Rectangle<float> (mix.x - 0.75f, mix.y - 3.0f, 1.5f, 6.0f));
    }
}

// Registers each painter under its image path. The two single-stage paths use lambdas to bind the
// stage name and accent colour to paintSingleStage.
void addSignalPathArt (ArtRegistry& r)
{
    r.add ("signalPath/DN/dnActive.png", [] (juce::Graphics& g, int w, int h) { paintSingleStage (g, w, h, "DN", palette::denoise); });
    r.add ("signalPath/DR/derevActive.png", [] (juce::Graphics& g, int w, int h) { paintSingleStage (g, w, h, "DR", palette::dereverb); });
    r.add ("signalPath/CASCADE/cascadeActive.png", paintCascade);
    r.add ("signalPath/PARALLEL/parallelActive.png", paintParallel);
}

} // namespace tavrik::artwork
