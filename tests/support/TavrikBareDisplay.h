#pragma once

// Lets JUCE open windows on a bare X server (Xvfb without a window manager,
// as in CI).
//
// JUCE looks up a few window-manager atoms (WM_PROTOCOLS, WM_DELETE_WINDOW,
// _NET_WM_STATE, ...) without creating them, and on a server where no window
// manager ever created them it sends a window property named by atom 0,
// which the X library's default error handler answers by ending the process.
// Creating the atoms first, on a connection of our own that stays open for
// the life of the process (so that the server does not reset and drop them),
// gives JUCE the server it expects. Harmless where the atoms already exist
// and where there is no display at all.

#include <dlfcn.h>

#include <cstdlib>
#include <initializer_list>

namespace tavrik::testing
{
inline void prepareBareDisplay()
{
    static bool done = false;

    if (done || std::getenv ("DISPLAY") == nullptr)
        return;

    done = true;

    void* x11 = dlopen ("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);

    if (x11 == nullptr)
        return;

    using OpenDisplay = void* (*) (const char*);
    using InternAtom = unsigned long (*) (void*, const char*, int);
    auto openDisplay = reinterpret_cast<OpenDisplay> (dlsym (x11, "XOpenDisplay"));
    auto internAtom = reinterpret_cast<InternAtom> (dlsym (x11, "XInternAtom"));

    if (openDisplay == nullptr || internAtom == nullptr)
        return;

    // Kept open on purpose until the process ends.
    static void* display = openDisplay (nullptr);

    if (display == nullptr)
        return;

    for (const char* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_PING", "WM_CHANGE_STATE",
                              "WM_STATE", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN",
                              "_NET_WM_WINDOW_TYPE_NORMAL", "_NET_WM_WINDOW_TYPE_COMBO", "_NET_WM_STATE_SKIP_TASKBAR",
                              "_NET_WM_STATE_ABOVE", "_MOTIF_WM_HINTS", "_NET_WM_ICON", "_NET_FRAME_EXTENTS" })
        internAtom (display, name, 0);
}
} // namespace tavrik::testing
