// GoogleTest entry point for suites that use JUCE: the message manager and
// the rest of JUCE's process-wide state exist for the whole run, on the
// thread that runs the tests, and windows can be opened on a bare X server
// (of the process's own when CTest asks for one).
#include "TavrikBareDisplay.h"
#include "TavrikPrivateDisplay.h"

#include <juce_events/juce_events.h>

#include <gtest/gtest.h>

int main (int argc, char** argv)
{
    tavrik::testing::startPrivateDisplayIfAsked();
    tavrik::testing::prepareBareDisplay();
    juce::ScopedJuceInitialiser_GUI juce;
    ::testing::InitGoogleTest (&argc, argv);
    return RUN_ALL_TESTS();
}
