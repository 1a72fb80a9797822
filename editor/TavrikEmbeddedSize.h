#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

// Tells an LV2 host the one size that the plug-in's window has.
//
// An LV2 host embeds the plug-in's X window in a widget of its own and takes
// the widget's sizes from the window's size hints (WM_NORMAL_HINTS): the
// smallest and the natural size, and it stretches the window to whatever
// room the widget is given. The framework's LV2 window carries no such
// hints, only its last size, so the host falls back to the sizes of the
// window's first resize request and of its creation: after the advanced
// panel opens and closes again, the host keeps the window at the wider size
// and stretches the editor back to it, which then shows the closed panel.
//
// The window has no resize control of its own (its two sizes are the
// panel's), so the hints say exactly that: minimum, maximum and natural size
// are the editor's size, written again whenever the editor changes size and
// when it reaches its window. The framework rewrites the hints (with the
// size alone) each time it resizes the window, which it does while the
// editor's resize is being announced; this listener is registered before the
// framework's LV2 window registers its own, and the framework calls
// component listeners last-registered first, so the hints written here come
// after the framework's. The framework also rewrites them once when it first
// paints a new window, so for a moment after the editor reaches its window
// the hints are written again on a timer.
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
