#include "VerazOrezarozuviProcessorEditor.h"

#include "EditorControls.h"

// PLACEHOLDER: creates the controls only, so that the window can be built
// while the section is written.

void VerazOrezarozuviProcessorEditor::initAdvancedWindow()
{
    advancedPanel = std::make_unique<juce::ImageComponent>();
    widenedWidth = backgroundWidth + 162;
    advancedCloseButton = std::make_unique<juce::ImageButton>();
    denoiseAdvancedGroup = std::make_unique<juce::Component>();
    timeConstNoiseSlider = std::make_unique<VerazOrezarozuviSlider> ("Time Const Noise");
    denoiseTypeButton = std::make_unique<VerazOrezarozuviTextButton>();
    timeConstProcSlider = std::make_unique<VerazOrezarozuviSlider> ("Time Const Proc");
    timeConstProcTip = std::make_unique<TavrikAdvancedToolTip> (0.0, 0.99);
    timeConstNoiseTip = std::make_unique<TavrikAdvancedToolTip> (0.0, 0.99);
    dereverbAdvancedGroup = std::make_unique<juce::Component>();
    timeConstRevLFSlider = std::make_unique<VerazOrezarozuviSlider> ("Time Const RevLF");
    timeConstRevHFSlider = std::make_unique<VerazOrezarozuviSlider> ("Time Const RevHF");
    timeConstRevLFTip = std::make_unique<TavrikAdvancedToolTip> (0.0, 0.99);
    timeConstRevHFTip = std::make_unique<TavrikAdvancedToolTip> (0.0, 0.99);
    artifactAdvancedGroup = std::make_unique<juce::Component>();
    impulsiveToggle = std::make_unique<TavrikToggleButton> (juce::Image(), juce::Image(), juce::Image(), true);
    processIntensityBox = std::make_unique<TavrikHighlightBox>();
    intensityHighButton = std::make_unique<juce::ImageButton>();
    intensityLowButton = std::make_unique<juce::ImageButton>();
    artControlNormSlider = std::make_unique<VerazOrezarozuviSlider> ("Art Control Norm");
    artControlImpSlider = std::make_unique<VerazOrezarozuviSlider> ("Art Control Imp");
    artControlTip = std::make_unique<TavrikAdvancedToolTip> (0.0, 1.0);
}

void VerazOrezarozuviProcessorEditor::updateArtifactAdvancedWindow() {}

void VerazOrezarozuviProcessorEditor::layoutAdvancedPanel() {}
