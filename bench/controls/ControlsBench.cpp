// The spectrum display's cost on the message thread: one refresh tick (five
// curves of 680 points converted to rows) and one repaint (all five curves
// drawn into an image of the component's size with the software renderer).
// It repaints about thirty times a second, so a repaint under 1 ms costs
// under 3 % of one core.
//
// The curves come from a real processor that has played speech in a noisy
// room ("speech"), and from a worst case in which neighbouring points
// alternate between the top and the bottom of the graph, so that every
// column is one full-height run ("jagged").

#include "FedProcessor.h"
#include "PsdGraph.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace
{
constexpr int width = 680, height = 201;
constexpr double graphRows = 198.0;

// The two processors the curves come from, made by main before any benchmark
// runs (and destroyed while the framework is still up).
VerazOrezarozuviProcessor* fed = nullptr;
VerazOrezarozuviProcessor* jagged = nullptr;

// A processor whose five curves jump between +10 dB and -90 dB from point to
// point.
std::unique_ptr<VerazOrezarozuviProcessor> makeJaggedProcessor()
{
    auto p = std::make_unique<VerazOrezarozuviProcessor>();
    const double top = (double) p->fftSize * 0.25 * std::pow (10.0, 0.5);
    const double bottom = (double) p->fftSize * 0.25 * std::pow (10.0, -4.5);

    for (auto& curve : p->displaySpectra)
        for (size_t i = 0; i < curve.size(); ++i)
            curve[i] = i % 2 == 0 ? top : bottom;

    return p;
}

VerazOrezarozuviProcessor& processorFor (const benchmark::State& state)
{
    return state.range (0) == 0 ? *fed : *jagged;
}

void showAllCurves (VerazOrezarozuviProcessor& p)
{
    for (auto entry : { ABparameters::noise, ABparameters::reverb, ABparameters::diff, ABparameters::dry, ABparameters::wet })
        p.activeSet().params[(size_t) entry].value = 1.0f;
}

const char* labelFor (const benchmark::State& state)
{
    return state.range (0) == 0 ? "speech in a noisy room, all five curves" : "jagged worst case, all five curves";
}

void spectrumDisplayRepaint (benchmark::State& state)
{
    auto& processor = processorFor (state);
    showAllCurves (processor);

    PsdGraph graph (&processor, graphRows);
    graph.stopTimer(); // the benchmark ticks it
    graph.setSize (width, height);
    graph.timerCallback();

    juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());

    for (auto _ : state)
    {
        image.clear (image.getBounds());
        juce::Graphics g (image);
        graph.paint (g);
    }

    benchmark::DoNotOptimize (image.getPixelAt (width / 2, height / 2));
    state.SetLabel (labelFor (state));
}

void spectrumDisplayTick (benchmark::State& state)
{
    auto& processor = processorFor (state);
    showAllCurves (processor);

    PsdGraph graph (&processor, graphRows);
    graph.stopTimer();
    graph.setSize (width, height);

    for (auto _ : state)
        graph.timerCallback();

    state.SetLabel (labelFor (state));
}
} // namespace

BENCHMARK (spectrumDisplayRepaint)->Arg (0)->Arg (1)->ArgName ("jagged")->Unit (benchmark::kMicrosecond);
BENCHMARK (spectrumDisplayTick)->Arg (0)->Arg (1)->ArgName ("jagged")->Unit (benchmark::kMicrosecond);

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;

    // Made before the report starts: preparing a processor prints the files it
    // reads.
    const auto fedProcessor = tavrik::contactsheet::makeFedProcessor();
    const auto jaggedProcessor = makeJaggedProcessor();
    fed = fedProcessor.get();
    jagged = jaggedProcessor.get();

    benchmark::Initialize (&argc, argv);
    benchmark::AddCustomContext ("note", "repaint = one paint of the spectrum display into a 680 x 201 image");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
