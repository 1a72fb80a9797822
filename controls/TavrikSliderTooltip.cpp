#include "TavrikSliderTooltip.h"

namespace
{
const TavrikValueToolTip::Style sliderBubble {
    0, 1, 0.0f,          // title at x 0, one line, the framework's default squeeze
    { 34, 23, 30, 11 },  // text field
    4, "0123456789%",
    7, 100,              // fade: 255 down to 101 in 22 steps, hidden on the 23rd
    true,                // ignores a disabled knob
    false,               // a double-click renews opacity but does not start the fade
    false                // resetOpacity leaves the label text alone
};
} // namespace

TavrikSliderTooltip::TavrikSliderTooltip()
    : TavrikValueToolTip (sliderBubble)
{
}

TavrikSliderTooltip::~TavrikSliderTooltip() = default;

double TavrikSliderTooltip::percentOf (double value)
{
    return juce::jlimit (0.0, 100.0, value * 100.0);
}
