// The index-based host parameter interface, its parameter objects, and the
// copy of the active set into the engine's record.

#include "HostParameterNames.h"
#include "ProcessorTestSupport.h"
#include "TavrikHostParameter.h"

#include <gtest/gtest.h>

#include <limits>

JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

namespace
{
using tavrik::testing::hostParameterNames;

// Maps a host index to the stored record that getParameter and setParameter act on: 30 is the
// bypass record, 31 the output gain, and every other index goes into the active set at the same
// position. Set positions must therefore line up with host indexes below 30 and from 32 on, and
// callers pass only 0 … 37.
pluginParameter& record (VerazOrezarozuviProcessor& p, int index)
{
    if (index == 30) return *p.byPassParam;
    if (index == 31) return *p.outputGainParam;
    return p.activeSet().params[(size_t) index];
}
} // namespace

TEST (HostParameters, CountNamesAndOrder)
{
    VerazOrezarozuviProcessor p;
    // Only 32 indexes are visible to the host, even though the name and meta tests below still
    // answer for 32 … 37.
    ASSERT_EQ (p.getNumParameters(), 32);

    for (int i = 0; i < 32; ++i)
        EXPECT_EQ (p.getParameterName (i), juce::String (hostParameterNames[i])) << i;

    // Indexes 32 ... 37 reach the rest of the set through the general rule.
    EXPECT_EQ (p.getParameterName (32), juce::String ("Band3"));
    EXPECT_EQ (p.getParameterName (37), juce::String ("Wet"));
}

// getParameter for a stored plain value v.
struct ReadCase { int index; float stored; float expected; float tolerance; };

// Each case writes a plain value straight into the record and reads the normalised value back.
// With the general rule, index 0 holds min 1 and range 3 (see WriteMappings), so a stored 3 reads
// (3 − 1) / 3 = 2/3. Switch indexes read 0 below 0.5 and 1 from 0.5 up, and NaN reads 1.
TEST (HostParameters, ReadMappings)
{
    const ReadCase cases[] = {
        { 0, 3.0f, 2.0f / 3.0f, 0.0f },              // general rule (v - min) / range
        { 3, 1.6f, 0.8f, 1e-5f },
        { 2, 0.3f, 0.0f, 0.0f },                     // switches read back as 0 or 1
        { 2, 0.5f, 1.0f, 0.0f },
        { 8, 0.49f, 0.0f, 0.0f },
        { 16, 0.7f, 1.0f, 0.0f },
        { 25, std::numeric_limits<float>::quiet_NaN(), 1.0f, 0.0f },
        { 30, 0.6f, 1.0f, 0.0f },
        { 9, 18.66f, 0.6f, 1e-4f },                  // Dereverb, logarithmic
        { 9, 1e24f, 0.0f, 1e-6f },
        { 9, 5.00002f, 1.0f, 1e-4f },
        { 22, 0.5f, 0.5f, 0.0f },                    // RangeBand passes through
        { 21, 0.01f, 0.01f, 0.0f },
        { 31, 1.0f, 0.6560f, 1e-4f },                // Output Gain curve
        { 31, 1.4687f, 1.0f, 1e-3f },
        { 13, 2.0f, 1.0f, 0.0f },                    // Artifact Control: not a switch index
        { 33, 1.0f, 1.0f, 0.0f },                    // "Noise" through the general rule
    };

    // A fresh processor per case keeps an earlier case's write from leaking into the next.
    for (const auto& c : cases)
    {
        VerazOrezarozuviProcessor p;
        // Writing the record directly, not through setParameter, isolates the read mapping from
        // the write mapping.
        record (p, c.index).value = c.stored;
        SCOPED_TRACE (testing::Message() << "index " << c.index << " stored " << c.stored);
        EXPECT_NEAR (p.getParameter (c.index), c.expected, c.tolerance);
    }
}

// setParameter(i, x) and the plain value it stores.
struct WriteCase { int index; float x; float expected; float relativeTolerance; };

