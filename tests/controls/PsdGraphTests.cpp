// The spectrum display: the level-to-row law, the toggles of the active set,
// the curves' colours and drawing order, the runs between neighbouring
// points, and that no level (zero, infinite, NaN) nor any size makes it draw
// outside itself.

#include "ControlTestSupport.h"
#include "PsdGraph.h"
#include "RealtimeCounter.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>
#include <vector>

namespace
{
using namespace tavrik::testing;

// The editor's sizes: 198 rows of graph in a component of 680 x 201.
constexpr double graphRows = 198.0;
constexpr int width = 680, height = 201;

// Where the tests paint the display: inside a margin of this many pixels, with
// no clipping, so that anything drawn outside the component shows.
constexpr int margin = 12;

const juce::Colour yellow { 0xffffff00 }, pink { 0xffffc0cb }, orange { 0xffffa500 },
                   lightPurple { 0xffaa55aa }, yellowGreen { 0xff9acd32 };

class PsdGraphTest : public ::testing::Test
{
protected:
    // Nothing prepared: the FFT size of the constructed processor (2048), so
    // that levels are relative to 512.
    VerazOrezarozuviProcessor processor;

    std::unique_ptr<PsdGraph> makeGraph (int w = width, int h = height)
    {
        auto g = std::make_unique<PsdGraph> (&processor, graphRows);
        g->setSize (w, h);
        return g;
    }

    // The magnitude whose level is `db` dB at N = 2048.
    static double magnitudeAt (double db) { return 512.0 * std::pow (10.0, db / 20.0); }

    // The level the law puts on `row` of the 198-row graph.
    static double levelOfRow (int row) { return 10.0 - 100.0 * row / (graphRows - 1.0); }

    void fillCurve (PsdGraph::Curve c, double magnitude) { processor.displaySpectra[(size_t) c].fill (magnitude); }
    void fillCurveAtRow (PsdGraph::Curve c, int row)    { fillCurve (c, magnitudeAt (levelOfRow (row))); }

    static void showOnly (ABparameters& set, std::initializer_list<PsdGraph::Curve> curves)
    {
        const ABparameters::Index entries[] = { ABparameters::dry, ABparameters::wet, ABparameters::diff,
                                                ABparameters::noise, ABparameters::reverb };

        for (auto entry : entries)
            set.params[(size_t) entry].value = 0.0f;

        for (auto c : curves)
            set.params[(size_t) entries[c]].value = 1.0f;
    }

    void showOnly (std::initializer_list<PsdGraph::Curve> curves) { showOnly (processor.activeSet(), curves); }

    // The display's paint into an image with a margin all round and no clip.
    static juce::Image paintWithMargin (PsdGraph& graph)
    {
        juce::Image image (juce::Image::ARGB, graph.getWidth() + 2 * margin, graph.getHeight() + 2 * margin, true);
        juce::Graphics g (image);
        g.setOrigin ({ margin, margin });
        graph.paint (g);
        return image;
    }

    // The rows of a column that hold anything, in the component's coordinates
    // of an image painted with the margin.
    static std::vector<int> litRows (const juce::Image& image, int column, juce::Colour colour)
    {
        std::vector<int> found;

        for (int y = 0; y < image.getHeight(); ++y)
        {
            const auto p = image.getPixelAt (column + margin, y);

            if (p.getAlpha() != 0)
            {
                EXPECT_EQ (p.getARGB(), colour.getARGB()) << "column " << column << ", row " << y - margin;
                found.push_back (y - margin);
            }
        }

        return found;
    }

    // Every pixel of the margin (outside the component) is untouched.
    static ::testing::AssertionResult nothingOutside (const juce::Image& image, juce::Rectangle<int> component)
    {
        const auto inside = component + juce::Point<int> (margin, margin);

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (! inside.contains (x, y) && image.getPixelAt (x, y).getAlpha() != 0)
                    return ::testing::AssertionFailure() << "drawn outside at (" << x - margin << ", " << y - margin << ")";

        return ::testing::AssertionSuccess();
    }

