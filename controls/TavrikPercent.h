#pragma once

#include <juce_core/juce_core.h>

// The percent texts that the band controls, their labels and the value
// tooltips show and read back.
namespace TavrikPercent
{
// A 0..1 value as its nearest whole percent, halves away from zero: "43"
// for 0.429, "29" for 0.29 (whose product with 100 falls a hair below 29).
// The callers add their own "%" or " %".
juce::String wholePercentText (double v);

// A percent as the value bubbles show it: the number in the framework's
// default notation (at most six significant digits, trailing zeros dropped,
// no point for a whole number) followed by "%": "57.3%", "0.5%", "100%",
// "-100%", and "0%" for a negative zero. The text is the same whatever locale
// the host has switched the process to; an undefined or infinite percent
// shows "0%".
juce::String percentText (double percent);

// The number in a typed percent: when the text contains "%" anywhere, its last
// character is dropped (whatever it is, so "5%0" reads as 5); then the leading
// decimal number is read (leading blanks skipped, anything after the number
// ignored, no number gives 0) and narrowed to single precision. "50%" and
// "50" both give 50. A text that spells an undefined or infinite number
// ("nan", "inf") gives 0, so that it cannot reach a control's value.
float readTypedPercent (const juce::String& text);
} // namespace TavrikPercent
