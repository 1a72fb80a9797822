#include "TavrikFieldFocus.h"

#include "TavrikHostFocus.h"

#include <algorithm>
#include <vector>

namespace
{
// How often an open field checks that it still has the focus: quick enough
// that no keystroke of a user who starts typing at once is lost.
constexpr int holdIntervalMs = 30;

// Every field that is open now (the message thread's alone).
std::vector<const TavrikFieldFocus*>& openFields()
{
    static std::vector<const TavrikFieldFocus*> fields;
    return fields;
}
} // namespace

TavrikFieldFocus::TavrikFieldFocus (juce::Component& f) : field (f)
{
    openFields().push_back (this);
}

TavrikFieldFocus::~TavrikFieldFocus()
{
    stopTimer();

    auto& fields = openFields();
    fields.erase (std::remove (fields.begin(), fields.end(), this), fields.end());

    if (ownWindow == 0)
        return;

    // The field closes while the framework is still handling the event that
    // closed it: for a click elsewhere in the plug-in's window, the
    // framework's plug-in window then brings itself to the front and takes
    // the focus once more. The focus goes back to the host afterwards, on
    // the next turn of the message loop.
    const auto own = ownWindow, host = hostWindow;
    juce::MessageManager::callAsync ([own, host] { TavrikHostFocus::giveBack (own, host); });
}

bool TavrikFieldFocus::isOpenIn (const juce::Component& window)
{
    const auto& fields = openFields();
    return std::any_of (fields.begin(), fields.end(),
                        [&window] (const TavrikFieldFocus* f) { return window.isParentOf (&f->field); });
}

void TavrikFieldFocus::take()
{
    // The Standalone's window is a top-level window of its own, which its
    // window manager gives the focus.
    if (ownWindow != 0 || ! field.isShowing() || juce::JUCEApplicationBase::isStandaloneApp()
        || ! TavrikHostFocus::hasDisplay())
        return;

    const auto window = TavrikHostFocus::windowOf (field);

    if (window == 0)
        return;

    TavrikHostFocus::DisplayLock lock;
    const auto previous = TavrikHostFocus::focusedWindow();

    if (! TavrikHostFocus::isWithin (previous, window))
    {
        if (TavrikHostFocus::findNearby (window, previous) != 0)
            hostWindow = previous;

        TavrikHostFocus::setFocus (window);
    }

    ownWindow = window;
    startTimer (holdIntervalMs);
}

void TavrikFieldFocus::timerCallback()
{
    if (! TavrikHostFocus::hasDisplay() || ! field.isShowing())
        return;

    {
        TavrikHostFocus::DisplayLock lock;
        const auto focus = TavrikHostFocus::focusedWindow();

        if (! TavrikHostFocus::isWithin (focus, ownWindow))
        {
            // Only a host's window round the plug-in's, while the pointer is
            // still over the plug-in's window: the host answering a click
            // into the plug-in, not the user going elsewhere.
            const auto pointer = juce::Desktop::getMousePosition();
            auto* peer = field.getPeer();

            if (peer == nullptr || TavrikHostFocus::findNearby (ownWindow, focus) == 0
                || ! peer->getComponent().getScreenBounds().contains (pointer))
                return;

            hostWindow = focus;
            TavrikHostFocus::setFocus (ownWindow);
        }
    }

    if (! field.hasKeyboardFocus (false))
        field.grabKeyboardFocus();
}
