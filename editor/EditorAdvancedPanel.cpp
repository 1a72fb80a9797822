#include "VerazOrezarozuviProcessorEditor.h"

#include "EditorControls.h"
#include "VerazOrezarozuviProcessor.h"

// The advanced side panel, 162 x 580 to the right of the main background. It
// is always built and always laid out at x = the background's width, so it
// comes into view only while the window is widened to include it. Three
// blocks, top to bottom: denoise (the noise-tracking and processing time
// constants, or the Denoise Type selector in the single-channel mode),
// dereverb (the low- and high-frequency reverberation time constants) and
// artefact control (the smoothing mode, the slider of that mode and the
// process-intensity switch).

using namespace EditorControls;

namespace
{
// A plain label image of a block, at its place in the block.
struct LabelImage
{
    const char* path;
    int x, y, width, height;
};

constexpr LabelImage denoiseLabelImages[] = {
    { "./Resources/denoise/advanced/labelDenoise.png", 38, 14, 90, 26 },
    { "./Resources/denoise/advanced/fastNoise.png", 11, 69, 22, 10 },
    { "./Resources/denoise/advanced/fastProc.png", 11, 113, 22, 13 },
    { "./Resources/denoise/advanced/slowNoise.png", 133, 69, 26, 10 },
    { "./Resources/denoise/advanced/slowProc.png", 133, 113, 26, 10 },
    { "./Resources/denoise/advanced/labelNoise.png", 23, 46, 115, 17 },
    { "./Resources/denoise/advanced/labelProces.png", 10, 91, 139, 12 },
};

// The processing row's marks and label, shown in the two-channel mode only.
constexpr int fastProcLabel = 2, slowProcLabel = 4, processLabel = 6;

constexpr LabelImage dereverbLabelImages[] = {
    { "./Resources/dereverb/advanced/labelLF.png", 72, 82, 18, 11 },
    { "./Resources/dereverb/advanced/labelHF.png", 71, 115, 18, 11 },
    { "./Resources/dereverb/advanced/labelDerev.png", 17, 22, 127, 15 },
    { "./Resources/dereverb/advanced/fastHF.png", 10, 131, 22, 10 },
    { "./Resources/dereverb/advanced/fastLF.png", 10, 94, 22, 10 },
    { "./Resources/dereverb/advanced/slowHF.png", 132, 131, 26, 10 },
    { "./Resources/dereverb/advanced/slowLF.png", 132, 95, 26, 10 },
    { "./Resources/dereverb/advanced/label.png", 23, 57, 119, 12 },
};

constexpr LabelImage artifactLabelImages[] = {
    { "./Resources/artifactControl/advanced/labelArtifact.png", 18, 24, 127, 14 },
    { "./Resources/artifactControl/advanced/procintens.png", 27, 150, 108, 13 },
    { "./Resources/artifactControl/advanced/min.png", 14, 80, 17, 10 },
    { "./Resources/artifactControl/advanced/max.png", 132, 80, 21, 10 },
    { "./Resources/artifactControl/advanced/mnr.png", 18, 57, 127, 13 },
    { "./Resources/artifactControl/advanced/impuls.png", 14, 109, 51, 22 },
};

template <size_t count>
void addLabelImages (juce::Component& block, juce::OwnedArray<juce::ImageComponent>& labels,
                     const LabelImage (&table)[count])
{
    for (const auto& entry : table)
    {
        auto* label = labels.add (new juce::ImageComponent());
        label->setImage (image (entry.path));
        block.addAndMakeVisible (*label);
    }
}

template <size_t count>
void placeLabelImages (juce::OwnedArray<juce::ImageComponent>& labels, const LabelImage (&table)[count])
{
    for (int i = 0; i < juce::jmin (labels.size(), (int) count); ++i)
    {
        const auto& entry = table[i];
        labels.getUnchecked (i)->setBounds (entry.x, entry.y, entry.width, entry.height);
    }
}

// The time constants end at 0.99 on a grid of the single-precision 0.01
// (slightly below 0.01), so the highest value they can send is 0.99.
constexpr double timeConstantMaximum = 0.99;
constexpr double timeConstantStep = (double) 0.01f;

// The set-up all six sliders share: the thin bar look, a value straight from
// the host parameter (the slider holds it to its range and grid), velocity
// dragging swapped in by a held command, control or alt key, and the editor
// listening to its changes and its mouse.
std::unique_ptr<VerazOrezarozuviSlider> makePanelSlider (VerazOrezarozuviProcessorEditor& editor, juce::Component& block,
                                                         const char* name, double maximum, double step,
                                                         int parameterIndex, double resetValue)
{
    auto slider = std::make_unique<VerazOrezarozuviSlider> (name);
    slider->setSliderStyle (juce::Slider::LinearHorizontal);
    block.addAndMakeVisible (*slider);
    slider->setRange (0.0, maximum, step);
    slider->setVelocityModeParameters (4.0, 1, 0.0, true, juce::ModifierKeys::ctrlAltCommandModifiers);
    slider->setValue (editor.getParameter (parameterIndex), juce::dontSendNotification);
    slider->defaultValue = resetValue;
    slider->addListener (&editor);
    slider->addMouseListener (&editor, false);
    return slider;
}

// A value bubble of the panel, hidden until its slider is dragged, hovered
// or double-clicked. It follows its slider (or sliders) and the editor hears
// the values typed into it.
std::unique_ptr<TavrikAdvancedToolTip> makePanelTip (VerazOrezarozuviProcessorEditor& editor, juce::Component& parent,
                                                     std::initializer_list<juce::Slider*> sliders, double value,
                                                     double maximum)
{
    auto tip = std::make_unique<TavrikAdvancedToolTip> (value, maximum);
    parent.addAndMakeVisible (*tip);

    for (auto* slider : sliders)
        slider->addListener (tip.get());

    tip->addListener (&editor);
    tip->setVisible (false);
    return tip;
}

std::unique_ptr<juce::ImageButton> makeIntensityButton (VerazOrezarozuviProcessorEditor& editor, const char* normal,
                                                        const char* over, const char* down)
{
    auto button = std::make_unique<juce::ImageButton>();
    button->setWantsKeyboardFocus (false);
    button->setClickingTogglesState (true);
    button->setRadioGroupId (50);
    setButtonImages (*button, image (normal), image (over), image (down));
    button->addListener (&editor);
    button->addMouseListener (&editor, false);
    return button;
}

// The artefact block is dimmed while the main artefact switch is off.
float artifactBlockAlpha (bool artifactControlOn)
{
    return artifactControlOn ? 1.0f : 0.1f;
}
} // namespace

