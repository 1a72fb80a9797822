#include "VerazOrezarozuviProcessorEditor.h"

#include "EditorControls.h"
#include "VerazOrezarozuviProcessor.h"

#include <cmath>

// The band-edge grips: dragging one moves a band edge of the displayed set,
// and the range lines are laid out between the grips wherever they stand.
//
// A grip keeps minBandWidth pixels from each neighbour so that no band gets
// too narrow to grab. Presets and restored states can hold edges closer than
// that; then the two limits cross, and the grip may only move strictly
// between its neighbours, so the bands never change order.

namespace
{
constexpr int firstBandEdgeId = 32; // "Band1" ... "Band3" for getNonAutomatableParamFloatValue

// The range lines leave a gap round each grip: a band's line starts this far
// right of its left grip and ends this far before its right grip.
constexpr int lineStartAfterGrip = 14;
constexpr int lineGapBeforeGrip = 4;
} // namespace

void VerazOrezarozuviProcessorEditor::dragBandEdgeGrip (int edge, float wantedX)
{
    if (! juce::isPositiveAndBelow (edge, (int) bandEdgeGrips.size()) || soloButtons[(size_t) edge + 1] == nullptr
        || intensityKnobs.size() <= edge + 1)
        return;

    auto& grip = *bandEdgeGrips[(size_t) edge];
    const bool first = edge == 0;
    const bool last = edge == (int) bandEdgeGrips.size() - 1;

    const float lower = first ? (float) minGripX : (float) (bandEdgeGrips[(size_t) edge - 1]->getX() + minBandWidth);
    const float upper = last ? (float) (gripLimitBase - gripLimitMargin)
                             : (float) (bandEdgeGrips[(size_t) edge + 1]->getX() - minBandWidth);

    int x = 0;

    if (lower <= upper)
    {
        x = (int) (lower > wantedX ? lower : juce::jmin (upper, wantedX));
    }
    else
    {
        // Neighbours closer than twice the band width: stay strictly between
        // them (and inside the graph's limits), or stay put if there is no
        // room at all.
        const int leftmost = first ? minGripX : bandEdgeGrips[(size_t) edge - 1]->getX() + 1;
        const int rightmost = last ? gripLimitBase - gripLimitMargin : bandEdgeGrips[(size_t) edge + 1]->getX() - 1;

        if (leftmost > rightmost || std::isnan (wantedX))
            return;

        x = (int) juce::jlimit ((float) leftmost, (float) rightmost, wantedX);
    }

    grip.setTopLeftPosition (x, 0);
    soloButtons[(size_t) edge + 1]->setTopLeftPosition (x + soloOffsetX, soloY);
    intensityKnobs[edge + 1]->setTopLeftPosition (x + intensityOffsetX, 0);

    // The pixel back to a fraction of the displayed bins, then to a bin of
    // the processor's current range.
    const float fraction = (std::pow (10.0f, ((float) x - pixelOffset) / pixelsPerDecade) - displayBinLow)
                           / (displayBinHigh - displayBinLow);
    const auto bin = (float) (ownerProcessor->binLow + (ownerProcessor->binHigh - ownerProcessor->binLow) * fraction);

    auto& set = ownerProcessor->activeSet();
    auto& record = set.params[(size_t) (ABparameters::band1 + edge)];
    const float newValue = bin * record.range + record.minValue;

    if (newValue != record.value)
        bandEdgeMovedByDrag = true;

    record.value = newValue;
    ownerProcessor->keepBandEdges (ownerProcessor->activeSlot());

    ownerProcessor->dspParameters.displayBandEdges[edge].store (x + gripHalfWidth);

    // Where the stored edge maps back to; the next refresh settles the grip
    // there.
    binsToPixels (edge, ownerProcessor->getNonAutomatableParamFloatValue (firstBandEdgeId + edge));
}

void VerazOrezarozuviProcessorEditor::updateBoundsOfLines()
{
    if (rangeControls.size() < 4 || bandEdgeGrips[0] == nullptr || bandEdgeGrips[1] == nullptr
        || bandEdgeGrips[2] == nullptr)
        return;

    const int g1 = bandEdgeGrips[0]->getX();
    const int g2 = bandEdgeGrips[1]->getX();
    const int g3 = bandEdgeGrips[2]->getX();

    // Grips that stand (nearly) together leave no room for the band between
    // them: its line is then empty rather than of negative width.
    rangeControls[0]->setBounds (0, rangeTop, juce::jmax (0, g1 + gripHalfWidth), rangeHeight);
    rangeControls[1]->setBounds (g1 + lineStartAfterGrip, rangeTop, juce::jmax (0, g2 - g1 - lineGapBeforeGrip), rangeHeight);
    rangeControls[2]->setBounds (g2 + lineStartAfterGrip, rangeTop, juce::jmax (0, g3 - g2 - lineGapBeforeGrip), rangeHeight);
    rangeControls[3]->setBounds (g3 + lineStartAfterGrip, rangeTop, juce::jmax (0, graphWidth - g3), rangeHeight);
}
