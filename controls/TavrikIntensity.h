#pragma once

#include "TavrikArtwork.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// The percent label to the right of a band's intensity knob. It shows the
// knob's value as a whole percent while the knob is hovered or turned, is
// faded out by the editor's refresh timer (which lowers `opacity` while
// `fading` is set, applies it as the alpha of the text colour and hides the
// label when it runs out), and takes a typed percent when double-clicked.
class VerazOrezarozuviLabelIntensity : public juce::Label,
                                       public juce::Slider::Listener
{
public:
    VerazOrezarozuviLabelIntensity();
    ~VerazOrezarozuviLabelIntensity() override;

protected:
    // Bold 12-pixel white text, at most five of "0123456789%-".
    juce::TextEditor* createEditorComponent() override;

    // A typed number without "%" gets one, so that it reads as a percent.
    void textWasEdited() override;

    // Leaving the field commits the edit (the framework's rule), then the
    // label starts fading.
    void textEditorFocusLost (juce::TextEditor&) override;

public:
    // Turning the knob shows the label; every value change shows the value
    // as "42 %" (with a blank) at full opacity, not fading.
    void sliderDragStarted (juce::Slider*) override;
    void sliderValueChanged (juce::Slider*) override;

    // Fading state, lowered and applied by the editor's refresh timer.
    juce::uint8 opacity = 255;
    bool fading = false;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VerazOrezarozuviLabelIntensity)
};

// A band's intensity knob on the spectrum display: a small film-strip knob
// (0 ... 1 in steps of 0.01) drawn at natural size, with its percent label
// as a child at (26, 5, 50, 20). Hovering shows the value in the label as
// "42%" (without a blank) at full opacity, fading once the mouse has left;
// a double-click opens the label's text field instead of resetting the knob.
// The label lets the mouse through to the knob, so the whole knob, label
// included, takes the wheel and the clicks.
//
// The Link fields below are only stored here: the editor sets and reads them
// to decide how a change reaches the host and the other bands' knobs.
class TavrikIntensity : public juce::Slider,
                        public juce::Label::Listener
{
public:
    TavrikIntensity();
    ~TavrikIntensity() override;

    void mouseDoubleClick (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void startedDragging() override;
    void stoppedDragging() override;

    // A wheel over the label's open text field comes on to the knob; the
    // knob leaves it alone while the field is open: what was typed decides
    // its value once committed. Otherwise the knob takes its step as a
    // slider does.
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

    // A percent typed into the knob's own label sets the value (limited to
    // 0 ... 1 and snapped to 0.01 by the framework) and tells the listeners
    // before returning; it is marked as typed only when the value changes.
    // Any other label is ignored.
    void labelTextChanged (juce::Label*) override;

    double defaultValue = 0.5;      // what a modifier-click restores
    float valueAtDragStart = 0.0f;  // value when the last drag or wheel step began
    float valueAtDragEnd = 0.0f;    // ... and when it ended
    float valueBeforeTyping = 0.0f; // value when a percent was last typed, before it took effect
    float linkSnapshot = 0.0f;      // recorded and read by the editor's Link only

    // Link and change-source flags.
    bool resetArmed = false;        // a modifier-click reset is armed
    bool ownParameterOnly = false;  // the next change writes only this knob's parameter
    bool typedValue = false;        // the value was typed into the label (set here)
    bool movedByDrag = false;       // moved by a linked drag
    bool movedByWheel = false;      // moved by a linked wheel step

    // Whether the wheel event being handled turned the knob (a drag start
    // and end round its step): the Link follows no other, so that it never
    // repeats an old step from old values.
    bool wheelStepTaken = false;

    std::unique_ptr<VerazOrezarozuviLabelIntensity> label;

private:
    juce::Image knobStrip;
    TavrikArtwork::FilmStrip knobFrames;
    bool wheelTurning = false;      // inside the slider's own wheel handling

public:
    // A knob marked at an end does not stop the Link's group there (only its
    // own range limits it); both cleared when a drag ends.
    bool lowerLimitFrozen = false;
    bool upperLimitFrozen = false;
    double linkLowerBound = 0.0;    // least and greatest value the Link may give, for the change in progress
    double linkUpperBound = 1.0;

    bool highlighted = false;       // host automation highlight
    juce::Colour highlightColour { 0x00000000 };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TavrikIntensity)
};
