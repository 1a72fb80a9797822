#include "VerazOrezarozuviProcessorEditor.h"

#include "EditorControls.h"

// PLACEHOLDER: creates the controls only, so that the window can be built
// while the section is written.

void VerazOrezarozuviProcessorEditor::initSignalPath()
{
    signalPathBox = std::make_unique<TavrikHighlightBox>();
    denoisePathButton = std::make_unique<juce::ImageButton>();
    dereverbPathButton = std::make_unique<juce::ImageButton>();
    cascadePathButton = std::make_unique<juce::ImageButton>();
    parallelPathButton = std::make_unique<juce::ImageButton>();
    parallelBalanceLabel = std::make_unique<juce::ImageComponent>();
    parallelBalanceSlider = std::make_unique<VerazOrezarozuviSlider> ("Parallel Balance");
    parallelTooltip = std::make_unique<TavrikParallelToolTip>();
    denoisePathImage = std::make_unique<juce::ImageComponent>();
    cascadePathImage = std::make_unique<juce::ImageComponent>();
    dereverbPathImage = std::make_unique<juce::ImageComponent>();
    parallelPathImage = std::make_unique<juce::ImageComponent>();
}

void VerazOrezarozuviProcessorEditor::updateSignalPath() {}

void VerazOrezarozuviProcessorEditor::layoutSignalPath() {}
