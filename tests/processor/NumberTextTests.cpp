// The number texts of the state chunk and the preset files, and their
// independence of the process locale.

#include "DecimalCommaLocale.h"
#include "NumberText.h"
#include "PersistenceTestSupport.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale>
#include <stdexcept>

using namespace tavrik_test;
using namespace TavrikNumberText;
using tavrik::testing::DecimalCommaLocale;
using tavrik::testing::expectDecimalComma;

namespace
{
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Each case pairs a value with the exact text expected for it, and the same tables are checked
// again under a decimal comma locale further down.
struct FormatCase
{
    double value;
    const char* text;
};

// Below 1e20 the text is fixed notation with two decimals; from 1e20 on it is the short exponent
// form. Negative zero prints without a sign, while -0.001 keeps its minus though it prints as
// zero. The float 0.355f lies just below 0.355, so it gives "0.35".
const FormatCase twoDecimalCases[] = {
    { 0.0, "0.00" },
    { -0.0, "0.00" },
    { 0.35f, "0.35" },
    { 3.0, "3.00" },
    { -0.001, "-0.00" },                 // negative, even when it rounds to zero
    { 1.0f / 24.0f, "0.04" },
    { 0.004, "0.00" },
    { 0.005, "0.01" },
    { 0.355f, "0.35" },                  // the float lies just below 0.355
    { 18.66f, "18.66" },
    { -2.5, "-2.50" },
    { 1.41f, "1.41" },
    { 12345678.0, "12345678.00" },
    { 1e19, "10000000000000000000.00" }, // below 1e20: still every digit
    { 1e20, "1e+20" },
    { 1.5e20, "1.5e+20" },
    { 1e24f, "1e+24" },                  // the "Dereverb" maximum
    { -3e21, "-3e+21" },
    { 1e30, "1e+30" },
    { (double) FLT_MAX, "3.4e+38" },
    { infinity, "inf" },
    { -infinity, "-inf" },
    { notANumber, "nan" },
    { -notANumber, "nan" },
};

// The same rules with one decimal: 0.04 gives "0.0" and 0.05 gives "0.1", and 1e20 already
// switches to the exponent form.
const FormatCase oneDecimalCases[] = {
    { 198.0, "198.0" },
    { 4057.0, "4057.0" },
    { 0.0, "0.0" },
    { 0.04, "0.0" },
    { 0.05, "0.1" },
    { -5.0, "-5.0" },
    { 1e20, "1e+20" },
    { notANumber, "nan" },
};

// Here digits counts significant digits. For example, 123456 with 2 digits gives "1.2e+05", and
// 0.1f with 20 digits shows the exact value of the float rather than 0.1.
struct GeneralCase
{
    double value;
    int digits;
    const char* text;
};

const GeneralCase generalCases[] = {
    { 0.0, 20, "0" },
    { 1.0, 20, "1" },
    { 0.5, 20, "0.5" },
    { 0.1f, 20, "0.10000000149011611938" },
    { -2.0, 20, "-2" },
    { 1e24, 2, "1e+24" },
    { 123456.0, 2, "1.2e+05" },
    { infinity, 20, "inf" },
    { notANumber, 20, "nan" },
};

struct ReadCase
{
    const char* text;
    double value;
};

// readNumber skips leading white space and reads the longest leading decimal number, ignoring
// whatever follows. Hex prefixes and the words nan and inf give 0. Overflow gives a signed
// infinity and underflow gives zero. "-0.00" must keep its sign, while a lone "-" gives +0.
const ReadCase readCases[] = {
    { "0.35", 0.35 },
    { "3.00", 3.0 },
    { "-0.00", -0.0 },
    { "1e+24", 1e24 },
    { "  \t\n -1.5e3xyz", -1500.0 },
    { "+.5", 0.5 },
    { "5.", 5.0 },
    { "00012", 12.0 },
    { "1.2.3", 1.2 },
    { "1,5", 1.0 },       // a decimal comma is not part of a number
    { "1e", 1.0 },        // an exponent letter without digits is not part of it either
    { "1e+", 1.0 },
    { "2E-2", 0.02 },
    { ".", 0.0 },
    { "-", 0.0 },
    { "", 0.0 },
    { "abc", 0.0 },
    { "0x10", 0.0 },
    { "nan", 0.0 },
    { "NaN", 0.0 },
    { "inf", 0.0 },
    { "-infinity", 0.0 },
    { "1e400", infinity },
    { "-1e400", -infinity },
    { "1e99999999999999999999", infinity },
    { "1e-400", 0.0 },
    { "0.0000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
      "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
      "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
      "000000000000000000000000000000000000000000000000000000000000000000000001e-100", 0.0 },
};
} // namespace

