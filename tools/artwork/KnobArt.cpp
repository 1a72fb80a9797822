// The film-strip knobs (main knob, the dual ring round it, the small band
// intensity knob) and the scale plate behind the main knob.
//
// All three share one sweep: 270 degrees from bottom left (value 0) to bottom
// right (value 1), shown as a lit arc plus a pointer.

#include "ArtRegistry.h"
#include "ArtStyle.h"

#include <cmath>

namespace tavrik::artwork
{

namespace
{
    // Angles here are measured clockwise from 12 o'clock, the convention that polar() and
    // juce::Path::addCentredArc share.
    constexpr float pi = juce::MathConstants<float>::pi;
    // -0.75π is 135 degrees anticlockwise from straight up, the bottom-left end of the sweep;
    // endAngle mirrors it at the bottom right, so the sweep spans 1.5π, or 270 degrees.
    constexpr float startAngle = -0.75f * pi;
    constexpr float endAngle = 0.75f * pi;

    // Linear map from value to angle: v = 0 gives -0.75π, v = 0.5 gives 0 (pointer straight up), v
    // = 1 gives 0.75π. Values outside 0..1 are not clamped and land beyond the ends of the sweep.
    float angleFor (float v) { return startAngle + v * (endAngle - startAngle); }

    juce::Point<float> polar (juce::Point<float> c, float r, float angle)
    {
        // sin gives x and -cos gives y, so angle 0 points up (screen y grows downwards) and
        // positive angles turn clockwise, matching the arcs drawn by arc().
        return { c.x + r * std::sin (angle), c.y - r * std::cos (angle) };
    }

    juce::Path arc (juce::Point<float> c, float r, float from, float to)
    {
        juce::Path p;
        // Equal radii give a circular arc; the final true starts a new sub-path, so the arc is
        // never joined to anything drawn before it.
        p.addCentredArc (c.x, c.y, r, r, 0.0f, from, to, true);
        return p;
    }

    juce::Rectangle<float> circle (juce::Point<float> c, float r)
    {
        // The bounding square of a circle, in the form the ellipse calls take.
        return { c.x - r, c.y - r, 2.0f * r, 2.0f * r };
    }

