/*
 * Presses and releases real keys through the X test extension on a display connection that
 * testExtension::open gives and the destructor hands back to testExtension::close. type turns each
 * character into a keysym and passes it to tap, which sends the key's press and release (with
 * Shift held around them when asked) and lets the display settle twice, so that windows read each
 * key as it would come from a hand.
 */
#include "DesktopKeyboard.h"

#include "TestExtensionDisplay.h"

// The X headers define macros (None, Bool, Status, True, False) that clash
// with ordinary names: they stay inside this file.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace tavrik::hosting
{
namespace
{
Display* x (void* display) { return static_cast<Display*> (display); }
} // namespace

DesktopKeyboard::DesktopKeyboard() : display (testExtension::open())
{
}

DesktopKeyboard::~DesktopKeyboard()
{
    testExtension::close (display);
}

void DesktopKeyboard::type (const juce::String& text)
{
    for (auto c : text)
    {
        // Only "%" goes with Shift held; every other character is sent unshifted, as its own
        // keysym.
        if (c == '%')
            tap (XK_percent, true);
        else
            tap ((unsigned long) c, false); // Latin-1 keysyms are the characters themselves
    }
}

void DesktopKeyboard::pressReturn() { tap (XK_Return, false); }
void DesktopKeyboard::pressEscape() { tap (XK_Escape, false); }

unsigned long DesktopKeyboard::focusWindow() const
{
    Window focus = 0;
    int revertTo = 0;
    XGetInputFocus (x (display), &focus, &revertTo);
    // PointerRoot means the focus follows the pointer, so no single window holds it, and that is
    // reported as 0 like no focus at all.
    return focus == PointerRoot ? 0 : (unsigned long) focus;
}

void DesktopKeyboard::tap (unsigned long keysym, bool shifted)
{
    const auto code = XKeysymToKeycode (x (display), (KeySym) keysym);
    // Shift's keycode is looked up on every tap, shifted or not.
    const auto shift = XKeysymToKeycode (x (display), XK_Shift_L);

    if (shifted)
        XTestFakeKeyEvent (x (display), shift, True, CurrentTime);

    XTestFakeKeyEvent (x (display), code, True, CurrentTime);
    // The settle between press and release lets the focused window read the key going down before
    // it comes up.
    settle();
    XTestFakeKeyEvent (x (display), code, False, CurrentTime);

    if (shifted)
        XTestFakeKeyEvent (x (display), shift, False, CurrentTime);

    settle();
}

void DesktopKeyboard::settle()
{
    testExtension::settle (display);
}
} // namespace tavrik::hosting
