// The factory preset bank (resources/PRESETS): what each preset is meant to
// hold, that the committed files hold exactly that in the form the plug-in
// itself writes, that every preset loads and plays, and that "No Processing"
// is transparent.
//
// The table below is the bank's source. After changing it, rewrite the files
// by running the test program with the options
//   --gtest_also_run_disabled_tests --gtest_filter=FactoryPresets.DISABLED_WriteTheBank
// and commit them; FactoryPresets.FilesHoldWhatTheTableSays keeps the two
// in step.

#include "PersistenceTestSupport.h"
#include "VerazOrezarozuviUtilities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace tavrik_test;

namespace
{
using I = ABparameters::Index;

struct Setting
{
    int index;
    float value;
};

struct FactoryPreset
{
    const char* path;             // inside the bank
    float bandEdgesHz[3];         // whole hertz
    std::vector<Setting> changes; // from the parameter table's defaults
};

// Gains below are the band floors ("RangeBand"): how far a band may be pulled
// down where the estimators find only noise or reverberation (0.5 is -6 dB,
// 0.35 -9 dB, 0.25 -12 dB, 0.12 -18 dB, 0.1 -20 dB). Bands split at 198, 1014
// and 4057 Hz unless given: rumble and hum / voice fundamentals and body /
// intelligibility / hiss and air. "Denoise" divides the a-priori SNR (larger
// is stronger, 1.6 by default); "Dereverb" scales the reverberation excess
// (smaller is stronger, 18.66 by default). Two-channel modes stay off: every
// preset must also work on mono tracks.
const FactoryPreset bank[] = {
    // The parameter table's defaults.
    { "Default.xml", { 198.0f, 1014.0f, 4057.0f }, {} },

    // Every band's floor at 1 and its exponent at 0: the band-shaped gain is
    // exactly 1 whatever the estimators find (either alone would do it; both
    // keep it so if one is changed). Amplitude gains, so a gain of 1 leaves the
    // spectrum bit for bit; no smoothing work.
    { "No Processing.xml", { 198.0f, 1014.0f, 4057.0f },
      { { I::artifactControl, 0.0f },
        { I::intensityBand1, 0.0f }, { I::intensityBand2, 0.0f }, { I::intensityBand3, 0.0f }, { I::intensityBand4, 0.0f },
        { I::rangeBand1, 1.0f }, { I::rangeBand2, 1.0f }, { I::rangeBand3, 1.0f }, { I::rangeBand4, 1.0f } } },

    // Speech in a noisy, slightly reverberant place. Both estimators in
    // cascade, each gentler than the defaults; the voice bands keep -6 dB of
    // floor so that words never thin out, rumble and hiss go a little deeper.
    { "Dialogue/Dialogue Light.xml", { 198.0f, 1014.0f, 4057.0f },
      { { I::signalPath, 3.0f }, { I::denoise, 1.0f }, { I::dereverb, 40.0f },
        { I::rangeBand1, 0.3f }, { I::rangeBand2, 0.5f }, { I::rangeBand3, 0.5f }, { I::rangeBand4, 0.35f } } },

    // Speech that must be rescued: the strongest noise divisor, strong
    // dereverberation, floors of -12 dB in the voice bands and -18 to -20 dB
    // for rumble and hiss, with the hiss band's gain deepened further.
    { "Dialogue/Dialogue Strong.xml", { 198.0f, 1014.0f, 4057.0f },
      { { I::signalPath, 3.0f }, { I::denoise, 2.0f }, { I::dereverb, 10.0f },
        { I::intensityBand4, 1.3f },
        { I::rangeBand1, 0.1f }, { I::rangeBand2, 0.25f }, { I::rangeBand3, 0.25f }, { I::rangeBand4, 0.12f } } },

    // Music with a steady noise floor. Denoise only: a recording's reverb is
    // part of the music. Power gains (the amplitude follows the square root of
    // the gain) and a shallow -4.4 dB floor everywhere keep sustained notes,
    // which a noise estimate can partly mistake for noise, from pumping; the
    // widest octave smoothing keeps the gain free of musical noise.
    { "Music/Music Light.xml", { 198.0f, 1014.0f, 4057.0f },
      { { I::signalPath, 1.0f }, { I::denoise, 0.6f }, { I::processIntensity, 0.0f },
        { I::rangeBand1, 0.6f }, { I::rangeBand2, 0.6f }, { I::rangeBand3, 0.6f }, { I::rangeBand4, 0.6f } } },

    // Tape or preamp hiss under music: bass untouched (floor 1), the body
    // nearly so, the presence band moderately, and the band above 5 kHz, where
    // hiss dominates, down to -14 dB.
    { "Music/Music Hiss.xml", { 198.0f, 1014.0f, 5000.0f },
      { { I::signalPath, 1.0f }, { I::denoise, 1.2f },
        { I::rangeBand1, 1.0f }, { I::rangeBand2, 0.8f }, { I::rangeBand3, 0.5f }, { I::rangeBand4, 0.2f } } },

    // Outdoor recordings have no room to remove: denoise only, -8 dB floor,
    // a moderate divisor.
    { "Field Recording/Field Recording Light.xml", { 198.0f, 1014.0f, 4057.0f },
      { { I::signalPath, 1.0f }, { I::denoise, 1.2f },
        { I::rangeBand1, 0.4f }, { I::rangeBand2, 0.4f }, { I::rangeBand3, 0.4f }, { I::rangeBand4, 0.4f } } },

    // Loud steady backgrounds (traffic, generators, air conditioning): the
    // strongest divisor and deep floors. A lower decision-directed weight
    // follows a changing background faster; SNR smoothing widens the gain's
    // averaging exactly in the hops where most of the energy is removed, where
    // musical noise would otherwise appear.
    { "Field Recording/Field Recording Strong.xml", { 198.0f, 1014.0f, 4057.0f },
      { { I::signalPath, 1.0f }, { I::denoise, 2.0f }, { I::timeConstNoise, 0.9f },
        { I::artifactControl, 2.0f }, { I::artControlImp, 8.0f },
        { I::rangeBand1, 0.12f }, { I::rangeBand2, 0.2f }, { I::rangeBand3, 0.2f }, { I::rangeBand4, 0.12f } } },

    // A lively room on a clean recording: dereverb only, gently, -6 dB floor.
    { "Room/Room Light.xml", { 198.0f, 1014.0f, 4057.0f },
      { { I::signalPath, 2.0f }, { I::dereverb, 40.0f },
        { I::rangeBand1, 0.5f }, { I::rangeBand2, 0.5f }, { I::rangeBand3, 0.5f }, { I::rangeBand4, 0.5f } } },

    // A large, echoing room: strong dereverberation with the longest
    // low-frequency smoothing (large rooms ring longest in the bass). The
    // lowest band keeps a -10 dB floor, since deep cuts there thin out voices
    // and instruments; the others go to -14 to -16 dB.
    { "Room/Room Strong.xml", { 198.0f, 1014.0f, 4057.0f },
      { { I::signalPath, 2.0f }, { I::dereverb, 7.0f }, { I::timeConstRevLF, 0.95f },
        { I::rangeBand1, 0.3f }, { I::rangeBand2, 0.15f }, { I::rangeBand3, 0.15f }, { I::rangeBand4, 0.2f } } },
};

// A set holding the preset's intended values (band edges as loading at the
// processor's rate computes them).
ABparameters intendedSet (const FactoryPreset& preset, const VerazOrezarozuviProcessor& p)
{
    ABparameters set;

    for (const auto& c : preset.changes)
        set.params[(size_t) c.index].value = c.value;

    for (int b = 0; b < 3; ++b)
        set.params[(size_t) (I::band1 + b)].value = binsOf (preset.bandEdgesHz[b], p.fftSize, p.currentSampleRate);

    return set;
}

juce::File sourceBank()
{
    return juce::File (TAVRIK_FACTORY_PRESETS_DIR);
}

// The bank as the build copied it next to this program, where the plug-in
// looks for it.
juce::File bundledBank()
{
    return VerazOrezarozuviUtilities::GetResourceFile ("./Resources/PRESETS");
}

juce::String withoutCarriageReturns (const juce::String& s)
{
    return s.removeCharacters ("\r");
}
} // namespace

