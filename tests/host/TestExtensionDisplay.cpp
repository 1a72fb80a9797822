#include "TestExtensionDisplay.h"

#include <juce_events/juce_events.h>

// The X headers define macros (None, Bool, Status, True, False) that clash
// with ordinary names: they stay inside this file.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace tavrik::hosting::testExtension
{
void* open()
{
    auto* d = XOpenDisplay (nullptr);

    if (d == nullptr)
        return nullptr;

    int eventBase = 0, errorBase = 0, major = 0, minor = 0;

    if (XTestQueryExtension (d, &eventBase, &errorBase, &major, &minor))
        return d;

    XCloseDisplay (d);
    return nullptr;
}

void close (void* display)
{
    if (display != nullptr)
        XCloseDisplay (static_cast<Display*> (display));
}

void settle (void* display)
{
    XSync (static_cast<Display*> (display), False);
    const auto end = juce::Time::getMillisecondCounter() + 40;

    while (juce::Time::getMillisecondCounter() < end)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (10);
}
} // namespace tavrik::hosting::testExtension
