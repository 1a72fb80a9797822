#include "VerazOrezarozuviProcessorEditor.h"

#include "EditorControls.h"

// PLACEHOLDER: creates the controls only, so that the window can be built
// while the section is written.

void VerazOrezarozuviProcessorEditor::initDenoiseSection()
{
    denoiseGroup = std::make_unique<juce::Component>();
    addAndMakeVisible (*denoiseGroup);
    denoiseKnobBase = std::make_unique<juce::ImageComponent>();
    denoiseDualKnob = std::make_unique<VerazOrezarozuviSliderDual> ("Denoise Dual");
    denoiseKnob = std::make_unique<VerazOrezarozuviSlider> ("Denoise");
    denoiseModeBox = std::make_unique<TavrikHighlightBox>();
    denoiseSingleButton = std::make_unique<juce::ImageButton>();
    denoiseDualButton = std::make_unique<juce::ImageButton>();
    adaptButton = std::make_unique<TavrikImageButton>();
    denoiseTooltip = std::make_unique<TavrikSliderTooltip>();
    denoiseSingleButton->setToggleState (true, juce::dontSendNotification);
}

void VerazOrezarozuviProcessorEditor::initDereverbSection()
{
    dereverbGroup = std::make_unique<juce::Component>();
    addAndMakeVisible (*dereverbGroup);
    dereverbKnobBase = std::make_unique<juce::ImageComponent>();
    dereverbDualKnob = std::make_unique<VerazOrezarozuviSliderDual> ("Dereverb Dual");
    dereverbKnob = std::make_unique<VerazOrezarozuviSlider> ("Dereverb");
    dereverbModeBox = std::make_unique<TavrikHighlightBox>();
    dereverbSingleButton = std::make_unique<juce::ImageButton>();
    dereverbDualButton = std::make_unique<juce::ImageButton>();
    dereverbTooltip = std::make_unique<TavrikSliderTooltip>();
    dereverbSingleButton->setToggleState (true, juce::dontSendNotification);
}

void VerazOrezarozuviProcessorEditor::initArtifactGroup()
{
    artifactGroup = std::make_unique<juce::Component>();
    artifactToggle = std::make_unique<TavrikToggleButton> (juce::Image(), juce::Image(), juce::Image(), false);
}

void VerazOrezarozuviProcessorEditor::layoutKnobSections() {}