    void strokeGlowing (juce::Graphics& g, const juce::Path& p, juce::Colour colour, float width,
                        float glowRadius, float glowOpacity)
    {
        // The path bounds are grown by the stroke width so the blurred layer's area holds the
        // whole stroke, then rounded out to whole pixels for drawBlurred.
        const auto area = p.getBounds().expanded (width).getSmallestIntegerContainer();
        const juce::PathStrokeType stroke (width, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);

        // A zero glow opacity skips the blurred pass. Otherwise the glow is painted first, so the
        // sharp stroke below lands on top of it.
        if (glowOpacity > 0.0f)
            drawBlurred (g, area, glowRadius, glowOpacity, [&p, colour, width] (juce::Graphics& lg)
            {
                lg.setColour (colour);
                // The glow stroke is 1.5 px wider than the sharp one so its blur spreads past the
                // sharp edge.
                lg.strokePath (p, juce::PathStrokeType (width + 1.5f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
            });

        g.setColour (colour);
        g.strokePath (p, stroke);
    }

    // Main knob: a machined cap on a shadow, inside a value arc.
    void paintMainKnob (juce::Graphics& g, int size, float v, bool hover)
    {
        // Every dimension below is designed for a 108 px frame and multiplied by k, so a 216 px
        // frame gives k = 2 and an arc radius of 96.
        const float k = (float) size / 108.0f;
        const juce::Point<float> c ((float) size * 0.5f, (float) size * 0.5f);
        const float a = angleFor (v);

        // Arc groove and lit value.
        const float arcR = 48.0f * k;
        // The dark groove covers the whole sweep at 6k, twice the lit arc's 3k, so at any value
        // the groove shows on both sides of the lit part and beyond its end.
        g.setColour (juce::Colour (0xff08090b));
        g.strokePath (arc (c, arcR, startAngle, endAngle),
                      juce::PathStrokeType (6.0f * k, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
        g.setColour (juce::Colours::white.withAlpha (0.035f));
        // A 1 px hairline at arcR + 3.5k sits just outside the groove's outer edge (48k + 3k). Its
        // width is not scaled by k.
        g.strokePath (arc (c, arcR + 3.5f * k, startAngle, endAngle), juce::PathStrokeType (1.0f));

        const auto arcColour = hover ? palette::value.brighter (0.3f) : palette::value.withMultipliedBrightness (0.92f);

        // At v = 0 the lit arc would start and end at the same angle, so it is left out and only
        // the groove and pointer show.
        if (v > 0.0f)
            strokeGlowing (g, arc (c, arcR, startAngle, a), arcColour, 3.0f * k, 3.5f * k, hover ? 0.95f : 0.6f);

        // Shadow, then body.
        const float bodyR = 39.0f * k;
        // The shadow is a black disc moved 3k down and blurred. It is painted before the body,
        // which then covers all of it but the soft lower rim.
        drawBlurred (g, circle (c, bodyR + 3.0f).getSmallestIntegerContainer(), 4.0f * k, 0.9f, [c, bodyR, k] (juce::Graphics& lg)
        {
            lg.setColour (juce::Colours::black);
            lg.fillEllipse (circle (c.translated (0.0f, 3.0f * k), bodyR));
        });

        const float lift = hover ? 0.06f : 0.0f;
        // The diagonal gradient runs from light at the top left to dark past the lower right, so
        // the body reads as lit from above left. Hover brightens both ends by the same lift.
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff4c525a).brighter (lift), c.x - bodyR, c.y - bodyR,
                                                 juce::Colour (0xff17191c).brighter (lift), c.x + bodyR * 0.6f, c.y + bodyR, false));
        g.fillEllipse (circle (c, bodyR));

        g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (hover ? 0.34f : 0.24f), c.x, c.y - bodyR,
                                                 juce::Colours::black.withAlpha (0.5f), c.x, c.y + bodyR, false));
        // The rim is inset by 0.5 px so the 1 px line falls inside the body's edge; it goes from
        // light at the top to dark at the bottom.
        g.drawEllipse (circle (c, bodyR - 0.5f), 1.0f);

