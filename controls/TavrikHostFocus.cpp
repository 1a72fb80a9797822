// The framework's own X window system (its display connection, its lock and
// its bindings of the X library) is declared only for files that ask for the
// X headers before the module header; the X macros (None, Bool, Status,
// True, False) stay inside this file.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include "TavrikHostFocus.h"

#include <vector>

#if JUCE_LINUX || JUCE_BSD
namespace
{
using juce::X11Symbols;

::Display* display()
{
    if (auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating())
        return windowSystem->getDisplay();

    return nullptr;
}

// Whether `w` names a real window (not None, nor the pointer's window).
bool isWindow (::Window w) { return w != None && w != PointerRoot; }

// The parent of `w` and its children; false when the server could not say.
bool parentAndChildren (::Display* d, ::Window w, ::Window& parent, std::vector<::Window>& children,
                        ::Window* rootOut = nullptr)
{
    ::Window root = 0;
    ::Window* list = nullptr;
    unsigned int count = 0;
    children.clear();

    if (X11Symbols::getInstance()->xQueryTree (d, w, &root, &parent, &list, &count) == 0)
        return false;

    if (rootOut != nullptr)
        *rootOut = root;

    if (list != nullptr)
    {
        children.assign (list, list + count);
        X11Symbols::getInstance()->xFree (list);
    }

    return true;
}

// The focus windows that hosts keep in their top-level windows, GTK's (in
// GTK 2 and 3) and the framework's key window alike, are one pixel just
// outside the top-left corner, where nothing is drawn and no click lands.
bool isFocusWindow (::Display* d, ::Window w)
{
    XWindowAttributes attributes {};
    return X11Symbols::getInstance()->xGetWindowAttributes (d, w, &attributes) != 0
           && attributes.x == -1 && attributes.y == -1 && attributes.width == 1 && attributes.height == 1;
}

// Whether one of the framework's windows in this program is `w`: only then
// is `w` sure still to exist.
bool isOwnWindow (::Window w)
{
    for (int i = 0; i < juce::ComponentPeer::getNumPeers(); ++i)
        if ((::Window) juce::ComponentPeer::getPeer (i)->getNativeHandle() == w)
            return true;

    return false;
}
} // namespace

namespace TavrikHostFocus
{
DisplayLock::DisplayLock()
{
    if (auto* d = display())
        X11Symbols::getInstance()->xLockDisplay (d);
}

DisplayLock::~DisplayLock()
{
    if (auto* d = display())
        X11Symbols::getInstance()->xUnlockDisplay (d);
}

bool hasDisplay() { return display() != nullptr; }

unsigned long windowOf (const juce::Component& c)
{
    if (auto* peer = c.getPeer())
        return (unsigned long) (::Window) peer->getNativeHandle();

    return 0;
}

unsigned long focusedWindow()
{
    auto* d = display();

    if (d == nullptr)
        return 0;

    ::Window focus = 0;
    int revertTo = 0;
    X11Symbols::getInstance()->xGetInputFocus (d, &focus, &revertTo);
    return (unsigned long) focus;
}

bool isWithin (unsigned long window, unsigned long ancestor)
{
    auto* d = display();

    if (d == nullptr)
        return false;

    std::vector<::Window> children;

    for (::Window w = (::Window) window, parent = 0; isWindow (w); w = parent)
    {
        if (w == (::Window) ancestor)
            return true;

        if (! parentAndChildren (d, w, parent, children))
            return false;
    }

    return false;
}

unsigned long findNearby (unsigned long own, unsigned long wanted)
{
    auto* d = display();

    if (d == nullptr)
        return None;

    const auto w = (::Window) wanted;
    std::vector<::Window> children;
    ::Window parent = 0, root = 0;

    if (! parentAndChildren (d, (::Window) own, parent, children, &root))
        return None;

    for (::Window on = parent; isWindow (on) && on != root; on = parent)
    {
        if (on == w)
            return on;

        if (! parentAndChildren (d, on, parent, children))
            return None;

        for (auto child : children)
            if (child == w || (w == None && isFocusWindow (d, child)))
                return child;
    }

    return None;
}

void setFocus (unsigned long w)
{
    if (auto* d = display())
    {
        X11Symbols::getInstance()->xSetInputFocus (d, (::Window) w, RevertToParent, CurrentTime);
        X11Symbols::getInstance()->xSync (d, False);
    }
}

void giveBack (unsigned long own, unsigned long host)
{
    // Only while the plug-in's window is still there: asking the server
    // about a window that has gone raises an X error.
    if (! hasDisplay() || ! isOwnWindow ((::Window) own))
        return;

    DisplayLock lock;

    // The focus went elsewhere by itself: it stays there.
    if (! isWithin (focusedWindow(), own))
        return;

    // The window the host had given the focus to, unless it is one of the
    // windows that hold the plug-in's (the window manager focuses the host's
    // top-level window first): with the focus there, the keys would still
    // go to the plug-in's window whenever the pointer is over it. The
    // host's focus window then takes them, as it does from the host itself.
    const auto hadFocus = host != 0 ? findNearby (own, host) : None;
    const auto focusWindow = findNearby (own, None);
    auto target = hadFocus;

    if (target == None || (isWithin (own, target) && focusWindow != None))
        target = focusWindow;

    if (target != None)
        setFocus (target);
}
} // namespace TavrikHostFocus
#else
namespace TavrikHostFocus
{
DisplayLock::DisplayLock() = default;
DisplayLock::~DisplayLock() = default;
bool hasDisplay() { return false; }
unsigned long windowOf (const juce::Component&) { return 0; }
unsigned long focusedWindow() { return 0; }
bool isWithin (unsigned long, unsigned long) { return false; }
unsigned long findNearby (unsigned long, unsigned long) { return 0; }
void setFocus (unsigned long) {}
void giveBack (unsigned long, unsigned long) {}
} // namespace TavrikHostFocus
#endif
