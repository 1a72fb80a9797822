#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The display's keyboard focus among the X windows round the plug-in's own
// window in a host: which window holds it, which of the host's windows hold
// the plug-in's, and the host's own focus window, to which the focus goes
// back whenever the plug-in has taken it for no reason of its own.
//
// Only windows round the plug-in's are ever asked about or given the focus:
// asking the server about a window that has gone raises an X error, and
// inside a host the error handler is the host's, which may end the program.
//
// Windows are X window ids (0: none). Everything here runs on the message
// thread and is a no-op (0, false) without an X display and outside Linux.
namespace TavrikHostFocus
{
// Holds the framework's lock of the display for a sequence of questions
// and answers that must not be interleaved with its own.
class DisplayLock
{
public:
    DisplayLock();
    ~DisplayLock();

    DisplayLock (const DisplayLock&) = delete;
    DisplayLock& operator= (const DisplayLock&) = delete;
};

// Whether there is an X display to ask.
bool hasDisplay();

// The X window of the framework's window that shows `c`, 0 when it is on
// no window.
unsigned long windowOf (const juce::Component& c);

// The window that holds the keyboard focus (0 or the pointer's window
// when none does).
unsigned long focusedWindow();

// Whether `w` is `ancestor` itself or lies inside it.
bool isWithin (unsigned long w, unsigned long ancestor);

// Looks through the host's windows that hold `own`, from the nearest
// outwards up to the top-level window (the screen's root and the other
// programs' windows are never looked at): `w` if it is one of them or a
// child of one of them (which is where hosts keep their focus windows),
// else 0. With `w` 0, finds the host's focus window instead: the first one
// met on the way.
unsigned long findNearby (unsigned long own, unsigned long w);

// Gives `w` the keyboard focus now.
void setFocus (unsigned long w);

// Gives the focus from the plug-in's window `own` back to the host, if
// the plug-in's window still exists and still holds it: to the host's
// window `host` that had it (0: not seen), or to the host's focus window
// where `host` would pass the keys on to the plug-in's window.
void giveBack (unsigned long own, unsigned long host);
} // namespace TavrikHostFocus
