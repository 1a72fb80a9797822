#include "WindowStates.h"

#include "FedProcessor.h"
#include "TavrikMessageLoop.h"
#include "TavrikMouseStage.h"

#include "EditorControls.h"
#include "VerazOrezarozuviProcessorEditor.h"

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

using Editor = VerazOrezarozuviProcessorEditor;
using tavrik::testing::MouseStage;

// Drags with the left button held from `from` to `to` (both in the window's
// coordinates) in even steps, as a hand moves, and keeps the button down.
void dragInWindow (Editor& e, MouseStage& stage, juce::Point<int> from, juce::Point<int> to)
{
    stage.pressAt (e, from);

    for (int i = 1; i <= 12; ++i)
        stage.dragTo (e, from + (to - from) * i / 12);

    tavrik::testing::runMessageLoopFor (20);
}

juce::Point<int> centreOf (Editor& e, juce::Component& c)
{
    return e.getLocalPoint (&c, c.getLocalBounds().getCentre());
}

void click (MouseStage& stage, juce::Component& c)
{
    stage.pressAt (c, c.getLocalBounds().getCentre());
    stage.release();
    tavrik::testing::runMessageLoopFor (50);
}

// The middle grip held after a drag 90 pixels to the left: band 3 widens, its
// knob and solo switch follow the grip, the range lines of bands 2 and 3
// take the new widths.
void dragMiddleGrip (Editor& e, MouseStage& stage)
{
    const auto start = centreOf (e, *e.bandEdgeGrips[1]);
    dragInWindow (e, stage, start, start - juce::Point<int> (90, 0));
}

// Link switched on, then the range line of band 2 dragged down: all four
// lines move by the same amount.
void linkOnAndRangeDragged (Editor& e, MouseStage& stage)
{
    click (stage, *e.linkButton);

    auto& range = *e.rangeControls[1];
    const auto y = (int) range.getPositionOfValue (range.getValue());
    const auto start = e.getLocalPoint (&range, juce::Point<int> (range.getWidth() / 2, y));
    dragInWindow (e, stage, start, start + juce::Point<int> (0, 35));
    stage.release();
}

// The Denoise knob turned down by dragging: its value bubble opens under it,
// and the preset button marks the preset as modified.
void denoiseKnobDragged (Editor& e, MouseStage& stage)
{
    const auto start = centreOf (e, *e.denoiseKnob);
    dragInWindow (e, stage, start, start + juce::Point<int> (0, 60));
    stage.release();
}

// A click on the preset button: the presets menu opens under it.
void presetsMenuOpened (Editor& e, MouseStage& stage)
{
    click (stage, *e.presetButton);
}

// The advanced panel's Time Const RevLF bar dragged: its bubble shows the
// slider's name, one of the longest titles.
void revLFDragged (Editor& e, MouseStage& stage)
{
    const auto start = centreOf (e, *e.timeConstRevLFSlider);
    dragInWindow (e, stage, start, start + juce::Point<int> (20, 0));
    stage.release();
}

// Band 1's range line at its lowest step, the mouse resting on it: the badge
// at the bottom of the band.
void lowRangeLineHovered (Editor& e, MouseStage& stage)
{
    auto& range = *e.rangeControls[0];
    stage.moveMouseTo (range, { range.getWidth() / 2, range.getHeight() - 10 });
    tavrik::testing::runMessageLoopFor (50);
}

// A double-click on band 2's intensity label: its field opens with the value
// selected.
void bandLabelFieldOpened (Editor& e, MouseStage& stage)
{
    // The mouse comes to rest first: the hovered knob shows its value, which
    // the field opens with.
    auto& knob = *e.intensityKnobs[1];
    stage.moveMouseTo (knob, { 50, 12 });
    tavrik::testing::runMessageLoopFor (50);
    stage.doubleClickAt (knob, { 50, 12 });
    tavrik::testing::runMessageLoopFor (50);
}

// Save As onto the name of a preset that exists: the window asks before it
// replaces the file.
void replaceQuestionAsked (Editor& e, MouseStage&)
{
    e.saveChosenPresetAs (e.userPresetFolder.getChildFile ("Dialogue").getChildFile ("Dialogue Light"));
    tavrik::testing::runMessageLoopFor (50);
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
        { "grip-dragged.png", "the middle grip held after a drag to the left: band 3 widens, its controls follow",
          2, true, {}, dragMiddleGrip },
        { "link-on.png", "Link on, then band 2's range line dragged down: all four lines move together", 2, true, {},
          linkOnAndRangeDragged },
        { "value-bubble.png", "the Denoise knob dragged down: its value bubble open, the preset marked modified", 2,
          true, {}, denoiseKnobDragged },
        { "modified-preset.png", "the host has automated Denoise away from the preset: \"Default*\"", 2, false,
          [] (VerazOrezarozuviProcessor& p) { hostWrite (p, ABparameters::denoise, 0.3f); } },
        { "presets-menu.png", "the presets menu open under the preset button", 2, false, {}, presetsMenuOpened },
        { "advanced-bubble.png", "the advanced panel's Time Const RevLF bar dragged: its bubble with the long title", 2,
          false, [] (VerazOrezarozuviProcessor& p) { p.advancedWindowOpen = true; }, revLFDragged },
        { "low-range-badge.png", "band 1's range line at its lowest step, hovered: the whole badge at the band's bottom",
          2, false, [] (VerazOrezarozuviProcessor& p) { hostWrite (p, ABparameters::rangeBand1, 0.01f); },
          lowRangeLineHovered },
        { "band-label-field.png", "band 2's intensity label double-clicked: its field with the value selected", 2, false,
          {}, bandLabelFieldOpened },
        { "replace-question.png", "Save As onto an existing preset's name: the question before the file is replaced",
          2, false, {}, replaceQuestionAsked },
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
