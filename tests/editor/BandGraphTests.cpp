// The band graph as the window opens: where a band edge puts its grip, how
// the grips carry the band controls with them, what each band control, Link,
// the display toggles and the Advanced button show from the parameters, how
// the controls are stacked, and the spectrum display reading the processor's
// display arrays.

#include "EditorTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

using namespace tavrik_test;

namespace
{
using Bounds = juce::Rectangle<int>;

ABparameters& setA (VerazOrezarozuviProcessor& p) { return *p.parameterSetA; }
ABparameters& setB (VerazOrezarozuviProcessor& p) { return *p.parameterSetB; }

void setEntry (ABparameters& set, int entry, float value)
{
    set.params[(size_t) entry].value = value;
}
} // namespace

//==============================================================================
// At 44.1 kHz the graph spans bins 1.86 ... 929.7, a ratio of 500: a band
// edge at fraction f of that span lies at 679 log10 (bin / low) / log10 (500)
// - 19, and the grips keep to 8 ... 594.
TEST (BandGraph, BandEdgesBecomeGripPositionsWithinTheGraph)
{
    auto p = makeProcessor();
    auto editor = makeEditor (*p);

    const struct { float fraction; float x; } cases[] = {
        { 0.0f, 8.0f },     // -19 without the limit
        { 0.0001f, 8.0f },
        { 0.001f, 25.0f },
        { 0.002f, 57.0f },
        { 0.005f, 118.0f },
        { 0.01f, 177.0f },
        { 0.05f, 337.0f },
        { 0.1f, 410.0f },
        { 0.2f, 485.0f },
        { 0.5f, 584.0f },
        { 0.7f, 594.0f },   // 621 without the limit
        { 1.0f, 594.0f },   // 660 without the limit
    };

    for (const auto& c : cases)
    {
        editor->binsToPixels (1, c.fraction);
        EXPECT_EQ (editor->linePositions[1], c.x) << "fraction " << c.fraction;
    }
}

TEST (BandGraph, AnyBandEdgeGivesAGripInsideTheGraph)
{
    auto p = makeProcessor();
    auto editor = makeEditor (*p);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();

    for (const float fraction : { nan, inf, -inf, -0.5f, 2.0f, 1.0e30f, -1.0e-30f })
    {
        editor->binsToPixels (0, fraction);
        EXPECT_GE (editor->linePositions[0], 8.0f) << fraction;
        EXPECT_LE (editor->linePositions[0], 594.0f) << fraction;
    }

    // An index outside the three edges changes nothing.
    const auto before = editor->linePositions;
    editor->binsToPixels (-1, 0.5f);
    editor->binsToPixels (3, 0.5f);
    EXPECT_EQ (editor->linePositions, before);
}

TEST (BandGraph, GripsOpenAtTheStoredBandEdgesOfTheActiveSet)
{
    auto p = makeProcessor();
    // Set A keeps the default edges (bins 9.2, 47.13, 188.59); set B puts its
    // first edge below the displayed range and its last one above it.
    setEntry (setB (*p), ABparameters::band1, 0.5f);
    setEntry (setB (*p), ABparameters::band2, 47.13f);
    setEntry (setB (*p), ABparameters::band3, 2000.0f);

    {
        auto editor = makeEditor (*p);
        EXPECT_EQ (editor->linePositions, (std::array<float, 3> { 156.0f, 334.0f, 486.0f }));
        EXPECT_EQ (editor->bandEdgeGrips[0]->getBounds(), Bounds (156, 0, 22, 198));
    }

    p->abSelect = 1.0f;
    auto editor = makeEditor (*p);
    EXPECT_EQ (editor->linePositions, (std::array<float, 3> { 8.0f, 334.0f, 594.0f }));

    // The lowest edge's grip, and band 2's knob and solo switch, follow it.
    EXPECT_EQ (editor->bandEdgeGrips[0]->getBounds(), Bounds (8, 0, 22, 198));
    EXPECT_EQ (editor->intensityKnobs[1]->getBounds(), Bounds (40, 0, 76, 22));
    EXPECT_EQ (editor->soloButtons[1]->getBounds(), Bounds (33, 179, 20, 20));
    EXPECT_EQ (editor->bandEdgeGrips[2]->getBounds(), Bounds (594, 0, 22, 198));
}