TEST (HostParameters, WriteMappings)
{
    const WriteCase cases[] = {
        { 0, 1.0f, 4.0f, 0.0f },                     // x * range + min
        { 0, 0.0f, 1.0f, 0.0f },
        { 2, 0.3f, 0.3f, 1e-6f },                    // switches store x * range + min too
        { 30, 1.0f, 1.0f, 0.0f },
        { 9, 0.0f, 1e24f, 1e-6f },                   // Dereverb: 0 is no dereverberation
        { 9, 1.0f, 5.00002f, 1e-5f },                // 1 is the strongest
        { 22, 0.5f, 0.5f, 0.0f },                    // RangeBand unchanged
        { 31, 1.0f, 1.4687f, 1e-4f },                // Output Gain above its nominal maximum
        { 31, 0.0f, 0.0f, 0.0f },                    // silence
        { 31, 0.6560f, 1.0f, 1e-3f },
        { 3, 2.0f, 3.99999f, 1e-6f },                // nothing limits x
        { 36, 0.0f, 0.0f, 0.0f },                    // "Dry" through the general rule
    };

    for (const auto& c : cases)
    {
        VerazOrezarozuviProcessor p;
        p.setParameter (c.index, c.x);
        SCOPED_TRACE (testing::Message() << "index " << c.index << " x " << c.x);
        // The tolerance scales with the expected value, so a case expecting 0 must match exactly:
        // abs(0) × tolerance is 0.
        EXPECT_NEAR (record (p, c.index).value, c.expected, std::abs (c.expected) * c.relativeTolerance);
    }
}

TEST (HostParameters, DefaultDereverbReadsBackAsAboutPointSix)
{
    VerazOrezarozuviProcessor p;
    // The default Dereverb of 18.66 reads back through the logarithmic curve as 0.6, as in
    // ReadMappings.
    EXPECT_NEAR (p.getParameter (9), 0.6000f, 1e-4f);
}

// Index 29 is a request rather than a stored value. A write of 1 raises resetNoise for the engine
// and leaves the set's adapt at 0. The next read reports 1 and clears the pending request, so the
// read after it reports 0.
TEST (HostParameters, AdaptIsAOneShotCommand)
{
    VerazOrezarozuviProcessor p;

    // A write of 0 raises nothing.
    p.setParameter (29, 0.0f);
    EXPECT_FALSE (p.dspParameters.resetNoise);
    EXPECT_EQ (p.getParameter (29), 0.0f);

    p.setParameter (29, 1.0f);
    EXPECT_TRUE (p.dspParameters.resetNoise);
    EXPECT_EQ (p.activeSet().params[ABparameters::adapt].value, 0.0f);
    EXPECT_EQ (p.getParameter (29), 1.0f);
    EXPECT_EQ (p.getParameter (29), 0.0f);

    // Text and default reads consume the request as well.
    p.setParameter (29, 0.5f);
    // 0.5 counts as a request, so the text shows "1.00". Having consumed it, the default read that
    // follows finds nothing pending and returns 0.
    EXPECT_EQ (p.getParameterText (29), juce::String ("1.00"));
    EXPECT_EQ (p.getParameterDefaultValue (29), 0.0f);
}

// The text is the getParameter value rounded to two decimals: 0.8 gives "0.80", 2/3 gives "0.67",
// and the gain of 1.0 reading 0.656 gives "0.66".
TEST (HostParameters, TextIsTheNormalisedValueWithTwoDecimals)
{
    VerazOrezarozuviProcessor p;
    EXPECT_EQ (p.getParameterText (3), juce::String ("0.80"));
    EXPECT_EQ (p.getParameterText (0), juce::String ("0.67"));
    EXPECT_EQ (p.getParameterText (31), juce::String ("0.66"));
    EXPECT_TRUE (p.getParameterLabel (5).isEmpty());
}

