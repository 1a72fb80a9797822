// The parameter records, the two sets and the processor-level records.

#include "ProcessorTestSupport.h"

#include <gtest/gtest.h>

namespace
{
struct TableRow
{
    int index;
    const char* name;
    float value, minimum, maximum;
    bool isSwitch, automatable, presetStored;
};

const TableRow table[] = {
    { 0, "Signal Path", 3.0f, 1.0f, 4.0f, false, true, true },
    { 1, "Parallel Balance", 0.5f, 0.0f, 1.0f, false, true, true },
    { 2, "Denoise Mode", 0.0f, 0.0f, 1.0f, true, true, true },
    { 3, "Denoise", 1.6f, 0.00001f, 2.0f, false, true, true },
    { 4, "Denoise Dual", 1.36f, 0.1f, 1.5f, false, true, true },
    { 5, "Time Const Noise", 0.95f, 0.5f, 0.95f, false, true, true },
    { 6, "Time Const Proc", 0.74f, 0.5f, 0.95f, false, true, true },
    { 7, "Denoise Type", 1.0f, 1.0f, 3.0f, false, true, true },
    { 8, "Dereverb Mode", 0.0f, 0.0f, 1.0f, true, true, true },
    { 9, "Dereverb", 18.66f, 5.0f, 1e24f, false, true, true },
    { 10, "Time Const RevLF", 0.92f, 0.5f, 0.95f, false, true, true },
    { 11, "Time Const RevHF", 0.77f, 0.5f, 0.95f, false, true, true },
    { 12, "Dereverb Dual", 3.2f, 0.0f, 4.0f, false, true, true },
    { 13, "Artifact Control", 1.0f, 0.0f, 2.0f, true, true, true },
    { 14, "Art Control Norm", 0.33f, 0.041666668f, 0.33333334f, false, true, true },
    { 15, "Art Control Imp", 5.5f, 0.0f, 50.0f, false, true, true },
    { 16, "Process Intensity", 1.0f, 0.0f, 1.0f, false, true, true },
    { 17, "IntensityBand1", 1.0f, 0.0f, 2.0f, false, true, true },
    { 20, "IntensityBand4", 1.0f, 0.0f, 2.0f, false, true, true },
    { 21, "RangeBand1", 0.35f, 0.01f, 1.0f, false, true, true },
    { 24, "RangeBand4", 0.35f, 0.01f, 1.0f, false, true, true },
    { 25, "SoloBand1", 0.0f, 0.0f, 1.0f, true, true, true },
    { 28, "SoloBand4", 0.0f, 0.0f, 1.0f, true, true, true },
    { 29, "Adapt", 0.0f, 0.0f, 1.0f, true, true, false },
    { 30, "Band1", 9.2f, 0.0f, 1.0f, false, false, true },
    { 31, "Band2", 47.13f, 0.0f, 1.0f, false, false, true },
    { 32, "Band3", 188.59f, 0.0f, 1.0f, false, false, true },
    { 33, "Noise", 0.0f, 0.0f, 1.0f, true, false, true },
    { 34, "Reverb", 0.0f, 0.0f, 1.0f, true, false, true },
    { 35, "Diff", 1.0f, 0.0f, 1.0f, true, false, true },
    { 36, "Dry", 1.0f, 0.0f, 1.0f, true, false, true },
    { 37, "Wet", 1.0f, 0.0f, 1.0f, true, false, true },
};
} // namespace

TEST (ParameterSet, FreshSetHoldsTheTable)
{
    const ABparameters set;

    EXPECT_EQ (set.numPresetParams, 37);
    EXPECT_TRUE (set.presetName.isEmpty());

    for (const auto& row : table)
    {
        SCOPED_TRACE (row.name);
        const auto& p = set.params[(size_t) row.index];
        EXPECT_EQ (p.name, juce::String (row.name));
        EXPECT_EQ (p.value, row.value);
        EXPECT_EQ (p.minValue, row.minimum);
        EXPECT_EQ (p.maxValue, row.maximum);
        EXPECT_EQ (p.range, row.maximum - row.minimum);
        EXPECT_EQ (p.isSwitch, row.isSwitch);
        EXPECT_EQ (p.isAutomatable, row.automatable);
        EXPECT_EQ (p.isPresetStored, row.presetStored);
        EXPECT_FALSE (p.highlighted);
        EXPECT_EQ (p.highlightColour, juce::Colours::red);
    }
}

TEST (ParameterSet, MappingConstantsAndSpecialRanges)
{
    const ABparameters set;

    EXPECT_EQ (set.params[ABparameters::dereverb].mapBase, 1.05f);
    EXPECT_EQ (set.params[ABparameters::dereverb].mapOffset, 15.0f);
    EXPECT_EQ (set.params[ABparameters::dereverb].range, 1e24f);
    EXPECT_FLOAT_EQ (set.params[ABparameters::artControlNorm].range, 0.29166669f);

    for (int i = 0; i < ABparameters::count; ++i)
    {
        if (i == ABparameters::dereverb)
            continue;

        EXPECT_EQ (set.params[(size_t) i].mapBase, 0.0f) << i;
        EXPECT_EQ (set.params[(size_t) i].mapOffset, 0.0f) << i;
    }
}

