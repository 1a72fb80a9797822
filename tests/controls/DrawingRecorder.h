#pragma once

// A software renderer that records what a control's paint() hands to the
// graphics layer, drawing everything as usual into an image of the control's
// size:
//   - every rectangle: the destination of each image drawn and each filled
//     rectangle, in order;
//   - the drawing the framework should never see: an image drawn into a
//     rectangle with a zero or negative width or height (the framework
//     asserts on those in debug builds), or with a transform that is not
//     finite (an empty source rectangle makes the scale a division by zero, a
//     non-finite coordinate does the same).

#include <juce_gui_basics/juce_gui_basics.h>

#include <cmath>
#include <string>
#include <vector>

namespace tavrik::testing
{
class DrawingRecorder : public juce::LowLevelGraphicsSoftwareRenderer
{
public:
    explicit DrawingRecorder (const juce::Image& target) : juce::LowLevelGraphicsSoftwareRenderer (target) {}

    // juce::Graphics asks this of every image drawing with its destination.
    bool clipRegionIntersects (const juce::Rectangle<int>& area) override
    {
        rectangles.push_back (area.toFloat());

        if (area.getWidth() <= 0 || area.getHeight() <= 0)
            faults.push_back ("drawing into " + area.toString().toStdString());

        return juce::LowLevelGraphicsSoftwareRenderer::clipRegionIntersects (area);
    }

    void fillRect (const juce::Rectangle<int>& r, bool replaceExistingContents) override
    {
        rectangles.push_back (r.toFloat());
        juce::LowLevelGraphicsSoftwareRenderer::fillRect (r, replaceExistingContents);
    }

    void fillRect (const juce::Rectangle<float>& r) override
    {
        rectangles.push_back (r);
        juce::LowLevelGraphicsSoftwareRenderer::fillRect (r);
    }

    void drawImage (const juce::Image& image, const juce::AffineTransform& t) override
    {
        for (float m : { t.mat00, t.mat01, t.mat02, t.mat10, t.mat11, t.mat12 })
            if (! std::isfinite (m))
                faults.push_back ("image drawn with a non-finite transform");

        juce::LowLevelGraphicsSoftwareRenderer::drawImage (image, t);
    }

    std::vector<juce::Rectangle<float>> rectangles;
    std::vector<std::string> faults;
};

// A software renderer that records where each glyph of the drawn texts
// lands, drawing as usual: its baseline, the font's height and the ink box
// of its outline (the font's horizontal squeeze included).
class GlyphRecorder : public juce::LowLevelGraphicsSoftwareRenderer
{
public:
    explicit GlyphRecorder (const juce::Image& target) : juce::LowLevelGraphicsSoftwareRenderer (target) {}

    struct Glyph
    {
        float baseline, fontHeight;
        juce::Rectangle<float> ink;
    };

    void drawGlyph (int glyphNumber, const juce::AffineTransform& t) override
    {
        const auto font = getFont();
        juce::Path outline;

        if (auto typeface = font.getTypefacePtr())
            typeface->getOutlineForGlyph (glyphNumber, outline);

        const auto toPlace = juce::AffineTransform::scale (font.getHeight() * font.getHorizontalScale(), font.getHeight())
                                 .followedBy (t);
        glyphs.push_back ({ t.getTranslationY(), font.getHeight(), outline.getBoundsTransformed (toPlace) });

        juce::LowLevelGraphicsSoftwareRenderer::drawGlyph (glyphNumber, t);
    }

    std::vector<Glyph> glyphs;
};

struct Painting
{
    juce::Image image;
    std::vector<juce::Rectangle<float>> rectangles; // in the order they were drawn

    // How many of the rectangles have no area (or a negative size).
    int emptyRectangles() const
    {
        int count = 0;

        for (const auto& r : rectangles)
            if (! (r.getWidth() > 0.0f && r.getHeight() > 0.0f))
                ++count;

        return count;
    }
};

// The component's own drawing at its size (at least one pixel), without its
// children.
inline Painting paintOnly (juce::Component& c)
{
    Painting p { juce::Image (juce::Image::ARGB, juce::jmax (1, c.getWidth()), juce::jmax (1, c.getHeight()), true), {} };
    DrawingRecorder recorder (p.image);

    {
        juce::Graphics g (recorder);
        c.paint (g);
    }

    p.rectangles = recorder.rectangles;
    return p;
}

// The faults of one paint of the control (its own paint, not its children's).
inline std::vector<std::string> degenerateDrawingOf (juce::Component& c)
{
    juce::Image image (juce::Image::ARGB, juce::jmax (1, c.getWidth()), juce::jmax (1, c.getHeight()), true);
    DrawingRecorder recorder (image);
    {
        juce::Graphics g (recorder);
        c.paint (g);
    }
    return recorder.faults;
}

inline std::string joined (const std::vector<std::string>& lines)
{
    std::string all;

    for (const auto& l : lines)
        all += l + "; ";

    return all;
}
} // namespace tavrik::testing