TEST (FactoryPresets, DISABLED_WriteTheBank)
{
    for (const auto& preset : bank)
    {
        VerazOrezarozuviProcessor p;
        p.parameterSetA->params = intendedSet (preset, p).params;

        const auto file = sourceBank().getChildFile (preset.path);
        ASSERT_TRUE (file.getParentDirectory().createDirectory());
        ASSERT_TRUE (p.savePresetFile (file.getFullPathName())) << preset.path;
    }
}

TEST (FactoryPresets, TheBankHoldsTheTableAndNothingElse)
{
    for (const auto& folder : { sourceBank(), bundledBank() })
    {
        SCOPED_TRACE (folder.getFullPathName());
        ASSERT_TRUE (folder.isDirectory());

        juce::StringArray found;
        for (const auto& entry : juce::RangedDirectoryIterator (folder, true, "*", juce::File::findFiles))
            found.add (entry.getFile().getRelativePathFrom (folder));

        juce::StringArray expected;
        for (const auto& preset : bank)
            expected.add (preset.path);

        found.sort (false);
        expected.sort (false);
        EXPECT_EQ (found, expected);
    }

    // The copy in the bundle is the committed bank, byte for byte.
    for (const auto& preset : bank)
    {
        juce::MemoryBlock source, bundled;
        ASSERT_TRUE (sourceBank().getChildFile (preset.path).loadFileAsData (source));
        ASSERT_TRUE (bundledBank().getChildFile (preset.path).loadFileAsData (bundled));
        EXPECT_EQ (source, bundled) << preset.path;
    }
}

