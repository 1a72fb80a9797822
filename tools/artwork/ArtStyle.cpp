/*
 * Shared drawing helpers for the artwork painters: fonts loaded from files, a software blur, and
 * the panel, well, button and text primitives built on them. ArtFonts::load fills two file-scope
 * typefaces that regular, bold and fittedFont read, so load has to run before any text is drawn,
 * and release drops them. drawBlurred paints a shape into a padded offscreen layer, blurs it with
 * repeated box passes and composites it at an opacity. Panels, section pills and active button
 * LEDs use it for shadows and glows. The button helpers choose colours by ButtonState and layer a
 * face, an LED and a label.
 */
#include "ArtStyle.h"

#include <cmath>
#include <vector>

namespace tavrik::artwork
{

namespace
{
    // Set by ArtFonts::load and cleared by release; every font request in the process reads them.
    juce::Typeface::Ptr regularFace, boldFace;

    juce::Typeface::Ptr loadFace (const juce::File& file, juce::String& error)
    {
        juce::MemoryBlock data;

        // A missing, unreadable or empty file appends a line to error and yields null, so one
        // string can carry the messages for both faces.
        if (! file.existsAsFile() || ! file.loadFileAsData (data) || data.getSize() == 0)
        {
            error << "cannot read font file " << file.getFullPathName() << "\n";
            return nullptr;
        }

        auto face = juce::Typeface::createSystemTypefaceFor (data.getData(), data.getSize());

        // A face that decodes but has no name is still returned, with an error line added.
        if (face == nullptr || face->getName().isEmpty())
            error << "cannot decode font file " << file.getFullPathName() << "\n";

        return face;
    }

    // One horizontal and one vertical sliding-window pass over premultiplied
    // ARGB; each output pixel is the mean of the 2r+1 pixels around it, edges
    // treated as transparent.
    void boxPass (juce::Image::BitmapData& data, int r, bool horizontal)
    {
        // Handles one row (horizontal) or one column at a time. length is the number of pixels per
        // line, and lines is how many lines there are.
        const int length = horizontal ? data.width : data.height;
        const int lines  = horizontal ? data.height : data.width;
        const int window = 2 * r + 1;
        std::vector<int> line ((size_t) length * 4);

        for (int l = 0; l < lines; ++l)
        {
            auto pixel = [&] (int i) -> juce::uint8*
            {
                return horizontal ? data.getPixelPointer (i, l) : data.getPixelPointer (l, i);
            };

            // The line is copied first because output pixels are written in place, while the
            // running sum still needs the original values.
            for (int i = 0; i < length; ++i)
                for (int c = 0; c < 4; ++c)
                    line[(size_t) (i * 4 + c)] = pixel (i)[c];

            int sum[4] = { 0, 0, 0, 0 };

            // Seeds the sum with the window around pixel 0. Positions before 0 or past the end add
            // nothing, which is what fades the edges toward transparent.
            for (int i = -r; i <= r; ++i)
                if (i >= 0 && i < length)
                    for (int c = 0; c < 4; ++c)
                        sum[c] += line[(size_t) (i * 4 + c)];

            for (int i = 0; i < length; ++i)
            {
                auto* p = pixel (i);

                // Adding window / 2 before dividing rounds to nearest: with r = 1 the window is 3,
                // so sums 4 and 5 give 1 and 2.
                for (int c = 0; c < 4; ++c)
                    p[c] = (juce::uint8) ((sum[c] + window / 2) / window);

                // Slides the window one step: the pixel at i - r drops out and the one at i + r +
                // 1 comes in, so each pixel costs the same work whatever r is.
                const int leaving = i - r, entering = i + r + 1;

                for (int c = 0; c < 4; ++c)
                {
                    if (leaving >= 0)
                        sum[c] -= line[(size_t) (leaving * 4 + c)];
                    if (entering < length)
                        sum[c] += line[(size_t) (entering * 4 + c)];
                }
            }
        }
    }

