// Push buttons, switches, indicators and LEDs. Every push button is one face
// in three states (normal, hover, active) with a bottom LED bar in the accent
// of the section it belongs to; switches slide, indicators and LEDs light.

#include "ArtRegistry.h"
#include "ArtStyle.h"
#include "WindowLayout.h"

#include <cmath>

namespace tavrik::artwork
{

namespace
{
    // Registers the three state images of one labelled push button.
    void addPushButton (ArtRegistry& r, const char* normal, const char* hover, const char* active,
                        const juce::String& label, juce::Colour accent, float fontHeight = 10.0f)
    {
        // The lambda captures the label, accent and font height by value, so each registered
        // button keeps its own copy after addPushButton returns. The registry then calls it once
        // per state with that image's width and height.
        r.addStates (normal, hover, active, [label, accent, fontHeight] (juce::Graphics& g, int w, int h, ButtonState state)
        {
            // Face, LED bar and label all come from one shared helper. The only things that differ
            // between push buttons are the text, the accent colour and the font height.
            drawLabelledButton (g, imageArea (w, h), label, accent, state, fontHeight);
        });
    }

    // Two 8 by 5 capsules, since the corner radius of 2.5 is half the height. The first spans c.x
    // - 7.5 to c.x + 0.5 and the second c.x - 0.5 to c.x + 7.5, so they overlap by one unit across
    // the centre point.
    juce::Path chainIcon (juce::Point<float> c)
    {
        juce::Path p;
        p.addRoundedRectangle (c.x - 7.5f, c.y - 2.5f, 8.0f, 5.0f, 2.5f);
        p.addRoundedRectangle (c.x - 0.5f, c.y - 2.5f, 8.0f, 5.0f, 2.5f);
        return p;
    }

    // Link toggle: the standard face and LED bar in the spectrum accent, with a chain glyph to the
    // left of the label.
    void paintLink (juce::Graphics& g, int w, int h, ButtonState state)
    {
        const auto r = imageArea (w, h);
        drawButtonFace (g, r, palette::spectrum, state);
        drawButtonLed (g, r, 20.0f, palette::spectrum, state);

        // Only the active state moves the content 0.5 px down. The same offset goes to both the
        // icon and the label so they stay aligned with each other.
        const float shift = state == ButtonState::active ? 0.5f : 0.0f;
        const auto colour = labelColour (palette::spectrum, state);
        g.setColour (colour);
        // The chain's centre is fixed at (15, 10.5 + shift) in image coordinates and does not
        // follow w or h.
        g.strokePath (chainIcon ({ 15.0f, 10.5f + shift }), juce::PathStrokeType (1.3f));
        // The label area starts at x 23, just right of the chain's right end at 22.5, and stops 4
        // px before the right edge. Its height of h - 6 keeps the text off the bottom 6 rows.
        drawText (g, "LINK", juce::Rectangle<float> (23.0f, 1.0f + shift, (float) w - 27.0f, (float) h - 6.0f),
                  ArtFonts::bold (10.0f), colour, juce::Justification::centred, 0.08f);
    }

