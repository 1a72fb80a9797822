#include "VerazOrezarozuviProcessorEditor.h"

#include "EditorControls.h"
#include "TavrikEmbeddedSize.h"
#include "VerazOrezarozuviProcessor.h"
#include "VerazOrezarozuviUtilities.h"

#include <cmath>

// The editor object itself: the order in which the window is built, its
// size, its background and the order of the layout. Each section builds and
// places its own controls in its own file.

VerazOrezarozuviProcessorEditor::VerazOrezarozuviProcessorEditor (VerazOrezarozuviProcessor* p)
    : juce::AudioProcessorEditor (p),
      ownerProcessor (p),
      parameterRoute (*p)
{
    // The knob film strips are by far the largest images of the window:
    // decoded together up front, they cost the time of the largest one.
    [[maybe_unused]] const auto knobStrips = TavrikArtwork::loadTogether ({ "./Resources/knob/singleKnobNormal.png",
                                                                           "./Resources/knob/singleKnobHover.png",
                                                                           "./Resources/knob/dualKnobNormal.png",
                                                                           "./Resources/knob/dualKnobHover.png" });

    factoryPresetFolder = VerazOrezarozuviUtilities::GetResourceFile ("./Resources/PRESETS");

    // The look-and-feel is this window's own, not the process default: the
    // children inherit it, and menus and alerts are given it explicitly.
    setLookAndFeel (&lookAndFeel);

    hostWrapperType = p->wrapperType;

    // The band graph's logarithmic x axis, fixed for this window's life.
    displayBinLow = (float) p->binLow;
    displayBinHigh = (float) p->binHigh;
    pixelsPerDecade = (float) (graphWidth - 1) / std::log10 (displayBinHigh / displayBinLow);
    pixelOffset = (float) -(gripHalfWidth + minGripX) - std::log10 (displayBinLow) * pixelsPerDecade;

    backgroundImage = TavrikArtwork::load ("./Resources/bg.png");
    singleActiveImage = TavrikArtwork::load ("./Resources/buttons/singleActive.png");
    singleNormalImage = TavrikArtwork::load ("./Resources/buttons/singleNormal.png");
    singleHoverImage = TavrikArtwork::load ("./Resources/buttons/singleHover.png");
    dualActiveImage = TavrikArtwork::load ("./Resources/buttons/dualActive.png");
    dualNormalImage = TavrikArtwork::load ("./Resources/buttons/dualNormal.png");
    dualHoverImage = TavrikArtwork::load ("./Resources/buttons/dualHover.png");

    // Without a readable background the window keeps its designed size, so
    // that a damaged installation still gives a usable window.
    if (backgroundImage.isValid())
    {
        backgroundWidth = backgroundImage.getWidth();
        backgroundHeight = backgroundImage.getHeight();
    }
    else
    {
        backgroundWidth = fallbackBackgroundWidth;
        backgroundHeight = fallbackBackgroundHeight;
    }

    stripHeight = 23;

    initPresetFolder();
    initPresetBookkeeping();

    initHeader();
    initDenoiseSection();
    initDereverbSection();
    initSignalPath();
    initArtifactGroup();
    initOutput();
    initGraph();
    initAdvancedWindow();
    updateSignalPath();
    initDistributorStrip();

    applyMonoInputRule();

    // The first size change lays out every control.
    setSize (windowWidthForPanel (p->advancedWindowOpen), backgroundHeight);
    embeddedSize = std::make_unique<TavrikEmbeddedSize> (*this, hostWrapperType);

    startTimer (100);
}

VerazOrezarozuviProcessorEditor::~VerazOrezarozuviProcessorEditor()
{
    // A host may close the window while a menu or an alert is open, or while
    // the mouse button is down on a control.
    dismissMenusAndAlerts();
    stopTimer();
    endOpenEdits();
    detachFromControls();
    setLookAndFeel (nullptr);
}

void VerazOrezarozuviProcessorEditor::paint (juce::Graphics& g)
{
    if (backgroundImage.isValid())
        g.drawImage (backgroundImage, 0, 0, backgroundWidth, backgroundHeight, 0, 0, backgroundWidth, backgroundHeight);
    else
        g.fillAll (juce::Colour (0xff1b1d21));
}

void VerazOrezarozuviProcessorEditor::resized()
{
    layoutHeader();
    layoutSignalPath();
    layoutKnobSections();
    layoutOutput();
    layoutGraph();
    layoutAdvancedPanel();
    layoutDistributorStrip();
}

// An alert is a window of its own until it becomes the editor's child, and
// a window needs a display: hosts and tools build editors where there is
// none (an LV2 bundle's description is written by building one at build
// time). So each alert is made the first time it is needed, from this
// window's look-and-feel, as a hidden child centred on the background.
TavrikAlertWindow* VerazOrezarozuviProcessorEditor::makeAlert (std::unique_ptr<TavrikAlertWindow>& alert,
                                                               const juce::String& title, const juce::String& message,
                                                               const juce::String& secondButton)
{
    if (alert == nullptr)
    {
        alert.reset (lookAndFeel.createAlertWindow (title, message, "OK", secondButton, {},
                                                    juce::MessageBoxIconType::NoIcon,
                                                    secondButton.isEmpty() ? 1 : 2, nullptr));

        if (alert != nullptr)
        {
            addChildComponent (*alert);
            centreOnBackground (*alert);
        }
    }

    return alert.get();
}

TavrikAlertWindow* VerazOrezarozuviProcessorEditor::restoreAlert()
{
    return makeAlert (restoreWindow, "Restore Factory Bank",
                      "Selecting this option will re-install the Velmora TAVRIK factory preset bank.\n \n Any modified presets of the same name will be overwritten!",
                      "Cancel");
}

void VerazOrezarozuviProcessorEditor::centreOnBackground (juce::Component& alert) const
{
    alert.setTopLeftPosition (backgroundWidth / 2 - alert.getWidth() / 2, backgroundHeight / 2 - alert.getHeight() / 2);
}

// On a mono input there is nothing for the two-channel modes to compare: the
// single modes are forced, and the host is told so, each write inside its own
// gesture so that an automation-recording host sees two complete edits.
void VerazOrezarozuviProcessorEditor::applyMonoInputRule()
{
    inputChannelCount = ownerProcessor->getTotalNumInputChannels();

    if (inputChannelCount == 2)
    {
        denoiseDualKnob->setVisible (! denoiseSingleButton->getToggleState());

        if (! dereverbSingleButton->getToggleState())
            dereverbDualKnob->setVisible (true);
    }
    else if (inputChannelCount == 1)
    {
        denoiseSingleButton->setToggleState (true, juce::dontSendNotification);
        dereverbSingleButton->setToggleState (true, juce::dontSendNotification);
        denoiseDualButton->setToggleState (false, juce::dontSendNotification);
        dereverbDualButton->setToggleState (false, juce::dontSendNotification);

        for (const int modeIndex : { (int) ABparameters::denoiseMode, (int) ABparameters::dereverbMode })
        {
            beginParameterChangeGesture (modeIndex);
            setParameterNotifyingHost (modeIndex, 0.0f);
            endParameterChangeGesture (modeIndex);
        }

        denoiseDualButton->setEnabled (false);
        dereverbDualButton->setEnabled (false);
    }
}