TEST (NumberText, TwoDecimals)
{
    for (const auto& c : twoDecimalCases)
        EXPECT_EQ (twoDecimals (c.value), juce::String (c.text)) << c.value;
}

TEST (NumberText, OneDecimal)
{
    for (const auto& c : oneDecimalCases)
        EXPECT_EQ (oneDecimal (c.value), juce::String (c.text)) << c.value;
}

TEST (NumberText, GeneralNotation)
{
    for (const auto& c : generalCases)
        EXPECT_EQ (generalNotation (c.value, c.digits), juce::String (c.text)) << c.value;
}

TEST (NumberText, ReadsTheLongestLeadingDecimalNumber)
{
    for (const auto& c : readCases)
    {
        const double v = readNumber (c.text);
        // EXPECT_EQ counts -0.0 and 0.0 as equal, so the next line checks the sign bit on its own;
        // for example, "-0.00" must give negative zero.
        EXPECT_EQ (v, c.value) << c.text;
        EXPECT_EQ (std::signbit (v), std::signbit (c.value)) << c.text;
    }

    // A number of 400 digits is still read (as an infinity: it exceeds a double).
    EXPECT_EQ (readNumber (juce::String ("1") + juce::String::repeatedString ("0", 400)), infinity);
    // 500 threes must still come out as the double nearest 1/3; EXPECT_DOUBLE_EQ allows four units
    // in the last place.
    EXPECT_DOUBLE_EQ (readNumber (juce::String ("0.") + juce::String::repeatedString ("3", 500)), 1.0 / 3.0);
}

TEST (NumberText, ReadsWholeNumbers)
{
    // readInteger stops at the first character that is not a digit, so "0.99" gives 0 and "1e5"
    // gives 1. Values outside the int range are clamped to INT_MAX or INT_MIN.
    const struct { const char* text; int value; } cases[] = {
        { "1.00", 1 }, { "0.99", 0 }, { "-7", -7 }, { "+3", 3 }, { "  12x", 12 }, { "1e5", 1 },
        { "abc", 0 }, { "", 0 }, { "99999999999", INT_MAX }, { "-99999999999", INT_MIN },
    };

    for (const auto& c : cases)
        EXPECT_EQ (readInteger (c.text), c.value) << c.text;
}

TEST (NumberText, NarrowsToFloatWithoutUndefinedConversions)
{
    const float finf = std::numeric_limits<float>::infinity();

    EXPECT_EQ (narrowToFloat (0.1), 0.1f);
    // A double beyond the float range becomes a signed infinity; in C++ a plain cast of such a
    // value is undefined.
    EXPECT_EQ (narrowToFloat (1e39), finf);
    EXPECT_EQ (narrowToFloat (-1e39), -finf);
    EXPECT_EQ (narrowToFloat (infinity), finf);
    EXPECT_EQ (narrowToFloat ((double) FLT_MAX), FLT_MAX);
    EXPECT_EQ (narrowToFloat (0x1.fffffefffffffp127), FLT_MAX); // just below the rounding midpoint
    EXPECT_EQ (narrowToFloat (0x1.ffffffp127), finf);          // the midpoint rounds to even: infinity
    // 1e-50 lies below the smallest float subnormal, so it becomes zero.
    EXPECT_EQ (narrowToFloat (1e-50), 0.0f);
    EXPECT_TRUE (std::isnan (narrowToFloat (notANumber)));
}

