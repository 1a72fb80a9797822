// Linked into a test program, this gives the program a home folder of its
// own: a new empty temporary folder that HOME points to from static
// initialisation on, removed again when the program ends. Under CTest every
// test runs in a process of its own, so each test starts from an empty home.
//
// Why: the processor reads "Default.xml" from the user's preset folder when
// it is constructed and saves presets there, and JUCE finds the Documents
// folder through HOME on every request (~/.config/user-dirs.dirs, else
// ~/Documents; nothing is cached). Pointing HOME elsewhere before any test
// runs keeps every test away from the real user's presets, in both
// directions: a test never writes there, and a user's own "Default.xml" never
// changes what a test sees. Plug-ins loaded into the program (the hosting
// test) see the same environment. The production code has no switch for
// this; it only ever asks JUCE for the Documents folder.

#include "IsolatedHome.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace
{
struct IsolatedHomeFolder
{
    IsolatedHomeFolder()
    {
        const char* tmp = std::getenv ("TMPDIR");
        std::string pattern = std::string (tmp != nullptr && *tmp != 0 ? tmp : "/tmp") + "/tavrik-test-home-XXXXXX";

        // Without a folder of its own the program would reach the real
        // user's files: stop before any test runs.
        if (mkdtemp (pattern.data()) == nullptr)
        {
            std::fprintf (stderr, "Cannot create a temporary home folder from %s\n", pattern.c_str());
            std::abort();
        }

        folder = pattern;
        setenv ("HOME", folder.c_str(), 1);
    }

    ~IsolatedHomeFolder()
    {
        if (! folder.empty())
        {
            std::error_code ignored;
            std::filesystem::remove_all (folder, ignored);
        }
    }

    std::string folder;
};

const IsolatedHomeFolder& isolatedHome()
{
    static const IsolatedHomeFolder home;
    return home;
}

// Created during static initialisation, before main and any test.
[[maybe_unused]] const auto& createdAtStart = isolatedHome();
} // namespace

namespace tavrik_test
{
const std::string& isolatedHomeFolder()
{
    return isolatedHome().folder;
}
} // namespace tavrik_test
