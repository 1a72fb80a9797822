#include "VerazOrezarozuviSlider.h"

#include <cmath>

using TavrikArtwork::drawImagePart;
using TavrikArtwork::drawNatural;
using TavrikArtwork::toPixel;

VerazOrezarozuviSlider::VerazOrezarozuviSlider (juce::String name)
    : juce::Slider (name)
{
    setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    setSliderSnapsToMousePosition (false);

    // Every instance loads every look's images; the image cache shares them.
    balanceBase = TavrikArtwork::load ("./Resources/signalPath/PARALLEL/sliderBase.png");
    balanceKnob = TavrikArtwork::load ("./Resources/signalPath/PARALLEL/sliderKnob.png");
    balanceLed = TavrikArtwork::load ("./Resources/signalPath/PARALLEL/sliderLed.png");
    balanceMiddleLed = TavrikArtwork::load ("./Resources/signalPath/PARALLEL/ledMiddle.png");
    barBase = TavrikArtwork::load ("./Resources/dereverb/advanced/sliderBase.png");
    barKnob = TavrikArtwork::load ("./Resources/dereverb/advanced/sliderKnob.png");
    barLed = TavrikArtwork::load ("./Resources/dereverb/advanced/sliderLed.png");
    knobNormal = TavrikArtwork::load ("./Resources/knob/singleKnobNormal.png");
    faderTrack = TavrikArtwork::load ("./Resources/output/volumeSlider.png");
    faderLed = TavrikArtwork::load ("./Resources/output/volumeLed.png");
    faderKnob = TavrikArtwork::load ("./Resources/output/volumeKnob.png");
    knobHover = TavrikArtwork::load ("./Resources/knob/singleKnobHover.png");
    faderBottomLed = TavrikArtwork::load ("./Resources/output/volumeLedStart.png");

    knobFrames = TavrikArtwork::filmStripOf (knobNormal);
}

VerazOrezarozuviSlider::~VerazOrezarozuviSlider() = default;

void VerazOrezarozuviSlider::mouseExit (const juce::MouseEvent& e)
{
    // The framework's slider hides its hover pop-up and repaints here.
    juce::Slider::mouseExit (e);
    hoverTicks = 0;
}

double VerazOrezarozuviSlider::proportionOfLengthToValue (double proportion)
{
    return getSliderStyle() == LinearVertical ? 1.0 - proportion : proportion;
}

double VerazOrezarozuviSlider::valueToProportionOfLength (double value)
{
    return getSliderStyle() == LinearVertical ? 1.0 - value : value;
}

void VerazOrezarozuviSlider::paint (juce::Graphics& g)
{
    // A value can only be undefined if one was set from undefined data; it
    // is shown as the range minimum rather than fed into pixel arithmetic.
    const double value = getValue();
    const double v = std::isnan (value) ? getMinimum() : value;

    switch (getSliderStyle())
    {
        case LinearHorizontal:   paintHorizontalBar (g, v); break;
        case LinearVertical:     paintVerticalFader (g, v); break;
        case LinearBar:          paintBipolarBar (g, v); break;
        case RotaryVerticalDrag: paintRotaryKnob (g, v); break;

        case LinearBarVertical:
        case Rotary:
        case RotaryHorizontalDrag:
        case RotaryHorizontalVerticalDrag:
        case IncDecButtons:
        case TwoValueHorizontal:
        case TwoValueVertical:
        case ThreeValueHorizontal:
        case ThreeValueVertical:
        default:
            break;
    }
}

void VerazOrezarozuviSlider::paintHorizontalBar (juce::Graphics& g, double v)
{
    drawNatural (g, barBase, 0, 2);

    // The source reaches 6 pixels past the LED image's right edge: the
    // renderer drops that part but keeps the scale, so the lit part grows
    // from x 4 to about 4 + v (LED width - 6).
    const int ledW = barLed.getWidth(), ledH = barLed.getHeight();
    drawImagePart (g, barLed, { 4, 4, toPixel (v * ledW), ledH }, { 6, 0, ledW, ledH });

    drawNatural (g, barKnob, toPixel (v * (barBase.getWidth() - 18)), 0);

    if (highlighted && isVisible())
        TavrikArtwork::drawHighlightOutline (g, highlightColour,
                                             { (float) (v * (barBase.getWidth() - 17)), 1.0f, 17.0f, 11.0f },
                                             3.0f, outlineThickness);
}

void VerazOrezarozuviSlider::paintVerticalFader (juce::Graphics& g, double v)
{
    drawNatural (g, faderTrack, 0, 0);

    // The whole LED column squeezed into the part below the knob: full
    // height at v = 0, nothing at v = 1.
    const int ledW = faderLed.getWidth(), ledH = faderLed.getHeight();
    drawImagePart (g, faderLed, { 0, toPixel (faderMargin + v * ledH), ledW, toPixel ((1.0 - v) * ledH) }, { 0, 0, ledW, ledH });

    // The bottom LED is always lit.
    drawNatural (g, faderBottomLed, 0, faderTrack.getHeight() - faderMargin - faderBottomLed.getHeight());

    const double knobTop = v * ledH - faderMargin;
    drawNatural (g, faderKnob, 0, toPixel (juce::jlimit (-1.0, (double) (ledH + faderMargin), knobTop)));

    if (highlighted && isVisible())
    {
        const double y2 = juce::jlimit (0.0, (double) (ledH + faderMargin), knobTop);
        TavrikArtwork::drawHighlightOutline (g, highlightColour,
                                             { 0.0f, (float) y2, (float) faderKnob.getWidth(), (float) (faderKnob.getHeight() - 4) },
                                             3.0f, outlineThickness);
    }
}

void VerazOrezarozuviSlider::paintBipolarBar (juce::Graphics& g, double v)
{
    const int w = getWidth(), h = getHeight();
    const int baseW = balanceBase.getWidth(), baseH = balanceBase.getHeight();
    const int knobW = balanceKnob.getWidth();
    const int ledW = balanceLed.getWidth(), ledH = balanceLed.getHeight();

    drawImagePart (g, balanceBase, { 0, 0, w, h }, { 0, 0, baseW, baseH });

    const int ledY = baseH / 3 + 2;

    // The two LED forms switch at 0.55, not at the balanced middle.
    if (v <= 0.55)
    {
        // From just right of the knob towards the middle, then the middle LED.
        drawImagePart (g, balanceLed, { toPixel (v * (baseW / 2) + knobW), ledY, toPixel ((w / 2) * (1.0 - v) - knobW), ledH },
                       { 0, 0, ledW, ledH });
        drawNatural (g, balanceMiddleLed, w / 2 - balanceMiddleLed.getWidth(), ledY);
    }
    else
    {
        // The right half of the LED image, from the middle rightwards; a
        // negative width (v x LED width below 32) draws nothing.
        drawImagePart (g, balanceLed, { w / 2, ledY, toPixel (v * ledW - 32), ledH }, { ledW / 2, 0, ledW, ledH });
    }

    drawNatural (g, balanceKnob, toPixel (v * (w - knobW)), baseH / 3 - 2);

    if (highlighted && isVisible())
        TavrikArtwork::drawHighlightOutline (g, highlightColour,
                                             { (float) (v * (w - knobW)), (float) (baseH / 3 - 2), (float) knobW, (float) balanceKnob.getHeight() },
                                             3.0f, 1.0f);
}

void VerazOrezarozuviSlider::paintRotaryKnob (juce::Graphics& g, double v)
{
    const auto source = TavrikArtwork::frameSource (knobFrames, TavrikArtwork::frameIndex (knobFrames, v, getMinimum(), getMaximum()));
    const auto& strip = (isMouseOverOrDragging() && isEnabled()) ? knobHover : knobNormal;

    drawImagePart (g, strip, getLocalBounds(), source);

    // A circle inside the knob, drawn whether or not the knob is visible.
    if (highlighted)
        TavrikArtwork::drawHighlightOutline (g, highlightColour,
                                             { 2.0f, 1.0f, (float) (getWidth() - 4), (float) (getHeight() - 2) },
                                             100.0f, outlineThickness);
}
