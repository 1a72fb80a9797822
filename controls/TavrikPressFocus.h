#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Gives the keyboard back to the host after a press in the plug-in's window.
//
// In a host the plug-in's window is a window of its own, embedded in one of
// the host's windows, and the framework's window takes the display's
// keyboard focus on every press in it, as a top-level window of a program
// does. The plug-in wants no keys of its own, but the host's shortcuts (its
// transport, saving, its menus) would then stop working after any ordinary
// click on a button or a knob, until the user clicked one of the host's
// windows.
//
// So once a press is over (the button released), on a later turn of the
// message loop, the focus goes back to the host's focus window if the
// plug-in's window still holds it, as it does when a value field closes
// (TavrikHostFocus). What needs the keys keeps them: a value field that the
// press opened, or that the press landed in (TavrikFieldFocus holds its
// focus), and a menu or an alert of the plug-in while it is open (the
// framework closes a menu as soon as the plug-in's windows have lost the
// focus, and an alert answers Return and Escape). A focus that a menu's
// own window or another program took is left where it is.
//
// Watches every press in `window` and its children from its construction to
// its destruction. Everything is a no-op without an X display, outside Linux
// and in the Standalone program, whose top-level window is the program's own.
class TavrikPressFocus : private juce::MouseListener, private juce::AsyncUpdater
{
public:
    explicit TavrikPressFocus (juce::Component& window);
    ~TavrikPressFocus() override;

    TavrikPressFocus (const TavrikPressFocus&) = delete;
    TavrikPressFocus& operator= (const TavrikPressFocus&) = delete;

private:
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void handleAsyncUpdate() override;

    juce::Component& window;
};