void VerazOrezarozuviProcessorEditor::initAdvancedWindow()
{
    advancedPanel = std::make_unique<juce::ImageComponent>();
    advancedPanel->setImage (image ("./Resources/bgAdvanced.png"));
    addAndMakeVisible (*advancedPanel);
    widenedWidth = backgroundWidth + advancedPanel->getImage().getWidth();

    advancedCloseButton = std::make_unique<juce::ImageButton>();
    advancedPanel->addAndMakeVisible (*advancedCloseButton);
    const auto closeHover = image ("./Resources/buttons/advancedHover.png");
    setButtonImages (*advancedCloseButton, image ("./Resources/buttons/advanceNormal.png"), closeHover, closeHover);
    advancedCloseButton->setWantsKeyboardFocus (false);
    advancedCloseButton->setClickingTogglesState (true);
    advancedCloseButton->setToggleState (false, juce::dontSendNotification);
    advancedCloseButton->addListener (this);

    //==============================================================================
    // Denoise block.
    denoiseAdvancedGroup = std::make_unique<juce::Component>();
    advancedPanel->addAndMakeVisible (*denoiseAdvancedGroup);
    addLabelImages (*denoiseAdvancedGroup, denoiseAdvancedLabels, denoiseLabelImages);
    fastProcImage = denoiseAdvancedLabels[fastProcLabel];
    slowProcImage = denoiseAdvancedLabels[slowProcLabel];
    processLabelImage = denoiseAdvancedLabels[processLabel];

    timeConstNoiseSlider = makePanelSlider (*this, *denoiseAdvancedGroup, "Time Const Noise", timeConstantMaximum,
                                            timeConstantStep, ABparameters::timeConstNoise, 0.99);

    // The type menu opens on the press, like a combo box.
    denoiseTypeButton = std::make_unique<VerazOrezarozuviTextButton>();
    denoiseAdvancedGroup->addAndMakeVisible (*denoiseTypeButton);
    denoiseTypeButton->setTriggeredOnMouseDown (true);
    denoiseTypeButton->addListener (this);
    denoiseTypeButton->addMouseListener (this, true);
    denoiseTypeScale = 2.0f;
    denoiseTypeButton->setSelectedText (choiceNumber (getParameter (ABparameters::denoiseType) * denoiseTypeScale + 1.0f, 3));

    timeConstProcSlider = makePanelSlider (*this, *denoiseAdvancedGroup, "Time Const Proc", timeConstantMaximum,
                                           timeConstantStep, ABparameters::timeConstProc, 0.54);
    timeConstProcTip = makePanelTip (*this, *this, { timeConstProcSlider.get() }, timeConstProcSlider->getValue(),
                                     timeConstProcSlider->getMaximum());
    timeConstNoiseTip = makePanelTip (*this, *this, { timeConstNoiseSlider.get() }, timeConstNoiseSlider->getValue(),
                                      timeConstNoiseSlider->getMaximum());

    showDenoiseModeInPanel (getParameter (ABparameters::denoiseMode) != 0.0f);

    //==============================================================================
    // Dereverb block.
    dereverbAdvancedGroup = std::make_unique<juce::Component>();
    advancedPanel->addAndMakeVisible (*dereverbAdvancedGroup);
    addLabelImages (*dereverbAdvancedGroup, dereverbAdvancedLabels, dereverbLabelImages);

    timeConstRevLFSlider = makePanelSlider (*this, *dereverbAdvancedGroup, "Time Const RevLF", timeConstantMaximum,
                                            timeConstantStep, ABparameters::timeConstRevLF, 0.94);
    timeConstRevHFSlider = makePanelSlider (*this, *dereverbAdvancedGroup, "Time Const RevHF", timeConstantMaximum,
                                            timeConstantStep, ABparameters::timeConstRevHF, 0.61);
    timeConstRevLFTip = makePanelTip (*this, *this, { timeConstRevLFSlider.get() }, timeConstRevLFSlider->getValue(),
                                      timeConstRevLFSlider->getMaximum());
    timeConstRevHFTip = makePanelTip (*this, *this, { timeConstRevHFSlider.get() }, timeConstRevHFSlider->getValue(),
                                      timeConstRevHFSlider->getMaximum());

    //==============================================================================
    // Artefact block. It stays enabled until the artefact mode is first
    // applied (a click on either switch, or the refresh).
    artifactAdvancedGroup = std::make_unique<juce::Component>();
    advancedPanel->addAndMakeVisible (*artifactAdvancedGroup);
    artifactAdvancedGroup->setAlpha (artifactBlockAlpha (artifactToggle->getToggleState()));
    addLabelImages (*artifactAdvancedGroup, artifactAdvancedLabels, artifactLabelImages);

    impulsiveToggle = std::make_unique<TavrikToggleButton> (image ("./Resources/artifactControl/advanced/offActive.png"),
                                                            image ("./Resources/artifactControl/advanced/onActive.png"),
                                                            image ("./Resources/artifactControl/advanced/onActive.png"), true);
    artifactAdvancedGroup->addAndMakeVisible (*impulsiveToggle);
    impulsiveToggle->setWantsKeyboardFocus (false);
    impulsiveToggle->setClickingTogglesState (true);
    impulsiveToggle->setToggleState (ownerProcessor->impulsiveSound, juce::dontSendNotification);
    impulsiveToggle->addListener (this);
    impulsiveToggle->addMouseListener (this, false);

    processIntensityBox = std::make_unique<TavrikHighlightBox>();
    artifactAdvancedGroup->addAndMakeVisible (*processIntensityBox);
    processIntensityBox->highlighted = false;

    intensityHighButton = makeIntensityButton (*this, "./Resources/artifactControl/advanced/highNorm.png",
                                               "./Resources/artifactControl/advanced/hignHover.png",
                                               "./Resources/artifactControl/advanced/highAct.png");
    intensityLowButton = makeIntensityButton (*this, "./Resources/artifactControl/advanced/lowNorm.png",
                                              "./Resources/artifactControl/advanced/lowHover.png",
                                              "./Resources/artifactControl/advanced/lowAct.png");
    processIntensityBox->addAndMakeVisible (*intensityHighButton);
    processIntensityBox->addAndMakeVisible (*intensityLowButton);

    const float processIntensity = getParameter (ABparameters::processIntensity);
    intensityHighButton->setToggleState (processIntensity != 0.0f, juce::dontSendNotification);
    intensityLowButton->setToggleState (1.0f - processIntensity != 0.0f, juce::dontSendNotification);

    // Both artefact sliders share one place: the one of the chosen mode
    // (normal or impulsive) is shown.
    const bool impulsive = impulsiveToggle->getToggleState();

    artControlNormSlider = makePanelSlider (*this, *artifactAdvancedGroup, "Art Control Norm", 1.0, 0.01,
                                            ABparameters::artControlNorm, 1.0);
    artControlNormSlider->setVisible (! impulsive);

    artControlImpSlider = makePanelSlider (*this, *artifactAdvancedGroup, "Art Control Imp", 1.0, (double) 0.01f,
                                           ABparameters::artControlImp, 1.0);
    artControlImpSlider->setVisible (impulsive);

    const auto& shownArtefactSlider = impulsive ? *artControlImpSlider : *artControlNormSlider;
    artControlTip = makePanelTip (*this, *advancedPanel, { artControlNormSlider.get(), artControlImpSlider.get() },
                                  shownArtefactSlider.getValue(), artControlImpSlider->getMaximum());
}

