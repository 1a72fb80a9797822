#pragma once

#include "TavrikValueToolTip.h"

// The value bubble of the Parallel Balance bar: the bar's 0 ... 1 shown as a
// whole percent from -100 % (all denoise) through 0 % (balanced) to 100 %
// (all dereverb). It fades slowly like the advanced bubbles and shows for a
// disabled bar too; its text field takes a minus sign.
class TavrikParallelToolTip : public TavrikValueToolTip
{
public:
    TavrikParallelToolTip();
    ~TavrikParallelToolTip() override;

    // Shows the bubble at `newOpacity` with `newTitle` and the percent of
    // `value` (the reveal on hover), or hides it at once with 0. The label
    // text follows.
    void resetOpacity (juce::uint8 newOpacity, juce::String newTitle, double value);

protected:
    double percentOf (const juce::Slider&, double value) override;

private:
    // round (value x 200 - 100), halves away from zero.
    static double percentFor (double value);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TavrikParallelToolTip)
};