//==============================================================================
TEST (BandGraph, LayoutPlacesTheBandControlsFromTheGrips)
{
    const struct
    {
        std::array<float, 3> grips;
        Bounds ranges[4], knobs[4], solos[4];
    } cases[] = {
        { { 100.0f, 250.0f, 400.0f },
          { { 0, 20, 111, 180 }, { 114, 20, 146, 180 }, { 264, 20, 146, 180 }, { 414, 20, 280, 180 } },
          { { 7, 0, 76, 22 }, { 132, 0, 76, 22 }, { 282, 0, 76, 22 }, { 432, 0, 76, 22 } },
          { { 10, 179, 20, 20 }, { 125, 179, 20, 20 }, { 275, 179, 20, 20 }, { 425, 179, 20, 20 } } },
        { { 8.0f, 83.0f, 594.0f },
          { { 0, 20, 19, 180 }, { 22, 20, 71, 180 }, { 97, 20, 507, 180 }, { 608, 20, 86, 180 } },
          { { 7, 0, 76, 22 }, { 40, 0, 76, 22 }, { 115, 0, 76, 22 }, { 626, 0, 76, 22 } },
          { { 10, 179, 20, 20 }, { 33, 179, 20, 20 }, { 108, 179, 20, 20 }, { 619, 179, 20, 20 } } },
    };

    auto p = makeProcessor();
    auto editor = makeEditor (*p);

    for (const auto& c : cases)
    {
        editor->linePositions = c.grips;

        // Laying out twice gives the same bounds.
        for (int pass = 0; pass < 2; ++pass)
        {
            editor->resized();

            for (int k = 0; k < 3; ++k)
                EXPECT_EQ (editor->bandEdgeGrips[(size_t) k]->getBounds(), Bounds ((int) c.grips[(size_t) k], 0, 22, 198));

            for (int band = 0; band < 4; ++band)
            {
                EXPECT_EQ (editor->rangeControls[band]->getBounds(), c.ranges[band]) << "band " << band + 1;
                EXPECT_EQ (editor->intensityKnobs[band]->getBounds(), c.knobs[band]) << "band " << band + 1;
                EXPECT_EQ (editor->soloButtons[(size_t) band]->getBounds(), c.solos[band]) << "band " << band + 1;
            }
        }
    }
}

// The layout and the refresh lay the range lines out by one rule: a band's
// line starts 14 pixels right of its left grip and ends 4 pixels before its
// right grip, so no line moves at the first refresh after a layout (the
// window opening, the advanced panel opening or closing).
TEST (BandGraph, TheRangeLinesStayPutAtTheFirstRefreshAfterALayout)
{
    for (const bool panelOpen : { false, true })
    {
        SCOPED_TRACE (panelOpen);
        auto p = makeProcessor();
        p->advancedWindowOpen = panelOpen;
        auto editor = makeEditor (*p);
        editor->stopTimer();

        auto rangeBounds = [&editor]
        {
            std::array<Bounds, 4> bounds;

            for (int band = 0; band < 4; ++band)
                bounds[(size_t) band] = editor->rangeControls[band]->getBounds();

            return bounds;
        };

        // As the window opens, then after the panel has been opened or closed.
        for (int layout = 0; layout < 2; ++layout)
        {
            const auto laidOut = rangeBounds();
            EXPECT_EQ (laidOut[1].getX(), editor->bandEdgeGrips[0]->getX() + 14);
            EXPECT_EQ (laidOut[1].getRight(), editor->bandEdgeGrips[1]->getX() + 10);

            editor->timerCallback();
            EXPECT_EQ (rangeBounds(), laidOut) << "layout " << layout;

            editor->setSize (editor->windowWidthForPanel (! panelOpen), editor->backgroundHeight);
        }
    }
}

