#pragma once

#include "TavrikValueToolTip.h"

// The value bubble of the Denoise and Dereverb knobs (one bubble follows a
// section's main knob and its dual ring). It shows the value as 0 % to 100 %,
// unrounded ("57.3%", "0.5%"), fades fast (hidden after 2.2 s at the
// editor's 100 ms tick) and never shows for a disabled knob or a knob inside
// a disabled section.
class TavrikSliderTooltip : public TavrikValueToolTip
{
public:
    TavrikSliderTooltip();
    ~TavrikSliderTooltip() override;

    // Shows the bubble at `newOpacity` with `newTitle` and the percent of
    // `value` (the reveal on hover), or hides it at once with 0. The label
    // text is left alone.
    void resetOpacity (juce::uint8 newOpacity, juce::String newTitle, double value);

protected:
    double percentOf (const juce::Slider&, double value) override;

private:
    static double percentFor (double value);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TavrikSliderTooltip)
};