TEST (HostParameters, StepCounts)
{
    VerazOrezarozuviProcessor p;

    for (int i = 0; i < 32; ++i)
    {
        // Switches: 2, 8 and 25 … 30 report two steps, and the rest 256.
        const bool twoSteps = i == 2 || i == 8 || (i >= 25 && i <= 30);
        EXPECT_EQ (p.getParameterNumSteps (i), twoSteps ? 2 : 256) << i;
    }

    // Index 16 reads back as 0 or 1 in ReadMappings, yet reports 256 steps, so the step count and
    // the read rounding are separate rules.
    EXPECT_EQ (p.getParameterNumSteps (16), 256);
    EXPECT_EQ (p.getParameterNumSteps (13), 256);
}

// The reported default is whatever the index currently holds. Every index up to 37, including
// those the host cannot see, reports itself as meta.
TEST (HostParameters, DefaultIsTheCurrentValueAndEveryIndexIsMeta)
{
    VerazOrezarozuviProcessor p;
    p.setParameter (1, 0.25f);
    EXPECT_EQ (p.getParameterDefaultValue (1), 0.25f);

    for (int i = 0; i < 38; ++i)
        EXPECT_TRUE (p.isMetaParameter (i)) << i;
}

TEST (HostParameters, ABSelectionRedirectsTheSetIndexesOnly)
{
    VerazOrezarozuviProcessor p;
    p.parameterSetB->params[ABparameters::signalPath].value = 1.0f;
    p.outputGainParam->value = 0.5f;
    const float gainRead = p.getParameter (31);

    // Set B's signalPath of 1 is the bottom of its range, so it reads 0 once B is selected, while
    // A's default reads 2/3.
    EXPECT_FLOAT_EQ (p.getParameter (0), 2.0f / 3.0f);
    p.abSelect = 1.0f;
    EXPECT_FLOAT_EQ (p.getParameter (0), 0.0f);
    // Output Gain lives outside both sets, so switching sets leaves its reading unchanged.
    EXPECT_EQ (p.getParameter (31), gainRead);

    // Writes follow the selection too: only set B changes, and A keeps its 0.5.
    p.setParameter (1, 0.1f);
    EXPECT_FLOAT_EQ (p.parameterSetB->params[ABparameters::parallelBalance].value, 0.1f);
    EXPECT_FLOAT_EQ (p.parameterSetA->params[ABparameters::parallelBalance].value, 0.5f);
}

TEST (HostParameters, OutOfTableIndexesAreHarmless)
{
    VerazOrezarozuviProcessor p;
    // Indexes outside 0 … 37 read 0, ignore writes and have empty names.
    EXPECT_EQ (p.getParameter (38), 0.0f);
    EXPECT_EQ (p.getParameter (-1), 0.0f);
    p.setParameter (99, 1.0f);
    EXPECT_TRUE (p.getParameterName (38).isEmpty());
}

// The value returned is (edge − binLow) / (binHigh − binLow), clamped to 0 … 1.
TEST (HostParameters, BandEdgePositionAsAFractionOfTheDisplayedRange)
{
    VerazOrezarozuviProcessor p;
    auto& band1 = p.parameterSetA->params[ABparameters::band1];

    // The limits are applied in single precision, so the ends are 0 and 1 to
    // within the rounding of binLow and binHigh to float.
    band1.value = 0.5f; // below binLow
    EXPECT_NEAR (p.getNonAutomatableParamFloatValue (32), 0.0f, 1e-7f);

    band1.value = 5000.0f; // above binHigh
    EXPECT_NEAR (p.getNonAutomatableParamFloatValue (32), 1.0f, 1e-7f);

    band1.value = 9.2f;
    // The expected value mirrors the processor's arithmetic: the span binHigh − binLow is rounded
    // to float before the division.
    const double expected = ((double) 9.2f - p.binLow) / (double) (float) (p.binHigh - p.binLow);
    EXPECT_FLOAT_EQ (p.getNonAutomatableParamFloatValue (32), (float) expected);

    p.parameterSetA->params[ABparameters::band3].value = 188.59f;
    // Band3's default of 188.59 bins lies further along the range than band1's 9.2, so index 34
    // reads higher than index 32.
    EXPECT_GT (p.getNonAutomatableParamFloatValue (34), p.getNonAutomatableParamFloatValue (32));
}