// The processing time constant matters only in the two-channel mode; in the
// single-channel mode the Denoise Type selector takes its place, and the
// bubble of the hidden slider goes with it.
void VerazOrezarozuviProcessorEditor::showDenoiseModeInPanel (bool twoChannel)
{
    for (juce::Component* processingRow : std::initializer_list<juce::Component*> { timeConstProcSlider.get(), fastProcImage,
                                                                                   slowProcImage, processLabelImage })
        processingRow->setVisible (twoChannel);

    if (! twoChannel)
        timeConstProcTip->setVisible (false);

    denoiseTypeButton->setVisible (! twoChannel);
}

// Called after a click on the main artefact switch or on the impulsive
// toggle. With the switch off the block is dimmed and disabled and the
// engine's smoothing is off, but the chosen mode is kept, so switching on
// again brings back normal or impulsive smoothing as it was. The write to
// "Artifact Control" belongs to the click that caused it and has no gesture
// of its own.
void VerazOrezarozuviProcessorEditor::updateArtifactAdvancedWindow()
{
    if (! artifactToggle->getToggleState())
    {
        artifactAdvancedGroup->setAlpha (artifactBlockAlpha (false));
        artifactAdvancedGroup->setEnabled (false);
        setParameterNotifyingHost (ABparameters::artifactControl, 0.0f);
        return;
    }

    const bool impulsive = impulsiveToggle->getToggleState();

    artifactAdvancedGroup->setAlpha (artifactBlockAlpha (true));
    artifactAdvancedGroup->setEnabled (true);
    artControlNormSlider->setVisible (! impulsive);
    artControlImpSlider->setVisible (impulsive);
    artControlTip->changeText (impulsive ? artControlImpSlider.get() : artControlNormSlider.get());

    // Normalised 0.5 and 1.0 are the modes 1 (fractional-octave smoothing)
    // and 2 (smoothing by signal-to-noise ratio) of the 0 ... 2 parameter.
    setParameterNotifyingHost (ABparameters::artifactControl, impulsive ? 1.0f : 0.5f);
    ownerProcessor->impulsiveSound = impulsive;
}

