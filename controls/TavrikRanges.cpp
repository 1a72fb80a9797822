#include "TavrikRanges.h"

#include "TavrikArtwork.h"
#include "TavrikPercent.h"
#include "TavrikValueEditor.h"

#include <cmath>

using TavrikArtwork::toPixel;

//==============================================================================
TavrikRangesToolTip::TavrikRangesToolTip()
    : juce::Label (juce::String(), juce::String())
{
    setFont (juce::Font (12.0f, juce::Font::bold));
    setColour (juce::Label::backgroundColourId, juce::Colour (0x00000000));
    setColour (juce::Label::textColourId, juce::Colours::white);
    setJustificationType (juce::Justification::centred);

    // Double-click only; leaving the field keeps what was typed.
    setEditable (false, true, false);
}

TavrikRangesToolTip::~TavrikRangesToolTip() = default;

juce::TextEditor* TavrikRangesToolTip::createEditorComponent()
{
    return TavrikValueEditor::create (juce::Font (12.0f, juce::Font::bold), juce::Colours::white, 5, "0123456789%-");
}

void TavrikRangesToolTip::textWasEdited()
{
    if (! getText().containsChar ('%'))
        setText (getText() + "%", juce::dontSendNotification);

    setVisible (false);
}

void TavrikRangesToolTip::textEditorFocusLost (juce::TextEditor& editor)
{
    juce::Label::textEditorFocusLost (editor);
    fading = true;
}

void TavrikRangesToolTip::sliderValueChanged (juce::Slider*)
{
    setVisible (false);
}

//==============================================================================
namespace
{
// The badge's percent as text. The percent is whole and small, so it is
// written as an integer: the framework's floating-point formatting would
// follow the process's global C++ locale, which a host may have set to one
// that groups digits.
juce::String badgeText (int wholePercent)
{
    return juce::String (wholePercent) + "%";
}
} // namespace

TavrikRanges::TavrikRanges()
    : juce::Slider (juce::String())
{
    label = std::make_unique<TavrikRangesToolTip>();
    label->setVisible (true);
    addAndMakeVisible (*label);
    label->setVisible (false);
    label->toBack();
    label->addListener (this);
    addListener (label.get());

    setRange (0.01, 0.9, 0.01);
    setSliderStyle (juce::Slider::LinearVertical);
    setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    setSliderSnapsToMousePosition (false);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);

    rangeSpan = getMaximum() - getMinimum();

    hoverMask = TavrikArtwork::load ("./Resources/spectrum/hoverMask.png");
    badge = TavrikArtwork::load ("./Resources/spectrum/dbLabel.png");
    badgeHeight = badge.getHeight();
    badgeWidth = badge.getWidth();

    linkLowerBound = getMinimum();
    linkUpperBound = getMaximum();
    defaultValue = 0.32;
}

TavrikRanges::~TavrikRanges()
{
    removeListener (label.get());
    label->removeListener (this);
}

void TavrikRanges::startedDragging()
{
    valueAtDragStart = getValue();
    wheelStepTaken = wheelTurning;
}

void TavrikRanges::stoppedDragging()
{
    valueAtDragEnd = getValue();
    lowerLimitFrozen = false;
    upperLimitFrozen = false;
}

void TavrikRanges::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    wheelStepTaken = false;

    if (label->isBeingEdited())
        return;

    wheelTurning = true;
    juce::Slider::mouseWheelMove (e, wheel);
    wheelTurning = false;
}

void TavrikRanges::valueChanged()
{
    forgetTypedPercentOnceMoved();
}

void TavrikRanges::forgetTypedPercentOnceMoved()
{
    if (typedPercentHeld && getValue() != valueOfTypedPercent)
        typedPercentHeld = false;
}

int TavrikRanges::percentOfValue (double v) const
{
    const double min = getMinimum(), max = getMaximum();

    if (! (max > min) || std::isnan (v))
        return 0;

    return (int) std::lround (juce::jlimit (0.0, 100.0, (max - v) / (max - min) * 100.0));
}

int TavrikRanges::shownPercent() const
{
    const double v = getValue();

    if (typedPercentHeld && v == valueOfTypedPercent)
        return typedPercent;

    return percentOfValue (v);
}

int TavrikRanges::badgeTop (double fromTop) const
{
    return juce::jmax (0, juce::jmin (cachedHeight - badgeHeight, toPixel (fromTop - badgeHeight / 2)));
}

void TavrikRanges::mouseDoubleClick (const juce::MouseEvent& e)
{
    if (e.eventComponent != this)
        return;

    movedByDrag = false;
    movedByWheel = false;

    // The field sits on the badge, as the last paint placed it.
    const double lineY = cachedHeight - getValue() * cachedHeight;
    label->setBounds (toPixel (cachedWidth * 0.5 - badgeWidth / 2 + 6), badgeTop (lineY), 35, 11);

    label->toFront (true);
    label->setVisible (true);
    label->opacity = 255;
    label->fading = true;

    // The field opens with the percent the badge shows.
    label->setText (badgeText (shownPercent()), juce::dontSendNotification);
    label->showEditor();
}

