#include "VerazOrezarozuviProcessorEditor.h"

#include "ABparameters.h"
#include "EditorControls.h"

#include <cmath>

// The signal path box: how the noise gain and the reverberation gain are
// combined. "Signal Path" takes the paths 1 DN (denoise only), 2 DR
// (dereverb only), 3 CASCADE (both, multiplied) and 4 PARALLEL (both,
// blended by "Parallel Balance"). Four radio buttons choose the path, one of
// four illustrations shows it, and the balance bar appears for PARALLEL
// only. The path also dims and disables the knob sections and advanced
// blocks it leaves unused.
//
// The path lives only in the parameter: a click writes it (the button
// commands), and updateSignalPath brings everything here in line with it,
// once when the window opens and then on every refresh tick.

using namespace EditorControls;

namespace
{
constexpr int pathRadioGroup = 1;

// How far an unused section fades: the knob sections stay readable, the
// advanced blocks almost vanish.
constexpr float dimmedKnobAlpha = 0.6f;
constexpr float dimmedAdvancedAlpha = 0.1f;

// A section the path uses takes the mouse at full opacity; an unused one is
// dimmed and blocks the mouse to its children.
void setSectionInUse (juce::Component& section, bool inUse, float dimmedAlpha)
{
    section.setAlpha (inUse ? 1.0f : dimmedAlpha);
    section.setEnabled (inUse);
}
} // namespace

void VerazOrezarozuviProcessorEditor::initSignalPath()
{
    signalPathScale = 3.0f;

    signalPathBox = std::make_unique<TavrikHighlightBox>();
    addAndMakeVisible (*signalPathBox);

    // None of the four starts on: updateSignalPath picks the stored path once
    // every section it dims exists.
    auto makePathButton = [this] (const char* normal, const char* over, const char* down)
    {
        auto button = std::make_unique<juce::ImageButton>();
        signalPathBox->addAndMakeVisible (*button);
        setButtonImages (*button, image (normal), image (over), image (down));
        button->setWantsKeyboardFocus (false);
        button->setClickingTogglesState (true);
        button->setTriggeredOnMouseDown (true);
        button->setRadioGroupId (pathRadioGroup);
        button->addListener (this);
        button->addMouseListener (this, false);
        return button;
    };

    denoisePathButton = makePathButton ("./Resources/signalPath/DN/dnBtnNormal.png",
                                        "./Resources/signalPath/DN/dnBtnHover.png",
                                        "./Resources/signalPath/DN/dnBtnActive.png");
    dereverbPathButton = makePathButton ("./Resources/signalPath/DR/derevBtnNormal.png",
                                         "./Resources/signalPath/DR/derevBtnHover.png",
                                         "./Resources/signalPath/DR/derevBtnActive.png");
    cascadePathButton = makePathButton ("./Resources/signalPath/CASCADE/cascadeBtnNormal.png",
                                        "./Resources/signalPath/CASCADE/cascadeBtnHover.png",
                                        "./Resources/signalPath/CASCADE/cascadeBtnActive.png");
    parallelPathButton = makePathButton ("./Resources/signalPath/PARALLEL/parallelBtnNormal.png",
                                         "./Resources/signalPath/PARALLEL/parallelBtnHover.png",
                                         "./Resources/signalPath/PARALLEL/parallelBtnActive.png");

    const bool parallel = parallelPathButton->getToggleState();

    parallelBalanceLabel = std::make_unique<juce::ImageComponent>();
    parallelBalanceLabel->setImage (image ("./Resources/signalPath/PARALLEL/parallelLabel.png"));
    addChildComponent (*parallelBalanceLabel);
    parallelBalanceLabel->setVisible (parallel);

    // With Ctrl, Alt or Command held a drag on the bar becomes a velocity
    // drag, for fine adjustment.
    parallelBalanceSlider = std::make_unique<VerazOrezarozuviSlider> ("Parallel Balance");
    addAndMakeVisible (*parallelBalanceSlider);
    parallelBalanceSlider->setRange (0.0, 1.0, 0.001);
    parallelBalanceSlider->setVelocityModeParameters (4.0, 1, 0.0, true);
    parallelBalanceSlider->setValue (getParameter (ABparameters::parallelBalance), juce::dontSendNotification);
    parallelBalanceSlider->setSliderStyle (juce::Slider::LinearBar);
    parallelBalanceSlider->setVisible (parallel);
    parallelBalanceSlider->defaultValue = 0.5;
    parallelBalanceSlider->addListener (this);
    parallelBalanceSlider->addMouseListener (this, false);

    // The bar's bubble: typed values reach the editor, and it follows the bar.
    parallelTooltip = std::make_unique<TavrikParallelToolTip>();
    addChildComponent (*parallelTooltip);
    parallelTooltip->addListener (this);
    parallelTooltip->setVisible (false);
    parallelBalanceSlider->addListener (parallelTooltip.get());

    auto makeIllustration = [this] (const char* path, const juce::Button& button)
    {
        auto illustration = std::make_unique<juce::ImageComponent>();
        illustration->setImage (image (path));
        addChildComponent (*illustration);
        illustration->setVisible (button.getToggleState());
        return illustration;
    };

    denoisePathImage = makeIllustration ("./Resources/signalPath/DN/dnActive.png", *denoisePathButton);
    cascadePathImage = makeIllustration ("./Resources/signalPath/CASCADE/cascadeActive.png", *cascadePathButton);
    dereverbPathImage = makeIllustration ("./Resources/signalPath/DR/derevActive.png", *dereverbPathButton);
    parallelPathImage = makeIllustration ("./Resources/signalPath/PARALLEL/parallelActive.png", *parallelPathButton);
}