    // In-place blur: three box passes in each direction come close to a
    // Gaussian of standard deviation sqrt(r (r + 1)), about the radius.
    void blurImage (juce::Image& image, float radius)
    {
        // A radius of 2.5 gives r = 2. Anything that rounds below 1 is clamped to r = 1, so a blur
        // always happens.
        const int r = juce::jmax (1, juce::roundToInt (radius - 0.5f));
        juce::Image::BitmapData data (image, juce::Image::BitmapData::readWrite);

        for (int pass = 0; pass < 3; ++pass)
        {
            boxPass (data, r, true);
            boxPass (data, r, false);
        }
    }
}

juce::String ArtFonts::load (const juce::File& folder)
{
    juce::String error;
    // Both faces are tried even if the first fails, so the returned text lists every bad file; an
    // empty result means both loaded.
    regularFace = loadFace (folder.getChildFile ("DejaVuSans.ttf"), error);
    boldFace    = loadFace (folder.getChildFile ("DejaVuSans-Bold.ttf"), error);
    return error;
}

void ArtFonts::release()
{
    regularFace = nullptr;
    boldFace = nullptr;
}

juce::Font ArtFonts::regular (float height)
{
    // Needs a successful load first; the assertion catches a null face in debug builds.
    jassert (regularFace != nullptr);
    return juce::Font (regularFace).withHeight (height);
}

juce::Font ArtFonts::bold (float height)
{
    jassert (boldFace != nullptr);
    return juce::Font (boldFace).withHeight (height);
}

void drawBlurred (juce::Graphics& g, juce::Rectangle<int> area, float radius, float opacity,
                  const std::function<void (juce::Graphics&)>& paintShape)
{
    // A pad of three radii plus one keeps the blur's spread inside the layer; radius 3 gives a pad
    // of 10.
    const int pad = (int) std::ceil (radius * 3.0f) + 1;
    juce::Image layer (juce::Image::ARGB, area.getWidth() + 2 * pad, area.getHeight() + 2 * pad, true);

    {
        juce::Graphics lg (layer);
        // Shifting the origin lets paintShape draw in the caller's coordinates while the shape
        // lands pad pixels in from the layer's corner.
        lg.setOrigin (pad - area.getX(), pad - area.getY());
        paintShape (lg);
    }

    blurImage (layer, radius);

    // Saving the state keeps the opacity change out of the caller's later drawing.
    juce::Graphics::ScopedSaveState save (g);
    g.setOpacity (opacity);
    g.drawImageAt (layer, area.getX() - pad, area.getY() - pad);
}

void drawPanel (juce::Graphics& g, juce::Rectangle<float> r, float radius)
{
    // The shadow comes first: a black copy moved 1.5 down and blurred, so once the panel covers
    // it, it shows mostly below the panel.
    drawBlurred (g, r.getSmallestIntegerContainer(), 3.0f, 0.7f, [r, radius] (juce::Graphics& lg)
    {
        lg.setColour (juce::Colours::black);
        lg.fillRoundedRectangle (r.translated (0.0f, 1.5f), radius);
    });

    g.setGradientFill (juce::ColourGradient (palette::panelHigh, 0.0f, r.getY(),
                                             palette::panelLow, 0.0f, r.getBottom(), false));
    g.fillRoundedRectangle (r, radius);

    g.setColour (palette::shadow.withAlpha (0.95f));
    g.drawRoundedRectangle (r.reduced (0.5f), radius, 1.0f);

    // The top highlight is a white rim whose gradient fades out 24 pixels down, so only the upper
    // part of the border is lit.
    g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.075f), 0.0f, r.getY(),
                                             juce::Colours::white.withAlpha (0.0f), 0.0f, r.getY() + 24.0f, false));
    g.drawRoundedRectangle (r.reduced (1.5f), juce::jmax (0.0f, radius - 1.0f), 1.0f);
}

void drawSectionTitle (juce::Graphics& g, juce::Rectangle<float> row, const juce::String& title,
                       juce::Colour accent, bool hairline)
{
    // A 3 by 9 accent pill, centred vertically in the row, drawn once blurred as a glow and then
    // sharp on top.
    const auto pill = juce::Rectangle<float> (row.getX(), row.getCentreY() - 4.5f, 3.0f, 9.0f);

    drawBlurred (g, pill.getSmallestIntegerContainer(), 2.5f, 0.8f, [pill, accent] (juce::Graphics& lg)
    {
        lg.setColour (accent);
        lg.fillRoundedRectangle (pill, 1.5f);
    });

    g.setColour (accent);
    g.fillRoundedRectangle (pill, 1.5f);

    const auto font = ArtFonts::bold (10.5f);
    // The text starts 9 pixels in, past the 3-pixel pill and a gap.
    const auto textArea = row.withTrimmedLeft (9.0f);
    drawText (g, title, textArea, font, accent.interpolatedWith (palette::textBright, 0.25f),
              juce::Justification::centredLeft, 0.14f);

    if (hairline)
    {
        const float y = row.getBottom() + 1.5f;
        g.setGradientFill (juce::ColourGradient (accent.withAlpha (0.45f), row.getX(), y,
                                                 accent.withAlpha (0.0f), row.getRight(), y, false));
        g.fillRect (juce::Rectangle<float> (row.getX(), y, row.getWidth(), 1.0f));
    }
}

