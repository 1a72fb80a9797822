#include "NumberText.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace TavrikNumberText
{
namespace
{
bool isSpace (char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool isDigit (char c)
{
    return c >= '0' && c <= '9';
}

// Skips leading white space and an optional sign; returns where the digits
// start.
const char* skipSpaceAndSign (const char* p, bool& negative)
{
    while (isSpace (*p))
        ++p;

    negative = false;

    if (*p == '+' || *p == '-')
        negative = (*p++ == '-');

    return p;
}

// |x| * 10^decimals rounded half up, written as digits with a "." before the
// last `decimals` of them and a "-" for a negative x.
juce::String fixedDecimals (double x, int decimals, double scale)
{
    const double magnitude = std::fabs (x);

    // Also NaN and the infinities, which have no digits to round.
    if (! (magnitude < 1e20))
        return generalNotation (x, 2);

    // Below 1e22 + 1, so the rounded value is a whole number that a double
    // holds exactly and to_chars writes digit for digit.
    const double scaled = std::floor (magnitude * scale + 0.5);

    char digits[64];
    const auto written = std::to_chars (digits, digits + sizeof (digits), scaled, std::chars_format::fixed, 0);
    std::string text (digits, written.ptr);

    while ((int) text.size() < decimals + 1)
        text.insert (text.begin(), '0');

    text.insert (text.size() - (size_t) decimals, 1, '.');

    if (x < 0.0)
        text.insert (text.begin(), '-');

    return juce::String (text);
}
} // namespace

juce::String twoDecimals (double x)
{
    return fixedDecimals (x, 2, 100.0);
}

juce::String oneDecimal (double x)
{
    return fixedDecimals (x, 1, 10.0);
}

juce::String generalNotation (double x, int significantDigits)
{
    // One spelling for every NaN, whatever its sign bit.
    if (std::isnan (x))
        return "nan";

    char text[64];
    const auto written = std::to_chars (text, text + sizeof (text), x, std::chars_format::general,
                                        juce::jlimit (1, 40, significantDigits));
    return juce::String (text, (size_t) (written.ptr - text));
}

double readNumber (const juce::String& text)
{
    bool negative = false;
    const char* p = skipSpaceAndSign (text.toRawUTF8(), negative);

    // The number without its sign: digits, an optional point with digits,
    // then an exponent only when at least one digit follows its letter.
    const char* const start = p;
    const char* firstSignificant = nullptr;
    long long integerDigits = 0, fractionDigitsBeforeSignificant = 0;

    while (isDigit (*p))
    {
        if (firstSignificant == nullptr && *p != '0')
            firstSignificant = p;

        if (firstSignificant != nullptr)
            ++integerDigits;

        ++p;
    }

    bool anyDigit = p != start;

    if (*p == '.')
    {
        const char* const fractionStart = ++p;

        while (isDigit (*p))
        {
            if (firstSignificant == nullptr)
            {
                if (*p != '0')
                    firstSignificant = p;
                else
                    ++fractionDigitsBeforeSignificant;
            }

            ++p;
        }

        anyDigit = anyDigit || p != fractionStart;
    }

    if (! anyDigit)
        return 0.0;

    long long exponent = 0;

    if (*p == 'e' || *p == 'E')
    {
        const char* q = p + 1;
        bool negativeExponent = false;

        if (*q == '+' || *q == '-')
            negativeExponent = (*q++ == '-');

        if (isDigit (*q))
        {
            while (isDigit (*q))
            {
                // Saturated: any exponent this large already decides the result.
                if (exponent < 1000000000LL)
                    exponent = exponent * 10 + (*q - '0');

                ++q;
            }

            if (negativeExponent)
                exponent = -exponent;

            p = q;
        }
    }

    double value = 0.0;
    const auto result = std::from_chars (start, p, value, std::chars_format::general);

    if (result.ec == std::errc::result_out_of_range)
    {
        // Beyond the double range in one direction or the other: the decimal
        // order of the first significant digit tells which.
        const long long order = integerDigits > 0 ? integerDigits - 1 : -(fractionDigitsBeforeSignificant + 1);
        value = (order + exponent) >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    else if (result.ec != std::errc())
    {
        value = 0.0;
    }

    return negative ? -value : value;
}

int readInteger (const juce::String& text)
{
    bool negative = false;
    const char* p = skipSpaceAndSign (text.toRawUTF8(), negative);

    long long value = 0;

    while (isDigit (*p))
    {
        if (value <= (long long) INT_MAX + 1)
            value = value * 10 + (*p - '0');

        ++p;
    }

    if (negative)
        value = -value;

    return (int) juce::jlimit ((long long) INT_MIN, (long long) INT_MAX, value);
}

float narrowToFloat (double x)
{
    // The midpoint between the largest float and 2^128: from here on, round
    // to nearest gives an infinity.
    constexpr double overflowThreshold = 0x1.ffffffp127;

    if (std::isnan (x))
        return std::numeric_limits<float>::quiet_NaN();

    if (std::fabs (x) >= overflowThreshold)
        return x < 0.0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();

    return (float) x;
}
} // namespace TavrikNumberText