    static std::vector<int> rowsFrom (int first, int last)
    {
        std::vector<int> r;

        for (int y = first; y <= last; ++y)
            r.push_back (y);

        return r;
    }
};

//==============================================================================
TEST_F (PsdGraphTest, RefreshesEvery33Milliseconds)
{
    auto graph = makeGraph();
    EXPECT_TRUE (graph->isTimerRunning());
    EXPECT_EQ (graph->getTimerInterval(), 33);
}

TEST_F (PsdGraphTest, PutsEachLevelOnItsRow)
{
    // Row = round (197 x (10 - level) / 100): +10 dB on the top row, -90 dB on
    // row 197; the rows below (to 200) still lie inside the component, louder
    // and quieter points fall outside it and draw nothing.
    struct Case { double db; std::vector<int> rows; };
    const Case cases[] = {
        { 10.0, { 0 } },     { 0.0, { 20 } },     { -20.0, { 59 } },   { -50.0, { 118 } },
        { -89.0, { 195 } },  { -90.0, { 197 } },  { -91.0, { 199 } },  { -91.5, { 200 } },
        { -92.0, { } },      { 10.5, { } },       { 40.0, { } },
    };

    showOnly ({ PsdGraph::dry });

    for (const auto& c : cases)
    {
        fillCurve (PsdGraph::dry, magnitudeAt (c.db));
        auto graph = makeGraph();
        graph->timerCallback();
        const auto image = paintWithMargin (*graph);

        EXPECT_EQ (litRows (image, 0, yellow), c.rows) << c.db << " dB";
        EXPECT_EQ (litRows (image, 400, yellow), c.rows) << c.db << " dB";
        EXPECT_EQ (litRows (image, 678, yellow), c.rows) << c.db << " dB";
        EXPECT_TRUE (litRows (image, 679, yellow).empty()) << "the last point has no square of its own";
        EXPECT_TRUE (nothingOutside (image, { width, height })) << c.db << " dB";
    }
}

TEST_F (PsdGraphTest, JoinsNeighboursWithARunInTheLeftPointsColumn)
{
    // Point 11 is 20 rows below its neighbours: the run down to it stands in
    // column 10, the run back up in column 11 (from its square).
    showOnly ({ PsdGraph::wet });
    fillCurveAtRow (PsdGraph::wet, 50);
    processor.displaySpectra[PsdGraph::wet][11] = magnitudeAt (levelOfRow (70));

    auto graph = makeGraph();
    graph->timerCallback();
    const auto image = render (*graph);
    const auto lit = [&image] (int column)
    {
        std::vector<int> rows;
        for (int y = 0; y < image.getHeight(); ++y)
            if (image.getPixelAt (column, y).getAlpha() != 0)
                rows.push_back (y);
        return rows;
    };

    EXPECT_EQ (lit (9), std::vector<int> { 50 }) << "equal neighbours: a square and no run";
    EXPECT_EQ (lit (10), rowsFrom (50, 69)) << "the square and a run of 20 towards the lower point";
    EXPECT_EQ (lit (11), rowsFrom (50, 70)) << "the square and a run up to the next point";
    EXPECT_EQ (lit (12), std::vector<int> { 50 });
    EXPECT_TRUE (hasColour (image, 10, 60, pink));
}

TEST_F (PsdGraphTest, DrawsEachCurveInItsColourAndLaterCurvesOverEarlierOnes)
{
    showOnly ({ PsdGraph::dry, PsdGraph::wet, PsdGraph::diff, PsdGraph::noise, PsdGraph::reverb });
    const juce::Colour colours[] = { yellow, pink, orange, lightPurple, yellowGreen };

    for (int c = 0; c < PsdGraph::numCurves; ++c)
        fillCurveAtRow ((PsdGraph::Curve) c, 30 + 10 * c);

    auto graph = makeGraph();
    graph->timerCallback();
    auto image = render (*graph);

    for (int c = 0; c < PsdGraph::numCurves; ++c)
        EXPECT_TRUE (hasColour (image, 300, 30 + 10 * c, colours[c])) << "curve " << c;

    // On one row the order decides: Dry, Wet, Diff, Noise, then Reverb on top.
    const auto onOneRow = [&] (std::initializer_list<PsdGraph::Curve> shown)
    {
        for (int c = 0; c < PsdGraph::numCurves; ++c)
            fillCurveAtRow ((PsdGraph::Curve) c, 100);

        showOnly (shown);
        graph->timerCallback();
        return render (*graph).getPixelAt (300, 100);
    };

    EXPECT_EQ (onOneRow ({ PsdGraph::dry, PsdGraph::wet, PsdGraph::diff, PsdGraph::noise, PsdGraph::reverb }).getARGB(), yellowGreen.getARGB());
    EXPECT_EQ (onOneRow ({ PsdGraph::dry, PsdGraph::wet, PsdGraph::diff, PsdGraph::noise }).getARGB(), lightPurple.getARGB());
    EXPECT_EQ (onOneRow ({ PsdGraph::dry, PsdGraph::wet, PsdGraph::diff }).getARGB(), orange.getARGB());
    EXPECT_EQ (onOneRow ({ PsdGraph::dry, PsdGraph::wet }).getARGB(), pink.getARGB());
    EXPECT_EQ (onOneRow ({ PsdGraph::dry }).getARGB(), yellow.getARGB());
}

//==============================================================================
TEST_F (PsdGraphTest, ReadsTheTogglesOfTheActiveSetOnEachTick)
{
    for (int c = 0; c < PsdGraph::numCurves; ++c)
        fillCurveAtRow ((PsdGraph::Curve) c, 30 + 10 * c);

    showOnly (*processor.parameterSetA, { PsdGraph::dry });
    showOnly (*processor.parameterSetB, { PsdGraph::noise, PsdGraph::reverb });

    auto graph = makeGraph();
    EXPECT_TRUE (isFullyClear (render (*graph))) << "nothing before the first tick";

    const auto shown = [&]
    {
        const auto image = render (*graph);
        std::vector<int> rows;
        for (int c = 0; c < PsdGraph::numCurves; ++c)
            if (image.getPixelAt (300, 30 + 10 * c).getAlpha() != 0)
                rows.push_back (c);
        return rows;
    };

    graph->timerCallback();
    EXPECT_EQ (shown(), std::vector<int> { PsdGraph::dry });

    processor.abSelect = 1.0f;
    EXPECT_EQ (shown(), std::vector<int> { PsdGraph::dry }) << "a switch shows at the next tick, not before";
    graph->timerCallback();
    EXPECT_EQ (shown(), (std::vector<int> { PsdGraph::noise, PsdGraph::reverb }));

    processor.abSelect = 0.5f; // anything but exactly 0 selects B
    graph->timerCallback();
    EXPECT_EQ (shown(), (std::vector<int> { PsdGraph::noise, PsdGraph::reverb }));

    processor.abSelect = 0.0f;
    processor.parameterSetA->params[ABparameters::wet].value = 1.0f;
    processor.parameterSetA->params[ABparameters::dry].value = 0.99f; // below its maximum: off
    graph->timerCallback();
    EXPECT_EQ (shown(), std::vector<int> { PsdGraph::wet });
}

TEST_F (PsdGraphTest, ShowsDryWetAndDiffWithTheDefaultToggles)
{
    ABparameters defaults;
    *processor.parameterSetA = defaults;

    for (int c = 0; c < PsdGraph::numCurves; ++c)
        fillCurveAtRow ((PsdGraph::Curve) c, 30 + 10 * c);

    auto graph = makeGraph();
    graph->timerCallback();
    const auto image = render (*graph);

    EXPECT_TRUE (hasColour (image, 300, 30, yellow));
    EXPECT_TRUE (hasColour (image, 300, 40, pink));
    EXPECT_TRUE (hasColour (image, 300, 50, orange));
    EXPECT_TRUE (isClear (image, 300, 60));
    EXPECT_TRUE (isClear (image, 300, 70));
}

TEST_F (PsdGraphTest, AllTogglesOffDrawsNothing)
{
    for (int c = 0; c < PsdGraph::numCurves; ++c)
        fillCurveAtRow ((PsdGraph::Curve) c, 30 + 10 * c);

    showOnly ({});
    auto graph = makeGraph();
    graph->timerCallback();
    EXPECT_TRUE (isFullyClear (paintWithMargin (*graph)));
}

//==============================================================================
// In a window the display is opaque, so that the window's background and the
// frame are not drawn again under it on every repaint; it copies what lies
// behind it instead. What the window shows must be the same as if it were
// transparent: the parent's drawing and a half-transparent sibling beneath
// it, where it draws no curve, also after it has moved or changed size.
TEST_F (PsdGraphTest, InAParentItShowsWhatLiesBehindItAsIfTransparent)
{
    struct Backdrop : juce::Component
    {
        void paint (juce::Graphics& g) override
        {
            g.setGradientFill ({ juce::Colours::darkblue, 0.0f, 0.0f, juce::Colours::orange, 700.0f, 230.0f, false });
            g.fillAll();
        }
    };

    struct Beneath : juce::Component
    {
        void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::green.withAlpha (0.5f)); }
    };

    Backdrop window;
    Beneath beneath;
    window.setSize (width + 40, height + 40);
    window.addAndMakeVisible (beneath);
    beneath.setBounds (10, 10, 100, 60);

    showOnly ({});
    auto graph = makeGraph();
    graph->timerCallback();
    EXPECT_FALSE (graph->isOpaque()) << "nothing behind it without a parent";

    window.addAndMakeVisible (*graph);
    EXPECT_TRUE (graph->isOpaque());

    const auto showsWhatLiesBehind = [&]
    {
        const auto shown = render (window);
        graph->setVisible (false);
        const auto behind = render (window);
        graph->setVisible (true);
        return differences (shown, behind).isEmpty();
    };

    graph->setTopLeftPosition (20, 20);
    EXPECT_TRUE (showsWhatLiesBehind());

    graph->setTopLeftPosition (30, 5);
    EXPECT_TRUE (showsWhatLiesBehind()) << "moved";

    graph->setSize (width / 2, height / 2);
    EXPECT_TRUE (showsWhatLiesBehind()) << "resized";

    // The curves are drawn over it.
    fillCurveAtRow (PsdGraph::dry, 50);
    showOnly ({ PsdGraph::dry });
    graph->timerCallback();
    EXPECT_TRUE (hasColour (render (window), 30 + 100, 5 + 50, yellow));
}