void VerazOrezarozuviProcessorEditor::layoutAdvancedPanel()
{
    // Always at the background's right edge: outside the narrow window,
    // filling the extra width of the widened one.
    const int w = backgroundWidth;

    advancedPanel->setBounds (w, 0, 162, 580);
    advancedCloseButton->setBounds (143, 0, 20, 29);

    denoiseAdvancedGroup->setBounds (0, 30, 162, 150);
    placeLabelImages (denoiseAdvancedLabels, denoiseLabelImages);
    timeConstNoiseSlider->setBounds (32, 68, 101, 17);
    timeConstProcSlider->setBounds (32, 112, 101, 17);
    denoiseTypeButton->setBounds (10, 102, 147, 23);

    dereverbAdvancedGroup->setBounds (0, 180, 162, 168);
    placeLabelImages (dereverbAdvancedLabels, dereverbLabelImages);
    timeConstRevLFSlider->setBounds (30, 93, 101, 17);
    timeConstRevHFSlider->setBounds (30, 130, 101, 17);

    artifactAdvancedGroup->setBounds (0, 348, 162, 208);
    placeLabelImages (artifactAdvancedLabels, artifactLabelImages);
    artControlNormSlider->setBounds (30, 79, 101, 17);
    artControlImpSlider->setBounds (30, 79, 101, 17);
    impulsiveToggle->setBounds (75, 107, 76, 21);
    processIntensityBox->setBounds (25, 166, 111, 30);
    intensityHighButton->setBounds (2, 2, 54, 27);
    intensityLowButton->setBounds (56, 2, 54, 27);

    // The time-constant bubbles are the editor's children over the panel;
    // the artefact bubble is the panel's own, at the same horizontal place.
    timeConstNoiseTip->setBounds (w + 32, 55, 95, 39);
    timeConstProcTip->setBounds (w + 32, 155, 95, 39);
    timeConstRevLFTip->setBounds (w + 32, 233, 95, 39);
    timeConstRevHFTip->setBounds (w + 32, 328, 95, 39);
    artControlTip->setBounds (32, 381, 95, 39);
}
