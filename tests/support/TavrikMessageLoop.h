#pragma once

// Steps the framework's message loop in programs built with the plug-in's
// configuration, which permits no modal loops (and so has no
// runDispatchLoopUntil).

#include <juce_events/juce_events.h>

namespace juce
{
// The framework's own step of its message loop (juce_events): dispatches one
// pending message, or returns false when none is waiting.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace tavrik::testing
{
// Runs the message loop, so that asynchronous work (button clicks triggered
// by keys or triggerClick, modal callbacks, deletions, timers, repaints)
// happens: every message already waiting is dispatched, and whatever those
// post in turn, however long that takes; then the loop keeps running until
// `milliseconds` have passed.
inline void runMessageLoopFor (int milliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;

    for (;;)
    {
        for (int i = 0; i < 10000 && juce::dispatchNextMessageOnSystemQueue (true); ++i)
        {
        }

        if (juce::Time::getMillisecondCounter() >= end)
            return;

        juce::Thread::sleep (1);
    }
}
} // namespace tavrik::testing
