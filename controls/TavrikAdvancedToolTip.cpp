#include "TavrikAdvancedToolTip.h"

#include "NumberText.h"

#include <cmath>

namespace
{
const TavrikValueToolTip::Style advancedBubble {
    4, 1, 0.0f,          // title clear of the border on both sides, one line, squeezed to fit
                         // (two lines of 11 pixels in a 10-pixel row come out tiny)
    { 34, 23, 31, 11 },  // text field
    4, "0123456789%",
    3, 3,                // fade: 255 down to 6 in 83 steps, hidden on the 84th
    false,               // shows for a disabled slider too
    true,                // a double-click starts the fade
    true                 // resetOpacity writes the label text
};
} // namespace

TavrikAdvancedToolTip::TavrikAdvancedToolTip (double value, double maximum)
    : TavrikValueToolTip (advancedBubble)
{
    scale = scaleFor (maximum);
    shownValue = percentFor (value, scale);
    showPercent (shownValue, true);
}

TavrikAdvancedToolTip::~TavrikAdvancedToolTip() = default;

void TavrikAdvancedToolTip::changeText (juce::Slider* s)
{
    if (s == nullptr)
        return;

    followSlider (*s);
    showPercent (percentOf (s->getValue()), true);
    title = s->getName();
}

void TavrikAdvancedToolTip::resetOpacity (juce::uint8 newOpacity, juce::String newTitle, double value, double maximum)
{
    shownValue = percentFor (value, scaleFor (maximum));
    reset (newOpacity, newTitle, shownValue);
}

float TavrikAdvancedToolTip::scaleFor (double maximum)
{
    // The editor hides every bubble with a maximum of 0: no slider has such a
    // range, and a scale of 0 then shows "0%" rather than an undefined number.
    if (! (maximum > 0.0) || ! std::isfinite (maximum))
        return 0.0f;

    return TavrikNumberText::narrowToFloat (100.0 / maximum);
}

float TavrikAdvancedToolTip::percentFor (double value, float scale)
{
    // std::round rounds halves away from zero (50.505 gives 51).
    return TavrikNumberText::narrowToFloat (std::round (value * (double) scale));
}

double TavrikAdvancedToolTip::percentOf (double value)
{
    shownValue = percentFor (value, scale);
    return shownValue;
}

void TavrikAdvancedToolTip::followSlider (const juce::Slider& s)
{
    scale = scaleFor (s.getMaximum());
}
