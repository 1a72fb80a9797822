// The framework's own X window system (its display connection, its lock and
// its bindings of the X library) is declared only for files that ask for the
// X headers before the module header; the X macros (None, Bool, Status,
// True, False) stay inside this file.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include "TavrikEmbeddedSize.h"

TavrikEmbeddedSize::TavrikEmbeddedSize (juce::Component& e, juce::AudioProcessor::WrapperType wrapperType)
    : editor (e), active (wrapperType == juce::AudioProcessor::wrapperType_LV2)
{
    if (active)
    {
        editor.addComponentListener (this);
        publish();
    }
}

TavrikEmbeddedSize::~TavrikEmbeddedSize()
{
    stopTimer();

    if (active)
        editor.removeComponentListener (this);
}

void TavrikEmbeddedSize::componentMovedOrResized (juce::Component&, bool, bool wasResized)
{
    if (wasResized)
        publish();
}

void TavrikEmbeddedSize::componentParentHierarchyChanged (juce::Component&)
{
    publish();

    // The window's first paint comes within a few turns of the message loop.
    republishTicks = 8;
    startTimer (125);
}

void TavrikEmbeddedSize::timerCallback()
{
    publish();

    if (--republishTicks <= 0)
        stopTimer();
}

void TavrikEmbeddedSize::publish()
{
   #if JUCE_LINUX || JUCE_BSD
    auto* peer = editor.getPeer();
    auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
    auto* display = windowSystem != nullptr ? windowSystem->getDisplay() : nullptr;

    if (peer == nullptr || display == nullptr || editor.getWidth() <= 0 || editor.getHeight() <= 0)
        return;

    // The editor's size in the window's pixels (the host may scale the
    // editor inside its window).
    const auto area = peer->getComponent().getLocalArea (&editor, editor.getLocalBounds()).toFloat()
                      * peer->getPlatformScaleFactor();
    const auto width = juce::roundToInt (area.getWidth());
    const auto height = juce::roundToInt (area.getHeight());

    auto* x11 = juce::X11Symbols::getInstance();
    juce::XWindowSystemUtilities::ScopedXLock xLock;

    if (auto* hints = x11->xAllocSizeHints())
    {
        hints->flags = USSize | PMaxSize | PBaseSize;
        hints->width = hints->max_width = hints->base_width = width;
        hints->height = hints->max_height = hints->base_height = height;

        x11->xSetWMNormalHints (display, (::Window) peer->getNativeHandle(), hints);
        x11->xFlush (display);
        x11->xFree (hints);
    }
   #endif
}
