#include "VerazOrezarozuviProcessorEditor.h"

#include "EditorControls.h"
#include "VerazOrezarozuviProcessor.h"

#include <algorithm>
#include <cmath>
#include <iterator>

// The band graph: the live spectrum display in its frame, the three band-edge
// grips that split it into four bands, each band's range line, intensity knob
// and solo switch, and below the frame the Link switch, the five display
// toggles with their labels and the Advanced button.
//
// The range lines, knobs and grips are children of the spectrum display so
// that they paint over its curves; the solo switches sit in the frame above
// the display. What dragging, clicking and turning them does, and the refresh
// that keeps them in step with the parameters, belong to the interaction.

using namespace EditorControls;

namespace
{
constexpr int firstIntensityHostIndex = ABparameters::intensityBand1; // 17 ... 20
constexpr int firstRangeHostIndex = ABparameters::rangeBand1;         // 21 ... 24
constexpr int firstSoloHostIndex = ABparameters::soloBand1;           // 25 ... 28
constexpr int firstBandEdgeId = 32;                                   // "Band1" ... "Band3" for getNonAutomatableParamFloatValue

// The display toggles' look: the over image is the normal one under a fully
// transparent white, so hovering shows nothing new.
void setToggleImages (juce::ImageButton& button, const juce::Image& normal, const juce::Image& over,
                      const juce::Image& down)
{
    setButtonImages (button, normal, over, down, {}, juce::Colours::transparentWhite, {});
}
} // namespace

void VerazOrezarozuviProcessorEditor::initGraph()
{
    linkButton = std::make_unique<juce::ImageButton>();
    addAndMakeVisible (*linkButton);
    setButtonImages (*linkButton, image ("./Resources/buttons/linkNorm.png"), image ("./Resources/buttons/linkHov.png"),
                     image ("./Resources/buttons/linkAct.png"));
    linkButton->setWantsKeyboardFocus (false);
    linkButton->setToggleState (recordIsOn (*ownerProcessor->linkParam), juce::dontSendNotification);
    linkButton->setClickingTogglesState (true);
    linkButton->addListener (this); // its command records "Link" and re-anchors the bands

    metricsImage = std::make_unique<juce::ImageComponent>();
    metricsImage->setImage (image ("./Resources/spectrum/metrics.png"));
    addAndMakeVisible (*metricsImage);

    psdGraph = std::make_unique<PsdGraph> (ownerProcessor, (double) gripHeight);
    metricsImage->addAndMakeVisible (*psdGraph);

    for (int band = 1; band <= 4; ++band)
    {
        auto* range = rangeControls.add (new TavrikRanges());
        psdGraph->addAndMakeVisible (*range);

        // The host's range parameters run 0.01 ... 1.0, the controls 0.01 ...
        // 0.9: one straight line between the two, fixed by the first control.
        if (band == 1)
        {
            rangeScale = rangeHostSpan / range->rangeSpan;
            rangeOffset = (1.0 - rangeScale) * range->getMinimum();
        }

        const double hostValue = getParameter (firstRangeHostIndex + band - 1);
        range->setValue ((float) ((hostValue - rangeOffset) / rangeScale), juce::dontSendNotification);

        // The Link measures changes from this snapshot; a value typed before
        // any drag must not be measured from nothing.
        range->linkSnapshot = range->getValue();
        range->addListener (this);
        range->addMouseListener (this, false);
    }

    // The knobs show the host's normalised intensity: 0.5 is the parameter's
    // middle, unity.
    for (int band = 1; band <= 4; ++band)
    {
        auto* knob = intensityKnobs.add (new TavrikIntensity());
        psdGraph->addAndMakeVisible (*knob);
        knob->setValue (getParameter (firstIntensityHostIndex + band - 1), juce::dontSendNotification);
        knob->linkSnapshot = (float) knob->getValue();
        knob->addListener (this);
        knob->addMouseListener (this, false);
    }

    linkHeadroomUp.fill (0.0);
    linkHeadroomDown.fill (0.0);

    for (auto& grip : bandEdgeGrips)
    {
        grip = std::make_unique<VerazOrezarozuviImageComponent>();
        psdGraph->addAndMakeVisible (*grip);
        grip->addMouseListener (this, false);
    }

    // The grips' positions are known before the first layout places them.
    linePositions.fill (0.0f);

    for (int edge = 0; edge < (int) bandEdgeGrips.size(); ++edge)
        binsToPixels (edge, ownerProcessor->getNonAutomatableParamFloatValue (firstBandEdgeId + edge));

    soloNormalImage = image ("./Resources/spectrum/normal.png");
    soloHoverImage = image ("./Resources/spectrum/hover.png");
    soloActiveImage = image ("./Resources/spectrum/active.png");

    for (size_t band = 0; band < soloButtons.size(); ++band)
    {
        auto& solo = soloButtons[band];
        solo = std::make_unique<TavrikSoloButton>();
        metricsImage->addAndMakeVisible (*solo);
        setButtonImages (*solo, soloNormalImage, soloHoverImage, soloActiveImage);
        solo->setClickingTogglesState (true);
        solo->setToggleState (getParameter (firstSoloHostIndex + (int) band) != 0.0f, juce::dontSendNotification);
        solo->setTriggeredOnMouseDown (true);
        solo->addListener (this);
        solo->addMouseListener (this, false);
    }

    // Four soloed bands pass the same as none, so the graph shows them as
    // none soloed; the parameters keep their values.
    const bool allSoloed = std::all_of (soloButtons.begin(), soloButtons.end(),
                                        [] (const auto& solo) { return solo->getToggleState(); });

    if (allSoloed)
        for (size_t band = 0; band < soloButtons.size(); ++band)
            soloButtons[band]->setToggleState (getParameter (firstSoloHostIndex + (int) band) == 0.0f,
                                               juce::dontSendNotification);

    // The display toggles show the active set's records; the Fusion toggle
    // switches the difference curve.
    struct Indicator
    {
        std::unique_ptr<juce::ImageButton>& button;
        const char* name;
        int entry;
        const char* downImage;
        const char* labelImage;
    };

    const Indicator indicators[] = {
        { noiseIndicator, "", ABparameters::noise, "./Resources/indications/noiseBut.png", "./Resources/indications/noiseLabel.png" },
        { reverbIndicator, "", ABparameters::reverb, "./Resources/indications/reverbBut.png", "./Resources/indications/reverbLabel.png" },
        { fusionIndicator, "Fusion", ABparameters::diff, "./Resources/indications/fusionBut.png", "./Resources/indications/fusionLabel.png" },
        { dryIndicator, "Dry", ABparameters::dry, "./Resources/indications/dryBut.png", "./Resources/indications/dryLabel.png" },
        { wetIndicator, "Wet", ABparameters::wet, "./Resources/indications/wetBut.png", "./Resources/indications/wetLabel.png" },
    };

    const auto& activeSet = ownerProcessor->activeSet();
    const auto off = image ("./Resources/indications/indicOff.png");

    for (size_t i = 0; i < std::size (indicators); ++i)
    {
        const auto& indicator = indicators[i];
        auto& button = indicator.button;
        button = std::make_unique<juce::ImageButton> (indicator.name);
        addAndMakeVisible (*button);
        setToggleImages (*button, off, off, image (indicator.downImage));
        button->setWantsKeyboardFocus (false);
        button->setClickingTogglesState (true);
        button->setToggleState (recordIsOn (activeSet.params[(size_t) indicator.entry]), juce::dontSendNotification);
        button->setMouseCursor (juce::MouseCursor::PointingHandCursor);
        button->addListener (this);

        auto& label = indicatorLabelImages[i];
        label = std::make_unique<juce::ImageComponent>();
        label->setImage (image (indicator.labelImage));
        addAndMakeVisible (*label);
    }

    advancedButton = std::make_unique<juce::ImageButton>();
    addAndMakeVisible (*advancedButton);
    setToggleImages (*advancedButton, image ("./Resources/indications/advancedNrml.png"),
                     image ("./Resources/indications/advancedHvr.png"), image ("./Resources/indications/advancedActv.png"));
    advancedButton->setWantsKeyboardFocus (false);
    advancedButton->setClickingTogglesState (true);
    advancedButton->setToggleState (ownerProcessor->advancedWindowOpen, juce::dontSendNotification);
    advancedButton->addListener (this);
}

// Bins lie on a logarithmic axis: the lowest displayed bin at x -19 (its
// grip's line at -8), the highest at 660. A grip never leaves 8 ... 594, so
// its line, knob and solo switch stay inside the graph; anything that is not
// a number ends at the right-hand limit rather than at an undefined pixel.
void VerazOrezarozuviProcessorEditor::binsToPixels (int index, float fraction)
{
    if (! juce::isPositiveAndBelow (index, (int) linePositions.size()))
        return;

    const float bin = (displayBinHigh - displayBinLow) * fraction + displayBinLow;
    const float x = std::round (std::log10 (bin) * pixelsPerDecade + pixelOffset);

    linePositions[(size_t) index] = (float) minGripX > x ? (float) minGripX
                                                         : juce::jmin ((float) (gripLimitBase - gripLimitMargin), x);
}

void VerazOrezarozuviProcessorEditor::layoutGraph()
{
    metricsImage->setBounds (19, 47, 709, 213);
    psdGraph->setBounds (0, 1, graphWidth, 201);
    linkButton->setBounds (18, 267, 58, 24);

    noiseIndicator->setBounds (82, 271, 40, 14);
    indicatorLabelImages[0]->setBounds (122, 272, 37, 14);
    reverbIndicator->setBounds (159, 271, 40, 14);
    indicatorLabelImages[1]->setBounds (199, 271, 42, 14);
    fusionIndicator->setBounds (245, 271, 40, 14);
    indicatorLabelImages[2]->setBounds (285, 272, 42, 14);
    dryIndicator->setBounds (348, 271, 40, 14);
    indicatorLabelImages[3]->setBounds (387, 272, 32, 14);
    wetIndicator->setBounds (417, 271, 40, 14);
    indicatorLabelImages[4]->setBounds (455, 272, 28, 14);

    advancedButton->setBounds (494, 266, 76, 26);

    // Grip k separates band k from band k + 1; band k + 1's knob and solo
    // switch follow it. The range lines are laid out from the grips' new x
    // by the same rule as at every refresh and grip drag, so that no line
    // moves when the first refresh after a layout comes.
    for (size_t k = 0; k < bandEdgeGrips.size(); ++k)
        bandEdgeGrips[k]->setBounds (TavrikArtwork::toPixel (linePositions[k]), 0, 2 * gripHalfWidth, gripHeight);

    updateBoundsOfLines();

    intensityKnobs[0]->setBounds (7, 0, 76, 22);
    soloButtons[0]->setBounds (10, soloY, 20, 20);

    for (size_t k = 1; k < soloButtons.size(); ++k)
    {
        const float edge = linePositions[k - 1];
        intensityKnobs[(int) k]->setBounds (TavrikArtwork::toPixel (intensityOffsetX + edge), 0, 76, 22);
        soloButtons[k]->setBounds (TavrikArtwork::toPixel (soloOffsetX + edge), soloY, 20, 20);
    }
}