TEST (BandGraph, FixedBoundsOfTheFrameDisplayAndButtons)
{
    auto p = makeProcessor();
    auto editor = makeEditor (*p);

    const struct { juce::Component* component; Bounds bounds; } cases[] = {
        { editor->metricsImage.get(), { 19, 47, 709, 213 } },
        { editor->psdGraph.get(), { 0, 1, 680, 201 } },
        { editor->linkButton.get(), { 18, 267, 58, 24 } },
        { editor->noiseIndicator.get(), { 82, 271, 40, 14 } },
        { editor->indicatorLabelImages[0].get(), { 122, 272, 37, 14 } },
        { editor->reverbIndicator.get(), { 159, 271, 40, 14 } },
        { editor->indicatorLabelImages[1].get(), { 199, 271, 42, 14 } },
        { editor->fusionIndicator.get(), { 245, 271, 40, 14 } },
        { editor->indicatorLabelImages[2].get(), { 285, 272, 42, 14 } },
        { editor->dryIndicator.get(), { 348, 271, 40, 14 } },
        { editor->indicatorLabelImages[3].get(), { 387, 272, 32, 14 } },
        { editor->wetIndicator.get(), { 417, 271, 40, 14 } },
        { editor->indicatorLabelImages[4].get(), { 455, 272, 28, 14 } },
        { editor->advancedButton.get(), { 494, 266, 76, 26 } },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (c.component->getBounds(), c.bounds);
        EXPECT_TRUE (c.component->isVisible());
    }

    EXPECT_TRUE (editor->metricsImage->getImage().isValid());
    EXPECT_TRUE (editor->indicatorLabelImages[0]->getImage().isValid());
}

TEST (BandGraph, ControlsAreStackedRangesThenKnobsThenGripsWithSoloSwitchesAboveTheDisplay)
{
    auto p = makeProcessor();
    auto editor = makeEditor (*p);

    const std::vector<juce::Component*> insideDisplay {
        editor->rangeControls[0], editor->rangeControls[1], editor->rangeControls[2], editor->rangeControls[3],
        editor->intensityKnobs[0], editor->intensityKnobs[1], editor->intensityKnobs[2], editor->intensityKnobs[3],
        editor->bandEdgeGrips[0].get(), editor->bandEdgeGrips[1].get(), editor->bandEdgeGrips[2].get(),
    };
    const auto displayChildren = editor->psdGraph->getChildren();
    EXPECT_EQ (std::vector<juce::Component*> (displayChildren.begin(), displayChildren.end()), insideDisplay);

    const std::vector<juce::Component*> insideFrame {
        editor->psdGraph.get(), editor->soloButtons[0].get(), editor->soloButtons[1].get(),
        editor->soloButtons[2].get(), editor->soloButtons[3].get(),
    };
    const auto frameChildren = editor->metricsImage->getChildren();
    EXPECT_EQ (std::vector<juce::Component*> (frameChildren.begin(), frameChildren.end()), insideFrame);

    EXPECT_EQ (editor->metricsImage->getParentComponent(), editor.get());
    EXPECT_EQ (editor->linkButton->getParentComponent(), editor.get());
    EXPECT_EQ (editor->advancedButton->getParentComponent(), editor.get());
}

//==============================================================================
// The range parameters run 0.01 ... 1.0, the controls 0.01 ... 0.9 on a 0.01
// grid; values outside are mapped by the same line and then limited.
TEST (BandGraph, RangeControlsOpenAtTheirHostValuesMappedOntoTheirGrid)
{
    const struct { float host; double shown; } cases[] = {
        { 0.35f, 0.32 }, // the default: 0.3157 on the grid
        { 1.0f, 0.9 },
        { 0.01f, 0.01 },
        { 0.5f, 0.45 },
        { 0.0f, 0.01 },
        { 2.0f, 0.9 },
    };

    for (const auto& c : cases)
    {
        auto p = makeProcessor();
        setEntry (setA (*p), ABparameters::rangeBand3, c.host);
        auto editor = makeEditor (*p);

        EXPECT_NEAR (editor->rangeControls[2]->getValue(), c.shown, 1.0e-9) << "host " << c.host;
        EXPECT_NEAR (editor->rangeControls[0]->getValue(), 0.32, 1.0e-9);
    }

    // The mapping joins the ends of the two ranges.
    auto p = makeProcessor();
    auto editor = makeEditor (*p);
    EXPECT_NEAR (0.01 * editor->rangeScale + editor->rangeOffset, 0.01, 1.0e-12);
    EXPECT_NEAR (0.9 * editor->rangeScale + editor->rangeOffset, 1.0, 1.0e-12);
    EXPECT_NEAR (editor->rangeScale, 1.112360, 1.0e-6);
    EXPECT_NEAR (editor->rangeOffset, -0.0011236, 1.0e-7);
}