TEST (HostParameters, PresetNamesBySlot)
{
    VerazOrezarozuviProcessor p;
    // Slot 44 names set A and slot 45 set B, and each also becomes currentPresetPath.
    p.setPresetName (44, "/a.xml");
    EXPECT_EQ (p.currentPresetPath, juce::String ("/a.xml"));
    EXPECT_EQ (p.parameterSetA->presetName, juce::String ("/a.xml"));

    p.setPresetName (45, "/b.xml");
    EXPECT_EQ (p.currentPresetPath, juce::String ("/b.xml"));
    EXPECT_EQ (p.parameterSetB->presetName, juce::String ("/b.xml"));
    EXPECT_EQ (p.parameterSetA->presetName, juce::String ("/a.xml"));

    // Any other slot leaves currentPresetPath as it was.
    p.setPresetName (3, "/c.xml");
    EXPECT_EQ (p.currentPresetPath, juce::String ("/b.xml"));
}

// JUCE hands hosts our 32 objects (not its legacy wrappers) when the object
// count equals getNumParameters; each forwards to the index operations.
TEST (HostParameters, OneParameterObjectPerHostIndex)
{
    VerazOrezarozuviProcessor p;
    const auto& objects = p.getParameters();

    ASSERT_EQ (objects.size(), p.getNumParameters());
    // No separate bypass object is exposed: bypass is reached as host index 30 among the 32
    // objects.
    EXPECT_EQ (p.getBypassParameter(), nullptr);

    for (int i = 0; i < 32; ++i)
    {
        auto* object = dynamic_cast<TavrikHostParameter*> (objects[i]);
        ASSERT_NE (object, nullptr) << i;
        EXPECT_EQ (object->getParameterIndex(), i);
        EXPECT_EQ (object->getName (100), juce::String (hostParameterNames[i]));
        // The parameter ID is the host name with its spaces removed, as index 30's "ByPass" shows
        // below.
        EXPECT_EQ (object->paramID, juce::String (hostParameterNames[i]).removeCharacters (" "));
        EXPECT_EQ (object->getNumSteps(), p.getParameterNumSteps (i));
        EXPECT_EQ (object->isDiscrete(), p.getParameterNumSteps (i) == 2);
        EXPECT_TRUE (object->isAutomatable());
        EXPECT_TRUE (object->getLabel().isEmpty());
    }

    auto* gain = objects[31];
    // The object forwards to setParameter, so 1 stores the same 1.4687 as WriteMappings.
    gain->setValueNotifyingHost (1.0f);
    EXPECT_NEAR (p.outputGainParam->value, 1.4687f, 1e-4f);
    EXPECT_EQ (gain->getValue(), p.getParameter (31));
    EXPECT_EQ (gain->getCurrentValueAsText(), p.getParameterText (31));
    // getText formats the value it is given, not the current one, and getValueForText parses the
    // same two-decimal form back.
    EXPECT_EQ (gain->getText (0.25f, 100), juce::String ("0.25"));
    EXPECT_EQ (gain->getValueForText ("0.25"), 0.25f);
    EXPECT_EQ (gain->getDefaultValue(), p.getParameter (31));

    // Through its object, Adapt stays one-shot: the first read consumes the request.
    objects[29]->setValue (1.0f);
    EXPECT_EQ (objects[29]->getValue(), 1.0f);
    EXPECT_EQ (objects[29]->getValue(), 0.0f);

    // The framework's own index operations reach the same values.
    juce::AudioProcessor& base = p;
    EXPECT_EQ (base.getParameterName (3, 100), juce::String ("Denoise"));
    EXPECT_EQ (base.getParameterID (30), juce::String ("ByPass"));
}