//==============================================================================
TEST_F (PsdGraphTest, SilentSpectraDrawNothingAnywhere)
{
    // The display arrays are all zero until audio has been processed: every
    // row is infinitely far below the component.
    showOnly ({ PsdGraph::dry, PsdGraph::wet, PsdGraph::diff, PsdGraph::noise, PsdGraph::reverb });
    auto graph = makeGraph();
    graph->timerCallback();

    EXPECT_TRUE (isFullyClear (paintWithMargin (*graph)));
    EXPECT_TRUE (isFullyClear (render (*graph)));
}

TEST_F (PsdGraphTest, ZeroInfiniteAndNaNPointsStayInsideTheComponent)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();

    showOnly ({ PsdGraph::diff });
    fillCurveAtRow (PsdGraph::diff, 100);
    auto& points = processor.displaySpectra[PsdGraph::diff];
    points[20] = 0.0;   // silence: below everything
    points[40] = inf;   // above everything
    points[60] = nan;   // no level at all: hidden
    points[80] = -inf;  // squared, as loud as +inf: above everything
    points[100] = nan;
    points[101] = nan;

    auto graph = makeGraph();
    graph->timerCallback();
    const auto image = paintWithMargin (*graph);

    EXPECT_TRUE (nothingOutside (image, { width, height }));

    EXPECT_EQ (litRows (image, 19, orange), rowsFrom (100, 200)) << "the run down to silence ends at the component's edge";
    EXPECT_EQ (litRows (image, 20, orange), rowsFrom (100, 200)) << "back up from silence: the run from the component's edge";
    EXPECT_EQ (litRows (image, 39, orange), rowsFrom (0, 100)) << "the run up to an infinite level ends at the top edge";
    EXPECT_EQ (litRows (image, 40, orange), rowsFrom (0, 99));
    EXPECT_EQ (litRows (image, 59, orange), std::vector<int> { 100 }) << "no run towards a NaN point";
    EXPECT_TRUE (litRows (image, 60, orange).empty()) << "a NaN point draws nothing";
    EXPECT_EQ (litRows (image, 61, orange), std::vector<int> { 100 });
    EXPECT_EQ (litRows (image, 79, orange), rowsFrom (0, 100));
    EXPECT_EQ (litRows (image, 99, orange), std::vector<int> { 100 });
    EXPECT_TRUE (litRows (image, 100, orange).empty());
    EXPECT_TRUE (litRows (image, 101, orange).empty());
    EXPECT_EQ (litRows (image, 102, orange), std::vector<int> { 100 });
}