// Every preset loads without any value being limited, holds what the table
// says, and is exactly the file that the plug-in writes for those values.
TEST (FactoryPresets, FilesHoldWhatTheTableSays)
{
    ScratchFolder scratch;

    for (const auto& preset : bank)
    {
        SCOPED_TRACE (preset.path);
        const auto file = bundledBank().getChildFile (preset.path);

        const auto xml = juce::parseXML (file);
        ASSERT_NE (xml, nullptr);
        EXPECT_EQ (xml->getTagName(), juce::String ("Preset"));
        EXPECT_EQ (xml->getNumAttributes(), 37);

        VerazOrezarozuviProcessor p;

        for (auto& r : p.parameterSetA->params)
            r.value = r.maxValue + 1.0f; // so that nothing passes for loaded by accident

        p.loadPresetFile (file.getFullPathName(), 0);
        const auto intended = intendedSet (preset, p);

        for (size_t i = 0; i < (size_t) ABparameters::count; ++i)
        {
            const auto& r = p.parameterSetA->params[i];
            if (r.isPresetStored)
            {
                EXPECT_EQ (r.value, intended.params[i].value) << r.name;
            }
        }

        const auto resaved = scratch.file ("resaved.xml");
        ASSERT_TRUE (p.savePresetFile (resaved.getFullPathName()));
        EXPECT_EQ (withoutCarriageReturns (resaved.loadFileAsString()),
                   withoutCarriageReturns (file.loadFileAsString()));
    }
}

