// The parameter records, the two sets and the processor-level records.

#include "PersistenceTestSupport.h"

#include <gtest/gtest.h>

using namespace tavrik_test;

namespace
{
// Expected defaults for one parameter record. `index` is the record's position in `params`, so
// rows need not be contiguous: of each four-band group, only bands 1 and 4 are listed.
struct TableRow
{
    int index;
    const char* name;
    float value, minimum, maximum;
    bool isSwitch, automatable, presetStored;
};

// Rows 30 to 37 are the only ones marked not automatable. "Adapt" (29) is the only row that is not
// preset-stored.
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
    // A set built with no arguments must already hold every default below, with no preset name.
    const ABparameters set;

    EXPECT_EQ (set.numPresetParams, 37);
    EXPECT_TRUE (set.presetName.isEmpty());

    for (const auto& row : table)
    {
        SCOPED_TRACE (row.name);
        // Indexing goes by `row.index`, not by row order, because the table skips indices 18, 19,
        // 22, 23, 26 and 27.
        const auto& p = set.params[(size_t) row.index];
        EXPECT_EQ (p.name, juce::String (row.name));
        EXPECT_EQ (p.value, row.value);
        EXPECT_EQ (p.minValue, row.minimum);
        EXPECT_EQ (p.maxValue, row.maximum);
        // `range` must equal max minus min as computed in float, so exact equality is the right
        // check here.
        EXPECT_EQ (p.range, row.maximum - row.minimum);
        EXPECT_EQ (p.isSwitch, row.isSwitch);
        EXPECT_EQ (p.isAutomatable, row.automatable);
        EXPECT_EQ (p.isPresetStored, row.presetStored);
        // Every record starts unhighlighted with a red highlight colour.
        EXPECT_FALSE (p.highlighted);
        EXPECT_EQ (p.highlightColour, juce::Colours::red);
    }
}

TEST (ParameterSet, MappingConstantsAndSpecialRanges)
{
    const ABparameters set;

    EXPECT_EQ (set.params[ABparameters::dereverb].mapBase, 1.05f);
    EXPECT_EQ (set.params[ABparameters::dereverb].mapOffset, 15.0f);
    // 1e24 minus 5 rounds back to 1e24 in float, because 5 is far smaller than the gap between
    // adjacent floats near 1e24.
    EXPECT_EQ (set.params[ABparameters::dereverb].range, 1e24f);
    // FLOAT_EQ tolerates a few ULPs. The float subtraction 0.33333334 - 0.041666668 need not land
    // exactly on this literal.
    EXPECT_FLOAT_EQ (set.params[ABparameters::artControlNorm].range, 0.29166669f);

    // Dereverb is the only record with a nonzero mapping base and offset; every other index must
    // keep both at zero.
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
    // A default-constructed record has value 1 over the range 0 to 1, and every flag is false.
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
    // As the checks below confirm, the arguments are: name, value, min, max, mapBase, mapOffset,
    // isSwitch, isAutomatable, isPresetStored.
    pluginParameter source ("Source", 0.25f, -1.0f, 3.0f, 2.0f, 4.0f, true, true, false);
    source.highlighted = true;
    source.highlightColour = juce::Colours::blue;
    source.range = 123.0f; // stale; the destination recomputes its own

    pluginParameter destination;
    destination.highlighted = false;
    destination.highlightColour = juce::Colours::green;
    // Everything but the highlight state is copied. `range` comes from the copied bounds, 3 - (-1)
    // = 4, not from the source's 123.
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
    // The processor owns five records outside both parameter sets.
    VerazOrezarozuviProcessor p;

    // `range` is listed separately because it is not always max minus min as written. For output
    // gain, 1.41 - 1e-10 rounds to 1.41 in float.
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
        // None of the processor-level records is stored with presets.
        EXPECT_FALSE (row.record->isPresetStored);
    }

    EXPECT_EQ (p.noiseSmoothing, 0.9f);
}

