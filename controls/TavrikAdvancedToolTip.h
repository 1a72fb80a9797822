#pragma once

#include "TavrikValueToolTip.h"

// The value bubble of an advanced-panel slider. Those sliders end at 0.99 (the
// time constants) or 1.0 (the artefact controls), and the bubble shows the
// value as a whole percent of the slider's maximum: 0.99 of 0.99 is "100%",
// 0.5 of 0.99 is "51%". It fades slowly (hidden after 8.3 s at the editor's
// 100 ms tick) and shows for a disabled slider too. The artefact bubble
// serves two sliders; changeText switches it between them.
class TavrikAdvancedToolTip : public TavrikValueToolTip
{
public:
    // Starts with the text of `value` on a slider that ends at `maximum`.
    TavrikAdvancedToolTip (double value, double maximum);
    ~TavrikAdvancedToolTip() override;

    // Takes over slider s (its maximum, value and name) without changing
    // visibility, opacity or fading.
    void changeText (juce::Slider* s);

    // Shows the bubble at `newOpacity` with `newTitle` and the percent of
    // `value` on a slider ending at `maximum` (which is not kept), or hides it
    // at once with 0. The label text follows.
    void resetOpacity (juce::uint8 newOpacity, juce::String newTitle, double value, double maximum);

    // The percent a slider ending at `maximum` shows for `value`:
    // round (value x scale), halves away from zero.
    static float scaleFor (double maximum);
    static float percentFor (double value, float scale);

    float scale = 0.0f;      // 100 / the slider's maximum, in single precision
    float shownValue = 0.0f; // the last whole percent shown

protected:
    double percentOf (double value) override; // with the scale of the slider followed
    void followSlider (const juce::Slider&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TavrikAdvancedToolTip)
};
