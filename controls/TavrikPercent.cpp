#include "TavrikPercent.h"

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

    constexpr double limit = 2147483647.0;
    return juce::String ((int) juce::jlimit (-limit, limit, percent));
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
