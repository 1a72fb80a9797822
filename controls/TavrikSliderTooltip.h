#pragma once

#include "TavrikValueToolTip.h"

// The value bubble of the Denoise and Dereverb knobs (one bubble follows a
// section's main knob and its dual ring). It shows the value as 0 % to 100 %,
// unrounded ("57.3%", "0.5%"), fades fast (hidden after 2.2 s at the
// editor's 100 ms tick) and never shows for a disabled knob or a knob inside
// a disabled section. Its resetOpacity leaves the label text alone.
class TavrikSliderTooltip : public TavrikValueToolTip
{
public:
    TavrikSliderTooltip();
    ~TavrikSliderTooltip() override;

protected:
    // v x 100 limited to 0 ... 100, not rounded.
    double percentOf (double value) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TavrikSliderTooltip)
};
