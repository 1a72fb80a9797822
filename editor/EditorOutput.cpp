#include "VerazOrezarozuviProcessorEditor.h"

#include "EditorControls.h"

// PLACEHOLDER: creates the controls only, so that the window can be built
// while the section is written.

void VerazOrezarozuviProcessorEditor::initOutput()
{
    outputFader = std::make_unique<VerazOrezarozuviSlider> ("");
    clipLedLeft = std::make_unique<juce::ImageButton>();
    clipLedRight = std::make_unique<juce::ImageButton>();
    levelMeter = std::make_unique<VerazOrezarozuviVolumeBar>();

    for (auto* button : { &inButton, &outButton, &diffButton, &stereoButton, &leftButton, &rightButton })
        *button = std::make_unique<juce::ImageButton>();
}

void VerazOrezarozuviProcessorEditor::layoutOutput() {}
