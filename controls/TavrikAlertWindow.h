#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The plug-in's only alert type: an alert window that records which button
// was clicked, so that the editor can show it without a modal loop and read
// the answer later on its refresh timer.
//
// A click on any of its buttons (by mouse or by the button's shortcut keys)
// sets `clicked`, stores the button's return value in `result`, ends the
// window's modal state if it has one (as the framework's alert does, so that
// an asynchronous modal callback still gets the value) and hides the window.
// The window can be shown again; every later click overwrites `result` and
// sets `clicked` again, whether or not the previous answer was read. Only the
// reader clears `clicked`.
//
// Made by VerazOrezarozuviLookAndFeel::createAlertWindow, which sets its
// colours, buttons and shortcut keys.
class TavrikAlertWindow : public juce::AlertWindow
{
public:
    TavrikAlertWindow (const juce::String& title, const juce::String& message,
                       juce::MessageBoxIconType iconType, juce::Component* associatedComponent = nullptr);
    ~TavrikAlertWindow() override;

    // The return value of the button last clicked; meaningful only while
    // `clicked` is set.
    int result = 0;

    // Set by every button click, cleared only by the reader.
    bool clicked = false;

protected:
    // Every button the framework adds (AlertWindow::addButton) is wrapped
    // here, once, as it arrives, so that its click is recorded before the
    // framework's own handling runs.
    void childrenChanged() override;

private:
    void recordClick (juce::Button& button);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TavrikAlertWindow)
};
