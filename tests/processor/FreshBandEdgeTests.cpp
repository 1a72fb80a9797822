// The band edges of a new instance mean the Default preset's frequencies at
// whatever rate the host prepares it for, and read as unmodified there; band
// edges that a state, a preset or a grip gave a set keep their bins.

#include "PersistenceTestSupport.h"

#include <gtest/gtest.h>

#include <array>

using namespace tavrik_test;

namespace
{
// Default's edges in hertz, as the factory preset holds them.
constexpr std::array<float, 3> defaultHertz { 198.0f, 1014.0f, 4057.0f };

template <typename Records>
std::array<float, 3> edgesOf (const Records& records)
{
    return { records[ABparameters::band1].value, records[ABparameters::band2].value,
             records[ABparameters::band3].value };
}

std::array<float, 3> edgesOf (const ABparameters& set) { return edgesOf (set.params); }

std::array<float, 3> defaultEdgesAt (const VerazOrezarozuviProcessor& p)
{
    return { binsOf (defaultHertz[0], p.fftSize, p.currentSampleRate),
             binsOf (defaultHertz[1], p.fftSize, p.currentSampleRate),
             binsOf (defaultHertz[2], p.fftSize, p.currentSampleRate) };
}

void prepare (VerazOrezarozuviProcessor& p, double rate)
{
    p.setPlayConfigDetails (2, 2, rate, 512);
    p.prepareToPlay (rate, 512);
}

// A user folder holding the factory's Default, as the window leaves it.
struct FactoryDefault
{
    FactoryDefault()
    {
        userPresetFolder().createDirectory();
        juce::File (TAVRIK_FACTORY_PRESETS_DIR).getChildFile ("Default.xml")
            .copyFileTo (userPresetFolder().getChildFile ("Default.xml"));
    }
};
} // namespace

// At every rate, also when the host prepares again at another, both sets
// and their snapshots hold Default's hertz: nothing reads as modified.
TEST (FreshBandEdges, HoldDefaultsHertzAtEveryRate)
{
    FactoryDefault bank;

    for (const double rate : { 22050.0, 44100.0, 48000.0, 96000.0 })
    {
        for (const double earlierRate : { 0.0, 96000.0 })
        {
            SCOPED_TRACE (juce::String (rate) + " after " + juce::String (earlierRate));
            VerazOrezarozuviProcessor p;

            if (earlierRate > 0.0)
                prepare (p, earlierRate);

            prepare (p, rate);

            EXPECT_EQ (edgesOf (*p.parameterSetA), defaultEdgesAt (p));
            EXPECT_EQ (edgesOf (*p.parameterSetB), defaultEdgesAt (p));
            EXPECT_EQ (edgesOf (p.presetSnapshot[0]), defaultEdgesAt (p));
            EXPECT_EQ (edgesOf (p.presetSnapshot[1]), defaultEdgesAt (p));

            // A preset saved from it stores Default's frequencies.
            ScratchFolder scratch;
            ASSERT_TRUE (p.savePresetFile (scratch.file ("Saved.xml").getFullPathName()));
            const auto xml = juce::parseXML (scratch.file ("Saved.xml"));
            ASSERT_NE (xml, nullptr);
            EXPECT_EQ (xml->getStringAttribute ("Band1"), "198.0");
            EXPECT_EQ (xml->getStringAttribute ("Band2"), "1014.0");
            EXPECT_EQ (xml->getStringAttribute ("Band3"), "4057.0");
        }
    }
}

// A state's bins mean what they meant where it was saved: restored before
// or after the new instance's preparation, they are the same.
TEST (FreshBandEdges, AStateKeepsItsBinsWhetherRestoredBeforeOrAfterPreparation)
{
    FactoryDefault bank;

    for (const double savedAt : { 48000.0, 44100.0 })
    {
        SCOPED_TRACE (savedAt);
        VerazOrezarozuviProcessor saved;
        prepare (saved, savedAt);
        const auto state = stateOf (saved);

        VerazOrezarozuviProcessor before;
        before.setStateInformation (state.getData(), (int) state.getSize());
        prepare (before, 48000.0);

        VerazOrezarozuviProcessor after;
        prepare (after, 48000.0);
        after.setStateInformation (state.getData(), (int) state.getSize());

        // The same bins either way, those of the rate the state was saved
        // at (the chunk keeps them to two decimals).
        EXPECT_EQ (edgesOf (*before.parameterSetA), edgesOf (*after.parameterSetA));
        EXPECT_EQ (edgesOf (*before.parameterSetB), edgesOf (*after.parameterSetB));

        for (size_t edge = 0; edge < 3; ++edge)
        {
            EXPECT_NEAR (edgesOf (*before.parameterSetA)[edge], edgesOf (*saved.parameterSetA)[edge], 0.0051f);
            EXPECT_NEAR (edgesOf (*before.parameterSetB)[edge], edgesOf (*saved.parameterSetB)[edge], 0.0051f);
        }

        // And they stay at a later preparation at another rate.
        const auto restored = edgesOf (*after.parameterSetA);
        prepare (after, 96000.0);
        EXPECT_EQ (edgesOf (*after.parameterSetA), restored);
    }
}

// Edges a preset or a grip gave a set are kept at the next preparation; the
// other set, untouched, still follows the rate.
TEST (FreshBandEdges, EdgesGivenByAPresetOrAGripKeepTheirBins)
{
    FactoryDefault bank;

    for (const bool byPreset : { true, false })
    {
        SCOPED_TRACE (byPreset ? "preset" : "grip");
        ScratchFolder scratch;
        VerazOrezarozuviProcessor p;

        if (byPreset)
        {
            ASSERT_TRUE (scratch.file ("Edges.xml").replaceWithText (
                "<Preset Band1=\"300.0\" Band2=\"2000.0\" Band3=\"8000.0\"/>"));
            ASSERT_TRUE (p.loadPresetFile (scratch.file ("Edges.xml").getFullPathName(), 0));
        }
        else
        {
            p.parameterSetA->params[ABparameters::band2].value = 50.0f;
            p.keepBandEdges (0);
        }

        const auto given = edgesOf (*p.parameterSetA);
        prepare (p, 48000.0);

        EXPECT_EQ (edgesOf (*p.parameterSetA), given);
        EXPECT_EQ (edgesOf (*p.parameterSetB), defaultEdgesAt (p));
    }
}
