#pragma once

// Paints a component's own paint() (not its children) into an image through
// a software renderer that records every rectangle the drawing hands to the
// graphics layer: the destination of each image drawn and each filled
// rectangle. The framework asserts, in debug builds, on drawing whose width
// or height is zero or negative; the tests check that none is asked for.

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace tavrik::testing
{
class DrawingRecorder : public juce::LowLevelGraphicsSoftwareRenderer
{
public:
    explicit DrawingRecorder (const juce::Image& target) : juce::LowLevelGraphicsSoftwareRenderer (target) {}

    bool clipRegionIntersects (const juce::Rectangle<int>& r) override
    {
        rectangles.push_back (r.toFloat());
        return juce::LowLevelGraphicsSoftwareRenderer::clipRegionIntersects (r);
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

    std::vector<juce::Rectangle<float>> rectangles;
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
} // namespace tavrik::testing
