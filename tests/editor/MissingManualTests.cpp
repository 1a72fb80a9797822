// A bundle without the manual: "Open Manual..." warns instead.

#include "EditorMenuSupport.h"
#include "EditorTestSupport.h"

#include <gtest/gtest.h>

using namespace tavrik_test;

TEST (EditorMissingManual, OpenManualWarnsThatTheManualIsMissing)
{
    // This precondition must hold: if the manual sat under the working directory, the choice would
    // open it instead of warning.
    ASSERT_FALSE (juce::File::getCurrentWorkingDirectory().getChildFile ("Resources/velmora TAVRIK manual.pdf").exists());

    // The opener lets the test confirm at the end that nothing was opened.
    ScopedOpenerPath opener (true);
    auto p = makeProcessor();
    auto e = makeEditor (*p);

    e->helpButton->triggerClick();
    auto* menu = modalOnShow();
    ASSERT_NE (menu, nullptr);
    // Item 1 of the help menu is "Open Manual...".
    chooseFromMenu (*menu, 1);

    ASSERT_NE (e->warningWindow, nullptr);
    EXPECT_EQ (e->warningWindow->getName(), "Warning");
    EXPECT_EQ (e->warningWindow->getDescription(), "Warning. velmora TAVRIK manual not found.");
    EXPECT_EQ (modalOnShow(), e->warningWindow.get());
    EXPECT_FALSE (e->helpButton->getToggleState());
    EXPECT_TRUE (opener.nothingOpened());

    // The editor is destroyed, then the message loop runs, so its pending asynchronous work
    // finishes while the test is still running.
    e.reset();
    tavrik::testing::runMessageLoopFor (20);
}
