#include "PsdGraph.h"

#include "TavrikBackdrop.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Per curve (in PsdGraph::Curve order): the set entry of its toggle and its
// colour.
constexpr ABparameters::Index toggleEntries[PsdGraph::numCurves] = {
    ABparameters::dry, ABparameters::wet, ABparameters::diff, ABparameters::noise, ABparameters::reverb
};

const juce::Colour curveColours[PsdGraph::numCurves] = {
    juce::Colours::yellow,
    juce::Colours::pink,
    juce::Colours::orange,
    juce::Colours::purple.brighter (0.5f),
    juce::Colours::yellowgreen,
};

// The processor's point count as a whole number, never more points than its
// display arrays hold (and none for a count that is no number at all).
int pointCountOf (const VerazOrezarozuviProcessor& p)
{
    const double count = p.displayPointCount;

    if (! (count >= 0.0))
        return 0;

    return (int) std::min (count, (double) VerazOrezarozuviProcessor::numDisplayPoints);
}

// A row as the drawing uses it. A magnitude of 0 (the display arrays before
// any audio) has a logarithm of minus infinity, so its row is infinite; rows
// are held just outside the component instead (one above, or the first one
// below), which draws exactly what clipping would while no infinite or huge
// coordinate reaches the renderer. NaN stays NaN: such a point is not drawn.
float rowInside (double row, int height)
{
    if (std::isnan (row))
        return std::numeric_limits<float>::quiet_NaN();

    return (float) juce::jlimit (-1.0, (double) height, row);
}
} // namespace

PsdGraph::PsdGraph (VerazOrezarozuviProcessor* p, double height)
    : processor (p),
      pointCount (pointCountOf (*p)),
      graphHeight (height),
      fftSize (p->fftSize)
{
    for (auto& curve : rows)
        curve.assign ((size_t) pointCount, 0.0);

    startTimer (refreshIntervalMs);
}

PsdGraph::~PsdGraph()
{
    stopTimer();
}

void PsdGraph::timerCallback()
{
    // The toggles run from 0 to 1: a curve counts as on only at its maximum.
    const auto& set = processor->activeSet();

    for (size_t c = 0; c < numCurves; ++c)
    {
        const auto& toggle = set.params[(size_t) toggleEntries[c]];
        visibility[c] = std::trunc ((toggle.value - toggle.minValue) / toggle.range);
    }

    // Level in dB relative to N / 4, then to a row: every curve is converted,
    // visible or not, so that a toggle shows a current curve at once.
    const double reference = (double) fftSize * 0.25;
    const double h = graphHeight;

    for (size_t c = 0; c < numCurves; ++c)
    {
        const auto& source = processor->displaySpectra[c];
        auto& curve = rows[c];

        for (size_t i = 0; i < (size_t) pointCount; ++i)
        {
            double x = source[i] / reference;
            x = x * x;
            x = std::log10 (x);
            x = x * 10.0;
            x = x / 100.0;
            x = x * (1.0 - h);
            x = x + (h - 1.0) / 10.0;
            curve[i] = std::round (x); // halves away from zero
        }
    }

    repaint();
}

void PsdGraph::paint (juce::Graphics& g)
{
    drawBackdrop (g);

    const int width = getWidth();
    const int height = getHeight();

    if (pointCount < 2 || width <= 0 || height <= 0)
        return;

    for (size_t c = 0; c < numCurves; ++c)
    {
        if (visibility[c] != 1.0f)
            continue;

        g.setColour (curveColours[c]);
        drawCurve (g, rows[c], width, height);
    }
}

void PsdGraph::moved()
{
    backdrop = {};
}

void PsdGraph::resized()
{
    backdrop = {};
}

// Without a parent nothing lies behind the display to copy: it is
// transparent then, like any control that draws only its own lines.
void PsdGraph::parentHierarchyChanged()
{
    backdrop = {};
    setOpaque (getParentComponent() != nullptr);
}

// The picture is drawn at the scale of the drawing it goes into, so that it
// is copied pixel for pixel.
void PsdGraph::drawBackdrop (juce::Graphics& g)
{
    const float scale = g.getInternalContext().getPhysicalPixelScaleFactor();

    if (! backdrop.isValid() || scale != backdropScale)
    {
        backdrop = TavrikBackdrop::render (*this, scale);
        backdropScale = scale;
    }

    if (backdrop.isValid())
        g.drawImage (backdrop, getLocalBounds().toFloat());
}

// Point i is a 1 x 1 square at (i, row i); the run that joins it to point
// i + 1 stands in the same column i, from row i towards row i + 1 (reaching
// it when it lies above, stopping one short when below, where point i + 1's
// own square continues it). Square and run are one rectangle here: the same
// opaque colour covers the same pixels. The last point gets no square of its
// own. Only the part inside the component is filled, and nothing of zero size.
void PsdGraph::drawCurve (juce::Graphics& g, const std::vector<double>& curveRows, int width, int height) const
{
    const int columns = std::min (pointCount - 1, width);

    for (int i = 0; i < columns; ++i)
    {
        const float a = rowInside (curveRows[(size_t) i], height);
        const float b = rowInside (curveRows[(size_t) i + 1], height);

        if (std::isnan (a))
            continue;

        float top = a, bottom = a + 1.0f;

        if (! std::isnan (b))
        {
            top = std::min (a, b);
            bottom = std::max (a + 1.0f, b);
        }

        top = std::max (top, 0.0f);
        bottom = std::min (bottom, (float) height);

        if (bottom > top)
            g.fillRect (juce::Rectangle<float> ((float) i, top, 1.0f, bottom - top));
    }
}
