#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

// Tells an LV2 host the one size that the plug-in's window has.
//
// An LV2 host embeds the plug-in's X window in a widget of its own. The GTK
// hosts size that widget from the window's resize requests and its size
// hints (WM_NORMAL_HINTS): the natural size from the hints' base size, or
// else from the window's size when it was created, and they stretch the
// window to whatever room the widget gets, up to the hints' maximum size. The
// framework's LV2 window carries no such hints, only its last size, so after
// the advanced panel opened and closed, the host kept the window at the
// wider size and stretched the editor back to it, which then showed the
// closed panel.
//
// The window has no resize control of its own (its two sizes are the
// panel's), so the hints give the editor's size as both the natural and the
// maximum size, written again whenever the editor changes size and when it
// reaches its window. They give no minimum: a GTK 2 host pins its widget to
// the first minimum it reads, and would then never widen it for the panel;
// the resize requests already tell the hosts how small the widget may get.
//
// The framework rewrites the hints (with the size alone) each time it
// resizes the window, which it does while the editor's resize is being
// announced; this listener is registered before the framework's LV2 window
// registers its own, and the framework calls component listeners
// last-registered first, so the hints written here come after the
// framework's. The framework also rewrites them once when it first paints a
// new window, so for a moment after the editor reaches its window the hints
// are written again on a timer.
//
// Only for the LV2 format; a no-op without an X display or outside Linux.
class TavrikEmbeddedSize : private juce::ComponentListener,
                           private juce::Timer
{
public:
    TavrikEmbeddedSize (juce::Component& editor, juce::AudioProcessor::WrapperType wrapperType);
    ~TavrikEmbeddedSize() override;

    TavrikEmbeddedSize (const TavrikEmbeddedSize&) = delete;
    TavrikEmbeddedSize& operator= (const TavrikEmbeddedSize&) = delete;

private:
    void componentMovedOrResized (juce::Component&, bool wasMoved, bool wasResized) override;
    void componentParentHierarchyChanged (juce::Component&) override;
    void timerCallback() override;

    void publish();

    juce::Component& editor;
    const bool active;
    int republishTicks = 0;
};