void VerazOrezarozuviProcessorEditor::updateSignalPath()
{
    // Path number = round (normalised x 3 + 1), halves away from zero. A
    // value that names no path (a stored value outside the range, or an
    // undefined one) changes nothing; it is tested before it becomes an
    // integer, so that no value can overflow the conversion.
    const float rounded = std::round ((float) (getParameter (ABparameters::signalPath) * signalPathScale + 1.0));

    if (! (rounded >= 1.0f && rounded <= 4.0f))
        return;

    const int path = (int) rounded;
    const int chosen = path - 1;

    juce::ImageButton* const buttons[] { denoisePathButton.get(), dereverbPathButton.get(),
                                         cascadePathButton.get(), parallelPathButton.get() };
    juce::ImageComponent* const illustrations[] { denoisePathImage.get(), dereverbPathImage.get(),
                                                  cascadePathImage.get(), parallelPathImage.get() };

    // The radio group switches the other three off.
    buttons[chosen]->setToggleState (true, juce::dontSendNotification);

    for (int i = 0; i < 4; ++i)
        illustrations[i]->setVisible (i == chosen);

    // The bar shows the current balance before the sections come back.
    const bool parallel = path == 4;

    if (parallel)
        parallelBalanceSlider->setValue (getParameter (ABparameters::parallelBalance), juce::dontSendNotification);

    parallelBalanceSlider->setVisible (parallel);
    parallelBalanceLabel->setVisible (parallel);

    const bool denoiseInUse = path != 2;
    const bool dereverbInUse = path != 1;

    setSectionInUse (*denoiseGroup, denoiseInUse, dimmedKnobAlpha);
    setSectionInUse (*dereverbGroup, dereverbInUse, dimmedKnobAlpha);
    setSectionInUse (*denoiseAdvancedGroup, denoiseInUse, dimmedAdvancedAlpha);
    setSectionInUse (*dereverbAdvancedGroup, dereverbInUse, dimmedAdvancedAlpha);
}

void VerazOrezarozuviProcessorEditor::layoutSignalPath()
{
    signalPathBox->setBounds (28, 465, 143, 68);
    denoisePathButton->setBounds (2, 2, 70, 32);
    dereverbPathButton->setBounds (71, 2, 71, 32);
    cascadePathButton->setBounds (2, 34, 70, 32);
    parallelPathButton->setBounds (71, 34, 70, 32);

    denoisePathImage->setBounds (51, 375, 102, 50);
    dereverbPathImage->setBounds (52, 375, 102, 50);
    cascadePathImage->setBounds (37, 375, 126, 50);
    parallelPathImage->setBounds (51, 337, 100, 100);

    parallelBalanceLabel->setBounds (35, 443, 131, 12);
    parallelBalanceSlider->setBounds (49, 436, 102, 26);
    parallelTooltip->setBounds (53, 457, 95, 39);
}
