// GoogleTest entry point for suites that use JUCE: the message manager and
// the rest of JUCE's process-wide state exist for the whole run, on the
// thread that runs the tests.
#include <juce_events/juce_events.h>

#include <gtest/gtest.h>

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;
    ::testing::InitGoogleTest (&argc, argv);
    return RUN_ALL_TESTS();
}