TEST (BandGraph, IntensityKnobsOpenAtTheNormalisedIntensity)
{
    const struct { float stored; double shown; } cases[] = {
        { 1.0f, 0.5 }, // the default, unity
        { 2.0f, 1.0 },
        { 0.0f, 0.0 },
        { 0.5f, 0.25 },
    };

    for (const auto& c : cases)
    {
        auto p = makeProcessor();
        setEntry (setA (*p), ABparameters::intensityBand2, c.stored);
        auto editor = makeEditor (*p);

        EXPECT_NEAR (editor->intensityKnobs[1]->getValue(), c.shown, 1.0e-6) << "stored " << c.stored;
        EXPECT_FLOAT_EQ (editor->intensityKnobs[1]->linkSnapshot, (float) c.shown);
        EXPECT_NEAR (editor->intensityKnobs[0]->getValue(), 0.5, 1.0e-9);
    }
}

// Four soloed bands sound like none, so the graph shows none; the parameters
// keep their values and the host hears nothing.
TEST (BandGraph, SoloSwitchesShowTheSoloParametersExceptAllFourOn)
{
    const struct { std::array<float, 4> solo; std::array<bool, 4> shown; } cases[] = {
        { { 1, 1, 1, 1 }, { false, false, false, false } },
        { { 1, 1, 1, 0 }, { true, true, true, false } },
        { { 0, 1, 0, 0 }, { false, true, false, false } },
        { { 0, 0, 0, 0 }, { false, false, false, false } },
        { { 0.5f, 0.49f, 0, 0 }, { true, false, false, false } }, // a switch is on from 0.5
    };

    for (const auto& c : cases)
    {
        auto p = makeProcessor();

        for (int band = 0; band < 4; ++band)
            setEntry (setA (*p), ABparameters::soloBand1 + band, c.solo[(size_t) band]);

        ParameterRecorder recorder (*p);
        auto editor = makeEditor (*p);

        for (int band = 0; band < 4; ++band)
        {
            EXPECT_EQ (editor->soloButtons[(size_t) band]->getToggleState(), c.shown[(size_t) band]) << "band " << band + 1;
            EXPECT_EQ (setA (*p).params[(size_t) (ABparameters::soloBand1 + band)].value, c.solo[(size_t) band]);
        }

        EXPECT_TRUE (recorder.events.empty());
    }

    auto p = makeProcessor();
    auto editor = makeEditor (*p);
    EXPECT_TRUE (editor->soloButtons[0]->getClickingTogglesState());
    EXPECT_TRUE (editor->soloButtons[0]->getTriggeredOnMouseDown());
}

TEST (BandGraph, DisplayTogglesShowTheActiveSetAndAreOnOnlyAtTheirMaximum)
{
    const int entries[] = { ABparameters::noise, ABparameters::reverb, ABparameters::diff, ABparameters::dry, ABparameters::wet };
    const float valuesA[] = { 1.0f, 0.0f, 1.0f, 0.0f, 1.0f };
    const float valuesB[] = { 0.0f, 1.0f, 0.99f, 1.0f, 0.0f };

    for (const float abSelect : { 0.0f, 1.0f, 0.5f })
    {
        auto p = makeProcessor();
        p->abSelect = abSelect;

        for (size_t i = 0; i < 5; ++i)
        {
            setEntry (setA (*p), entries[i], valuesA[i]);
            setEntry (setB (*p), entries[i], valuesB[i]);
        }

        auto editor = makeEditor (*p);
        const juce::ImageButton* indicators[] = { editor->noiseIndicator.get(), editor->reverbIndicator.get(),
                                                  editor->fusionIndicator.get(), editor->dryIndicator.get(),
                                                  editor->wetIndicator.get() };
        const auto* shown = abSelect == 0.0f ? valuesA : valuesB;

        for (size_t i = 0; i < 5; ++i)
            EXPECT_EQ (indicators[i]->getToggleState(), shown[i] == 1.0f) << "indicator " << i << ", set " << abSelect;
    }

    auto p = makeProcessor();
    auto editor = makeEditor (*p);
    EXPECT_EQ (editor->noiseIndicator->getName(), "");
    EXPECT_EQ (editor->reverbIndicator->getName(), "");
    EXPECT_EQ (editor->fusionIndicator->getName(), "Fusion");
    EXPECT_EQ (editor->dryIndicator->getName(), "Dry");
    EXPECT_EQ (editor->wetIndicator->getName(), "Wet");
    EXPECT_TRUE (editor->wetIndicator->getClickingTogglesState());
}

