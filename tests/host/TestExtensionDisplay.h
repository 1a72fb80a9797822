#pragma once

// The connection that the display's real pointer and keyboard
// (DesktopPointer, DesktopKeyboard) share: the X display, opened only when
// its server has the test extension, which presses real buttons and keys.
// The X library's types stay out of this header.

namespace tavrik::hosting::testExtension
{
// The display, or null without a display or without the test extension.
void* open();
void close (void* display);

// Hands every queued event to the server at once, then runs the host's
// message loop for a moment, so that a window has read one event before the
// next comes, as with a user's hand.
void settle (void* display);
} // namespace tavrik::hosting::testExtension
