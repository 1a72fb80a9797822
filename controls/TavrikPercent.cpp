#include "TavrikPercent.h"

#include "NumberText.h"

#include <cmath>
#include <limits>

namespace TavrikPercent
{
juce::String wholePercentText (double v)
{
    const double percent = v * 100.0;

    // Values come from a 0..1 slider; an undefined one shows 0 rather than
    // converting to an arbitrary integer.
    if (std::isnan (percent))
        return juce::String (0);

    // Rounded, not truncated: a value typed as a whole percent lands on the
    // knob's 0.01 grid a hair either side of it, and must read back as typed.
    constexpr double limit = 2147483647.0;
    return juce::String ((int) std::round (juce::jlimit (-limit, limit, percent)));
}

juce::String percentText (double percent)
{
    // juce::String (double, 0) writes through an ostream that follows the
    // global C++ locale ("57,3" in a decimal-comma locale); the number text
    // helper writes the same digits without looking at any locale.
    if (! std::isfinite (percent))
        percent = 0.0;

    // Adding zero turns a negative zero (a balance a hair left of the middle
    // rounds to -0) into a plain zero, so that "-0%" never shows.
    return TavrikNumberText::generalNotation (percent + 0.0, 6) + "%";
}

float readTypedPercent (const juce::String& text)
{
    auto typed = text;

    if (typed.containsChar ('%'))
        typed = typed.dropLastCharacters (1);

    auto p = typed.getCharPointer();
    const double number = juce::CharacterFunctions::readDoubleValue (p);

    if (! std::isfinite (number))
        return 0.0f;

    constexpr double largest = std::numeric_limits<float>::max();
    return (float) juce::jlimit (-largest, largest, number);
}
} // namespace TavrikPercent
