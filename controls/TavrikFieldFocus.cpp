// The framework's own X window system (its display connection, its lock and
// its bindings of the X library) is declared only for files that ask for the
// X headers before the module header; the X macros (None, Bool, Status,
// True, False) stay inside this file.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include "TavrikFieldFocus.h"

#include <vector>

#if JUCE_LINUX || JUCE_BSD
namespace
{
using juce::X11Symbols;

// How often an open field checks that it still has the focus: quick enough
// that no keystroke of a user who starts typing at once is lost.
constexpr int holdIntervalMs = 30;

::Display* display()
{
    if (auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating())
        return windowSystem->getDisplay();

    return nullptr;
}

::Window focusedWindow (::Display* d)
{
    ::Window focus = 0;
    int revertTo = 0;
    X11Symbols::getInstance()->xGetInputFocus (d, &focus, &revertTo);
    return focus;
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

// Whether `w` is `ancestor` itself or lies inside it.
bool isWithin (::Display* d, ::Window w, ::Window ancestor)
{
    std::vector<::Window> children;

    for (::Window parent = 0; isWindow (w); w = parent)
    {
        if (w == ancestor)
            return true;

        if (! parentAndChildren (d, w, parent, children))
            return false;
    }

    return false;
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

// Looks through the host's windows that hold `own`, from the nearest
// outwards up to the top-level window (the screen's root and the other
// programs' windows are never looked at): whether `w` is one of them or a
// child of one of them (which is where hosts keep their focus windows). Only windows found this way are
// ever asked about or given the focus: asking the server about a window that
// has gone raises an X error, and inside a host the error handler is the
// host's, which may end the program. With `w` None, finds the host's focus
// window instead: the first one met on the way.
::Window findNearby (::Display* d, ::Window own, ::Window w)
{
    std::vector<::Window> children;
    ::Window parent = 0, root = 0;

    if (! parentAndChildren (d, own, parent, children, &root))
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

void setFocus (::Display* d, ::Window w)
{
    X11Symbols::getInstance()->xSetInputFocus (d, w, RevertToParent, CurrentTime);
    X11Symbols::getInstance()->xSync (d, False);
}
} // namespace

TavrikFieldFocus::TavrikFieldFocus (juce::Component& f) : field (f) {}

TavrikFieldFocus::~TavrikFieldFocus()
{
    stopTimer();

    if (ownWindow == 0)
        return;

    // The field closes while the framework is still handling the event that
    // closed it: for a click elsewhere in the plug-in's window, the
    // framework's plug-in window then brings itself to the front and takes
    // the focus once more. The focus goes back to the host afterwards, on
    // the next turn of the message loop.
    const auto own = ownWindow, host = hostWindow;
    juce::MessageManager::callAsync ([own, host] { giveBack (own, host); });
}

void TavrikFieldFocus::take()
{
    // The Standalone's window is a top-level window of its own, which its
    // window manager gives the focus.
    if (ownWindow != 0 || ! field.isShowing() || juce::JUCEApplicationBase::isStandaloneApp())
        return;

    auto* peer = field.getPeer();
    auto* d = display();

    if (peer == nullptr || d == nullptr)
        return;

    const auto window = (::Window) peer->getNativeHandle();
    juce::XWindowSystemUtilities::ScopedXLock xLock;
    const auto previous = focusedWindow (d);

    if (! isWithin (d, previous, window))
    {
        if (findNearby (d, window, previous) != None)
            hostWindow = (unsigned long) previous;

        setFocus (d, window);
    }

    ownWindow = (unsigned long) window;
    startTimer (holdIntervalMs);
}

void TavrikFieldFocus::timerCallback()
{
    auto* d = display();

    if (d == nullptr || ! field.isShowing())
        return;

    const auto window = (::Window) ownWindow;

    {
        juce::XWindowSystemUtilities::ScopedXLock xLock;
        const auto focus = focusedWindow (d);

        if (! isWithin (d, focus, window))
        {
            // Only a host's window round the plug-in's, while the pointer is
            // still over the plug-in's window: the host answering a click
            // into the plug-in, not the user going elsewhere.
            const auto pointer = juce::Desktop::getMousePosition();
            auto* peer = field.getPeer();

            if (peer == nullptr || findNearby (d, window, focus) == None
                || ! peer->getComponent().getScreenBounds().contains (pointer))
                return;

            hostWindow = (unsigned long) focus;
            setFocus (d, window);
        }
    }

    if (! field.hasKeyboardFocus (false))
        field.grabKeyboardFocus();
}

void TavrikFieldFocus::giveBack (unsigned long own, unsigned long host)
{
    auto* d = display();

    if (d == nullptr)
        return;

    // Only while the plug-in's window is still there: asking the server
    // about a window that has gone raises an X error.
    bool windowExists = false;

    for (int i = 0; i < juce::ComponentPeer::getNumPeers(); ++i)
        if ((unsigned long) (::Window) juce::ComponentPeer::getPeer (i)->getNativeHandle() == own)
            windowExists = true;

    if (! windowExists)
        return;

    const auto window = (::Window) own;
    juce::XWindowSystemUtilities::ScopedXLock xLock;

    // The focus went elsewhere by itself: it stays there.
    if (! isWithin (d, focusedWindow (d), window))
        return;

    // The window the host had given the focus to, unless it is one of the
    // windows that hold the plug-in's (the window manager focuses the host's
    // top-level window first): with the focus there, the keys would still
    // go to the plug-in's window whenever the pointer is over it. The
    // host's focus window then takes them, as it does from the host itself.
    const auto hadFocus = host != 0 ? findNearby (d, window, (::Window) host) : None;
    const auto focusWindow = findNearby (d, window, None);
    auto target = hadFocus;

    if (target == None || (isWithin (d, window, target) && focusWindow != None))
        target = focusWindow;

    if (target != None)
        setFocus (d, target);
}
#else
TavrikFieldFocus::TavrikFieldFocus (juce::Component& f) : field (f) {}
TavrikFieldFocus::~TavrikFieldFocus() = default;
void TavrikFieldFocus::take() {}
void TavrikFieldFocus::timerCallback() {}
void TavrikFieldFocus::giveBack (unsigned long, unsigned long) {}
#endif
