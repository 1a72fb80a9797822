#include "TavrikParallelToolTip.h"

#include <cmath>

namespace
{
const TavrikValueToolTip::Style parallelBubble {
    2, 2, 1.0f,          // title at x 2, up to two lines, never squeezed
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