    void paintAdvancedButton (juce::Graphics& g, int w, int h, ButtonState state)
    {
        const auto r = imageArea (w, h);
        drawButtonFace (g, r, palette::value, state);
        drawButtonLed (g, r, 24.0f, palette::value, state);

        // Same half-pixel press offset as the link button, applied to the label and the chevron
        // together.
        const float shift = state == ButtonState::active ? 0.5f : 0.0f;
        const auto colour = labelColour (palette::value, state);
        // The label box runs from x 4 to w - 16, so it ends before the chevron, which spans cx ±
        // 1.5 around w - 9.5.
        drawText (g, "ADVANCED", juce::Rectangle<float> (4.0f, 1.0f + shift, (float) w - 20.0f, (float) h - 6.0f),
                  ArtFonts::bold (9.0f), colour, juce::Justification::centred, 0.04f);

        // Chevron: points right (opens the panel) or left once it is open.
        const float cx = (float) w - 9.5f, cy = (float) h * 0.5f - 2.0f + shift;
        // dir mirrors the chevron's x offsets. With dir 1 the points are cx - 1.5, cx + 1.5, cx -
        // 1.5, so the tip is on the right. With dir -1 they flip, and the tip lands at cx - 1.5 on
        // the left.
        const float dir = state == ButtonState::active ? -1.0f : 1.0f;
        juce::Path chevron;
        chevron.startNewSubPath (cx - 1.5f * dir, cy - 3.5f);
        chevron.lineTo (cx + 1.5f * dir, cy);
        chevron.lineTo (cx - 1.5f * dir, cy + 3.5f);
        g.setColour (colour);
        // The mitered join keeps the tip sharp, while the rounded caps soften the two open ends.
        g.strokePath (chevron, juce::PathStrokeType (1.4f, juce::PathStrokeType::mitered, juce::PathStrokeType::rounded));
    }

    // The advanced panel's close button, in its top bar (the button's top is
    // the panel's), centred on the header's line; the glyph keeps to the
    // first 19 columns because the last one lies outside the panel.
    void paintCloseButton (juce::Graphics& g, int, int, bool hover)
    {
        // The tile's y is the header line measured from the button's own top, minus half the tile
        // height, so the 16 px tile centres on that line. For example, headerCentreY 20 with a
        // button top of 10 gives y 2 and a centre at row 10. x runs from 2 to 18.
        const auto tile = juce::Rectangle<float> (2.0f, layout::headerCentreY - (float) layout::closeButton.getY() - 8.0f, 16.0f, 16.0f);

        // The tile background and its accent rim appear only on hover. The normal image is
        // transparent except for the cross.
        if (hover)
        {
            g.setColour (juce::Colour (0xff343a42));
            g.fillRoundedRectangle (tile, 3.0f);
            g.setColour (palette::value.withAlpha (0.35f));
            g.drawRoundedRectangle (tile.reduced (0.5f), 3.0f, 1.0f);
        }

        // Two separate subpaths, each reaching 3.5 px from the centre, form a 7 by 7 X whose
        // strokes are not joined at the crossing.
        const auto c = tile.getCentre();
        juce::Path cross;
        cross.startNewSubPath (c.x - 3.5f, c.y - 3.5f);
        cross.lineTo (c.x + 3.5f, c.y + 3.5f);
        cross.startNewSubPath (c.x + 3.5f, c.y - 3.5f);
        cross.lineTo (c.x - 3.5f, c.y + 3.5f);
        g.setColour (hover ? palette::textBright : palette::textMid);
        g.strokePath (cross, juce::PathStrokeType (1.6f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }

    // Slide switch for the on/off toggles: thumb left and "OFF", or thumb
    // right on a lit track and "ON".
    void paintSwitch (juce::Graphics& g, int w, int h, bool on, juce::Colour accent)
    {
        // Insetting by half a pixel puts the 1 px outline drawn below on pixel centres.
        const auto track = imageArea (w, h).reduced (0.5f);
        // A radius of half the height turns the track into a pill with fully round ends.
        const float radius = track.getHeight() * 0.5f;

        if (on)
        {
            // The accent glow is drawn before the track fill, so the fill painted next lies over
            // the part of the glow inside the track.
            drawBlurred (g, track.toNearestInt(), 2.0f, 0.5f, [track, radius, accent] (juce::Graphics& lg)
            {
                lg.setColour (accent);
                lg.drawRoundedRectangle (track.reduced (1.0f), radius, 2.0f);
            });
            // Both gradient ends are dark bases pulled toward the accent, by 22% at the top and
            // 32% at the bottom.
            g.setGradientFill (juce::ColourGradient (juce::Colour (0xff121417).interpolatedWith (accent, 0.22f), 0.0f, track.getY(),
                                                     juce::Colour (0xff1a1d21).interpolatedWith (accent, 0.32f), 0.0f, track.getBottom(), false));
        }
        else
        {
            g.setGradientFill (juce::ColourGradient (juce::Colour (0xff0b0c0e), 0.0f, track.getY(),
                                                     juce::Colour (0xff16181b), 0.0f, track.getBottom(), false));
        }

        g.fillRoundedRectangle (track, radius);
        g.setColour (on ? accent.withAlpha (0.7f) : palette::shadow);
        g.drawRoundedRectangle (track, radius, 1.0f);

        // The off track gets a faint highlight on the last row. It runs from radius to w - radius
        // so it stays off the rounded ends.
        if (! on)
        {
            g.setColour (juce::Colours::white.withAlpha (0.05f));
            g.drawHorizontalLine (h - 1, radius, (float) w - radius);
        }

        // The thumb is a circle of diameter h - 4, inset 2 px from the top and from the side it
        // rests on. With h 20 and w 48, d is 16, so x is 30 when on and 2 when off.
        const float d = (float) h - 4.0f;
        const auto thumb = juce::Rectangle<float> (on ? (float) w - 2.0f - d : 2.0f, 2.0f, d, d);

        // A soft black shadow, offset 1 px down, goes under the thumb before the thumb itself is
        // filled.
        drawBlurred (g, thumb.toNearestInt(), 1.5f, 0.8f, [thumb] (juce::Graphics& lg)
        {
            lg.setColour (juce::Colours::black);
            lg.fillEllipse (thumb.translated (0.0f, 1.0f));
        });
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff5a616a), thumb.getX(), thumb.getY(),
                                                 juce::Colour (0xff2a2e33), thumb.getRight(), thumb.getBottom(), false));
        g.fillEllipse (thumb);
        g.setColour (juce::Colours::white.withAlpha (0.2f));
        g.drawEllipse (thumb.reduced (0.5f), 1.0f);

