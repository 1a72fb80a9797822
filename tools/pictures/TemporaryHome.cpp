/*
 * Points HOME at a fresh folder made by mkdtemp for the object's lifetime; the destructor restores
 * HOME and deletes the folder. If construction fails, folder stays empty and the destructor does
 * nothing.
 */
#include "TemporaryHome.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace tavrik::pictures
{
TemporaryHome::TemporaryHome()
{
    const char* tmp = std::getenv ("TMPDIR");
    // An empty TMPDIR counts as unset. mkdtemp rewrites the six X characters in place, so the
    // pattern must be writable data.
    std::string pattern = std::string (tmp != nullptr && *tmp != 0 ? tmp : "/tmp") + "/tavrik-review-home-XXXXXX";

    if (mkdtemp (pattern.data()) == nullptr)
    {
        std::cerr << "cannot make a temporary home folder from " << pattern << "\n";
        return;
    }

    folder = pattern;

    if (const char* home = std::getenv ("HOME"))
    {
        hadHome = true;
        previousHome = home;

        const auto authority = previousHome + "/.Xauthority";
        std::error_code ignored;

        // XAUTHORITY is set only when it is unset and the old home holds the file.
        if (std::getenv ("XAUTHORITY") == nullptr && std::filesystem::exists (authority, ignored))
            setenv ("XAUTHORITY", authority.c_str(), 1);
    }

    setenv ("HOME", folder.c_str(), 1);
}

TemporaryHome::~TemporaryHome()
{
    if (folder.empty())
        return;

    // If there was no HOME at construction, it is unset rather than left pointing at the deleted
    // folder.
    if (hadHome)
        setenv ("HOME", previousHome.c_str(), 1);
    else
        unsetenv ("HOME");

    std::error_code ignored;
    std::filesystem::remove_all (folder, ignored);
}
} // namespace tavrik::pictures
