#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Holds the display's keyboard focus for an open value field, and gives it
// back when the field closes.
//
// In a host the plug-in's window is a window of its own, embedded in one of
// the host's windows, and the window manager and the host give the keyboard
// focus to the host's windows: on every click into the plug-in's window the
// window manager focuses the host's top-level window, which hands the focus
// on to a focus window of its own. The keys then go to the host, and the
// framework, when the focus comes back to the plug-in's window, gives the
// framework's focus to whatever component had it before rather than to the
// field. So a field that the plug-in opens never receives a key.
//
// While a field is open, therefore, the plug-in's window takes the X input
// focus itself, keeps it (taking it back, and giving the field the
// framework's focus again, whenever the host has taken it while the user
// stayed in the plug-in's window) and, when the field closes (Return,
// Escape, a click elsewhere), hands it back to the host's focus window, on
// the next turn of the message loop, so that the host's own shortcuts work
// again. A focus that went to another program,
// or that the host took because the user clicked one of its windows, stays
// where it went: the field then closes as the framework closes it on a loss
// of focus.
//
// The windows round the plug-in's, and the focus among them, are asked
// about through TavrikHostFocus, with its care. Everything is a no-op
// without an X display, outside Linux and in the Standalone program, whose
// top-level window has the focus anyway.
class TavrikFieldFocus : private juce::Timer
{
public:
    explicit TavrikFieldFocus (juce::Component& field);
    ~TavrikFieldFocus() override;

    TavrikFieldFocus (const TavrikFieldFocus&) = delete;
    TavrikFieldFocus& operator= (const TavrikFieldFocus&) = delete;

    // Gives the window that shows the field the keyboard focus, once the
    // field is on the screen; later calls do nothing.
    void take();

    // Whether a field inside `window` is open now, so that nothing else
    // hands its focus back to the host while the user types into it.
    static bool isOpenIn (const juce::Component& window);

private:
    void timerCallback() override;

    juce::Component& field;
    unsigned long ownWindow = 0;  // the plug-in's X window, 0 until the focus is taken
    unsigned long hostWindow = 0; // the host's window that had the focus, 0 while unknown
};