// The five processor-level records belong to neither set. Switching sets the
// ways the editor and the host do (the A/B switch stores abSelect; a restored
// state chunk brings its own "AB"), and then working with the newly active set
// through host writes, a preset loaded into it and blocks of audio, leaves
// them, and what the host reads of "ByPass" and "Output Gain", as they were.
TEST (ParameterSet, SwitchingSetsLeavesTheProcessorLevelRecords)
{
    // `setParameter` and `getParameter` are deprecated, so their warnings are silenced until the
    // end of the test.
    JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

    auto p = makeProcessor (44100.0, 2);

    // The host writes "ByPass" and "Output Gain"; the editor stores the other three.
    p->setParameter (VerazOrezarozuviProcessor::byPassHostIndex, 1.0f);
    // Only the fact that the host-written gain no longer reads as 1.0 is checked below, not the
    // value it maps to.
    p->setParameter (VerazOrezarozuviProcessor::outputGainHostIndex, 0.25f);
    p->outputSwitchParam->value = 3.0f;
    p->outputMonitorModeParam->value = 1.0f;
    // These three are written straight into the records, as the editor does.
    p->linkParam->value = 1.0f;

    // Returns the five record values plus the host's reads of bypass and gain. Comparing whole
    // vectors means any single drift fails the check.
    auto processorLevel = [&p]
    {
        return std::vector<float> { p->byPassParam->value, p->outputGainParam->value, p->outputSwitchParam->value,
                                    p->outputMonitorModeParam->value, p->linkParam->value,
                                    p->getParameter (VerazOrezarozuviProcessor::byPassHostIndex),
                                    p->getParameter (VerazOrezarozuviProcessor::outputGainHostIndex) };
    };

    const auto before = processorLevel();
    // A bypass write of 1.0 must be stored exactly.
    ASSERT_EQ (before[0], 1.0f);
    // Ensures the gain write took effect, so the later equality checks are not comparing untouched
    // defaults.
    ASSERT_NE (before[1], 1.0f);

    // A preset file with values of its own.
    ScratchFolder scratch;
    const auto presetPath = scratch.file ("Other.xml").getFullPathName();
    {
        // A separate processor writes the preset, so its denoise (0.5) and signal path (2) differ
        // from the defaults (1.6 and 3).
        VerazOrezarozuviProcessor writer;
        writer.activeSet().params[ABparameters::denoise].value = 0.5f;
        writer.activeSet().params[ABparameters::signalPath].value = 2.0f;
        ASSERT_TRUE (writer.savePresetFile (presetPath));
    }

    // What a user does with the set that has just become active.
    auto workWithActiveSet = [&]
    {
        // The preset loads into whichever set `abSelect` currently picks, converted to an index by
        // the cast.
        p->loadPresetFile (presetPath, (int) p->abSelect);
        p->setParameter (ABparameters::parallelBalance, 0.75f);
        p->setParameter (ABparameters::denoiseMode, 1.0f);
        p->setParameter (ABparameters::adapt, 1.0f);
        // Runs 4 × 512 samples of seeded white noise through the processor with a block size of
        // 512.
        process (*p, Signal (2, whiteNoise (0.1, 4 * 512, 8)), 512);
    };

    // The editor's A/B switch to set B.
    p->abSelect = 1.0f;
    ASSERT_EQ (&p->activeSet(), p->parameterSetB.get());
    workWithActiveSet();
    EXPECT_EQ (processorLevel(), before);
    EXPECT_EQ (p->parameterSetB->params[ABparameters::denoise].value, 0.5f);
    EXPECT_EQ (p->parameterSetB->params[ABparameters::parallelBalance].value, 0.75f);
    // Set A still holds its table default of 0.5; host writes went only to B.
    EXPECT_EQ (p->parameterSetA->params[ABparameters::parallelBalance].value, 0.5f);

    // A restored state back to set A that holds no processor-level value.
    const auto chunk = chunkAround ("<Parameters AB=\"0\" DenoiseModeA=\"1.00\"/>");
    // The chunk holds only "AB" and one set-A value. It switches to A without naming any
    // processor-level attribute.
    p->setStateInformation (chunk.data(), (int) chunk.size());
    ASSERT_EQ (&p->activeSet(), p->parameterSetA.get());
    EXPECT_EQ (p->parameterSetA->params[ABparameters::denoiseMode].value, 1.0f);
    EXPECT_EQ (processorLevel(), before);

    // The same user actions now land in set A.
    workWithActiveSet();
    EXPECT_EQ (processorLevel(), before);
    EXPECT_EQ (p->parameterSetA->params[ABparameters::parallelBalance].value, 0.75f);

    // And back to B with the editor's switch: B kept what it was given.
    p->abSelect = 1.0f;
    // A block is processed after switching back to B, before the values are read.
    process (*p, Signal (2, whiteNoise (0.1, 512, 9)), 512);
    EXPECT_EQ (processorLevel(), before);
    // The host read of parallel balance now comes from set B, which kept the 0.75 written earlier.
    EXPECT_EQ (p->getParameter (ABparameters::parallelBalance), 0.75f);

    JUCE_END_IGNORE_WARNINGS_GCC_LIKE
}

TEST (ParameterSet, OnlyExactlyZeroSelectsSetA)
{
    VerazOrezarozuviProcessor p;

    // Every value that is not zero selects B, including NaN, since NaN never compares equal to 0.
    for (float ab : { 0.5f, 1.0f, -1.0f, std::numeric_limits<float>::quiet_NaN() })
    {
        p.abSelect = ab;
        EXPECT_EQ (&p.activeSet(), p.parameterSetB.get()) << ab;
    }

    // Negative zero compares equal to 0.0f, so it selects A.
    p.abSelect = -0.0f;
    EXPECT_EQ (&p.activeSet(), p.parameterSetA.get());
}
