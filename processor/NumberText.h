#pragma once

#include <juce_core/juce_core.h>

// The number texts of the state chunk and the preset files, written and read
// the same way whatever locale the host has switched the process to. Nothing
// here goes through printf, strtod or an ostream, whose decimal separator
// follows the global C or C++ locale; the digits come from std::to_chars and
// std::from_chars, which never look at a locale.
//
// Values that are not finite (a host may write anything into a parameter, and
// the state chunk restores values without limiting them) are written as
// "nan", "inf" or "-inf". These texts keep the XML well formed, and since they
// do not start with a decimal number they read back as 0.
namespace TavrikNumberText
{
// Two decimals: the integer part of |x|*100 + 0.5 as digits with a "." before
// the last two ("0.35", "3.00", "-0.00" for -0.001). From a magnitude of 1e20
// on, general notation with two significant digits ("1e+24").
juce::String twoDecimals (double x);

// One decimal, for the band edges in hertz: the integer part of |x|*10 + 0.5
// with a "." before the last digit ("198.0"); from 1e20 on as twoDecimals.
juce::String oneDecimal (double x);

// General notation with up to `significantDigits` significant digits and no
// trailing zeros, as printf's %g gives in the "C" locale ("0", "1", "0.5",
// "1e+24").
juce::String generalNotation (double x, int significantDigits);

// The longest leading decimal number of the text (optional sign, digits with
// an optional decimal point, optional exponent) after any leading white
// space. A text that does not start with a number reads as 0; a number too
// large for a double reads as an infinity of its sign, one too small as zero
// of its sign. Never NaN.
double readNumber (const juce::String& text);

// The leading whole number of the text after white space (optional sign and
// digits: "1.00" gives 1), saturated to the range of int; no digits give 0.
int readInteger (const juce::String& text);

// A double narrowed to float with IEEE rounding to nearest, magnitudes beyond
// the float range becoming infinities (the plain conversion of such a value
// is undefined behaviour in C++).
float narrowToFloat (double x);
} // namespace TavrikNumberText
