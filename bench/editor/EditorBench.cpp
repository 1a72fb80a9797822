// The window's cost on the message thread, for a real processor that has just
// played speech in a noisy room, with the bundle's real artwork:
//
// - construction: what a host waits for when the user opens the window (the
//   whole window built, every control set from the parameters, the preset
//   folder checked and listed), with the image cache warm (an earlier window
//   decoded the artwork) and cold (every image decoded again from its file);
// - one full repaint: the whole window drawn into a new image with the
//   software renderer, narrow (732 x 580) and with the advanced panel open
//   (894 x 580), after the window's first refresh.
//
// Targets: construction under 100 ms, a full repaint under 5 ms. Runs with a
// temporary home folder, so the preset folder the window sets up never
// touches the user's own; run it under xvfb-run where there is no display.

#include "EditorBenchProcessor.h"
#include "FedProcessor.h"
#include "TavrikBareDisplay.h"
#include "TemporaryHome.h"

#include "PsdGraph.h"
#include "VerazOrezarozuviProcessorEditor.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
// Made by main before any benchmark runs (and destroyed while the framework
// is still up).
VerazOrezarozuviProcessor* fed = nullptr;
} // namespace

VerazOrezarozuviProcessor& tavrik::bench::fedProcessor()
{
    return *fed;
}

namespace
{
std::unique_ptr<VerazOrezarozuviProcessorEditor> openWindow()
{
    return std::unique_ptr<VerazOrezarozuviProcessorEditor> (
        static_cast<VerazOrezarozuviProcessorEditor*> (fed->createEditor()));
}

void editorConstruction (benchmark::State& state)
{
    const bool cold = state.range (0) != 0;

    for (auto _ : state)
    {
        if (cold)
        {
            state.PauseTiming();
            juce::ImageCache::releaseUnusedImages();
            state.ResumeTiming();
        }

        auto window = openWindow();
        benchmark::DoNotOptimize (window->getWidth());

        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }

    state.SetLabel (cold ? "cold image cache" : "warm image cache");
}

void fullRepaint (benchmark::State& state)
{
    const bool wide = state.range (0) != 0;
    fed->advancedWindowOpen = wide;
    auto window = openWindow();
    fed->advancedWindowOpen = false;

    if (window->psdGraph != nullptr)
        window->psdGraph->timerCallback();

    window->timerCallback();

    for (auto _ : state)
    {
        const auto image = window->createComponentSnapshot (window->getLocalBounds(), true, 1.0f);
        benchmark::DoNotOptimize (image.getPixelAt (image.getWidth() / 2, image.getHeight() / 2));
    }

    state.SetLabel ((juce::String (window->getWidth()) + " x " + juce::String (window->getHeight())
                     + (wide ? ", advanced panel open" : "")).toStdString());
}
} // namespace

BENCHMARK (editorConstruction)->Arg (0)->Arg (1)->ArgName ("cold")->Unit (benchmark::kMillisecond);
BENCHMARK (fullRepaint)->Arg (0)->Arg (1)->ArgName ("wide")->Unit (benchmark::kMillisecond);

int main (int argc, char** argv)
{
    const tavrik::pictures::TemporaryHome home;

    if (! home.isValid())
        return 1;

    tavrik::testing::prepareBareDisplay();
    juce::ScopedJuceInitialiser_GUI juce;

    // Made before the report starts: preparing a processor prints the files it
    // reads. The first window installs the factory bank in the temporary
    // home, as on a user's first opening; the benchmarks measure the openings
    // after it.
    const auto fedProcessor = tavrik::contactsheet::makeFedProcessor();
    fed = fedProcessor.get();
    openWindow().reset();

    benchmark::Initialize (&argc, argv);
    benchmark::AddCustomContext ("note", "construction = one window built for a processor; repaint = the whole window "
                                         "drawn into a new image");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
