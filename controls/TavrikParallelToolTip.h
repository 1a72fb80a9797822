#pragma once

#include "TavrikValueToolTip.h"

// The value bubble of the Parallel Balance bar: the bar's 0 ... 1 shown as a
// whole percent from -100 % (all denoise) through 0 % (balanced) to 100 %
// (all dereverb). It fades slowly like the advanced bubbles and shows for a
// disabled bar too; its text field takes a minus sign. Its resetOpacity
// writes the label text too.
class TavrikParallelToolTip : public TavrikValueToolTip
{
public:
    TavrikParallelToolTip();
    ~TavrikParallelToolTip() override;

protected:
    // round (value x 200 - 100), halves away from zero.
    double percentOf (double value) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TavrikParallelToolTip)
};