        // Slightly concave cap with fine turning rings.
        const float capR = 33.0f * k;
        // This gradient is the reverse of the body's, dark at the top and lighter at the bottom,
        // which makes the cap read as dished.
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff23262b).brighter (lift), c.x, c.y - capR,
                                                 juce::Colour (0xff363b42).brighter (lift), c.x, c.y + capR, false));
        g.fillEllipse (circle (c, capR));

        // Rings every 2.5k from 4k out to just inside the cap. At k = 1 they fall at 4, 6.5, …
        // 31.5, which makes 12 rings; 34 would exceed 32.
        for (float r = 4.0f * k; r < capR - 1.0f; r += 2.5f * k)
        {
            g.setColour (juce::Colours::white.withAlpha (0.016f));
            g.drawEllipse (circle (c, r), 1.0f);
        }

        // A dark line just outside the cap and a faint highlight just inside, growing brighter
        // towards the bottom, form the cap's edge.
        g.setColour (juce::Colours::black.withAlpha (0.55f));
        g.drawEllipse (circle (c, capR + 0.5f), 1.0f);
        g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.0f), c.x, c.y - capR,
                                                 juce::Colours::white.withAlpha (0.12f), c.x, c.y + capR, false));
        g.drawEllipse (circle (c, capR - 0.5f), 1.0f);

        // Pointer.
        juce::Path pointer;
        // The pointer runs along the value angle from 12k to 29k, inside the 33k cap. It is drawn
        // last so it stays above the cap and rings.
        pointer.startNewSubPath (polar (c, 12.0f * k, a));
        pointer.lineTo (polar (c, 29.0f * k, a));
        strokeGlowing (g, pointer, hover ? juce::Colours::white : palette::value, 3.0f * k, 2.5f * k, hover ? 0.9f : 0.55f);
    }

    // Dual ring: a grippy band round the main knob with its own value arc and
    // a marker dot; transparent inside, so the scale plate shows through.
    void paintDualRing (juce::Graphics& g, int size, float v, bool hover)
    {
        // Scaled like the main knob, but for a 160 px frame. The band lies between radius 68.5k
        // and 78k.
        const float k = (float) size / 160.0f;
        const juce::Point<float> c ((float) size * 0.5f, (float) size * 0.5f);
        const float inner = 68.5f * k, outer = 78.0f * k;
        const float a = angleFor (v);

        juce::Path band;
        band.addEllipse (circle (c, outer));
        band.addEllipse (circle (c, inner));
        // Both ellipses wind the same way, so nonzero winding would fill the inner disc too.
        // Even-odd filling makes the inner ellipse a hole, leaving only the band.
        band.setUsingNonZeroWinding (false);

        // The band path is captured by value for the blurred pass. The shadow is the same band
        // moved 2k down.
        drawBlurred (g, circle (c, outer + 2.0f).getSmallestIntegerContainer(), 3.0f * k, 0.85f, [band, k] (juce::Graphics& lg)
        {
            lg.setColour (juce::Colours::black);
            lg.fillPath (band, juce::AffineTransform::translation (0.0f, 2.0f * k));
        });

        const float lift = hover ? 0.07f : 0.0f;
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff353a41).brighter (lift), c.x, c.y - outer,
                                                 juce::Colour (0xff141619).brighter (lift), c.x, c.y + outer, false));
        g.fillPath (band);

        // Knurling on the outer half of the band.
        for (int i = 0; i < 120; ++i)
        {
            // i = 30 gives t = π/2, the 3 o'clock position; the full circle is covered, unlike the
            // 270-degree value sweep.
            const float t = (float) i / 120.0f * 2.0f * pi;
            juce::Path tick;
            tick.startNewSubPath (polar (c, outer - 2.6f * k, t));
            tick.lineTo (polar (c, outer - 0.8f * k, t));
            g.setColour (i % 2 == 0 ? juce::Colours::white.withAlpha (0.07f) : juce::Colours::black.withAlpha (0.25f));
            g.strokePath (tick, juce::PathStrokeType (1.0f));
        }

        // Dark lines along both borders of the band, each inset by half a pixel so it stays on the
        // band.
        g.setColour (juce::Colours::black.withAlpha (0.8f));
        g.drawEllipse (circle (c, outer - 0.5f), 1.0f);
        g.drawEllipse (circle (c, inner + 0.5f), 1.0f);
        g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (hover ? 0.26f : 0.17f), c.x, c.y - outer,
                                                 juce::Colours::white.withAlpha (0.0f), c.x, c.y, false));
        // A highlight just inside the outer edge fades from the top to the centre line, so only
        // the upper half of the ring catches light.
        g.drawEllipse (circle (c, outer - 1.5f), 1.0f);

        // Value groove, lit arc and marker.
        const float arcR = 72.0f * k;
        g.setColour (juce::Colour (0xff07080a));
        g.strokePath (arc (c, arcR, startAngle, endAngle),
                      juce::PathStrokeType (3.5f * k, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));

        const auto colour = hover ? palette::value.brighter (0.3f) : palette::value.withMultipliedBrightness (0.85f);

        // As on the main knob, no lit arc at zero; the marker dot below is still drawn, at the
        // start of the sweep.
        if (v > 0.0f)
            strokeGlowing (g, arc (c, arcR, startAngle, a), colour.withAlpha (0.9f), 2.0f * k, 3.0f * k, hover ? 0.8f : 0.45f);

        // The dot sits on the groove at the value angle, at the end of the lit arc. A blurred 3.2k
        // disc gives its glow, and a sharp 2.6k disc is drawn on top.
        const auto dot = polar (c, arcR, a);
        drawBlurred (g, circle (dot, 6.0f * k).getSmallestIntegerContainer(), 2.5f * k, hover ? 1.0f : 0.75f, [dot, k] (juce::Graphics& lg)
        {
            lg.setColour (palette::value);
            lg.fillEllipse (circle (dot, 3.2f * k));
        });
        g.setColour (hover ? juce::Colours::white : palette::value);
        g.fillEllipse (circle (dot, 2.6f * k));
    }

    // The scale plate behind the main knob: bezel, ticks, end labels.
    void paintKnobBase (juce::Graphics& g, int w, int h)
    {
        // Unlike the knobs, the plate uses fixed pixel radii, not a scale factor; only the centre
        // follows the image size.
        const juce::Point<float> c ((float) w * 0.5f, (float) h * 0.5f);

        // A black 72 px disc moved 1.5 px down and blurred, drawn first, so it is visible only as
        // a soft edge below the bezel.
        drawBlurred (g, circle (c, 74.0f).getSmallestIntegerContainer(), 4.0f, 0.6f, [c] (juce::Graphics& lg)
        {
            lg.setColour (juce::Colours::black);
            lg.fillEllipse (circle (c.translated (0.0f, 1.5f), 72.0f));
        });

        // Bezel ring.
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff2c3036), c.x, c.y - 72.0f,
                                                 juce::Colour (0xff111315), c.x, c.y + 72.0f, false));
        // The bezel is a 72 px disc with a dark edge at 71.5 and a highlight at 70.5 that fades
        // out by the centre line.
        g.fillEllipse (circle (c, 72.0f));
        g.setColour (juce::Colours::black.withAlpha (0.8f));
        g.drawEllipse (circle (c, 71.5f), 1.0f);
        g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.14f), c.x, c.y - 72.0f,
                                                 juce::Colours::white.withAlpha (0.0f), c.x, c.y, false));
        g.drawEllipse (circle (c, 70.5f), 1.0f);

        // Recessed plate.
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff0c0d0f), c.x, c.y - 66.0f,
                                                 juce::Colour (0xff17191d), c.x, c.y + 66.0f, false));
        g.fillEllipse (circle (c, 66.0f));
        g.setColour (juce::Colours::black);
        g.drawEllipse (circle (c, 66.0f), 1.0f);

        // Eleven ticks, one per tenth; the ends and the middle are longer.
        for (int i = 0; i <= 10; ++i)
        {
            // Tick i stands for value i/10 on the same sweep as the knobs, so i = 5 points
            // straight up.
            const float angle = angleFor ((float) i / 10.0f);
            // Major ticks (i = 0, 5, 10) run 8 px from 55.5 to 63.5; minor ticks run 4 px from
            // 57.5 to 61.5. All stay inside the plate's 66 px edge.
            const bool major = i % 5 == 0;
            juce::Path tick;
            tick.startNewSubPath (polar (c, major ? 55.5f : 57.5f, angle));
            tick.lineTo (polar (c, major ? 63.5f : 61.5f, angle));
            g.setColour (major ? palette::textMid : palette::textDim.withAlpha (0.8f));
            g.strokePath (tick, juce::PathStrokeType (major ? 1.6f : 1.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::rounded));
        }

        // The end labels sit on the plate, in the gap the sweep leaves at the
        // bottom, just inside each end of the scale (and within radius 64).
        // Outside the bezel they would cross the section's halo ring (radius
        // 81 round the same centre) and, in the two-channel modes, the ring
        // knob.
        const auto font = ArtFonts::regular (smallTextHeight);
        // A label centre at (±29, +48) from the plate centre lies about 56 px out (√(29² + 48²) ≈
        // 56.1). That is below and inside the end ticks, which sit near (±42, +42). The box is 20
        // px wide for "0" and 24 px for "100".
        const float labelDx = 29.0f, labelDy = 48.0f;
        drawText (g, "0", juce::Rectangle<float> (20.0f, smallTextHeight).withCentre (c.translated (-labelDx, labelDy)),
                  font, palette::textSmall);
        drawText (g, "100", juce::Rectangle<float> (24.0f, smallTextHeight).withCentre (c.translated (labelDx, labelDy)),
                  font, palette::textSmall);
    }

    // Band intensity knob: a small cap with an arc in the band graph's
    // colour; only rows 0..21 of each 26 px frame are ever shown.
    void paintIntensityKnob (juce::Graphics& g, int size, float v)
    {
        // The centre is fixed at y 11.5 whatever the frame size. The arc's ends sit at 11.5 +
        // 9·0.707 ≈ 17.9 and the groove's half width adds 1.5, so the drawing stays within rows 1
        // to about 19.4.
        const juce::Point<float> c ((float) size * 0.5f, 11.5f);
        const float a = angleFor (v);

        // The groove is 3 px wide and the lit arc 2 px, so a rim of groove shows along the lit
        // part.
        g.setColour (juce::Colour (0xff07080a));
        g.strokePath (arc (c, 9.0f, startAngle, endAngle),
                      juce::PathStrokeType (3.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));

        if (v > 0.0f)
            strokeGlowing (g, arc (c, 9.0f, startAngle, a), palette::spectrum, 2.0f, 1.5f, 0.7f);

        // A black 6.5 px disc moved 1 px down and blurred, drawn before the cap so only its lower
        // edge shows.
        drawBlurred (g, circle (c, 8.0f).getSmallestIntegerContainer(), 1.5f, 0.9f, [c] (juce::Graphics& lg)
        {
            lg.setColour (juce::Colours::black);
            lg.fillEllipse (circle (c.translated (0.0f, 1.0f), 6.5f));
        });

        // The diagonal gradient from the top left to the lower right matches the main knob's
        // lighting.
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff515861), c.x - 6.0f, c.y - 6.0f,
                                                 juce::Colour (0xff1d2024), c.x + 4.0f, c.y + 6.0f, false));
        g.fillEllipse (circle (c, 6.5f));
        g.setColour (juce::Colours::black.withAlpha (0.6f));
        g.drawEllipse (circle (c, 6.5f), 0.8f);

        juce::Path pointer;
        // The pointer runs from 1.5 to 5.5 px along the value angle, inside the 6.5 px cap.
        pointer.startNewSubPath (polar (c, 1.5f, a));
        pointer.lineTo (polar (c, 5.5f, a));
        g.setColour (juce::Colours::white);
        g.strokePath (pointer, juce::PathStrokeType (1.6f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }
}

// Film-strip painters receive a frame value v and use only the width as the square frame size;
// hover and normal entries differ only in the hover flag.
void addKnobArt (ArtRegistry& r)
{
    r.add ("knob/singleKnobNormal.png", [] (juce::Graphics& g, int w, int, float v) { paintMainKnob (g, w, v, false); });
    r.add ("knob/singleKnobHover.png",  [] (juce::Graphics& g, int w, int, float v) { paintMainKnob (g, w, v, true); });
    r.add ("knob/dualKnobNormal.png",   [] (juce::Graphics& g, int w, int, float v) { paintDualRing (g, w, v, false); });
    r.add ("knob/dualKnobHover.png",    [] (juce::Graphics& g, int w, int, float v) { paintDualRing (g, w, v, true); });
    // The plate is registered with its three-argument painter directly. It takes no value, and it
    // centres on both width and height.
    r.add ("knob/single knob base.png", paintKnobBase);
    r.add ("spectrum/spectrumKnob.png", [] (juce::Graphics& g, int w, int, float v) { paintIntensityKnob (g, w, v); });
}

} // namespace tavrik::artwork
