// Without its artwork the advanced panel has no width of its own: the window
// never grows past the background, and everything is still built and placed.

#include "EditorTestSupport.h"

#include <gtest/gtest.h>

using namespace tavrik_test;

TEST (EditorWithoutArtwork, TheWidenedWidthIsTheBackgroundsWidth)
{
    auto p = makeProcessor();
    p->advancedWindowOpen = true;
    auto editor = makeEditor (*p);

    EXPECT_FALSE (editor->advancedPanel->getImage().isValid());
    EXPECT_EQ (editor->widenedWidth, editor->backgroundWidth);
    EXPECT_EQ (editor->getWidth(), 732);

    EXPECT_EQ (editor->advancedPanel->getBounds(), juce::Rectangle<int> (732, 0, 162, 580));
    EXPECT_EQ (editor->artControlImpSlider->getBounds(), juce::Rectangle<int> (30, 79, 101, 17));
    EXPECT_EQ (editor->outButton->getBounds(), juce::Rectangle<int> (631, 413, 38, 25));
    EXPECT_TRUE (editor->outButton->getToggleState());
}
