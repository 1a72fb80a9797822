// A window whose bundle has lost its artwork still opens at its designed
// size, with every control in place, so the user can go on working.

#include "EditorTestSupport.h"

#include <gtest/gtest.h>

using namespace tavrik_test;

TEST (EditorWithoutArtwork, OpensAtItsDesignedSize)
{
    auto p = makeProcessor();
    auto editor = makeEditor (*p);

    EXPECT_FALSE (editor->backgroundImage.isValid());
    EXPECT_EQ (editor->getWidth(), 732);
    EXPECT_EQ (editor->getHeight(), 580);
    EXPECT_EQ (editor->distributorStrip->getBounds(), juce::Rectangle<int> (0, 557, 732, 23));
    EXPECT_EQ (editor->bypassButton->getBounds(), juce::Rectangle<int> (177, 1, 88, 29));

    // It paints without the background.
    const auto image = editor->createComponentSnapshot (editor->getLocalBounds());
    EXPECT_EQ (image.getWidth(), 732);
}
