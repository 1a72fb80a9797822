#pragma once

// The window's life in a host that is playing, for any processor (the
// plug-in's own, or a plug-in loaded through the framework's hosting): its
// window opened on the desktop and closed again many times while `host`
// plays audio through the processor, and the host prepares the processor
// again at other sample rates and buffer sizes, between windows and while
// one is open. The sanitizers and the leak check of the test run watch for
// crashes, leaks and reports.

#include "TavrikPlayingHost.h"

#include <gtest/gtest.h>

#include <memory>

namespace tavrik::testing
{
// `runMessages (milliseconds)` runs the program's message loop.
template <typename RunMessages>
void openAndCloseWindowsWhilePlaying (juce::AudioProcessor& processor, PlayingHost& host, int openings,
                                      RunMessages&& runMessages)
{
    for (int i = 0; i < openings; ++i)
    {
        SCOPED_TRACE (i);

        // Between windows, the host changes its rate every few openings.
        if (i % 7 == 3)
            host.prepareAtTheNextRate();

        std::unique_ptr<juce::AudioProcessorEditor> window (processor.createEditorIfNeeded());
        ASSERT_NE (window, nullptr);
        window->setTopLeftPosition (40 + i % 50, 40);
        window->addToDesktop (0);
        window->setVisible (true);

        // Open for no time at all up to a few refresh ticks, so that the
        // window closes at every point of its timers' cycles.
        runMessages ((i * 37) % 180);

        // ... and sometimes the rate changes while it is open.
        if (i % 11 == 5)
        {
            host.prepareAtTheNextRate();
            runMessages (120);
        }

        window.reset();
        ASSERT_EQ (processor.getActiveEditor(), nullptr);
    }

    // The processor plays on after the last window has gone.
    const int blocksAfterLastWindow = host.blocksPlayed();
    runMessages (300);
    EXPECT_GT (host.blocksPlayed(), blocksAfterLastWindow);
    EXPECT_TRUE (host.everySampleFinite());
}
} // namespace tavrik::testing
