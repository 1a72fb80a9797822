// Text-button faces (preset button, Denoise Type), pop-up menu item
// backgrounds and the value bubble. The look-and-feel stretches these images
// to whatever width it needs, so they are drawn to stretch well: plain fills
// and edges, with the one glyph near the right end.

#include "ArtRegistry.h"
#include "ArtStyle.h"

namespace tavrik::artwork
{

namespace
{
    juce::Path chevron (float cx, float cy, bool down, float size)
    {
        juce::Path p;

        if (down)
        {
            p.startNewSubPath (cx - size, cy - size * 0.5f);
            p.lineTo (cx, cy + size * 0.5f);
            p.lineTo (cx + size, cy - size * 0.5f);
        }
        else
        {
            p.startNewSubPath (cx - size * 0.5f, cy - size);
            p.lineTo (cx + size * 0.5f, cy);
            p.lineTo (cx - size * 0.5f, cy + size);
        }

        return p;
    }

    // Opaque: the framework paints its own button background underneath.
    // The box is 17 px high in the middle of the image, where the look-and-
    // feel centres the text, on the header bar's colour (the preset button
    // sits in the bar). The text is centred in the whole width without an
    // ellipsis, so the chevron keeps to the last 12 columns: the longest
    // factory preset name, modified ("Field Recording Strong*", 143 px in the
    // 14 px default font, its last ink at x 155 of 171), stays 3 px clear.
    void paintTextButtonFace (juce::Graphics& g, int w, int h, bool hover)
    {
        g.fillAll (palette::headerBar);

        const float boxHeight = 17.0f;
        const auto r = juce::Rectangle<float> (0.0f, ((float) h - boxHeight) * 0.5f, (float) w, boxHeight);
        g.setColour (palette::shadow);
        g.fillRoundedRectangle (r, 3.0f);

        const auto face = r.reduced (1.0f);
        g.setGradientFill (juce::ColourGradient (hover ? juce::Colour (0xff1b1f24) : juce::Colour (0xff101215), 0.0f, face.getY(),
                                                 hover ? juce::Colour (0xff252a30) : juce::Colour (0xff191c20), 0.0f, face.getBottom(), false));
        g.fillRoundedRectangle (face, 2.0f);

        g.setGradientFill (juce::ColourGradient (juce::Colours::black.withAlpha (0.5f), 0.0f, face.getY(),
                                                 juce::Colours::black.withAlpha (0.0f), 0.0f, face.getY() + 4.0f, false));
        g.fillRect (face.withHeight (4.0f).reduced (2.0f, 0.0f));

        g.setColour (hover ? palette::value.withAlpha (0.45f) : juce::Colours::white.withAlpha (0.07f));
        g.drawRoundedRectangle (face.reduced (0.5f), 2.0f, 1.0f);

        g.setColour (hover ? palette::textBright : palette::textMid);
        g.strokePath (chevron ((float) w - 8.0f, r.getCentreY() + 0.5f, true, 2.5f),
                      juce::PathStrokeType (1.4f, juce::PathStrokeType::mitered, juce::PathStrokeType::rounded));
    }

    void paintMenuItem (juce::Graphics& g, int w, int h, bool highlighted, bool hasSubMenu)
    {
        if (highlighted)
        {
            g.setGradientFill (juce::ColourGradient (juce::Colour (0xff27323f), 0.0f, 0.0f,
                                                     juce::Colour (0xff1d252f), 0.0f, (float) h, false));
            g.fillRect (0, 0, w, h);
            g.setColour (palette::value.withAlpha (0.9f));
            g.fillRect (0, 2, 2, h - 4);
            g.setColour (juce::Colours::white.withAlpha (0.07f));
            g.fillRect (0, 0, w, 1);
        }
        else
        {
            g.setColour (juce::Colour (0xff0f1114));
            g.fillRect (0, 0, w, h);
            g.setColour (juce::Colours::white.withAlpha (0.045f));
            g.fillRect (6, h - 1, w - 12, 1);
        }

        if (hasSubMenu)
        {
            g.setColour (highlighted ? juce::Colours::white : juce::Colour (0xffb3b3b3));
            g.strokePath (chevron ((float) w - 11.0f, (float) h * 0.5f, false, 3.5f),
                          juce::PathStrokeType (1.4f, juce::PathStrokeType::mitered, juce::PathStrokeType::rounded));
        }
    }

    // The value bubble: title in rows 7..16, value in rows 23..33.
    void paintBubble (juce::Graphics& g, int w, int h)
    {
        const auto r = imageArea (w, h).reduced (0.5f);

        g.setGradientFill (juce::ColourGradient (juce::Colour (0xf0252a31), 0.0f, 0.0f,
                                                 juce::Colour (0xf0121417), 0.0f, (float) h, false));
        g.fillRoundedRectangle (r, 5.0f);
        g.setColour (juce::Colour (0xff05060a));
        g.drawRoundedRectangle (r, 5.0f, 1.0f);
        g.setColour (juce::Colours::white.withAlpha (0.12f));
        g.drawRoundedRectangle (r.reduced (1.0f), 4.0f, 1.0f);

        // Separator between title and value.
        g.setGradientFill (juce::ColourGradient (palette::value.withAlpha (0.35f), (float) w * 0.5f, 19.5f,
                                                 palette::value.withAlpha (0.0f), 6.0f, 19.5f, true));
        g.fillRect (juce::Rectangle<float> (8.0f, 19.0f, (float) w - 16.0f, 1.0f));
    }
}

void addMenuArt (ArtRegistry& r)
{
    r.add ("combo box/normal.png",     [] (juce::Graphics& g, int w, int h) { paintTextButtonFace (g, w, h, false); });
    r.add ("combo box/hover.png",      [] (juce::Graphics& g, int w, int h) { paintTextButtonFace (g, w, h, true); });
    r.add ("combo box/middle.png",     [] (juce::Graphics& g, int w, int h) { paintMenuItem (g, w, h, false, false); });
    r.add ("combo box/hoverItem.png",  [] (juce::Graphics& g, int w, int h) { paintMenuItem (g, w, h, true, false); });
    r.add ("combo box/middleSubF.png", [] (juce::Graphics& g, int w, int h) { paintMenuItem (g, w, h, false, true); });
    r.add ("combo box/subMenu.png",    [] (juce::Graphics& g, int w, int h) { paintMenuItem (g, w, h, true, true); });
    r.add ("tooltip.png",              paintBubble);
}

} // namespace tavrik::artwork
