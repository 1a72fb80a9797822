#pragma once

// The sizes that the windows inside a host's window tell the host through
// their X size hints (WM_NORMAL_HINTS): what an LV2 host that embeds a
// plug-in's X window reads to size the widget that holds it. Needs a display.

#include <juce_core/juce_core.h>

namespace tavrik::hosting
{
struct SizeHints
{
    bool hasMinimum = false;
    int maxWidth = 0, maxHeight = 0;
    int baseWidth = 0, baseHeight = 0; // the natural size
};

// The hints of every window inside `ancestor` (an X window id) that states a
// maximum size.
juce::Array<SizeHints> sizeHintsInside (unsigned long ancestor);
} // namespace tavrik::hosting
