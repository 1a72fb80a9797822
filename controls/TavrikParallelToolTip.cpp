#include "TavrikParallelToolTip.h"

#include <cmath>

namespace
{
const TavrikValueToolTip::Style parallelBubble {
    4, 1, 0.0f,          // title clear of the border on both sides, one line, squeezed to fit
                         // (two lines of 11 pixels in a 10-pixel row come out tiny)
    { 34, 23, 32, 11 },  // text field, room for "-100%"
    5, "0123456789%-",
    3, 3,                // fade: 255 down to 6 in 83 steps, hidden on the 84th
    false,               // shows for a disabled bar too
    true,                // a double-click starts the fade
    true                 // resetOpacity writes the label text
};
} // namespace

TavrikParallelToolTip::TavrikParallelToolTip()
    : TavrikValueToolTip (parallelBubble)
{
}

TavrikParallelToolTip::~TavrikParallelToolTip() = default;

double TavrikParallelToolTip::percentOf (double value)
{
    return std::round (value * 200.0 - 100.0);
}