void TavrikRanges::labelTextChanged (juce::Label* l)
{
    if (l != label.get())
        return;

    const double before = getValue();
    valueBeforeTyping = before;
    typedValue = true;

    // 0 % is the top of the range, 100 % the bottom.
    const double p = TavrikPercent::readTypedPercent (l->getText());
    const double min = getMinimum(), max = getMaximum();
    setValue ((min - max) * p / 100.0 + max, juce::sendNotificationAsync);

    // A typed value that changes nothing sends no notification, so nothing
    // would consume the flag: left set, it would make the next wheel step
    // or drag a typed change too.
    if (getValue() == before)
        typedValue = false;

    // A percent the badge can show reads back as typed on the step it gave,
    // even where the nearest percent of that step is another.
    typedPercentHeld = p >= 0.0 && p <= 100.0;
    typedPercent = (int) std::lround (juce::jlimit (0.0, 100.0, p));
    valueOfTypedPercent = getValue();

    label->toBack();
    label->setVisible (false);
}

void TavrikRanges::paint (juce::Graphics& g)
{
    // A moved band edge changes the width: an open field no longer sits on
    // the line.
    if (getWidth() != cachedWidth)
        label->setVisible (false);

    cachedHeight = getHeight();
    cachedWidth = getWidth();
    forgetTypedPercentOnceMoved();

    const double value = getValue();
    const double v = std::isnan (value) ? getMinimum() : value;
    const double h = cachedHeight;
    const int w = cachedWidth;
    const double fromTop = h + v * -h; // the line's exact distance from the top

    g.setColour (highlighted && isVisible() ? highlightColour : juce::Colours::white);

    const int lineY = toPixel (fromTop);

    if (w > 0)
        g.fillRect (0, lineY, w, 1);

    const int maskRows = toPixel (hoverMask.getHeight() - fromTop);

    if (w > 0 && maskRows > 0 && badgeWidth > 0)
        drawMask (g, { 0, lineY, w, maskRows });

    const int badgeX = toPixel (w * 0.5 - badgeWidth / 2);
    const int badgeY = badgeTop (fromTop);

    if (label->isVisible())
        TavrikArtwork::drawNatural (g, badge, badgeX, badgeY);

    if (isMouseOverOrDragging())
    {
        TavrikArtwork::drawNatural (g, badge, badgeX, badgeY);

        g.setColour (juce::Colours::snow);
        g.setFont (juce::Font (12.0f, juce::Font::bold));

        if (! label->isVisible())
        {
            label->toBack();

            // 100 at the minimum down to 0 at the maximum, as typed.
            const int shown = shownPercent();
            percent = (float) shown;
            g.drawText (badgeText (shown), juce::Rectangle<int> (badgeX, badgeY + 2, 35, 9),
                        juce::Justification::bottomRight, true);
        }
    }
}

// The mask's own rows from the line down, in place; across, the badge's
// width of it is stretched over the band.
void TavrikRanges::stretchMask (juce::Graphics& g, juce::Rectangle<int> area) const
{
    g.drawImage (hoverMask, area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                 0, area.getY(), badgeWidth, area.getHeight());
}

// Stretching resamples every pixel of the band below the line, and the
// spectrum display under the control repaints it about thirty times a second
// with the same band and line. So the stretch is drawn once into an image of
// its own, by the very same call, and copied pixel for pixel while band and
// line stay where they are. A copy is exact only at one device pixel per
// unit; at any other scale the mask is stretched as it is drawn. The
// renderer's steps across a row depend on where the row is cut off, so in
// the window the image is drawn cut off where the parent cuts the control
// off, as a repaint of the parent draws it; a drawing of the control on its
// own (a snapshot) reaches past the parent and gets the whole stretch.
void TavrikRanges::drawMask (juce::Graphics& g, juce::Rectangle<int> area)
{
    if (g.getInternalContext().getPhysicalPixelScaleFactor() != 1.0f)
    {
        stretchMask (g, area);
        return;
    }

    auto shown = area;

    if (auto* parent = getParentComponent())
    {
        const auto inParent = getLocalArea (parent, parent->getLocalBounds());

        if (inParent.contains (g.getClipBounds()))
            shown = area.getIntersection (inParent);
    }

    if (area != stretchedMaskArea || shown != stretchedMaskShown || ! stretchedMask.isValid())
    {
        stretchedMask = juce::Image (juce::Image::ARGB, area.getWidth(), area.getHeight(), true,
                                     juce::SoftwareImageType());
        juce::Graphics cache (stretchedMask);
        cache.setOrigin (-area.getPosition());
        cache.reduceClipRegion (shown);
        stretchMask (cache, area);
        stretchedMaskArea = area;
        stretchedMaskShown = shown;
    }

    g.drawImageAt (stretchedMask, area.getX(), area.getY());
}
