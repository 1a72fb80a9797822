#pragma once

// The display's own mouse pointer, moved and pressed the way a user's hand
// does it, for windows that the test program does not own: a hosted plug-in
// draws its window with its own copy of the framework, in a window of its own
// embedded in the host's, so the test cannot reach the plug-in's components
// or its window peer. The X server's test extension moves the real pointer
// and presses its real buttons; the server then sends the plug-in's window
// the same enter, motion, press and release events (with the implicit grab
// of a held button) that a user's mouse produces, and the plug-in's framework
// turns them into component mouse events through its window peer.
//
// Also reads back what is on the screen, so that a test can see that the
// plug-in redrew part of its window. Needs a display (xvfb-run without one).

#include <juce_graphics/juce_graphics.h>

#include <cstdint>

namespace tavrik::hosting
{
class DesktopPointer
{
public:
    DesktopPointer();
    ~DesktopPointer();

    DesktopPointer (const DesktopPointer&) = delete;
    DesktopPointer& operator= (const DesktopPointer&) = delete;

    // False without a display or without the server's test extension.
    bool isAvailable() const noexcept { return display != nullptr; }

    // Each step is handed to the server at once, and the host's message loop
    // then runs for a moment so that the plug-in has read the event before
    // the next one comes, as with a hand on a mouse.
    void moveTo (juce::Point<int> screen);
    void press();
    void release();

    // The pointer moves there, the left button goes down and up.
    void clickAt (juce::Point<int> screen);

    // Presses at `from`, moves to `to` in `steps` even steps with the button
    // held, and releases there.
    void drag (juce::Point<int> from, juce::Point<int> to, int steps = 10);

    // What the screen shows in `area`, one 0xRRGGBB number per pixel, row by row.
    juce::Array<std::uint32_t> grab (juce::Rectangle<int> area) const;

private:
    void settle();

    void* display = nullptr; // the X library's Display, kept out of this header
    bool buttonDown = false;
};
} // namespace tavrik::hosting