void drawWell (juce::Graphics& g, juce::Rectangle<float> r, float radius)
{
    g.setColour (palette::well);
    g.fillRoundedRectangle (r, radius);

    // Inner shadow along the top edge, faint light along the bottom edge.
    {
        juce::Graphics::ScopedSaveState save (g);
        juce::Path clip;
        clip.addRoundedRectangle (r, radius);
        // The clip keeps the top shadow inside the rounded corners.
        g.reduceClipRegion (clip);
        g.setGradientFill (juce::ColourGradient (juce::Colours::black.withAlpha (0.55f), 0.0f, r.getY(),
                                                 juce::Colours::black.withAlpha (0.0f), 0.0f, r.getY() + 5.0f, false));
        g.fillRect (r.withHeight (5.0f));
    }

    g.setColour (palette::shadow);
    g.drawRoundedRectangle (r.reduced (0.5f), radius, 1.0f);

    g.setColour (juce::Colours::white.withAlpha (0.06f));
    g.drawHorizontalLine ((int) (r.getBottom() + 0.0f), r.getX() + radius, r.getRight() - radius);
}

void drawButtonFace (juce::Graphics& g, juce::Rectangle<float> r, juce::Colour accent,
                     ButtonState state, float radius)
{
    // Dark outline that doubles as the bevel's shadow.
    g.setColour (palette::shadow);
    // The whole rectangle is filled dark and the face is inset by 1, so the 1-pixel ring left
    // around it is the outline.
    g.fillRoundedRectangle (r, radius);

    const auto face = r.reduced (1.0f);
    juce::Colour top, bottom;

    switch (state)
    {
        case ButtonState::normal: top = juce::Colour (0xff2d3137); bottom = juce::Colour (0xff212428); break;
        case ButtonState::hover:  top = juce::Colour (0xff3b4048); bottom = juce::Colour (0xff2b2f35); break;
        case ButtonState::active:
            // Active faces are darker than the raised states and tinted toward the accent, more so
            // at the bottom.
            top    = juce::Colour (0xff15171a).interpolatedWith (accent, 0.10f);
            bottom = juce::Colour (0xff1f2226).interpolatedWith (accent, 0.16f);
            break;
    }

    g.setGradientFill (juce::ColourGradient (top, 0.0f, face.getY(), bottom, 0.0f, face.getBottom(), false));
    g.fillRoundedRectangle (face, juce::jmax (0.0f, radius - 1.0f));

    if (state == ButtonState::active)
    {
        // Pressed in: shadow under the top edge, accent rim.
        juce::Graphics::ScopedSaveState save (g);
        juce::Path clip;
        clip.addRoundedRectangle (face, radius - 1.0f);
        g.reduceClipRegion (clip);
        g.setGradientFill (juce::ColourGradient (juce::Colours::black.withAlpha (0.5f), 0.0f, face.getY(),
                                                 juce::Colours::black.withAlpha (0.0f), 0.0f, face.getY() + 4.0f, false));
        g.fillRect (face.withHeight (4.0f));
        g.setColour (accent.withAlpha (0.55f));
        g.drawRoundedRectangle (face.reduced (0.5f), juce::jmax (0.0f, radius - 1.5f), 1.0f);
    }
    else
    {
        // Raised: light top edge.
        const float alpha = state == ButtonState::hover ? 0.16f : 0.10f;
        g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (alpha), 0.0f, face.getY(),
                                                 juce::Colours::white.withAlpha (0.0f), 0.0f, face.getY() + 6.0f, false));
        g.drawRoundedRectangle (face.reduced (0.5f), juce::jmax (0.0f, radius - 1.5f), 1.0f);

        // Hover adds a faint accent rim over the white highlight.
        if (state == ButtonState::hover)
        {
            g.setColour (accent.withAlpha (0.28f));
            g.drawRoundedRectangle (face.reduced (0.5f), juce::jmax (0.0f, radius - 1.5f), 1.0f);
        }
    }
}

