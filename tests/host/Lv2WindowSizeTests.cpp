// The size that the plug-in's LV2 window tells its host. An LV2 host that
// embeds the window in a widget of its own (as the GTK hosts do) takes the
// widget's natural size from the window's X size hints and stretches the
// window to the room the widget gets, up to the hints' maximum; without
// hints it stretched the window back to the widest size it ever had. The
// built LV2, loaded through the framework's hosting with its window on the
// display, opens and closes the advanced panel with the display's real
// pointer, and the hints inside the host's window follow: maximum and
// natural size are the window's size, 732 x 580, then 894 x 580, then
// 732 x 580 again. They state no minimum, which a GTK 2 host would pin its
// widget to for good.

#include "DesktopPointer.h"
#include "HostedFormat.h"
#include "WindowPoints.h"
#include "WindowSizeHints.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using namespace tavrik::hosting;
using namespace tavrik::hosting::windowPoints;

// Whether the hints inside the host's window state `width` x `height` as
// a window's maximum and natural size, with no minimum.
::testing::AssertionResult statesOneSize (const juce::Array<SizeHints>& found, int width, int height)
{
    juce::String seen;

    for (const auto& h : found)
    {
        if (! h.hasMinimum && h.maxWidth == width && h.maxHeight == height
            && h.baseWidth == width && h.baseHeight == height)
            return ::testing::AssertionSuccess();

        seen << (h.hasMinimum ? " with a minimum," : "") << " max " << h.maxWidth << "x" << h.maxHeight
             << " natural " << h.baseWidth << "x" << h.baseHeight << ";";
    }

    return ::testing::AssertionFailure() << "no window states " << width << "x" << height << ", seen:" << seen;
}
} // namespace

TEST (Lv2WindowSize, TellsTheHostItsOneSizeAsTheAdvancedPanelOpensAndCloses)
{
    DesktopPointer pointer;
    ASSERT_TRUE (pointer.isAvailable()) << "the display has no test extension";

    auto plugin = loadHosted (HostedFormat::lv2, 44100.0, 512);
    ASSERT_NE (plugin, nullptr);
    ASSERT_TRUE (prepareStereo (*plugin, 44100.0, 512));

    auto window = showWindow (*plugin);
    ASSERT_NE (window, nullptr);
    runMessages (1500);

    const auto hostWindow = (unsigned long) window->getPeer()->getNativeHandle();
    const auto onScreen = window->getScreenPosition() + advancedButton;

    EXPECT_TRUE (statesOneSize (sizeHintsInside (hostWindow), 732, 580));

    pointer.clickAt (onScreen);
    runMessages (500);
    EXPECT_EQ (window->getWidth(), 894);
    EXPECT_TRUE (statesOneSize (sizeHintsInside (hostWindow), 894, 580));

    pointer.clickAt (onScreen);
    runMessages (500);
    EXPECT_EQ (window->getWidth(), 732);
    EXPECT_TRUE (statesOneSize (sizeHintsInside (hostWindow), 732, 580));

    window.reset();
    plugin->releaseResources();
}