//==============================================================================
TEST (UpdateDspParam, ConvertsTheActiveSet)
{
    VerazOrezarozuviProcessor p;
    // updateDspParam widens each float of the active set to double, so expectations are written as
    // (double) of the float literal.
    p.updateDspParam();
    const auto& r = p.dspParameters;

    EXPECT_EQ (r.signalPath, 3);
    EXPECT_EQ (r.parallelBalance, (double) 0.5f);
    EXPECT_FALSE (r.denoiseDualMode);
    EXPECT_EQ (r.denoise, (double) 1.6f);
    EXPECT_EQ (r.denoiseDual, (double) 1.36f);
    EXPECT_EQ (r.timeConstNoise, (double) 0.95f);
    // 0.8999999761581421 is 0.9f widened to double.
    EXPECT_EQ (r.noiseSmoothing, 0.8999999761581421);
    EXPECT_EQ (r.timeConstProc, (double) 0.74f);
    EXPECT_EQ (r.denoiseType, 1);
    EXPECT_FALSE (r.dereverbDualMode);
    EXPECT_EQ (r.dereverb, (double) 18.66f);
    EXPECT_EQ (r.timeConstRevLF, (double) 0.92f);
    EXPECT_EQ (r.timeConstRevHF, (double) 0.77f);
    EXPECT_EQ (r.dereverbDual, (double) 3.2f);
    EXPECT_EQ (r.artifactControl, 1);
    EXPECT_EQ (r.artControlNorm, (double) 0.33f);
    EXPECT_EQ (r.artControlImp, (double) 5.5f);
    EXPECT_TRUE (r.processIntensity);
    EXPECT_EQ (r.bandEdges[0], (double) 9.2f);
    EXPECT_EQ (r.bandEdges[1], (double) 47.13f);
    EXPECT_EQ (r.bandEdges[2], (double) 188.59f);

    // With no band soloed, every band's solo weight is 1.
    for (int b = 0; b < 4; ++b)
    {
        EXPECT_EQ (r.intensityBand[b], 1.0);
        EXPECT_EQ (r.rangeBand[b], (double) 0.35f);
        EXPECT_EQ (r.soloBand[b], 1.0); // no solo: every band plays
    }
}

struct SelectorCase { int index; float value; int expected; };

TEST (UpdateDspParam, SelectorRounding)
{
    // NaN on the rounded selector gives 0. A huge value saturates at INT_MAX, and −0.5 truncates
    // toward zero.
    const SelectorCase cases[] = {
        { ABparameters::signalPath, 2.5f, 3 },       // rounded, halves away from zero
        { ABparameters::signalPath, 2.49f, 2 },
        { ABparameters::signalPath, std::numeric_limits<float>::quiet_NaN(), 0 },
        { ABparameters::denoiseType, 2.99f, 2 },     // truncated
        { ABparameters::artifactControl, 1.99f, 1 },
        { ABparameters::artifactControl, -0.5f, 0 },
        { ABparameters::artifactControl, 1e30f, std::numeric_limits<int>::max() },
    };

    for (const auto& c : cases)
    {
        VerazOrezarozuviProcessor p;
        p.activeSet().params[(size_t) c.index].value = c.value;
        p.updateDspParam();
        const auto& r = p.dspParameters;
        // Reads the field that matches the case's set index.
        const int got = c.index == ABparameters::signalPath ? r.signalPath
                      : c.index == ABparameters::denoiseType ? r.denoiseType
                                                              : r.artifactControl;
        EXPECT_EQ (got, c.expected) << c.index << " " << c.value;
    }
}

