#include "VerazOrezarozuviProcessorEditor.h"

#include "EditorControls.h"
#include "VerazOrezarozuviProcessor.h"

// The output section at the right, under the band graph: the output gain
// fader, two clip LEDs over the level meter, and two rows of selectors: what
// the plug-in outputs (IN, OUT, DIFF: "OutputSwitch") and how it is monitored
// (ST, L, R: "OutputMonitorMode"). Only the fader is a host parameter; the
// selectors are the processor's own records, which the button commands write
// straight. The LEDs and the meter follow the refresh tick.

using namespace EditorControls;

namespace
{
// Radio groups of the two selector rows, apart from every other group of the
// window so that the rows switch independently.
constexpr int outputSwitchGroup = 4;
constexpr int monitorModeGroup = 5;

// A selector button: a click toggles it, and its row is a radio group.
std::unique_ptr<juce::ImageButton> makeSelector (const char* name, int group, const char* normal,
                                                 const char* over, const char* down)
{
    auto button = std::make_unique<juce::ImageButton> (name);
    button->setWantsKeyboardFocus (false);
    button->setClickingTogglesState (true);
    button->setRadioGroupId (group);
    setButtonImages (*button, image (normal), image (over), image (down));
    return button;
}

// A clip LED: lit only by its toggle state, never by a click of its own. It
// has no over image, so hovering an unlit LED keeps showing the unlit one.
std::unique_ptr<juce::ImageButton> makeClipLed()
{
    auto led = std::make_unique<juce::ImageButton>();
    setButtonImages (*led, image ("./Resources/output/clip.png"), {}, image ("./Resources/output/clipOn.png"));
    led->setWantsKeyboardFocus (false);
    return led;
}
} // namespace

void VerazOrezarozuviProcessorEditor::initOutput()
{
    // The fader's value is 1 - normalised gain: its look draws the value v at
    // the track proportion 1 - v, so the knob's height follows the gain and
    // the top of the track is the loudest setting.
    outputFader = std::make_unique<VerazOrezarozuviSlider> ("");
    addAndMakeVisible (*outputFader);
    outputFader->setRange (0.0, 1.0, 0.0);
    outputFader->setValue (1.0f - getParameter (VerazOrezarozuviProcessor::outputGainHostIndex), juce::dontSendNotification);
    outputFader->setSliderStyle (juce::Slider::LinearVertical);
    outputFader->defaultValue = 0.33;
    outputFader->addListener (this);
    outputFader->addMouseListener (this, false);

    clipLedLeft = makeClipLed();
    addAndMakeVisible (*clipLedLeft);
    clipLedLeft->addListener (this);

    clipLedRight = makeClipLed();
    addAndMakeVisible (*clipLedRight);
    clipLedRight->addListener (this);

    // The meter starts at -60 dB on both columns (its bases only) until the
    // first refresh tick.
    levelMeter = std::make_unique<VerazOrezarozuviVolumeBar>();
    addAndMakeVisible (*levelMeter);

    inButton = makeSelector ("IN", outputSwitchGroup, "./Resources/output/inNormal.png",
                             "./Resources/output/inHover.png", "./Resources/output/inActive.png");
    outButton = makeSelector ("OUT", outputSwitchGroup, "./Resources/output/outNormal.png",
                              "./Resources/output/outHover.png", "./Resources/output/outActive.png");
    diffButton = makeSelector ("DIFF", outputSwitchGroup, "./Resources/output/diffNormal.png",
                               "./Resources/output/diffHover.png", "./Resources/output/diffActive.png");
    stereoButton = makeSelector ("ST", monitorModeGroup, "./Resources/output/stereoNormal.png",
                                 "./Resources/output/stereoHover.png", "./Resources/output/stereoActive.png");
    leftButton = makeSelector ("L", monitorModeGroup, "./Resources/output/leftNormal.png",
                               "./Resources/output/leftHover.png", "./Resources/output/leftActive.png");
    rightButton = makeSelector ("R", monitorModeGroup, "./Resources/output/rightNormal.png",
                                "./Resources/output/rightHover.png", "./Resources/output/rightActive.png");

    for (auto* selector : { inButton.get(), outButton.get(), diffButton.get(),
                            stereoButton.get(), leftButton.get(), rightButton.get() })
    {
        addAndMakeVisible (*selector);
        selector->addListener (this);
    }

    // Button k of a row stands for the record's value k; any other value
    // leaves the whole row off until the user picks one.
    juce::ImageButton* const outputSwitchButtons[] = { inButton.get(), outButton.get(), diffButton.get() };
    juce::ImageButton* const monitorModeButtons[] = { leftButton.get(), rightButton.get(), stereoButton.get() };

    if (const int t = choiceNumber (ownerProcessor->outputSwitchParam->value, 3); t != 0)
        outputSwitchButtons[t - 1]->setToggleState (true, juce::dontSendNotification);

    if (const int m = choiceNumber (ownerProcessor->outputMonitorModeParam->value, 3); m != 0)
        monitorModeButtons[m - 1]->setToggleState (true, juce::dontSendNotification);
}

void VerazOrezarozuviProcessorEditor::layoutOutput()
{
    outputFader->setBounds (615, 287, 18, 123);
    clipLedLeft->setBounds (659, 298, 18, 8);
    clipLedRight->setBounds (684, 298, 18, 8);
    levelMeter->setBounds (660, 307, 41, 95);

    // The middle button of each row is one pixel narrower than the outer two.
    inButton->setBounds (592, 413, 39, 25);
    outButton->setBounds (631, 413, 38, 25);
    diffButton->setBounds (669, 413, 39, 25);
    stereoButton->setBounds (592, 441, 39, 25);
    leftButton->setBounds (631, 441, 38, 25);
    rightButton->setBounds (669, 441, 39, 25);
}
