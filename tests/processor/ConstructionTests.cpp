// A freshly constructed processor and its simple answers to the host.

#include "ProcessorTestSupport.h"
#include "VerazOrezarozuviProcessorEditor.h"

#include <gtest/gtest.h>

// Deprecation warnings are silenced from here to the matching end macro, so the tests can call
// library members marked deprecated, such as the channel-name and stereo-pair queries, without
// warnings.
JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

TEST (Construction, IdentityAndChannelNames)
{
    VerazOrezarozuviProcessor p;
    // The checks go through the juce::AudioProcessor reference, so they test the answers a host
    // gets through the base class's virtual interface.
    juce::AudioProcessor& base = p;

    EXPECT_EQ (base.getName(), juce::String ("velmora TAVRIK"));
    // Channel names count from one: index 0 is named "1" and index 1 is named "2".
    EXPECT_EQ (p.getInputChannelName (0), juce::String ("1"));
    EXPECT_EQ (p.getOutputChannelName (1), juce::String ("2"));
    EXPECT_TRUE (p.isInputChannelStereoPair (0));
    EXPECT_TRUE (p.isOutputChannelStereoPair (1));
    EXPECT_EQ (base.getTailLengthSeconds(), 0.0);
    EXPECT_FALSE (base.acceptsMidi());
    EXPECT_FALSE (base.producesMidi());
    EXPECT_TRUE (base.hasEditor());
}

TEST (Construction, Programs)
{
    VerazOrezarozuviProcessor p;
    juce::AudioProcessor& base = p;

    EXPECT_EQ (base.getNumPrograms(), 2);
    EXPECT_EQ (base.getCurrentProgram(), 0);
    // There are two programs, but selecting the second leaves the current program at 0.
    base.setCurrentProgram (1);
    EXPECT_EQ (base.getCurrentProgram(), 0);

    // Hosts list the programs by name: each has one, and they differ. Outside
    // the list there is no name.
    EXPECT_EQ (base.getProgramName (0), juce::String ("Program 1"));
    EXPECT_EQ (base.getProgramName (1), juce::String ("Program 2"));
    // Indices -1 and 2 fall on either side of the two programs, and both give an empty name.
    EXPECT_TRUE (base.getProgramName (-1).isEmpty());
    EXPECT_TRUE (base.getProgramName (2).isEmpty());

    // Renaming is not offered; selecting a program changes no setting.
    const auto before = p.activeSet().params[ABparameters::denoise].value;
    base.changeProgramName (0, "Mine");
    base.setCurrentProgram (1);
    EXPECT_EQ (base.getProgramName (0), juce::String ("Program 1"));
    EXPECT_EQ (p.activeSet().params[ABparameters::denoise].value, before);
}

// The latency of the configuration the constructor sets up (five hops of 512)
// is there before any preparation, for hosts that ask before they activate.
TEST (Construction, ReportsTheLatencyOfItsConfiguration)
{
    VerazOrezarozuviProcessor p;
    EXPECT_EQ (p.getLatencySamples(), 5 * p.hopSize);
    // The literal pins the hop at 512: five hops of 512 make 2560 samples.
    EXPECT_EQ (p.getLatencySamples(), 2560);
}

TEST (Construction, FieldsDescribe44100Hz)
{
    VerazOrezarozuviProcessor p;

    EXPECT_EQ (p.hopSize, 512);
    EXPECT_EQ (p.frameSize, 2048);
    EXPECT_EQ (p.fftSize, 2048);
    EXPECT_EQ (p.zeroPadding, 0);
    EXPECT_EQ (p.currentSampleRate, 44100.0);
    EXPECT_EQ (p.binLow, 1.8594104308390023);
    EXPECT_EQ (p.binHigh, 929.7052154195011);
    // The floors are the bins above rounded down: 1.859 gives 1 and 929.705 gives 929, which also
    // equals numBins.
    EXPECT_EQ (p.dspParameters.binLowFloor, 1.0);
    EXPECT_EQ (p.dspParameters.binHighFloor, 929.0);
    EXPECT_EQ (p.numBins, 929);
    EXPECT_EQ (p.displayLowHz, 40.0);
    EXPECT_EQ (p.displayHighHz, 20000.0);
    EXPECT_EQ (p.displayPointCount, 680.0);
    EXPECT_EQ (p.displaySmoothing, 0.95);
    // Of the 38 parameters, 37 are stored in presets and 32 are exposed to the host.
    EXPECT_EQ (p.parameterCount, 38);
    EXPECT_EQ (p.presetParamCount, 37);
    EXPECT_EQ (p.hostParameterCount, 32);
    EXPECT_EQ (p.abSelect, 0.0f);
    EXPECT_FALSE (p.blockBypassed);
    EXPECT_FALSE (p.adaptTriggered);
    EXPECT_FALSE (p.advancedWindowOpen);
    EXPECT_FALSE (p.impulsiveSound);
    EXPECT_EQ (p.engine.firstFrame, 1);

    // No display band edges are computed before preparation, so each one is still 0.
    for (int e : p.dspParameters.displayBandEdges)
        EXPECT_EQ (e, 0);
}

