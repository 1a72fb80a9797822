#include "TavrikValueToolTip.h"

#include "TavrikArtwork.h"
#include "TavrikPercent.h"
#include "TavrikValueEditor.h"

TavrikValueToolTip::TavrikValueToolTip (const Style& kind)
    : juce::Label ({}, {}),
      style (kind)
{
    bubble = TavrikArtwork::load ("./Resources/tooltip.png");

    // Hidden until a slider shows it; the text field opens on a double-click
    // only, and losing focus keeps what was typed.
    setVisible (false);
    setEditable (false, true, false);
}

TavrikValueToolTip::~TavrikValueToolTip() = default;

void TavrikValueToolTip::paint (juce::Graphics& g)
{
    // A snapshot of a hidden bubble shows nothing either.
    if (! isVisible())
        return;

    const int w = getWidth();

    // The image takes the colour's alpha: the fade is drawn, not applied to
    // the component.
    g.setColour (juce::Colours::black.withAlpha (opacity));
    TavrikArtwork::drawImagePart (g, bubble, getLocalBounds(), bubble.getBounds());

    g.setColour (juce::Colours::snow.withAlpha (opacity));
    g.setFont (juce::Font (11.0f, juce::Font::bold));
    g.drawFittedText (title, { style.titleX, 7, w - 2 * style.titleX, 10 }, juce::Justification::centred,
                      style.titleMaximumLines, style.titleMinimumHorizontalScale);

    if (isBeingEdited())
    {
        // A dark patch behind the text field, which draws itself on top.
        g.setColour (juce::Colours::black);
        g.fillRect (20, 20, 55, 15);
        return;
    }

    // A minimum scale of 0 asks for the framework's default factor (0.7).
    g.setFont (juce::Font (11.0f, juce::Font::plain));
    g.drawFittedText (valueText, { 0, 23, w, 11 }, juce::Justification::centred, 1, 0.0f);
}

void TavrikValueToolTip::resized()
{
    if (auto* field = getCurrentTextEditor())
        field->setBounds (style.fieldBounds);
}

juce::TextEditor* TavrikValueToolTip::createEditorComponent()
{
    // The field is exactly one 11-pixel line high, without border or indents.
    return TavrikValueEditor::create (juce::Font (11.0f, juce::Font::plain), juce::Colours::snow,
                                      style.fieldMaximumLength, style.fieldCharacters);
}

juce::String TavrikValueToolTip::withPercentAtEnd (const juce::String& typed)
{
    if (! typed.containsChar ('%'))
        return typed + "%";

    if (typed.startsWithChar ('%'))
        return typed.substring (1) + "%";

    return typed;
}

void TavrikValueToolTip::textWasEdited()
{
    setText (withPercentAtEnd (getText()), juce::dontSendNotification);
}

void TavrikValueToolTip::textEditorFocusLost (juce::TextEditor& field)
{
    // Committing the edit tells the editor, which may do anything.
    juce::Component::SafePointer<TavrikValueToolTip> self (this);
    juce::Label::textEditorFocusLost (field);

    if (self != nullptr)
        fading = true;
}

void TavrikValueToolTip::sliderDragStarted (juce::Slider* s)
{
    if (s == nullptr || (style.onlyForEnabledSlider && ! s->isEnabled()))
        return;

    setVisible (true);
    title = s->getName();

    // The slider may have moved without telling the bubble (host automation,
    // a preset, the A/B switch, which also clears the texts), so the value
    // shown on a press is read afresh. An open text field keeps its text.
    if (! isBeingEdited())
        showPercent (percentOf (s->getValue()), true);

    repaint();
}

void TavrikValueToolTip::sliderValueChanged (juce::Slider* s)
{
    if (s == nullptr)
        return;

    opacity = 255;
    fading = true;
    showPercent (percentOf (s->getValue()), true);
}

void TavrikValueToolTip::sliderDoubleClicked (juce::Slider* s)
{
    if (s == nullptr || (style.onlyForEnabledSlider && ! s->isEnabled()))
        return;

    followSlider (*s);
    setVisible (true);
    showPercent (percentOf (s->getValue()), true);
    title = s->getName();
    opacity = 255;

    if (style.doubleClickStartsFading)
        fading = true;

    showEditor();
}

void TavrikValueToolTip::updateOpacity()
{
    if (fading)
    {
        opacity = (juce::uint8) (opacity - style.fadeStep);

        if (opacity > style.hiddenAtOrBelow)
        {
            repaint();
        }
        else
        {
            setVisible (false);
            opacity = 0;
            fading = false;
        }
    }

    // An open text field holds the bubble; otherwise the fade goes on, also
    // while hidden, so opacity keeps falling (and wraps round) until a value
    // change renews it.
    if (isBeingEdited())
        opacity = 255;
    else
        fading = true;
}

void TavrikValueToolTip::resetOpacity (juce::uint8 newOpacity, juce::String newTitle, double value)
{
    reset (newOpacity, newTitle, percentOf (value));
}

void TavrikValueToolTip::showPercent (double percent, bool alsoLabelText)
{
    valueText = TavrikPercent::percentText (percent);

    if (alsoLabelText)
        setText (valueText, juce::dontSendNotification);

    repaint();
}

void TavrikValueToolTip::reset (juce::uint8 newOpacity, const juce::String& newTitle, double percent)
{
    opacity = newOpacity;
    setVisible (newOpacity != 0);
    fading = newOpacity != 0;
    title = newTitle;
    showPercent (percent, style.resetWritesLabelText);
}