TEST (BandGraph, LinkAndAdvancedShowTheProcessorsOwnState)
{
    const struct { float link; bool advancedOpen; bool linkShown; } cases[] = {
        { 0.0f, false, false },
        { 1.0f, true, true },
        { 0.99f, false, false },
    };

    for (const auto& c : cases)
    {
        auto p = makeProcessor();
        p->linkParam->value = c.link;
        p->advancedWindowOpen = c.advancedOpen;
        auto editor = makeEditor (*p);

        EXPECT_EQ (editor->linkButton->getToggleState(), c.linkShown) << c.link;
        EXPECT_EQ (editor->advancedButton->getToggleState(), c.advancedOpen);
        EXPECT_TRUE (editor->linkButton->getClickingTogglesState());
        EXPECT_TRUE (editor->advancedButton->getClickingTogglesState());
    }
}

//==============================================================================
// The spectrum display reads the processor's display arrays where they are:
// preparing for another rate and processing audio after the window opened
// leaves it drawing what the processor writes there.
TEST (BandGraph, TheDisplayDrawsTheProcessorsArraysAfterARePreparation)
{
    auto p = makeProcessor();
    auto editor = makeEditor (*p);
    const int fftSizeAtOpening = p->fftSize;

    p->prepareToPlay (96000.0, 512);
    juce::AudioBuffer<float> block (2, 512);
    juce::Random random (7);

    for (int i = 0; i < 20; ++i)
    {
        for (int ch = 0; ch < 2; ++ch)
            for (int s = 0; s < block.getNumSamples(); ++s)
                block.setSample (ch, s, random.nextFloat() * 0.2f - 0.1f);

        juce::MidiBuffer midi;
        p->processBlock (block, midi);
    }

    // Only the dry curve, flat at -50 dB of the display's reference level
    // (a quarter of the FFT size the display opened with): row
    // round (197 x 60 / 100) = 118.
    // Around it the display shows what it shows with no curve at all (the
    // frame behind it and its controls).
    for (const int entry : { ABparameters::dry, ABparameters::wet, ABparameters::diff, ABparameters::noise,
                             ABparameters::reverb })
        setEntry (setA (*p), entry, 0.0f);

    editor->psdGraph->timerCallback();
    const auto noCurve = editor->psdGraph->createComponentSnapshot (editor->psdGraph->getLocalBounds());

    setEntry (setA (*p), ABparameters::dry, 1.0f);
    p->displaySpectra[0].fill (fftSizeAtOpening / 4.0 * std::pow (10.0, -50.0 / 20.0));
    editor->psdGraph->timerCallback();

    const auto snapshot = editor->psdGraph->createComponentSnapshot (editor->psdGraph->getLocalBounds());
    EXPECT_EQ (snapshot.getPixelAt (250, 118), juce::Colours::yellow);
    EXPECT_EQ (snapshot.getPixelAt (250, 117), noCurve.getPixelAt (250, 117));
    EXPECT_EQ (snapshot.getPixelAt (250, 119), noCurve.getPixelAt (250, 119));
    EXPECT_NE (noCurve.getPixelAt (250, 117), juce::Colours::yellow);
    EXPECT_NE (noCurve.getPixelAt (250, 119), juce::Colours::yellow);
}

TEST (BandGraph, UndefinedParametersStillOpenAndPaint)
{
    auto p = makeProcessor();
    const float nan = std::numeric_limits<float>::quiet_NaN();

    for (const int entry : { ABparameters::rangeBand1, ABparameters::intensityBand2, ABparameters::soloBand3,
                             ABparameters::band1, ABparameters::band3, ABparameters::noise })
        setEntry (setA (*p), entry, nan);

    p->linkParam->value = nan;
    auto editor = makeEditor (*p);

    for (const auto position : editor->linePositions)
    {
        EXPECT_GE (position, 8.0f);
        EXPECT_LE (position, 594.0f);
    }

    const auto snapshot = editor->createComponentSnapshot (editor->getLocalBounds());
    EXPECT_EQ (snapshot.getWidth(), 732);
}
