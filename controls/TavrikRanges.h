#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// The text label of a band's range control: hidden except while a percent is
// being typed into it after a double-click on the control. The editor's
// refresh timer fades it like the intensity label.
class TavrikRangesToolTip : public juce::Label,
                            public juce::Slider::Listener
{
public:
    TavrikRangesToolTip();
    ~TavrikRangesToolTip() override;

protected:
    // Bold 12-pixel white text, at most five of "0123456789%-".
    juce::TextEditor* createEditorComponent() override;

    // A typed number without "%" gets one; the label hides itself either way.
    void textWasEdited() override;

    // Leaving the field commits the edit (the framework's rule), then the
    // label starts fading.
    void textEditorFocusLost (juce::TextEditor&) override;

public:
    // Any value change hides the label.
    void sliderValueChanged (juce::Slider*) override;

    // Fading state, lowered and applied by the editor's refresh timer.
    juce::uint8 opacity = 255;
    bool fading = false;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TavrikRangesToolTip)
};

// A band's range control on the spectrum display: an invisible vertical
// slider (0.01 ... 0.9 in steps of 0.01, a larger value higher) as wide as
// the band, drawn as a one-pixel line across the band at the height of its
// value with the hover mask below it. While the mouse is over it, a badge on
// the line shows the band's range as a percent, from 100% at the minimum to
// 0% at the maximum; a double-click opens a text field on the badge for a
// typed percent (0 gives the maximum, 100 the minimum).
//
// The badge reads a value back the way a typed percent sets it: the percent
// p whose typed value max - (max - min) x p / 100 lies nearest. The grid has
// 90 steps for 101 percents, so two typed percents can land on one step:
// the percent last typed is shown as typed for as long as the control holds
// the value it gave.
//
// The Link fields below are only stored here: the editor sets and reads them
// to decide how a change reaches the host and the other bands' controls.
class TavrikRanges : public juce::Slider,
                     public juce::Label::Listener
{
public:
    TavrikRanges();
    ~TavrikRanges() override;

    void mouseDoubleClick (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void startedDragging() override;
    void stoppedDragging() override;
    void valueChanged() override;

    // A wheel over the open text field comes on to the control; the control
    // leaves it alone while the field is open: what was typed decides its
    // value once committed. Otherwise the control takes its step as a
    // slider does.
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

    // A percent typed into the control's own label sets the value, told to
    // the listeners on a later turn of the message loop, and hides the label;
    // it is marked as typed only when the value changes. Any other label is
    // ignored.
    void labelTextChanged (juce::Label*) override;

    // The whole percent the badge and the text field show for the current
    // value: as typed, while the value is the one typing gave; otherwise the
    // nearest percent of the value.
    int shownPercent() const;

    // The nearest whole percent of a value: the inverse of the typed mapping.
    int percentOfValue (double v) const;

    double valueAtDragStart = 0.0;  // value when the last drag or wheel step began
    double valueAtDragEnd = 0.0;    // ... and when it ended
    double valueBeforeTyping = 0.0; // value when a percent was last typed, before it took effect
    double linkSnapshot = 0.0;      // recorded and read by the editor's Link only
    double defaultValue = 0.32;     // what a modifier-click restores

    // Link and change-source flags.
    bool resetArmed = false;        // a modifier-click reset is armed
    bool ownParameterOnly = false;  // the next change writes only this control's parameter
    bool typedValue = false;        // the value was typed into the label (set here)
    bool movedByDrag = false;       // moved by a linked drag (cleared by a double-click)
    bool movedByWheel = false;      // moved by a linked wheel step (likewise)

    // Whether the wheel event being handled moved the control (a drag start
    // and end round its step): the Link follows no other, so that it never
    // repeats an old step from old values.
    bool wheelStepTaken = false;

    std::unique_ptr<TavrikRangesToolTip> label;

private:
    juce::Image badge, hoverMask;
    bool wheelTurning = false;      // inside the slider's own wheel handling

public:
    // A control marked at an end does not stop the Link's group there (only
    // its own range limits it): the modifier reset marks a control at the
    // bottom. Both cleared when a drag ends.
    bool lowerLimitFrozen = false;
    bool upperLimitFrozen = false;
    double linkLowerBound = 0.01;   // least and greatest value the Link may give, for the change in progress
    double linkUpperBound = 0.9;

private:
    int cachedHeight = 0, cachedWidth = 0; // the size at the last paint
    int badgeHeight = 0, badgeWidth = 0;

    // The hover mask as stretched over the band below the line, where, and
    // the part of it inside the parent: drawn again only when the band or the
    // line moves.
    juce::Image stretchedMask;
    juce::Rectangle<int> stretchedMaskArea, stretchedMaskShown;

    void stretchMask (juce::Graphics&, juce::Rectangle<int> area) const;
    void drawMask (juce::Graphics&, juce::Rectangle<int> area);

    // The badge's top for a line `fromTop` pixels below the control's top:
    // centred on the line, but kept inside the control, so that the lowest
    // lines still show the whole badge.
    int badgeTop (double fromTop) const;

    // Once the value has moved away from the one a percent was typed for,
    // that percent is no longer shown as typed.
    void forgetTypedPercentOnceMoved();

    bool typedPercentHeld = false;  // typedPercent stands while the value is valueOfTypedPercent
    int typedPercent = 0;
    double valueOfTypedPercent = 0.0;

public:
    double rangeSpan = 0.89;        // maximum - minimum; the editor derives its host mapping from it

private:
    float percent = 0.0f;           // what the last hover badge showed

public:
    bool highlighted = false;       // host automation highlight: the line takes its colour
    juce::Colour highlightColour { 0x00000000 };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TavrikRanges)
};
