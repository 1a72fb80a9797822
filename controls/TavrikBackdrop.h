#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// What a window draws behind one of its components: for a component that
// repaints often over artwork that never changes, so that it can be opaque
// and copy this picture instead of having the framework draw every ancestor
// (and what they draw at full cost, image blending and all) under it on each
// repaint.
namespace TavrikBackdrop
{
// The picture behind `component` within its bounds, `scale` device pixels per
// unit, as the framework would draw it into an opaque window: each ancestor's
// own paint() on black, from the window down, and at every level the
// siblings beneath the path to the component, with their children. Only
// visible siblings count; ancestors' paintOverChildren() draws over the
// component and is left out. Components with an affine transform are not
// supported. A component without a parent has nothing behind it: null image.
juce::Image render (juce::Component& component, float scale);
} // namespace TavrikBackdrop