TEST_F (PsdGraphTest, ComponentSmallerThanTheCurvesDrawsOnlyInsideItself)
{
    showOnly ({ PsdGraph::dry, PsdGraph::reverb });
    fillCurveAtRow (PsdGraph::dry, 30);
    fillCurve (PsdGraph::reverb, 0.0);
    processor.displaySpectra[PsdGraph::reverb][5] = magnitudeAt (levelOfRow (10));

    struct Case { int w, h; };
    const Case cases[] = { { 100, 50 }, { 680, 20 }, { 3, 201 }, { 1, 1 } };

    for (const auto& c : cases)
    {
        auto graph = makeGraph (c.w, c.h);
        graph->timerCallback();
        EXPECT_TRUE (nothingOutside (paintWithMargin (*graph), { c.w, c.h })) << c.w << " x " << c.h;
    }
}

TEST_F (PsdGraphTest, EmptyComponentDrawsNothing)
{
    showOnly ({ PsdGraph::dry });
    fillCurveAtRow (PsdGraph::dry, 30);

    for (auto size : { juce::Point<int> (0, 201), juce::Point<int> (680, 0), juce::Point<int> (0, 0) })
    {
        auto graph = makeGraph (size.x, size.y);
        graph->timerCallback();

        juce::Image image (juce::Image::ARGB, 2 * margin + 680, 2 * margin + 201, true);
        juce::Graphics g (image);
        g.setOrigin ({ margin, margin });
        graph->paint (g);
        EXPECT_TRUE (isFullyClear (image)) << size.x << " x " << size.y;
    }
}

