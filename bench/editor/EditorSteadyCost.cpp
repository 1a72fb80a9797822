// The open window's steady cost on the message thread: what the window takes
// from the host's message thread every second while it stays open and the
// plug-in plays. A window on the desktop (under Xvfb where there is no
// display) for the processor that has played speech in a noisy room, while a
// host thread plays a tone over noise through that processor; the message
// loop runs as a host's does, asleep until the next event. Everything the
// window does in that second is in the figure: the 100 ms refresh (whatever
// the refresh does), the spectrum display's 33 ms tick, the repaints both ask
// for and the drawing of those repaints into the window.
//
// Reported per one-second iteration:
// - message_thread_cpu_percent: CPU time of the message thread over the wall
//   time, in percent of one core (target: under 5);
// - refresh_ticks, refresh_ms_per_tick: the window's refresh ticks in that
//   second and the mean time of one (the callback alone);
// - background_paints: how often the window's own background was drawn (each
//   repaint of a control that is not opaque draws the part of the background
//   behind it).
//
// And, to tell where that cost lies, one tick of each timer on its own with
// the repaint it asks for drawn into the window at once (tick:0 the spectrum
// display, 33 ms; tick:1 the window's refresh, 100 ms), with
// percent_of_core = the tick's time at its rate, and background_paints per
// tick.

#include "EditorBenchProcessor.h"
#include "TavrikMessageLoop.h"
#include "TavrikPlayingHost.h"

#include "PsdGraph.h"
#include "VerazOrezarozuviProcessorEditor.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace
{
double threadCpuSeconds()
{
    timespec t {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &t);
    return (double) t.tv_sec + 1.0e-9 * (double) t.tv_nsec;
}

double wallSeconds()
{
    return juce::Time::getMillisecondCounterHiRes() * 1.0e-3;
}

// The window, with its refresh ticks and background paints counted.
class CountedWindow final : public VerazOrezarozuviProcessorEditor
{
public:
    using VerazOrezarozuviProcessorEditor::VerazOrezarozuviProcessorEditor;

    void timerCallback() override
    {
        const auto start = wallSeconds();
        VerazOrezarozuviProcessorEditor::timerCallback();
        refreshSeconds += wallSeconds() - start;
        ++refreshTicks;
    }

    void paint (juce::Graphics& g) override
    {
        VerazOrezarozuviProcessorEditor::paint (g);
        ++backgroundPaints;
    }

    void resetCounts() { refreshTicks = backgroundPaints = 0; refreshSeconds = 0.0; }

    int refreshTicks = 0, backgroundPaints = 0;
    double refreshSeconds = 0.0;
};

// A host's message loop: asleep until an event (a timer, a repaint, the
// display) arrives, for about `seconds`.
void runHostLoop (double seconds)
{
    const auto end = wallSeconds() + seconds;

    while (wallSeconds() < end)
        juce::dispatchNextMessageOnSystemQueue (false);
}

void openWindowSteadyCost (benchmark::State& state)
{
    auto& processor = tavrik::bench::fedProcessor();
    const bool wide = state.range (0) != 0;

    processor.advancedWindowOpen = wide;
    CountedWindow window (&processor);
    processor.advancedWindowOpen = false;

    tavrik::testing::PlayingHost host (processor);
    window.setTopLeftPosition (40, 40);
    window.addToDesktop (0);
    window.setVisible (true);

    // The first drawing of the whole window is the opening's cost, not the
    // steady one.
    runHostLoop (0.5);

    double cpu = 0.0, wall = 0.0;
    int ticks = 0, paints = 0;
    double tickSeconds = 0.0;

    for (auto _ : state)
    {
        window.resetCounts();
        const auto cpuStart = threadCpuSeconds();
        const auto wallStart = wallSeconds();

        runHostLoop (1.0);

        const auto iterationWall = wallSeconds() - wallStart;
        cpu += threadCpuSeconds() - cpuStart;
        wall += iterationWall;
        ticks += window.refreshTicks;
        paints += window.backgroundPaints;
        tickSeconds += window.refreshSeconds;
        state.SetIterationTime (iterationWall);
    }

    const auto iterations = (double) state.iterations();
    state.counters["message_thread_cpu_percent"] = 100.0 * cpu / wall;
    state.counters["refresh_ticks"] = ticks / iterations;
    state.counters["refresh_ms_per_tick"] = ticks > 0 ? 1000.0 * tickSeconds / ticks : 0.0;
    state.counters["background_paints"] = paints / iterations;
    state.SetLabel ((juce::String (window.getWidth()) + " x " + juce::String (window.getHeight())
                     + ", audio playing" + (wide ? ", advanced panel open" : "")).toStdString());

    window.removeFromDesktop();
}

void oneTickAndItsRepaint (benchmark::State& state)
{
    auto& processor = tavrik::bench::fedProcessor();
    const bool refreshTick = state.range (0) != 0;

    CountedWindow window (&processor);
    tavrik::testing::PlayingHost host (processor);
    window.setTopLeftPosition (40, 40);
    window.addToDesktop (0);
    window.setVisible (true);
    runHostLoop (0.5);

    // Only the tick under test runs: the loop is not stepped in between.
    window.stopTimer();
    window.psdGraph->stopTimer();
    auto* peer = window.getPeer();
    double seconds = 0.0;
    window.resetCounts();

    for (auto _ : state)
    {
        // The processor plays on between ticks, so that each tick finds new
        // levels and spectra to show, as it does in a window that is open.
        // The display's answer to the last drawing is read first: the
        // window draws again only once the display has taken the last one.
        state.PauseTiming();
        host.waitForBlocks (1, [] (int milliseconds) { runHostLoop (milliseconds * 1.0e-3); });
        const auto start = wallSeconds();
        state.ResumeTiming();

        if (refreshTick)
            window.timerCallback();
        else
            window.psdGraph->timerCallback();

        if (peer != nullptr)
            peer->performAnyPendingRepaintsNow();

        seconds += wallSeconds() - start;
    }

    const auto ticksPerSecond = refreshTick ? 10.0 : 1000.0 / PsdGraph::refreshIntervalMs;
    state.counters["percent_of_core"] = 100.0 * ticksPerSecond * seconds / (double) state.iterations();
    state.counters["background_paints"] = window.backgroundPaints / (double) state.iterations();
    state.SetLabel (refreshTick ? "the window's refresh, 10 per second" : "the spectrum display, 30 per second");
    window.removeFromDesktop();
}
} // namespace

BENCHMARK (oneTickAndItsRepaint)->Arg (0)->Arg (1)->ArgName ("tick")->Iterations (200)->Unit (benchmark::kMillisecond);
BENCHMARK (openWindowSteadyCost)->Arg (0)->Arg (1)->ArgName ("wide")->UseManualTime()->Iterations (3)
    ->Unit (benchmark::kMillisecond);
