#pragma once

// A host may switch the process's C and C++ global locales to one that writes
// a decimal comma. Tests of texts that must not follow the locale switch both
// for the life of a DecimalCommaLocale and check the texts under it.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <stdexcept>

namespace tavrik::testing
{
class DecimalCommaLocale
{
public:
    DecimalCommaLocale()
    {
        for (const char* name : { "de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8" })
        {
            try
            {
                std::locale::global (std::locale (name));
            }
            catch (const std::runtime_error&)
            {
                continue;
            }

            if (std::setlocale (LC_ALL, name) != nullptr)
            {
                active = name;
                return;
            }
        }
    }

    ~DecimalCommaLocale()
    {
        std::locale::global (std::locale::classic());
        std::setlocale (LC_ALL, "C");
    }

    DecimalCommaLocale (const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator= (const DecimalCommaLocale&) = delete;

    const char* active = nullptr;
};

// Proof that the locale really writes and reads a decimal comma.
inline void expectDecimalComma()
{
    char text[32];
    std::snprintf (text, sizeof (text), "%.2f", 0.5);
    EXPECT_STREQ (text, "0,50");
    EXPECT_EQ (std::strtod ("0,25", nullptr), 0.25);
}
} // namespace tavrik::testing

#define TAVRIK_REQUIRE_DECIMAL_COMMA(guard)                                                          \
    if ((guard).active == nullptr)                                                                   \
        GTEST_SKIP() << "No decimal-comma locale is installed (scripts/install-deps.sh generates " \
                        "de_DE.UTF-8)";