TEST (ParameterSet, RecordMadeWithoutArguments)
{
    const pluginParameter p;
    EXPECT_TRUE (p.name.isEmpty());
    EXPECT_EQ (p.value, 1.0f);
    EXPECT_EQ (p.minValue, 0.0f);
    EXPECT_EQ (p.maxValue, 1.0f);
    EXPECT_EQ (p.range, 1.0f);
    EXPECT_FALSE (p.isSwitch || p.isAutomatable || p.isPresetStored || p.highlighted);
    EXPECT_EQ (p.highlightColour, juce::Colours::red);
}

TEST (ParameterSet, AssignmentKeepsTheDestinationsHighlightAndRecomputesRange)
{
    pluginParameter source ("Source", 0.25f, -1.0f, 3.0f, 2.0f, 4.0f, true, true, false);
    source.highlighted = true;
    source.highlightColour = juce::Colours::blue;
    source.range = 123.0f; // stale; the destination recomputes its own

    pluginParameter destination;
    destination.highlighted = false;
    destination.highlightColour = juce::Colours::green;
    destination = source;

    EXPECT_EQ (destination.name, juce::String ("Source"));
    EXPECT_EQ (destination.value, 0.25f);
    EXPECT_EQ (destination.minValue, -1.0f);
    EXPECT_EQ (destination.maxValue, 3.0f);
    EXPECT_EQ (destination.mapBase, 2.0f);
    EXPECT_EQ (destination.mapOffset, 4.0f);
    EXPECT_EQ (destination.range, 4.0f);
    EXPECT_TRUE (destination.isSwitch);
    EXPECT_TRUE (destination.isAutomatable);
    EXPECT_FALSE (destination.isPresetStored);
    EXPECT_FALSE (destination.highlighted);
    EXPECT_EQ (destination.highlightColour, juce::Colours::green);
}

TEST (ParameterSet, ProcessorLevelRecords)
{
    VerazOrezarozuviProcessor p;

    struct Expected { const pluginParameter* record; const char* name; float value, minimum, maximum, range; bool automatable; };
    const Expected rows[] = {
        { p.byPassParam.get(), "ByPass", 0.0f, 0.0f, 1.0f, 1.0f, true },
        { p.outputGainParam.get(), "Output Gain", 1.0f, 1e-10f, 1.41f, 1.41f, true },
        { p.outputSwitchParam.get(), "OutputSwitch", 2.0f, 1.0f, 3.0f, 2.0f, false },
        { p.outputMonitorModeParam.get(), "OutputMonitorMode", 3.0f, 1.0f, 3.0f, 2.0f, false },
        { p.linkParam.get(), "Link", 0.0f, 0.0f, 1.0f, 1.0f, false },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        EXPECT_EQ (row.record->name, juce::String (row.name));
        EXPECT_EQ (row.record->value, row.value);
        EXPECT_EQ (row.record->minValue, row.minimum);
        EXPECT_EQ (row.record->maxValue, row.maximum);
        EXPECT_FLOAT_EQ (row.record->range, row.range);
        EXPECT_EQ (row.record->isAutomatable, row.automatable);
        EXPECT_FALSE (row.record->isPresetStored);
    }

    EXPECT_EQ (p.noiseSmoothing, 0.9f);
}

TEST (ParameterSet, SwitchingSetsLeavesTheProcessorLevelRecords)
{
    VerazOrezarozuviProcessor p;
    p.byPassParam->value = 1.0f;
    p.outputGainParam->value = 0.5f;
    p.outputSwitchParam->value = 3.0f;
    p.outputMonitorModeParam->value = 1.0f;
    p.linkParam->value = 1.0f;
    p.parameterSetB->params[ABparameters::signalPath].value = 1.0f;

    p.abSelect = 1.0f;

    EXPECT_EQ (&p.activeSet(), p.parameterSetB.get());
    EXPECT_EQ (p.byPassParam->value, 1.0f);
    EXPECT_EQ (p.outputGainParam->value, 0.5f);
    EXPECT_EQ (p.outputSwitchParam->value, 3.0f);
    EXPECT_EQ (p.outputMonitorModeParam->value, 1.0f);
    EXPECT_EQ (p.linkParam->value, 1.0f);
}

TEST (ParameterSet, OnlyExactlyZeroSelectsSetA)
{
    VerazOrezarozuviProcessor p;

    for (float ab : { 0.5f, 1.0f, -1.0f, std::numeric_limits<float>::quiet_NaN() })
    {
        p.abSelect = ab;
        EXPECT_EQ (&p.activeSet(), p.parameterSetB.get()) << ab;
    }

    p.abSelect = -0.0f;
    EXPECT_EQ (&p.activeSet(), p.parameterSetA.get());
}
