// Header bar buttons (product logo, bypass, A/B, maker's name) and the
// distributor strip's logo and help buttons.

#include "ArtRegistry.h"
#include "ArtStyle.h"
#include "WindowLayout.h"

#include <cmath>

namespace tavrik::artwork
{

namespace
{
    // A header shape of the given height, centred on the header's line, in
    // the coordinates of an image whose top lies at window row `imageTop`.
    juce::Rectangle<float> headerShape (float imageTop, float width, float height)
    {
        // x is always 0. y subtracts the image's top row and half the height from the header line,
        // so the shape's centre falls on that line. For example, headerCentreY 22, imageTop 4 and
        // height 15 give y 10.5 and a centre at image row 18, which is window row 22.
        return { 0.0f, layout::headerCentreY - imageTop - height * 0.5f, width, height };
    }

    // The product mark: a rounded tile with a decaying wave, the sound that
    // is left once the tail has been taken away.
    void drawMark (juce::Graphics& g, juce::Rectangle<float> tile, float brightness)
    {
        // The glow strength scales with brightness; the only call in this file passes 1.0.
        drawBlurred (g, tile.getSmallestIntegerContainer(), 2.5f, 0.6f * brightness, [tile] (juce::Graphics& lg)
        {
            lg.setColour (palette::spectrum);
            lg.fillRoundedRectangle (tile, 4.0f);
        });

        // The fill is a diagonal gradient from the tile's top-left to its bottom-right.
        g.setGradientFill (juce::ColourGradient (palette::spectrum.withMultipliedBrightness (0.9f), tile.getX(), tile.getY(),
                                                 palette::denoise.withMultipliedBrightness (0.8f), tile.getRight(), tile.getBottom(), false));
        g.fillRoundedRectangle (tile, 4.0f);
        g.setColour (juce::Colours::white.withAlpha (0.25f));
        g.drawRoundedRectangle (tile.reduced (0.5f), 3.5f, 1.0f);

        juce::Path wave;
        // The wave is inset 3 px from the tile's left and right edges.
        const float x0 = tile.getX() + 3.0f, x1 = tile.getRight() - 3.0f, cy = tile.getCentreY();

        for (float x = x0; x <= x1; x += 0.5f)
        {
            const float t = (x - x0) / (x1 - x0);
            // The wave makes three full cycles across the width with a starting amplitude of 6 px,
            // damped by exp(-3.2t) to about 0.24 px at t = 1. The minus sign makes the first lobe
            // rise, because y grows downward.
            const float y = cy - std::sin (t * 3.0f * juce::MathConstants<float>::twoPi) * 6.0f * std::exp (-3.2f * t);

            // As in the indicator trace, the first sample starts the subpath and each later one
            // extends it.
            if (x == x0) wave.startNewSubPath (x, y);
            else         wave.lineTo (x, y);
        }

        g.setColour (juce::Colour (0xff0d0f12).withAlpha (0.85f));
        g.strokePath (wave, juce::PathStrokeType (1.6f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }

    void paintProductLogo (juce::Graphics& g, int, int)
    {
        // The image's top is the about button's window row, so headerShape measures the header
        // line from there.
        const float top = (float) layout::aboutButton.getY();
        // A 19 px square mark, centred on the header line, at x 9.
        drawMark (g, headerShape (top, 19.0f, 19.0f).withX (9.0f), 1.0f);

        const auto font = ArtFonts::bold (16.0f);
        // The text box is one font height tall and centred on the same line as the mark. It starts
        // at x 34, to the right of the mark, which ends at x 28.
        drawText (g, "TAVRIK", headerShape (top, 84.0f, font.getHeight()).withX (34.0f),
                  font, palette::textBright, juce::Justification::centredLeft, 0.16f);
    }

    void paintMakerName (juce::Graphics& g, int w, int)
    {
        const float top = (float) layout::companyButton.getY();
        const auto font = ArtFonts::regular (14.0f);
        // The text box stops 10 px short of the right edge, leaving room for the dot drawn at w -
        // 9.
        const auto area = headerShape (top, (float) w - 10.0f, font.getHeight());
        drawText (g, "velmora", area, font, palette::textMid, juce::Justification::centredRight, 0.08f);

        // The dot sits on the baseline.
        const float baseline = area.getY() + font.getAscent();
        g.setColour (palette::spectrum.withAlpha (0.8f));
        // A 3 px dot whose bottom touches the baseline, 1 px past the text box.
        g.fillEllipse ((float) w - 9.0f, baseline - 3.0f, 3.0f, 3.0f);
    }

    juce::Path powerIcon (juce::Point<float> c, float r)
    {
        juce::Path p;
        // The arc runs from 0.65 rad to 2π - 0.65 rad. addCentredArc measures angles clockwise
        // from the top, so this leaves a 1.3 rad gap at the top for the stem.
        p.addCentredArc (c.x, c.y, r, r, 0.0f, 0.65f, juce::MathConstants<float>::twoPi - 0.65f, true);
        // The stem runs from 1 px above the ring down to 1 px above the centre.
        p.startNewSubPath (c.x, c.y - r - 1.0f);
        p.lineTo (c.x, c.y - 1.0f);
        return p;
    }

    // The button draws its image at (1, 3) of its bounds, which puts the
    // image's top at window row 4; the face takes the rows that centre it
    // on the header's line, the rest of the image stays clear.
    void paintBypass (juce::Graphics& g, int w, int, ButtonState state)
    {
        // The image's top is the button's row plus 3, as the comment above describes. The face is
        // the full image width and 15 px tall.
        const auto r = headerShape ((float) layout::bypassButton.getY() + 3.0f, (float) w, 15.0f);
        drawButtonFace (g, r, palette::bypass, state);

        // The active state uses a lightened bypass colour for the icon; the other states use the
        // label colour.
        const auto iconColour = state == ButtonState::active ? palette::bypass.interpolatedWith (juce::Colours::white, 0.15f)
                                                             : labelColour (palette::bypass, state);
        const auto icon = powerIcon ({ 15.0f, r.getCentreY() + 0.5f }, 4.5f);

        // Only the active state adds a glow: a thicker 2.4 px blurred stroke under the 1.6 px icon
        // drawn next.
        if (state == ButtonState::active)
            drawBlurred (g, icon.getBounds().expanded (2.0f).getSmallestIntegerContainer(), 2.5f, 1.0f, [icon] (juce::Graphics& lg)
            {
                lg.setColour (palette::bypass);
                lg.strokePath (icon, juce::PathStrokeType (2.4f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
            });

        g.setColour (iconColour);
        g.strokePath (icon, juce::PathStrokeType (1.6f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));

        // Trimming 26 px from the left clears the icon, which ends at x 19.5, and 6 px are trimmed
        // from the right. The active state's 0.5 px shift moves the label down.
        drawText (g, "BYPASS", r.withTrimmedLeft (26.0f).withTrimmedRight (6.0f).translated (0.0f, state == ButtonState::active ? 0.5f : 0.0f),
                  ArtFonts::bold (10.5f), labelColour (palette::bypass, state), juce::Justification::centred, 0.1f);
    }

    // The button stretches its image over its bounds, whose top is window
    // row 4; the switch takes the rows that centre it on the header's line.
    void paintAB (juce::Graphics& g, int w, int, bool bActive)
    {
        // There is no extra row offset here, because this image's top is the button's own top.
        const auto r = headerShape ((float) layout::abButton.getY(), (float) w, 15.0f);
        g.setColour (palette::shadow);
        g.fillRoundedRectangle (r, 3.0f);

        const float half = (float) w * 0.5f;
        // The two halves sit 1 px inside the shadow. They are separated by a 1 px gap at the
        // midpoint, since left ends at half - 0.5 and right starts at half + 0.5.
        const auto left = juce::Rectangle<float> (1.0f, r.getY() + 1.0f, half - 1.5f, r.getHeight() - 2.0f);
        const auto right = juce::Rectangle<float> (half + 0.5f, r.getY() + 1.0f, half - 1.5f, r.getHeight() - 2.0f);

        // The lambda captures g by reference and paints one half, lit or unlit.
        auto side = [&g] (juce::Rectangle<float> s, const juce::String& letter, bool on)
        {
            const auto top = on ? juce::Colour (0xff2a3a4a) : juce::Colour (0xff2a2e33);
            const auto bottom = on ? juce::Colour (0xff1d2833) : juce::Colour (0xff1f2226);
            g.setGradientFill (juce::ColourGradient (top, 0.0f, s.getY(), bottom, 0.0f, s.getBottom(), false));
            g.fillRoundedRectangle (s, 2.0f);

            if (on)
            {
                g.setColour (palette::value.withAlpha (0.35f));
                g.drawRoundedRectangle (s.reduced (0.5f), 2.0f, 1.0f);
                // When lit, a blurred copy of the letter is drawn first, so the sharp letter drawn
                // after it sits on a glow.
                drawBlurred (g, s.toNearestInt(), 2.5f, 0.6f, [s, letter] (juce::Graphics& lg)
                {
                    drawText (lg, letter, s, ArtFonts::bold (12.0f), palette::value, juce::Justification::centred);
                });
            }
            else
            {
                // The unlit rim is stroked with a white gradient that fades out over the first 5
                // px, so only the top edge shows.
                g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.08f), 0.0f, s.getY(),
                                                         juce::Colours::white.withAlpha (0.0f), 0.0f, s.getY() + 5.0f, false));
                g.drawRoundedRectangle (s.reduced (0.5f), 2.0f, 1.0f);
            }

            drawText (g, letter, s, ArtFonts::bold (12.0f), on ? palette::textBright : palette::textDim, juce::Justification::centred);
        };

        // Exactly one side is lit: A when bActive is false, B when it is true.
        side (left, "A", ! bActive);
        side (right, "B", bActive);
    }

    void paintDistributorLogo (juce::Graphics& g, int, int h, bool clicked)
    {
        const float cy = (float) h * 0.5f + 0.5f;
        juce::Path diamond;
        // A four-sided polygon of radius 5 at angle 0 puts a vertex at the top, giving a diamond
        // centred at x 15 that spans x 10 to 20.
        diamond.addPolygon ({ 15.0f, cy }, 4, 5.0f, 0.0f);

        g.setColour (clicked ? palette::spectrum : palette::spectrum.withAlpha (0.55f));
        g.fillPath (diamond);

        // The glow is drawn after the fill, in a 14 px square around the diamond that leaves room
        // for the blur.
        if (clicked)
            drawBlurred (g, juce::Rectangle<int> (8, (int) cy - 7, 14, 14), 2.5f, 0.8f, [diamond] (juce::Graphics& lg)
            {
                lg.setColour (palette::spectrum);
                lg.fillPath (diamond);
            });

        // The text starts at x 26, clear of the diamond, with wide letter spacing.
        drawText (g, "QUENLOR", juce::Rectangle<float> (26.0f, 1.0f, 86.0f, (float) h - 1.0f), ArtFonts::bold (9.5f),
                  clicked ? palette::textBright : palette::textMid, juce::Justification::centredLeft, 0.28f);
    }

    void paintHelpIcon (juce::Graphics& g, int w, int h, bool clicked)
    {
        // A 15 px circle centred in the image, half a pixel below the midpoint.
        const auto c = juce::Rectangle<float> (15.0f, 15.0f).withCentre ({ (float) w * 0.5f, (float) h * 0.5f + 0.5f });

        // When clicked, the circle is filled solid with a glow and gets a dark question mark.
        // Otherwise it gets a shadowed gradient disc with a dim ring.
        if (clicked)
        {
            drawBlurred (g, c.toNearestInt(), 2.5f, 0.7f, [c] (juce::Graphics& lg)
            {
                lg.setColour (palette::value);
                lg.fillEllipse (c);
            });
            g.setColour (palette::value);
            g.fillEllipse (c);
            drawText (g, "?", c.translated (0.0f, 0.5f), ArtFonts::bold (11.0f), juce::Colour (0xff15181c), juce::Justification::centred);
        }
        else
        {
            g.setColour (palette::shadow);
            g.fillEllipse (c);
            g.setGradientFill (juce::ColourGradient (juce::Colour (0xff30353b), 0.0f, c.getY(), juce::Colour (0xff202327), 0.0f, c.getBottom(), false));
            g.fillEllipse (c.reduced (1.0f));
            g.setColour (palette::textMid.withAlpha (0.5f));
            g.drawEllipse (c.reduced (1.5f), 1.0f);
            drawText (g, "?", c.translated (0.0f, 0.5f), ArtFonts::bold (11.0f), palette::text, juce::Justification::centred);
        }
    }
}

void addHeaderArt (ArtRegistry& r)
{
    // The painters that need no extra flag are registered directly; the others are wrapped in
    // small lambdas that fix the flag.
    r.add ("header/tavrikBtn.png", paintProductLogo);
    r.add ("header/compName.png", paintMakerName);
    r.addStates ("header/byPassNormal.png", "header/byPassHover.png", "header/byPassActive.png", paintBypass);
    r.add ("ab/activeA.png", [] (juce::Graphics& g, int w, int h) { paintAB (g, w, h, false); });
    r.add ("ab/activeB.png", [] (juce::Graphics& g, int w, int h) { paintAB (g, w, h, true); });
    r.add ("qn/Logo.png",        [] (juce::Graphics& g, int w, int h) { paintDistributorLogo (g, w, h, false); });
    r.add ("qn/LogoClicked.png", [] (juce::Graphics& g, int w, int h) { paintDistributorLogo (g, w, h, true); });
    r.add ("qn/HelpIcon.png",        [] (juce::Graphics& g, int w, int h) { paintHelpIcon (g, w, h, false); });
    r.add ("qn/HelpIconClicked.png", [] (juce::Graphics& g, int w, int h) { paintHelpIcon (g, w, h, true); });
}

} // namespace tavrik::artwork