void drawButtonLed (juce::Graphics& g, juce::Rectangle<float> r, float width, juce::Colour accent, ButtonState state)
{
    // The LED is a bar 2 pixels high and width wide, centred horizontally, with its top 5 pixels
    // above the bottom of r.
    const auto bar = juce::Rectangle<float> (r.getCentreX() - width * 0.5f, r.getBottom() - 5.0f, width, 2.0f);

    if (state == ButtonState::active)
    {
        drawBlurred (g, bar.getSmallestIntegerContainer(), 2.0f, 0.9f, [bar, accent] (juce::Graphics& lg)
        {
            lg.setColour (accent);
            lg.fillRoundedRectangle (bar.expanded (0.5f), bar.getHeight() * 0.5f);
        });
        g.setColour (accent.interpolatedWith (juce::Colours::white, 0.25f));
        g.fillRoundedRectangle (bar, bar.getHeight() * 0.5f);
    }
    else
    {
        // Unlit states draw a dark socket 0.5 wider than the bar, then a dim accent bar inside it:
        // 0.42 alpha on hover, 0.26 otherwise.
        g.setColour (palette::shadow.withAlpha (0.8f));
        g.fillRoundedRectangle (bar.expanded (0.5f), bar.getHeight() * 0.5f);
        g.setColour (accent.withAlpha (state == ButtonState::hover ? 0.42f : 0.26f));
        g.fillRoundedRectangle (bar, bar.getHeight() * 0.5f);
    }
}

juce::Colour labelColour (juce::Colour accent, ButtonState state)
{
    switch (state)
    {
        case ButtonState::normal: return palette::textMid;
        case ButtonState::hover:  return palette::textBright;
        case ButtonState::active: return accent.interpolatedWith (juce::Colours::white, 0.2f);
    }
    // Reached only for a value outside the three listed states.
    return palette::text;
}

void drawLabelledButton (juce::Graphics& g, juce::Rectangle<float> r, const juce::String& label,
                         juce::Colour accent, ButtonState state, float fontHeight)
{
    drawButtonFace (g, r, accent, state);
    // The LED width is 45% of the button, capped at 22: a 40-wide button gets 18, a 60-wide one
    // gets 22.
    drawButtonLed (g, r, juce::jmin (r.getWidth() * 0.45f, 22.0f), accent, state);

    // The label is fitted with 4 pixels of margin on each side. Its area drops the 5-pixel LED
    // strip at the bottom and 1 pixel at the top.
    const auto font = fittedFont (label, r.getWidth() - 8.0f, fontHeight, true, 0.06f);
    const auto textArea = r.withTrimmedBottom (5.0f).withTrimmedTop (1.0f);
    // Active labels drop half a pixel, in step with the pressed-in face.
    const float shift = state == ButtonState::active ? 0.5f : 0.0f;
    drawText (g, label, textArea.translated (0.0f, shift), font, labelColour (accent, state),
              juce::Justification::centred, 0.06f);
}

void drawText (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area,
               const juce::Font& font, juce::Colour colour, juce::Justification just, float tracking)
{
    auto f = font;

    if (tracking != 0.0f)
    {
        // The extra spacing is the factor times the font height: tracking 0.14 at height 10.5
        // widens the box by about 1.47 pixels.
        f = f.withExtraKerningFactor (tracking);
        // The spacing is added after every glyph, the last one too; widen the
        // box by that much so centred and right-aligned text stays in place.
        area = area.withTrimmedRight (-tracking * f.getHeight());
    }

    g.setFont (f);
    g.setColour (colour);
    g.drawText (text, area, just, false);
}

juce::Font fittedFont (const juce::String& text, float width, float maxHeight, bool bold, float tracking)
{
    // Steps down a quarter at a time from maxHeight until the string fits width, not counting the
    // tracking after its last glyph. The font comes back with its kerning reset, so the caller
    // passes tracking to drawText again. If nothing above 5 fits, height 5 is returned whatever
    // the width.
    for (float h = maxHeight; h > 5.0f; h -= 0.25f)
    {
        auto f = (bold ? ArtFonts::bold (h) : ArtFonts::regular (h)).withExtraKerningFactor (tracking);

        if (f.getStringWidthFloat (text) - tracking * h <= width)
            return f.withExtraKerningFactor (0.0f);
    }

    return bold ? ArtFonts::bold (5.0f) : ArtFonts::regular (5.0f);
}

juce::Path arrowHead (float x, float y, float dx, float dy, float length, float halfWidth)
{
    // The base centre lies length back from the tip along the unit direction. The two base corners
    // sit halfWidth to either side, along the direction turned a quarter turn. For a tip at (10,
    // 0), direction (1, 0), length 4 and halfWidth 2, the corners are (6, 2) and (6, -2).
    const float len = std::sqrt (dx * dx + dy * dy);
    const float ux = dx / len, uy = dy / len;
    const float bx = x - ux * length, by = y - uy * length;

    juce::Path p;
    p.startNewSubPath (x, y);
    p.lineTo (bx - uy * halfWidth, by + ux * halfWidth);
    p.lineTo (bx + uy * halfWidth, by - ux * halfWidth);
    p.closeSubPath();
    return p;
}

} // namespace tavrik::artwork
