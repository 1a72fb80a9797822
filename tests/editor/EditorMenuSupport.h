#pragma once

// For the tests of the window's menus and alerts: the menu on show, chosen
// from with the keys as a user would, and a stand-in for the desktop's
// opener that records what it was asked to open.

#include "../controls/ControlTestSupport.h"
#include "IsolatedHome.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>
#include <string>

namespace tavrik_test
{
// The menu or alert on show: the topmost modal component.
inline juce::Component* modalOnShow()
{
    tavrik::testing::runMessageLoopFor (0);
    return juce::Component::getCurrentlyModalComponent();
}

// Picks the item `position` (1 = the first item that can be chosen,
// separators skipped) of the menu on show with the arrow keys and Return,
// then lets the menu's callback run.
inline void chooseFromMenu (juce::Component& menu, int position)
{
    for (int i = 0; i < position; ++i)
        menu.keyPressed (juce::KeyPress (juce::KeyPress::downKey));

    menu.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    tavrik::testing::runMessageLoopFor (50);
}

// The button of an alert that shows `text` ("OK", "Cancel"), or null.
inline juce::Button* alertButton (juce::Component& alert, const juce::String& text)
{
    for (auto* child : alert.getChildren())
        if (auto* button = dynamic_cast<juce::Button*> (child); button != nullptr && button->getButtonText() == text)
            return button;

    return nullptr;
}

// The program's PATH replaced, while the object lives, by a folder of its
// own inside the test's own home folder (test programs run in parallel):
// empty, or holding an opener (the desktop's "xdg-open", or a browser the
// framework falls back to) that writes each argument it gets as a line of
// `opened()`.
class ScopedOpenerPath
{
public:
    explicit ScopedOpenerPath (bool withOpener, const char* openerName = "xdg-open")
        : folder (juce::File (isolatedHomeFolder()).getNonexistentChildFile ("opener", {})),
          log (folder.getChildFile ("opened.txt")),
          oldPath (std::getenv ("PATH") != nullptr ? std::getenv ("PATH") : "")
    {
        folder.createDirectory();

        if (withOpener)
        {
            const auto opener = folder.getChildFile (openerName);
            opener.replaceWithText ("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + log.getFullPathName() + "'\n", false, false, "\n");
            opener.setExecutePermission (true);
        }

        setenv ("PATH", folder.getFullPathName().toRawUTF8(), 1);
    }

    ~ScopedOpenerPath()
    {
        setenv ("PATH", oldPath.c_str(), 1);
        folder.deleteRecursively();
    }

    // What the opener was asked to open, waiting a little for the process
    // the framework started.
    juce::String opened (int waitMilliseconds = 5000) const
    {
        for (int waited = 0; waited < waitMilliseconds && ! log.existsAsFile(); waited += 10)
            juce::Thread::sleep (10);

        juce::Thread::sleep (20);
        return log.loadFileAsString().trimEnd();
    }

    // The framework also tries the system's default browser by its absolute
    // path, which no PATH hides.
    static bool systemBrowserInstalled() { return juce::File ("/etc/alternatives/x-www-browser").exists(); }

    bool nothingOpened() const
    {
        juce::Thread::sleep (200);
        return ! log.existsAsFile();
    }

private:
    juce::File folder, log;
    std::string oldPath;
};
} // namespace tavrik_test
