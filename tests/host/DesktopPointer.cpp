/*
 * Works the display's real pointer through the X test extension and reads back what the root
 * window shows. Each motion, press and release is sent at once and followed by settle, so the next
 * event only comes after the display has run for a moment. buttonDown records a press not yet
 * released, and the destructor uses it to release a held button before closing the display; with
 * no display the destructor does nothing.
 */
#include "DesktopPointer.h"

#include "TestExtensionDisplay.h"

// The X headers define macros (None, Bool, Status, True, False) that clash
// with ordinary names: they stay inside this file.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace tavrik::hosting
{
namespace
{
Display* x (void* display) { return static_cast<Display*> (display); }
} // namespace

DesktopPointer::DesktopPointer() : display (testExtension::open())
{
}

DesktopPointer::~DesktopPointer()
{
    if (display == nullptr)
        return;

    if (buttonDown)
        release();

    testExtension::close (display);
}

void DesktopPointer::moveTo (juce::Point<int> screen)
{
    // Screen -1 asks the server for the display's current screen.
    XTestFakeMotionEvent (x (display), -1, screen.x, screen.y, CurrentTime);
    settle();
}

void DesktopPointer::press()
{
    XTestFakeButtonEvent (x (display), 1, True, CurrentTime);
    buttonDown = true;
    settle();
}

void DesktopPointer::release()
{
    XTestFakeButtonEvent (x (display), 1, False, CurrentTime);
    buttonDown = false;
    settle();
}

void DesktopPointer::clickAt (juce::Point<int> screen)
{
    moveTo (screen);
    press();
    release();
}

void DesktopPointer::drag (juce::Point<int> from, juce::Point<int> to, int steps)
{
    moveTo (from);
    press();

    // Each step adds an even share, truncated: from (0,0) to (100,50) in 4 steps gives (25,12),
    // (50,25), (75,37), (100,50), always ending exactly on `to`; with 0 steps the press and
    // release both happen at `from`.
    for (int i = 1; i <= steps; ++i)
        moveTo (from + (to - from) * i / steps);

    release();
}

juce::Array<std::uint32_t> DesktopPointer::grab (juce::Rectangle<int> area) const
{
    juce::Array<std::uint32_t> pixels;
    // Waits until the server has handled the requests already sent on this connection, so the
    // image reflects them.
    XSync (x (display), False);

    // If the server returns no image, the array comes back empty.
    if (auto* image = XGetImage (x (display), DefaultRootWindow (x (display)), area.getX(), area.getY(),
                                 (unsigned int) area.getWidth(), (unsigned int) area.getHeight(), AllPlanes, ZPixmap))
    {
        for (int row = 0; row < area.getHeight(); ++row)
            for (int column = 0; column < area.getWidth(); ++column)
                pixels.add ((std::uint32_t) (XGetPixel (image, column, row) & 0xffffff));

        XDestroyImage (image);
    }

    return pixels;
}

void DesktopPointer::settle()
{
    testExtension::settle (display);
}
} // namespace tavrik::hosting