TEST (FactoryPresets, DefaultHoldsTheParameterTable)
{
    const auto xml = juce::parseXML (bundledBank().getChildFile ("Default.xml"));
    ASSERT_NE (xml, nullptr);

    const ABparameters defaults;
    int a = 0;

    for (const auto& r : defaults.params)
    {
        if (! r.isPresetStored)
            continue;

        EXPECT_EQ (xml->getAttributeName (a), r.name.removeCharacters (" "));
        ++a;
    }

    EXPECT_EQ (xml->getStringAttribute ("SignalPath"), juce::String ("3.00"));
    EXPECT_EQ (xml->getStringAttribute ("Denoise"), juce::String ("1.60"));
    EXPECT_EQ (xml->getStringAttribute ("Dereverb"), juce::String ("18.66"));
    EXPECT_EQ (xml->getStringAttribute ("ArtControlNorm"), juce::String ("0.33"));
    EXPECT_EQ (xml->getStringAttribute ("RangeBand4"), juce::String ("0.35"));
    EXPECT_EQ (xml->getStringAttribute ("Band1"), juce::String ("198.0"));
    EXPECT_EQ (xml->getStringAttribute ("Band2"), juce::String ("1014.0"));
    EXPECT_EQ (xml->getStringAttribute ("Band3"), juce::String ("4057.0"));
    EXPECT_EQ (xml->getStringAttribute ("Wet"), juce::String ("1.00"));
}

// Every preset plays: finite output that still carries the signal, at two
// rates, in both sets.
TEST (FactoryPresets, EveryPresetGivesFiniteAudio)
{
    for (double rate : { 44100.0, 48000.0 })
    {
        const int length = (int) (1.5 * rate);
        Signal input { whiteNoise (0.05, length, 11), whiteNoise (0.05, length, 12) };

        for (int ch = 0; ch < 2; ++ch)
        {
            const auto tone = sine (440.0 + 110.0 * ch, 0.3, rate, length);
            for (int i = 0; i < length; ++i)
                input[(size_t) ch][(size_t) i] += tone[(size_t) i];
        }

        for (const auto& preset : bank)
        {
            SCOPED_TRACE (juce::String (preset.path) + " at " + juce::String (rate));
            auto p = makeProcessor (rate, 2);
            const int slot = preset.path[0] == 'D' ? 1 : 0; // some through set B
            p->abSelect = (float) slot;
            p->loadPresetFile (bundledBank().getChildFile (preset.path).getFullPathName(), slot);

            const auto output = process (*p, input, 512);

            for (const auto& channel : output)
                for (float x : channel)
                    ASSERT_TRUE (std::isfinite (x));

            const int settled = p->getLatencySamples() + (int) (0.5 * rate);
            EXPECT_GT (rms (output[0], settled, length), 0.05);
            EXPECT_GT (rms (output[1], settled, length), 0.05);
        }
    }
}

// "No Processing": the output is the input delayed by the latency, to within
// the STFT's reconstruction, on any material and at any rate.
TEST (FactoryPresets, NoProcessingIsTransparent)
{
    const auto file = bundledBank().getChildFile ("No Processing.xml");

    for (double rate : { 44100.0, 96000.0 })
    {
        for (int channels : { 1, 2 })
        {
            SCOPED_TRACE (juce::String (rate) + " Hz, " + juce::String (channels) + " channel(s)");
            auto p = makeProcessor (rate, channels);
            p->loadPresetFile (file.getFullPathName(), 0);
            const int latency = p->getLatencySamples();
            ASSERT_EQ (latency, 5 * p->hopSize);

            const int length = (int) rate;
            Signal input { whiteNoise (0.2, length, 21) };
            if (channels == 2)
                input.push_back (sine (1000.0, 0.5, rate, length));

            // Noise bursts over silence: the estimators see both noise and
            // "speech", so their gains are far from 1 where a band could let
            // them through.
            for (int i = 0; i < length; ++i)
                if ((i / 4096) % 3 == 0)
                    input[0][(size_t) i] *= 0.01f;

            const auto output = process (*p, input, 480);

            for (int ch = 0; ch < channels; ++ch)
                EXPECT_LT (delayedError (input[(size_t) ch], output[(size_t) ch], latency, latency + 3 * p->hopSize),
                           1e-3);
        }
    }
}
