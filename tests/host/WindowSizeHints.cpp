/*
 * Gathers the X size hints (WM_NORMAL_HINTS) of the windows below a given one that state a maximum
 * size. sizeHintsInside opens its own display connection and collect walks the tree recursively,
 * recording each window's children before descending into any of them. The connection is closed
 * before the list is returned, and the given window's own hints are not read.
 */
#include "WindowSizeHints.h"

// The X headers define macros (None, Bool, Status, True, False) that clash
// with ordinary names: they stay inside this file.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace tavrik::hosting
{
namespace
{
void collect (Display* d, Window w, juce::Array<SizeHints>& found)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;

    if (XQueryTree (d, w, &root, &parent, &children, &count) == 0)
        return;

    for (unsigned int i = 0; i < count; ++i)
    {
        XSizeHints hints {};
        long supplied = 0;

        // Without a base size in the hints, the natural size reads as 0 x 0.
        if (XGetWMNormalHints (d, children[i], &hints, &supplied) != 0 && (hints.flags & PMaxSize) != 0)
            found.add ({ (hints.flags & PMinSize) != 0, hints.max_width, hints.max_height,
                         (hints.flags & PBaseSize) != 0 ? hints.base_width : 0,
                         (hints.flags & PBaseSize) != 0 ? hints.base_height : 0 });
    }

    for (unsigned int i = 0; i < count; ++i)
        collect (d, children[i], found);

    if (children != nullptr)
        XFree (children);
}
} // namespace

juce::Array<SizeHints> sizeHintsInside (unsigned long ancestor)
{
    juce::Array<SizeHints> found;

    if (auto* d = XOpenDisplay (nullptr))
    {
        collect (d, (Window) ancestor, found);
        XCloseDisplay (d);
    }

    return found;
}
} // namespace tavrik::hosting