TEST (UpdateDspParam, SwitchesAndSolos)
{
    VerazOrezarozuviProcessor p;
    auto& set = p.activeSet().params;

    // Here a mode switch turns on at 0.3 and at NaN, unlike the 0.5 threshold that getParameter
    // reports.
    set[ABparameters::denoiseMode].value = 0.3f;
    set[ABparameters::dereverbMode].value = std::numeric_limits<float>::quiet_NaN();
    set[ABparameters::processIntensity].value = 0.0f;
    set[ABparameters::soloBand2].value = 1.0f;
    p.updateDspParam();

    EXPECT_TRUE (p.dspParameters.denoiseDualMode);
    EXPECT_TRUE (p.dspParameters.dereverbDualMode);
    EXPECT_FALSE (p.dspParameters.processIntensity);
    // Once any band is soloed, each band not soloed gets weight 0.
    EXPECT_EQ (p.dspParameters.soloBand[0], 0.0);
    EXPECT_EQ (p.dspParameters.soloBand[1], 1.0);
    EXPECT_EQ (p.dspParameters.soloBand[2], 0.0);
    EXPECT_EQ (p.dspParameters.soloBand[3], 0.0);

    set[ABparameters::soloBand2].value = 0.0f;
    set[ABparameters::soloBand3].value = 0.3f;
    p.updateDspParam();
    // A soloed band's weight is its stored value passed through, 0.3 here, not rounded to 1.
    EXPECT_EQ (p.dspParameters.soloBand[2], (double) 0.3f);
    EXPECT_EQ (p.dspParameters.soloBand[0], 0.0);
}

// The two-channel modes compare the channels: with one input channel the
// engine runs the single modes whatever the set holds, and the set keeps its
// modes for a stereo session.
TEST (UpdateDspParam, AMonoInputRunsTheSingleModesAndTheSetKeepsItsModes)
{
    const struct { int channels; float denoiseMode, dereverbMode; bool denoiseDual, dereverbDual; } cases[] = {
        { 1, 1.0f, 1.0f, false, false },
        { 1, 1.0f, 0.0f, false, false },
        { 1, 0.0f, 0.7f, false, false },
        { 2, 1.0f, 1.0f, true, true },
        { 2, 0.0f, 1.0f, false, true },
        { 2, 1.0f, 0.0f, true, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.channels);
        // abSelect 1 makes set B active, so the modes written into B are the ones converted.
        auto p = tavrik_test::makeProcessor (44100.0, c.channels);
        p->abSelect = 1.0f;
        auto& set = p->parameterSetB->params;
        set[ABparameters::denoiseMode].value = c.denoiseMode;
        set[ABparameters::dereverbMode].value = c.dereverbMode;

        p->updateDspParam();

        EXPECT_EQ (p->dspParameters.denoiseDualMode, c.denoiseDual) << c.denoiseMode;
        EXPECT_EQ (p->dspParameters.dereverbDualMode, c.dereverbDual) << c.dereverbMode;
        // The set keeps its dual settings: only the engine record is downgraded for a single
        // channel.
        EXPECT_EQ (set[ABparameters::denoiseMode].value, c.denoiseMode);
        EXPECT_EQ (set[ABparameters::dereverbMode].value, c.dereverbMode);
    }
}

TEST (UpdateDspParam, ReadsSetBWhenSelectedAndLeavesOtherFieldsAlone)
{
    VerazOrezarozuviProcessor p;
    p.parameterSetB->params[ABparameters::signalPath].value = 4.0f;
    // abSelect 0.5 already selects set B, as the signalPath of 4 shows.
    p.abSelect = 0.5f;
    p.dspParameters.resetNoise = true;
    p.dspParameters.binLowFloor = 7.0;
    p.dspParameters.displayBandEdges[1] = 42;

    p.updateDspParam();

    EXPECT_EQ (p.dspParameters.signalPath, 4);
    // Fields that the set conversion does not produce (resetNoise, binLowFloor and
    // displayBandEdges) keep whatever they held before the call.
    EXPECT_TRUE (p.dspParameters.resetNoise);
    EXPECT_EQ (p.dspParameters.binLowFloor, 7.0);
    EXPECT_EQ (p.dspParameters.displayBandEdges[1], 42);
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE
