/*
 * Loads the ring's normal and hover film strips and slices them into frames once. On each paint
 * the current value picks a frame within the slider's range, and the hover strip replaces the
 * normal one while the mouse is over or dragging an enabled knob.
 */
#include "VerazOrezarozuviSliderDual.h"

#include <cmath>

VerazOrezarozuviSliderDual::VerazOrezarozuviSliderDual (juce::String name)
    : juce::Slider (name)
{
    setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    setSliderSnapsToMousePosition (false);

    ringNormal = TavrikArtwork::load ("./Resources/knob/dualKnobNormal.png");
    ringHover = TavrikArtwork::load ("./Resources/knob/dualKnobHover.png");
    ringFrames = TavrikArtwork::filmStripOf (ringNormal);
}

VerazOrezarozuviSliderDual::~VerazOrezarozuviSliderDual() = default;

void VerazOrezarozuviSliderDual::mouseExit (const juce::MouseEvent& e)
{
    juce::Slider::mouseExit (e);
    // Reset after the base class has handled the exit.
    hoverTicks = 0;
}

void VerazOrezarozuviSliderDual::paint (juce::Graphics& g)
{
    const double value = getValue();
    // An undefined value is shown as the range minimum.
    const double v = std::isnan (value) ? getMinimum() : value;

    const auto source = TavrikArtwork::frameSource (ringFrames, TavrikArtwork::frameIndex (ringFrames, v, getMinimum(), getMaximum()));
    const auto& strip = (isMouseOverOrDragging() && isEnabled()) ? ringHover : ringNormal;

    // Unlike the single knob, the frame is not stretched over the component's bounds.
    TavrikArtwork::drawImagePart (g, strip, { 2, 0, (int) ringFrames.frameWidth, (int) ringFrames.frameHeight }, source);

    if (highlighted && isVisible())
        TavrikArtwork::drawHighlightOutline (g, highlightColour, { 2.0f, 0.0f, 160.0f, 160.0f }, 100.0f, 1.0f);
}
