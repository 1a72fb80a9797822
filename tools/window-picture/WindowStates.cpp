#include "WindowStates.h"

#include "FedProcessor.h"

namespace tavrik::windowpicture
{
namespace
{
using Entry = ABparameters::Index;

// A value written the way a host writes it: normalised, into the active set.
void hostWrite (VerazOrezarozuviProcessor& p, Entry entry, float normalised)
{
    p.getParameters()[(int) entry]->setValue (normalised);
}

// The display toggles of the active set that are on; the others go off.
void showCurves (VerazOrezarozuviProcessor& p, std::initializer_list<Entry> curves)
{
    auto& set = p.activeSet();

    for (auto entry : { ABparameters::noise, ABparameters::reverb, ABparameters::diff, ABparameters::dry, ABparameters::wet })
        set.params[(size_t) entry].value = 0.0f;

    for (auto entry : curves)
        set.params[(size_t) entry].value = 1.0f;
}

std::function<void (VerazOrezarozuviProcessor&)> signalPath (int path)
{
    return [path] (VerazOrezarozuviProcessor& p) { hostWrite (p, ABparameters::signalPath, (float) (path - 1) / 3.0f); };
}

// Set B active, every kind of control away from the defaults that set A
// keeps: knobs, switches, band edges, solos and display toggles.
void setBWithOtherValues (VerazOrezarozuviProcessor& p)
{
    p.abSelect = 1.0f;

    const std::pair<Entry, float> writes[] = {
        { ABparameters::signalPath, 1.0f },          // Parallel
        { ABparameters::parallelBalance, 0.25f },
        { ABparameters::denoise, 0.35f },
        { ABparameters::dereverb, 0.75f },
        { ABparameters::timeConstNoise, 0.2f },
        { ABparameters::timeConstProc, 0.8f },
        { ABparameters::denoiseType, 0.5f },          // type 2
        { ABparameters::timeConstRevLF, 0.3f },
        { ABparameters::timeConstRevHF, 0.6f },
        { ABparameters::artifactControl, 0.0f },      // off
        { ABparameters::processIntensity, 0.0f },     // Low
        { ABparameters::intensityBand1, 0.1f },
        { ABparameters::intensityBand2, 0.4f },
        { ABparameters::intensityBand3, 0.7f },
        { ABparameters::intensityBand4, 1.0f },
        { ABparameters::rangeBand1, 0.9f },
        { ABparameters::rangeBand2, 0.6f },
        { ABparameters::rangeBand3, 0.3f },
        { ABparameters::rangeBand4, 0.05f },
        { ABparameters::soloBand2, 1.0f },
        { ABparameters::soloBand3, 1.0f },
    };

    for (const auto& [entry, value] : writes)
        hostWrite (p, entry, value);

    // Band edges (in bins) and display toggles are not host parameters.
    auto& set = *p.parameterSetB;
    set.params[ABparameters::band1].value = 14.0f;
    set.params[ABparameters::band2].value = 70.0f;
    set.params[ABparameters::band3].value = 300.0f;
    showCurves (p, { ABparameters::noise, ABparameters::reverb, ABparameters::dry });
}

void dualModes (VerazOrezarozuviProcessor& p)
{
    hostWrite (p, ABparameters::denoiseMode, 1.0f);
    hostWrite (p, ABparameters::dereverbMode, 1.0f);
}
} // namespace

const std::vector<WindowState>& allWindowStates()
{
    static const std::vector<WindowState> states {
        { "defaults.png", "a stereo processor with the factory defaults", 2, false, {} },
        { "advanced-panel.png", "the same with the advanced panel open (894 wide)", 2, false,
          [] (VerazOrezarozuviProcessor& p) { p.advancedWindowOpen = true; } },
        { "signal-path-1.png", "Signal Path 1: denoise only", 2, false, signalPath (1) },
        { "signal-path-2.png", "Signal Path 2: dereverb only", 2, false, signalPath (2) },
        { "signal-path-3.png", "Signal Path 3: both in cascade", 2, false, signalPath (3) },
        { "signal-path-4.png", "Signal Path 4: both in parallel, with the balance bar", 2, false, signalPath (4) },
        { "set-b.png", "set B active, with its own knob values, switches, band edges, solos and curves", 2, false,
          setBWithOtherValues },
        { "dual-modes.png", "a stereo processor with both two-channel modes on", 2, false, dualModes },
        { "mono.png", "a mono processor whose set asks for both two-channel modes (forced single)", 1, false, dualModes },
        { "spectrum.png", "after speech in a noisy room has played: the default curves Dry, Wet and Diff", 2, true, {} },
        { "spectrum-all-curves.png", "the same moment with all five curves", 2, true,
          [] (VerazOrezarozuviProcessor& p)
          {
              showCurves (p, { ABparameters::dry, ABparameters::wet, ABparameters::diff, ABparameters::noise,
                               ABparameters::reverb });
          } },
    };

    return states;
}

std::unique_ptr<VerazOrezarozuviProcessor> makeProcessor (const WindowState& state)
{
    std::unique_ptr<VerazOrezarozuviProcessor> p;

    if (state.playsMaterial)
    {
        tavrik::contactsheet::Material material;
        material.channels = state.channels;
        p = tavrik::contactsheet::makeFedProcessor (material);
    }
    else
    {
        p = std::make_unique<VerazOrezarozuviProcessor>();
        const auto set = state.channels == 1 ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo();
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (set);
        layout.outputBuses.add (set);
        p->setBusesLayout (layout);
    }

    if (state.prepare != nullptr)
        state.prepare (*p);

    return p;
}
} // namespace tavrik::windowpicture