// Every two-decimal text of a whole number of hundredths reads back as the
// float it came from.
TEST (NumberText, TwoDecimalsRoundTripHundredths)
{
    // A step of 7 covers about 28,600 values between -1000.00 and 1000.00. Each v is the float
    // nearest k hundredths, and its two-decimal text must read back as that same float, not as a
    // neighbouring one.
    for (int k = -100000; k <= 100000; k += 7)
    {
        const float v = (float) (k / 100.0);
        ASSERT_EQ (narrowToFloat (readNumber (twoDecimals (v))), v) << k;
    }
}

//==============================================================================
// A host may switch the C and the C++ global locale to one that writes a
// decimal comma. The texts must not change.
TEST (NumberTextLocale, SameTextsUnderADecimalCommaLocale)
{
    DecimalCommaLocale locale;
    TAVRIK_REQUIRE_DECIMAL_COMMA (locale)
    expectDecimalComma();

    // These are the same tables as the tests above, so any text that takes its decimal point from
    // the locale fails here.
    for (const auto& c : twoDecimalCases)
        EXPECT_EQ (twoDecimals (c.value), juce::String (c.text)) << c.value;

    for (const auto& c : oneDecimalCases)
        EXPECT_EQ (oneDecimal (c.value), juce::String (c.text)) << c.value;

    for (const auto& c : generalCases)
        EXPECT_EQ (generalNotation (c.value, c.digits), juce::String (c.text)) << c.value;

    // Unlike the reading test above, this loop does not check the sign bit.
    for (const auto& c : readCases)
        EXPECT_EQ (readNumber (c.text), c.value) << c.text;
}

TEST (NumberTextLocale, ChunkAndPresetBytesDoNotDependOnTheLocale)
{
    ScratchFolder scratch;
    VerazOrezarozuviProcessor p;
    makeDistinctive (p);
    // 1e24f must print in the exponent form, and 0.35f prints with a decimal point that a
    // locale-aware formatter would turn into a comma.
    p.parameterSetA->params[ABparameters::dereverb].value = 1e24f;
    p.outputGainParam->value = 0.35f;

    // The chunk and the preset are written under the starting locale and serve as the reference
    // texts.
    const auto chunkC = stateOf (p);
    ASSERT_TRUE (p.savePresetFile (scratch.file ("C.xml").getFullPathName()));

    DecimalCommaLocale locale;
    TAVRIK_REQUIRE_DECIMAL_COMMA (locale)
    expectDecimalComma();

    const auto chunkComma = stateOf (p);
    // The chunk must match byte for byte, not just read back as equal values.
    EXPECT_EQ (bytesOf (chunkComma), bytesOf (chunkC));
    ASSERT_TRUE (p.savePresetFile (scratch.file ("comma.xml").getFullPathName()));
    EXPECT_EQ (scratch.file ("comma.xml").loadFileAsString(), scratch.file ("C.xml").loadFileAsString());

    // Read back under the comma locale: every value as written.
    VerazOrezarozuviProcessor q;
    // Restoring under the comma locale and writing the chunk again must give the reference bytes,
    // so no value was misread at a comma.
    q.setStateInformation (chunkComma.getData(), (int) chunkComma.getSize());
    EXPECT_EQ (bytesOf (stateOf (q)), bytesOf (chunkC));
    EXPECT_EQ (q.outputGainParam->value, 0.35f);

    VerazOrezarozuviProcessor r;
    r.loadPresetFile (scratch.file ("comma.xml").getFullPathName(), 0);
    EXPECT_EQ (r.parameterSetA->params[ABparameters::denoise].value, p.parameterSetA->params[ABparameters::denoise].value);
    // The exponent text "1e+24" must read back as exactly the same float.
    EXPECT_EQ (r.parameterSetA->params[ABparameters::dereverb].value, 1e24f);
}
