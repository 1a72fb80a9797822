#pragma once

// The display's own keyboard, pressed the way a user's hand does it: the X
// server's test extension presses and releases real keys, and the server
// sends them to whichever window holds the keyboard focus, as it does a
// user's keystrokes. What reaches a window therefore shows which window the
// focus is on, in the plug-in's framework and in the host's alike. Needs a
// display (xvfb-run without one).

#include <juce_core/juce_core.h>

namespace tavrik::hosting
{
class DesktopKeyboard
{
public:
    DesktopKeyboard();
    ~DesktopKeyboard();

    DesktopKeyboard (const DesktopKeyboard&) = delete;
    DesktopKeyboard& operator= (const DesktopKeyboard&) = delete;

    // False without a display or without the server's test extension.
    bool isAvailable() const noexcept { return display != nullptr; }

    // Each character's key goes down and up, one after the other; digits,
    // letters and "%" (with Shift held) are known.
    void type (const juce::String& text);

    void pressReturn();
    void pressEscape();

    // The X window that holds the keyboard focus now, 0 when none does.
    unsigned long focusWindow() const;

private:
    void tap (unsigned long keysym, bool shifted);
    void settle();

    void* display = nullptr; // the X library's Display, kept out of this header
};
} // namespace tavrik::hosting
