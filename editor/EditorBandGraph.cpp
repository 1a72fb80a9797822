#include "VerazOrezarozuviProcessorEditor.h"

#include "EditorControls.h"
#include "VerazOrezarozuviProcessor.h"

// PLACEHOLDER: creates the controls only, so that the window can be built
// while the section is written.

void VerazOrezarozuviProcessorEditor::initGraph()
{
    linkButton = std::make_unique<juce::ImageButton>();
    metricsImage = std::make_unique<juce::ImageComponent>();
    psdGraph = std::make_unique<PsdGraph> (ownerProcessor, 198.0);

    for (int band = 0; band < 4; ++band)
    {
        rangeControls.add (new TavrikRanges());
        intensityKnobs.add (new TavrikIntensity());
        soloButtons[(size_t) band] = std::make_unique<TavrikSoloButton>();
    }

    for (auto& grip : bandEdgeGrips)
        grip = std::make_unique<VerazOrezarozuviImageComponent>();

    for (auto* indicator : { &noiseIndicator, &reverbIndicator, &fusionIndicator, &dryIndicator, &wetIndicator })
        *indicator = std::make_unique<juce::ImageButton>();

    for (auto& label : indicatorLabelImages)
        label = std::make_unique<juce::ImageComponent>();

    advancedButton = std::make_unique<juce::ImageButton>();
}

void VerazOrezarozuviProcessorEditor::binsToPixels (int, float) {}

void VerazOrezarozuviProcessorEditor::layoutGraph() {}
