#pragma once

// A home folder of the program's own for as long as the object lives: HOME
// points to a new empty temporary folder, so that the window's preset folder
// and its copy of the factory bank land there and never among the user's own
// documents. The folder is removed and HOME restored afterwards.
//
// The X library finds the user's display authority through HOME unless
// XAUTHORITY names it, so it is named before HOME moves: the program still
// reaches the user's display.

#include <string>

namespace tavrik::pictures
{
class TemporaryHome
{
public:
    TemporaryHome();
    ~TemporaryHome();

    // False when no temporary folder could be made (HOME is then unchanged
    // and the reason is on standard error).
    bool isValid() const noexcept { return ! folder.empty(); }
    const std::string& path() const noexcept { return folder; }

private:
    std::string folder;
    std::string previousHome;
    bool hadHome = false;

    TemporaryHome (const TemporaryHome&) = delete;
    TemporaryHome& operator= (const TemporaryHome&) = delete;
};
} // namespace tavrik::pictures
