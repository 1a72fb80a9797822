#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The value bubble that pops up over a slider: one image ("tooltip.png")
// with the slider's name on top and its value in percent below. What every
// bubble shares lives here; the three kinds (TavrikSliderTooltip,
// TavrikAdvancedToolTip, TavrikParallelToolTip) differ only in how a value
// becomes a percent, a few drawing numbers, their text field and how fast
// they fade, which each passes in as its Style.
//
// A bubble shows when its slider starts to be dragged, when it is
// double-clicked (with a small text field to type a value into) and when the
// editor's refresh timer reveals it on hover. After the last change it fades:
// each refresh tick lowers `opacity`, and the bubble hides itself once it has
// fallen to the kind's limit. The fade is drawn by paint with `opacity` as
// alpha; the component itself stays opaque.
//
// The label's own text holds the same percent text as `valueText` whenever
// the bubble writes it: the text field opens with it, and the editor (the
// bubble's label listener) reads it when a value has been typed. The bubble
// never draws the label text itself.
class TavrikValueToolTip : public juce::Label,
                           public juce::Slider::Listener
{
public:
    ~TavrikValueToolTip() override;

    void paint (juce::Graphics&) override;

    // Places the open text field at the kind's bounds. The framework label
    // lays its editor out here when it opens it, so the field is never
    // moved while painting.
    void resized() override;

    // The text field of a double-click: plain 11-pixel snow text on a clear
    // background, dark grey selection, limited to the kind's length and characters.
    juce::TextEditor* createEditorComponent() override;

    // Puts the "%" of a typed value at the end before the editor reads it.
    void textWasEdited() override;

    // Commits the edit as the framework label does, then starts the fade.
    void textEditorFocusLost (juce::TextEditor&) override;

    void sliderDragStarted (juce::Slider*) override;
    void sliderValueChanged (juce::Slider*) override;

    // Shows the bubble for a double-clicked slider with its text field open.
    // Every kind has it, the balance bubble too, so that the editor need not
    // repeat its steps.
    void sliderDoubleClicked (juce::Slider* s);

    // One fade step of the editor's refresh tick, for every kind.
    void updateOpacity();

    // Shows the bubble at `newOpacity` with `newTitle` and the percent of
    // `value` (the editor's reveal on hover), or hides it at once with 0.
    // The advanced bubble has its own, which also takes the slider's
    // maximum.
    void resetOpacity (juce::uint8 newOpacity, juce::String newTitle, double value);

    // The typed-text rule: no "%" gets one appended ("40" gives "40%"); a
    // text starting with "%" has it moved to the end ("%40" gives "40%", "%"
    // stays "%"); anything else stays ("4%0", "40%").
    static juce::String withPercentAtEnd (const juce::String& typed);

    // Written by the editor's refresh timer as well as by the bubble.
    juce::uint8 opacity = 255; // alpha of the drawing; 8-bit arithmetic, wraps round
    bool fading = false;       // while set, each refresh tick lowers opacity
    juce::String title;        // the name of the slider last shown
    juce::String valueText;    // the percent text that paint shows

    // What tells the three kinds apart.
    struct Style
    {
        int titleX;                        // the title area is (titleX, 7, width - 2 x titleX, 10)
        int titleMaximumLines;
        float titleMinimumHorizontalScale; // 0 is the framework's default factor (0.7)
        juce::Rectangle<int> fieldBounds;  // where the text field sits while open
        int fieldMaximumLength;
        const char* fieldCharacters;
        juce::uint8 fadeStep;
        juce::uint8 hiddenAtOrBelow;       // a fade step ending at or below this hides the bubble
        bool onlyForEnabledSlider;         // drag start and double-click ignore a disabled slider
        bool doubleClickStartsFading;
        bool resetWritesLabelText;         // resetOpacity also sets the label text
    };

protected:
    explicit TavrikValueToolTip (const Style&);

    // The percent the bubble shows for a value of the slider it follows.
    virtual double percentOf (double value) = 0;

    // Called before a double-click shows slider s, so that a kind can take
    // what it needs from the slider (its maximum).
    virtual void followSlider (const juce::Slider&) {}

    // valueText from a percent; with `alsoLabelText` the label's text too
    // (without notification).
    void showPercent (double percent, bool alsoLabelText);

    // The common part of every kind's resetOpacity: opacity, visibility,
    // fading and title; the percent text from `percent`.
    void reset (juce::uint8 newOpacity, const juce::String& newTitle, double percent);

private:
    const Style style;
    juce::Image bubble;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TavrikValueToolTip)
};
