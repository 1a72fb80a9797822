// The window built in a process that has no display at all, as a build step
// or a headless validator builds it only to ask it about itself (the LV2
// bundle's metadata is written that way): it opens at its size, without the
// alerts that it would have nobody to show to.

#include "EditorTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace tavrik_test;

namespace
{
// Before main starts the framework: this program has no display, whatever
// the environment it was started from.
[[maybe_unused]] const bool displayRemoved = unsetenv ("DISPLAY") == 0;
} // namespace

TEST (EditorWithoutDisplay, OpensAtItsSizeWithoutAlerts)
{
    ASSERT_EQ (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay(), nullptr)
        << "this program must run without a display";

    auto p = makeProcessor();
    auto editor = makeEditor (*p);

    EXPECT_EQ (editor->getWidth(), 732);
    EXPECT_EQ (editor->getHeight(), 580);
    EXPECT_EQ (editor->aboutWindow, nullptr);
    EXPECT_EQ (editor->restoreWindow, nullptr);

    // The window can still be drawn, as a host's thumbnail would draw it.
    const auto image = editor->createComponentSnapshot (editor->getLocalBounds());
    EXPECT_EQ (image.getWidth(), 732);
    EXPECT_EQ (image.getHeight(), 580);
}