TEST_F (PsdGraphTest, FewerThanTwoPointsDrawNothing)
{
    showOnly ({ PsdGraph::dry });
    fillCurveAtRow (PsdGraph::dry, 30);

    for (double count : { 1.0, 0.0, -5.0, std::numeric_limits<double>::quiet_NaN() })
    {
        processor.displayPointCount = count;
        auto graph = makeGraph();
        graph->timerCallback();
        EXPECT_TRUE (isFullyClear (paintWithMargin (*graph))) << count;
    }

    processor.displayPointCount = 2.0;
    auto graph = makeGraph();
    graph->timerCallback();
    const auto image = paintWithMargin (*graph);
    EXPECT_EQ (litRows (image, 0, yellow), std::vector<int> { 30 }) << "two points: one square";
    EXPECT_TRUE (litRows (image, 1, yellow).empty());
}

//==============================================================================
TEST_F (PsdGraphTest, KeepsTheReferenceLevelOfItsConstructionAfterARateChange)
{
    auto graph = makeGraph();

    // Prepared anew at 96 kHz the processor's FFT size doubles; the display
    // goes on measuring against the old N / 4.
    processor.setPlayConfigDetails (2, 2, 96000.0, 512);
    processor.prepareToPlay (96000.0, 512);
    ASSERT_EQ (processor.fftSize, 4096);

    showOnly ({ PsdGraph::dry });
    fillCurveAtRow (PsdGraph::dry, 59);
    graph->timerCallback();
    EXPECT_EQ (litRows (paintWithMargin (*graph), 300, yellow), std::vector<int> { 59 });
}

TEST_F (PsdGraphTest, TickAllocatesNothing)
{
    showOnly ({ PsdGraph::dry, PsdGraph::wet, PsdGraph::diff, PsdGraph::noise, PsdGraph::reverb });
    fillCurveAtRow (PsdGraph::dry, 30);
    auto graph = makeGraph();
    graph->setVisible (true);
    graph->timerCallback();

    tavrik_test::startCounting();
    graph->timerCallback();
    const auto counts = tavrik_test::stopCounting();

    EXPECT_EQ (counts.allocations, 0);
    EXPECT_EQ (counts.locks, 0);
}
} // namespace