TEST (Construction, DefaultPresetPathInTheUsersDocuments)
{
    VerazOrezarozuviProcessor p;
    // The expected path is built from JUCE's user documents directory, so the test holds on any
    // machine.
    const auto expected = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory)
                              .getChildFile ("Velmora/TAVRIK/PRESETS/Default.xml");

    EXPECT_EQ (p.currentPresetPath, expected.getFullPathName());
    // Both A/B sets start out named after the default preset path.
    EXPECT_EQ (p.parameterSetA->presetName, p.currentPresetPath);
    EXPECT_EQ (p.parameterSetB->presetName, p.currentPresetPath);
}

TEST (Construction, SnapshotsCopyBothSets)
{
    VerazOrezarozuviProcessor p;

    // The loop visits set A when s is 0 and set B when s is 1; each snapshot must hold all 38
    // entries with matching names and values.
    for (size_t s = 0; s < 2; ++s)
    {
        const auto& set = s == 0 ? *p.parameterSetA : *p.parameterSetB;
        ASSERT_EQ (p.presetSnapshot[s].size(), (size_t) 38);

        for (size_t i = 0; i < 38; ++i)
        {
            EXPECT_EQ (p.presetSnapshot[s][i].name, set.params[i].name);
            EXPECT_EQ (p.presetSnapshot[s][i].value, set.params[i].value);
        }
    }
}

// The display arrays exist from construction on (the editor may read them
// before the host prepares), with an axis for 44100 Hz.
TEST (Construction, DisplayArraysExistBeforePreparation)
{
    VerazOrezarozuviProcessor p;

    EXPECT_EQ (p.displayFrequencyAxis.size(), (size_t) 680);
    // The axis starts at exactly displayLowHz and its last point stays below displayHighHz but
    // above 19000 Hz.
    EXPECT_DOUBLE_EQ (p.displayFrequencyAxis[0], 40.0);
    EXPECT_LT (p.displayFrequencyAxis[679], 20000.0);
    EXPECT_GT (p.displayFrequencyAxis[679], 19000.0);

    // Every spectrum curve starts at zero, so an editor that reads it early draws a flat line.
    for (const auto& curve : p.displaySpectra)
        for (double v : curve)
            EXPECT_EQ (v, 0.0);
}

TEST (Construction, ChannelLayoutsMonoOrStereoOnly)
{
    VerazOrezarozuviProcessor p;
    using Set = juce::AudioChannelSet;

    // Each layout has exactly one input bus and one output bus.
    auto layout = [] (Set in, Set out)
    {
        juce::AudioProcessor::BusesLayout l;
        l.inputBuses.add (in);
        l.outputBuses.add (out);
        return l;
    };

    EXPECT_TRUE (p.checkBusesLayoutSupported (layout (Set::mono(), Set::mono())));
    EXPECT_TRUE (p.checkBusesLayoutSupported (layout (Set::stereo(), Set::stereo())));
    // Mono in with stereo out, the reverse, and 5.1 are all rejected; only matching mono or stereo
    // is accepted.
    EXPECT_FALSE (p.checkBusesLayoutSupported (layout (Set::mono(), Set::stereo())));
    EXPECT_FALSE (p.checkBusesLayoutSupported (layout (Set::stereo(), Set::mono())));
    EXPECT_FALSE (p.checkBusesLayoutSupported (layout (Set::create5point1(), Set::create5point1())));
    // The default buses are stereo on both sides.
    EXPECT_EQ (p.getTotalNumInputChannels(), 2);
    EXPECT_EQ (p.getTotalNumOutputChannels(), 2);
}

TEST (Construction, EditorIsThePluginWindow)
{
    VerazOrezarozuviProcessor p;
    // The unique_ptr owns the editor and deletes it at the end of the scope, before the processor
    // itself is destroyed.
    std::unique_ptr<juce::AudioProcessorEditor> editor (p.createEditorIfNeeded());

    ASSERT_NE (editor, nullptr);
    EXPECT_NE (dynamic_cast<VerazOrezarozuviProcessorEditor*> (editor.get()), nullptr);
}

TEST (Construction, DestroyingAnUnpreparedProcessorIsFine)
{
    // prepareToPlay is never called, so the test passes only if the destructor copes with state
    // that was never prepared.
    auto p = std::make_unique<VerazOrezarozuviProcessor>();
    p.reset();
    SUCCEED();
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE
