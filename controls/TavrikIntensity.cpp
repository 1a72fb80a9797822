#include "TavrikIntensity.h"

#include "TavrikPercent.h"
#include "TavrikValueEditor.h"

#include <cmath>

//==============================================================================
VerazOrezarozuviLabelIntensity::VerazOrezarozuviLabelIntensity()
    : juce::Label (juce::String(), juce::String())
{
    setJustificationType (juce::Justification::centred);
    setFont (juce::Font (12.0f, juce::Font::bold));
    setColour (juce::Label::textColourId, juce::Colours::white);

    // Double-click only; leaving the field keeps what was typed.
    setEditable (false, true, false);
}

VerazOrezarozuviLabelIntensity::~VerazOrezarozuviLabelIntensity() = default;

juce::TextEditor* VerazOrezarozuviLabelIntensity::createEditorComponent()
{
    return TavrikValueEditor::create (juce::Font (12.0f, juce::Font::bold), juce::Colours::white, 5, "0123456789%-");
}

void VerazOrezarozuviLabelIntensity::textWasEdited()
{
    if (! getText().containsChar ('%'))
        setText (getText() + "%", juce::dontSendNotification);
}

void VerazOrezarozuviLabelIntensity::textEditorFocusLost (juce::TextEditor& editor)
{
    juce::Label::textEditorFocusLost (editor);
    fading = true;
}

void VerazOrezarozuviLabelIntensity::sliderDragStarted (juce::Slider*)
{
    setVisible (true);
}

void VerazOrezarozuviLabelIntensity::sliderValueChanged (juce::Slider* s)
{
    opacity = 255;
    fading = false;
    setText (TavrikPercent::wholePercentText (s->getValue()) + " %", juce::dontSendNotification);
}

//==============================================================================
TavrikIntensity::TavrikIntensity()
    : juce::Slider (juce::String())
{
    label = std::make_unique<VerazOrezarozuviLabelIntensity>();
    addAndMakeVisible (*label);

    // The label covers most of the knob's width: the knob takes the mouse
    // over it too (its wheel, its reset click, its double-click, which opens
    // the label's field), and only the open field takes clicks of its own.
    label->setInterceptsMouseClicks (false, true);
    label->addListener (this);
    addListener (label.get());

    setRange (0.0, 1.0, 0.01);
    setSliderStyle (juce::Slider::RotaryVerticalDrag);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    setSliderSnapsToMousePosition (false);
    setScrollWheelEnabled (true);
    setTextBoxStyle (juce::Slider::TextBoxRight, true, 0, 0);

    linkLowerBound = getMinimum();
    linkUpperBound = getMaximum();
    defaultValue = 0.5;

    knobStrip = TavrikArtwork::load ("./Resources/spectrum/spectrumKnob.png");
    knobFrames = TavrikArtwork::filmStripOf (knobStrip);
}

TavrikIntensity::~TavrikIntensity()
{
    removeListener (label.get());
    label->removeListener (this);
}

void TavrikIntensity::mouseDoubleClick (const juce::MouseEvent& e)
{
    // Replaces the framework's double-click (which could reset the value):
    // the label's field opens instead.
    if (e.eventComponent == this)
        label->showEditor();
}

void TavrikIntensity::resized()
{
    juce::Slider::resized();
    label->setBounds (26, 5, 50, 20);
}

void TavrikIntensity::startedDragging()
{
    valueAtDragStart = (float) getValue();
    wheelStepTaken = wheelTurning;
}

void TavrikIntensity::stoppedDragging()
{
    valueAtDragEnd = (float) getValue();
    lowerLimitFrozen = false;
    upperLimitFrozen = false;
}

void TavrikIntensity::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    wheelStepTaken = false;

    if (label->isBeingEdited())
        return;

    wheelTurning = true;
    juce::Slider::mouseWheelMove (e, wheel);
    wheelTurning = false;
}

void TavrikIntensity::labelTextChanged (juce::Label* l)
{
    if (l != label.get())
        return;

    const double before = getValue();
    valueBeforeTyping = (float) before;
    typedValue = true;
    movedByDrag = false;
    movedByWheel = false;

    const float percent = TavrikPercent::readTypedPercent (l->getText());
    setValue (percent / 100.0f, juce::sendNotificationSync);

    // A typed value that changes nothing sends no notification, so nothing
    // would consume the flag: left set, it would make the next wheel step
    // or drag a typed change too.
    if (getValue() == before)
        typedValue = false;
}

void TavrikIntensity::paint (juce::Graphics& g)
{
    const double value = getValue();
    const double v = std::isnan (value) ? getMinimum() : value;
    const double min = getMinimum(), max = getMaximum();

    const auto source = TavrikArtwork::frameSource (knobFrames, TavrikArtwork::frameIndex (knobFrames, v, min, max));
    const int frameW = (int) knobFrames.frameWidth, frameH = (int) knobFrames.frameHeight;

    if (frameW > 0 && frameH > 0)
        g.drawImage (knobStrip, 0, 0, frameW, frameH, source.getX(), source.getY(), source.getWidth(), source.getHeight());

    if (highlighted && isVisible())
        TavrikArtwork::drawHighlightOutline (g, highlightColour, { 3.0f, 3.0f, 20.0f, 19.0f }, 100.0f, 1.0f);

    // Every repaint of a hovered knob brings the label back at full opacity;
    // once the mouse has gone, nothing does, and the editor fades it out.
    if (isMouseOverOrDragging() && ! label->isBeingEdited())
    {
        label->setVisible (true);
        label->opacity = 255;
        label->fading = true;
        label->setText (TavrikPercent::wholePercentText (v) + "%", juce::dontSendNotification);
    }
}