        // A 4 px dot at the thumb's centre takes the tinted accent when on and a dark fill when
        // off.
        const auto dot = juce::Rectangle<float> (4.0f, 4.0f).withCentre (thumb.getCentre());
        g.setColour (on ? accent.interpolatedWith (juce::Colours::white, 0.2f) : juce::Colour (0xff1a1d21));
        g.fillEllipse (dot);

        // The text goes on the side away from the thumb. When on it runs from radius to the thumb;
        // when off it runs from just past the thumb to w - radius. Both boxes have width w - d - 4
        // - radius.
        const auto textArea = on ? juce::Rectangle<float> (radius, 0.0f, (float) w - d - 4.0f - radius, (float) h)
                                 : juce::Rectangle<float> (d + 4.0f, 0.0f, (float) w - d - 4.0f - radius, (float) h);
        // The font height is half the image height, so the label scales with the switch.
        drawText (g, on ? "ON" : "OFF", textArea.translated (0.0f, 0.5f), ArtFonts::bold ((float) h * 0.5f),
                  on ? accent.interpolatedWith (juce::Colours::white, 0.3f) : palette::textMid,
                  juce::Justification::centred, 0.1f);
    }

    // A display toggle under the graph: a small pill with a trace of the
    // curve it switches, lit in that curve's colour.
    void paintIndicator (juce::Graphics& g, int w, int h, juce::Colour curve, bool on)
    {
        // Same half-pixel inset and pill radius as the switch track.
        const auto pill = imageArea (w, h).reduced (0.5f);
        const float radius = pill.getHeight() * 0.5f;

        g.setColour (palette::shadow);
        g.fillRoundedRectangle (pill, radius);
        // The inner fill goes from row 1 to h. When on, it is tinted toward the curve colour by
        // 16% at the top and 10% at the bottom. When off, curve plays no part in the fill.
        g.setGradientFill (juce::ColourGradient (on ? juce::Colour (0xff17191c).interpolatedWith (curve, 0.16f) : juce::Colour (0xff1e2125),
                                                 0.0f, 1.0f,
                                                 on ? juce::Colour (0xff111316).interpolatedWith (curve, 0.10f) : juce::Colour (0xff15171a),
                                                 0.0f, (float) h, false));
        g.fillRoundedRectangle (pill.reduced (1.0f), radius - 1.0f);

        juce::Path trace;
        // The trace keeps 7 px clear at each end and is centred vertically.
        const float x0 = 7.0f, x1 = (float) w - 7.0f, cy = (float) h * 0.5f;

        // w is an integer, so x1 - x0 is a whole number and 0.5 steps are exact in float. The loop
        // therefore ends exactly on x1.
        for (float x = x0; x <= x1; x += 0.5f)
        {
            // t normalises x to 0..1, so the wave has the same shape at any image width.
            const float t = (x - x0) / (x1 - x0);
            // The sine times cosine term gives a wobble of up to ±2.6 px. The (1 - t) term tilts
            // the start upward, and 0.6 shifts everything down. At t = 0 the sine is zero, so y is
            // cy - 0.6.
            const float y = cy + 2.6f * std::sin (t * 9.0f) * std::cos (t * 3.7f + 0.6f) - 1.2f * (1.0f - t) + 0.6f;

            // The exact float comparison holds on the first pass, because x starts as a copy of
            // x0.
            if (x == x0) trace.startNewSubPath (x, y);
            else         trace.lineTo (x, y);
        }

        if (on)
        {
            // The glow region is the whole image, so the blurred 2.2 px stroke can spread beyond
            // the trace.
            drawBlurred (g, juce::Rectangle<int> (0, 0, w, h), 1.8f, 0.9f, [trace, curve] (juce::Graphics& lg)
            {
                lg.setColour (curve);
                lg.strokePath (trace, juce::PathStrokeType (2.2f));
            });
            g.setColour (curve.withAlpha (0.75f));
            g.drawRoundedRectangle (pill.reduced (0.5f), radius - 0.5f, 1.0f);
        }

        // The crisp 1.3 px trace is drawn last, over the glow when on, or alone in a dimmed colour
        // when off.
        g.setColour (on ? curve.interpolatedWith (juce::Colours::white, 0.15f) : palette::textDim.withAlpha (0.7f));
        g.strokePath (trace, juce::PathStrokeType (1.3f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }

    // Solo button: the same shadow base in every state, with a fully filled face only when active.
    void paintSolo (juce::Graphics& g, int w, int h, ButtonState state)
    {
        const auto r = imageArea (w, h).reduced (0.5f);

        // The active state fills the face with a spectrum gradient and draws a dark letter. It
        // returns early, skipping the inner ring that the other states draw.
        if (state == ButtonState::active)
        {
            g.setColour (palette::shadow);
            g.fillRoundedRectangle (r, 3.0f);
            g.setGradientFill (juce::ColourGradient (palette::spectrum.brighter (0.2f), 0.0f, 0.0f,
                                                     palette::spectrum.withMultipliedBrightness (0.75f), 0.0f, (float) h, false));
            g.fillRoundedRectangle (r.reduced (1.0f), 2.5f);
            drawText (g, "S", r.translated (0.0f, 0.5f), ArtFonts::bold (10.0f), juce::Colour (0xff0c1420));
            return;
        }

        g.setColour (palette::shadow);
        g.fillRoundedRectangle (r, 3.0f);
        // Hover lightens the gradient and rings it in the spectrum accent at 60% opacity. The
        // normal state gets only a faint white ring.
        const bool hover = state == ButtonState::hover;
        g.setGradientFill (juce::ColourGradient (hover ? juce::Colour (0xff3e444c) : juce::Colour (0xff2c3036), 0.0f, 0.0f,
                                                 hover ? juce::Colour (0xff2b2f35) : juce::Colour (0xff1e2125), 0.0f, (float) h, false));
        g.fillRoundedRectangle (r.reduced (1.0f), 2.5f);
        g.setColour (hover ? palette::spectrum.withAlpha (0.6f) : juce::Colours::white.withAlpha (0.08f));
        g.drawRoundedRectangle (r.reduced (1.5f), 2.0f, 1.0f);
        drawText (g, "S", r.translated (0.0f, 0.5f), ArtFonts::bold (10.0f), hover ? palette::textBright : palette::textMid);
    }

    // Clip indicator: a shadow base, then a lit or dark gradient with a highlight strip near the
    // top.
    void paintClipLed (juce::Graphics& g, int w, int h, bool on)
    {
        const auto r = imageArea (w, h).reduced (0.5f);
        g.setColour (palette::shadow);
        g.fillRoundedRectangle (r, 2.0f);

        if (on)
        {
            g.setGradientFill (juce::ColourGradient (juce::Colour (0xffff8a80), 0.0f, 1.0f,
                                                     juce::Colour (0xffe0242a), 0.0f, (float) h - 1.0f, false));
            g.fillRoundedRectangle (r.reduced (1.0f), 1.5f);
            g.setColour (juce::Colours::white.withAlpha (0.55f));
            // The highlight strip is inset 4 px from each side at row 2. It is 1.5 px tall and
            // brighter when lit, versus 1 px and faint when unlit.
            g.fillRoundedRectangle (juce::Rectangle<float> (4.0f, 2.0f, (float) w - 8.0f, 1.5f), 0.75f);
        }
        else
        {
            g.setGradientFill (juce::ColourGradient (juce::Colour (0xff3a1a1d), 0.0f, 1.0f,
                                                     juce::Colour (0xff241012), 0.0f, (float) h - 1.0f, false));
            g.fillRoundedRectangle (r.reduced (1.0f), 1.5f);
            g.setColour (juce::Colours::white.withAlpha (0.08f));
            g.fillRoundedRectangle (juce::Rectangle<float> (4.0f, 2.0f, (float) w - 8.0f, 1.0f), 0.5f);
        }
    }
}

// Registers every image in this group under its file name. A push button needs three names, one
// per state; single images use add with a painter that takes only the size.
void addButtonArt (ArtRegistry& r)
{
    // SINGLE and DUAL use a 9.5 font, while every call below that omits the font height takes the
    // default 10.
    addPushButton (r, "buttons/singleNormal.png", "buttons/singleHover.png", "buttons/singleActive.png", "SINGLE", palette::value, 9.5f);
    addPushButton (r, "buttons/dualNormal.png", "buttons/dualHover.png", "buttons/dualActive.png", "DUAL", palette::value, 9.5f);
    addPushButton (r, "denoise/adaptNrml.png", "denoise/adaptHvr.png", "denoise/adaptActv.png", "ADAPT", palette::denoise);

    addPushButton (r, "signalPath/DN/dnBtnNormal.png", "signalPath/DN/dnBtnHover.png", "signalPath/DN/dnBtnActive.png",
                   "DENOISE", palette::signalPath, 10.0f);
    addPushButton (r, "signalPath/DR/derevBtnNormal.png", "signalPath/DR/derevBtnHover.png", "signalPath/DR/derevBtnActive.png",
                   "DEREVERB", palette::signalPath, 10.0f);
    addPushButton (r, "signalPath/CASCADE/cascadeBtnNormal.png", "signalPath/CASCADE/cascadeBtnHover.png",
                   "signalPath/CASCADE/cascadeBtnActive.png", "CASCADE", palette::signalPath, 10.0f);
    addPushButton (r, "signalPath/PARALLEL/parallelBtnNormal.png", "signalPath/PARALLEL/parallelBtnHover.png",
                   "signalPath/PARALLEL/parallelBtnActive.png", "PARALLEL", palette::signalPath, 10.0f);

    addPushButton (r, "output/inNormal.png", "output/inHover.png", "output/inActive.png", "IN", palette::output);
    addPushButton (r, "output/outNormal.png", "output/outHover.png", "output/outActive.png", "OUT", palette::output);
    addPushButton (r, "output/diffNormal.png", "output/diffHover.png", "output/diffActive.png", "DIFF", palette::output);
    addPushButton (r, "output/stereoNormal.png", "output/stereoHover.png", "output/stereoActive.png", "ST", palette::output);
    addPushButton (r, "output/leftNormal.png", "output/leftHover.png", "output/leftActive.png", "L", palette::output);
    addPushButton (r, "output/rightNormal.png", "output/rightHover.png", "output/rightActive.png", "R", palette::output);

    addPushButton (r, "artifactControl/advanced/highNorm.png", "artifactControl/advanced/hignHover.png",
                   "artifactControl/advanced/highAct.png", "HIGH", palette::artifact);
    addPushButton (r, "artifactControl/advanced/lowNorm.png", "artifactControl/advanced/lowHover.png",
                   "artifactControl/advanced/lowAct.png", "LOW", palette::artifact);

    // These painters already take a ButtonState, so they are passed directly instead of through
    // addPushButton.
    r.addStates ("buttons/linkNorm.png", "buttons/linkHov.png", "buttons/linkAct.png", paintLink);
    r.addStates ("indications/advancedNrml.png", "indications/advancedHvr.png", "indications/advancedActv.png", paintAdvancedButton);

    // The close button has only two images, normal and hover, chosen by the flag passed to
    // paintCloseButton.
    r.add ("buttons/advanceNormal.png", [] (juce::Graphics& g, int w, int h) { paintCloseButton (g, w, h, false); });
    r.add ("buttons/advancedHover.png", [] (juce::Graphics& g, int w, int h) { paintCloseButton (g, w, h, true); });

    // The same artifact-accent switch painter produces both of these on and off pairs.
    r.add ("artifactControl/artifactOff.png", [] (juce::Graphics& g, int w, int h) { paintSwitch (g, w, h, false, palette::artifact); });
    r.add ("artifactControl/artifactOn.png",  [] (juce::Graphics& g, int w, int h) { paintSwitch (g, w, h, true, palette::artifact); });
    r.add ("artifactControl/advanced/offActive.png", [] (juce::Graphics& g, int w, int h) { paintSwitch (g, w, h, false, palette::artifact); });
    r.add ("artifactControl/advanced/onActive.png",  [] (juce::Graphics& g, int w, int h) { paintSwitch (g, w, h, true, palette::artifact); });

    // The unlit indicator passes textDim as the curve, but with on false that colour is not used
    // for tinting. Its trace takes textDim at 70% opacity.
    r.add ("indications/indicOff.png", [] (juce::Graphics& g, int w, int h) { paintIndicator (g, w, h, palette::textDim, false); });
    // Each lit indicator differs only in the curve colour it passes in.
    r.add ("indications/noiseBut.png",  [] (juce::Graphics& g, int w, int h) { paintIndicator (g, w, h, palette::curveNoise, true); });
    r.add ("indications/reverbBut.png", [] (juce::Graphics& g, int w, int h) { paintIndicator (g, w, h, palette::curveReverb, true); });
    r.add ("indications/fusionBut.png", [] (juce::Graphics& g, int w, int h) { paintIndicator (g, w, h, palette::curveDiff, true); });
    r.add ("indications/dryBut.png",    [] (juce::Graphics& g, int w, int h) { paintIndicator (g, w, h, palette::curveDry, true); });
    r.add ("indications/wetBut.png",    [] (juce::Graphics& g, int w, int h) { paintIndicator (g, w, h, palette::curveWet, true); });

    // The three solo images come from one painter taking the state.
    r.addStates ("spectrum/normal.png", "spectrum/hover.png", "spectrum/active.png", paintSolo);

    // The clip indicator has an unlit image and a lit image.
    r.add ("output/clip.png",   [] (juce::Graphics& g, int w, int h) { paintClipLed (g, w, h, false); });
    r.add ("output/clipOn.png", [] (juce::Graphics& g, int w, int h) { paintClipLed (g, w, h, true); });
}

} // namespace tavrik::artwork
