#pragma once

// Helpers shared by the state chunk, preset file and fuzz tests: the user
// preset folder inside the test program's own home (IsolatedHome.cpp), a
// scratch folder, file bytes, chunks (their byte layout in StateChunkBytes.h),
// and a record of every value that the chunk and the preset files can touch.

#include "IsolatedHome.h"
#include "ProcessorTestSupport.h"
#include "StateChunkBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace tavrik_test
{
using tavrik::testing::chunkAround;
using tavrik::testing::textOfChunk;

inline juce::File userPresetFolder()
{
    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory)
        .getChildFile ("Velmora")
        .getChildFile ("TAVRIK")
        .getChildFile ("PRESETS");
}

// A folder inside the test program's home, removed with its contents.
class ScratchFolder
{
public:
    ScratchFolder()
        : folder (juce::File (juce::String (isolatedHomeFolder())).getNonexistentChildFile ("scratch", ""))
    {
        folder.createDirectory();
    }

    ~ScratchFolder() { folder.deleteRecursively(); }

    juce::File file (const juce::String& name) const { return folder.getChildFile (name); }
    const juce::File& get() const { return folder; }

private:
    juce::File folder;
};

inline void writeBytes (const juce::File& file, const std::string& bytes)
{
    std::ofstream out (file.getFullPathName().toStdString(), std::ios::binary | std::ios::trunc);
    out.write (bytes.data(), (std::streamsize) bytes.size());
}

inline std::string bytesOf (const juce::MemoryBlock& block)
{
    return std::string (static_cast<const char*> (block.getData()), block.getSize());
}

inline std::string readBytes (const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData (block);
    return bytesOf (block);
}

// Bin position of a whole number of hertz, as loading a preset computes it.
inline float binsOf (float hertz, int fftSize, double sampleRate)
{
    const float k = ((float) fftSize * 0.5f + 1.0f) * 2.0f;
    return (float) ((double) (k * hertz) / sampleRate);
}

inline juce::MemoryBlock stateOf (VerazOrezarozuviProcessor& p)
{
    juce::MemoryBlock chunk;
    p.getStateInformation (chunk);
    return chunk;
}

// The XML text of a chunk (bytes 8 to size - 1).
inline std::string xmlTextOf (const juce::MemoryBlock& chunk)
{
    return textOfChunk (bytesOf (chunk));
}

inline void restore (VerazOrezarozuviProcessor& p, const std::string& chunk)
{
    p.setStateInformation (chunk.data(), (int) chunk.size());
}

// Every value that the chunk and the preset files read or write, compared bit
// for bit (so that NaN equals NaN and -0 differs from 0).
struct StoredValues
{
    std::vector<juce::uint32> bits;
    juce::String presetNameA, presetNameB;
    bool impulsiveSound = false;

    static juce::uint32 bitsOf (float v)
    {
        juce::uint32 b;
        std::memcpy (&b, &v, sizeof (b));
        return b;
    }

    explicit StoredValues (const VerazOrezarozuviProcessor& p)
        : presetNameA (p.parameterSetA->presetName),
          presetNameB (p.parameterSetB->presetName),
          impulsiveSound (p.impulsiveSound)
    {
        bits.push_back (bitsOf (p.abSelect));

        for (const auto* r : { p.byPassParam.get(), p.outputGainParam.get(), p.outputSwitchParam.get(),
                               p.outputMonitorModeParam.get(), p.linkParam.get() })
            bits.push_back (bitsOf (r->value));

        for (const auto* set : { p.parameterSetA.get(), p.parameterSetB.get() })
            for (const auto& r : set->params)
                bits.push_back (bitsOf (r.value));

        for (const auto& snapshot : p.presetSnapshot)
            for (const auto& r : snapshot)
                bits.push_back (bitsOf (r.value));
    }

    bool operator== (const StoredValues& o) const
    {
        return bits == o.bits && presetNameA == o.presetNameA && presetNameB == o.presetNameB
               && impulsiveSound == o.impulsiveSound;
    }
};

// A distinctive state: both sets differ from the defaults and from each other.
inline void makeDistinctive (VerazOrezarozuviProcessor& p)
{
    // Whole hundredths, which two decimals write and read back unchanged.
    auto hundredths = [] (double x) { return (float) (std::round (x * 100.0) / 100.0); };

    for (size_t i = 0; i < (size_t) ABparameters::count; ++i)
    {
        auto& a = p.parameterSetA->params[i];
        auto& b = p.parameterSetB->params[i];
        a.value = hundredths (a.minValue + 0.25 * a.range);
        b.value = hundredths (b.minValue + 0.75 * b.range);
    }

    p.parameterSetA->params[ABparameters::dereverb].value = 20.0f;
    p.parameterSetB->params[ABparameters::dereverb].value = 7.5f;
    p.parameterSetA->params[ABparameters::artControlNorm].value = 0.25f;
    p.parameterSetB->params[ABparameters::artControlNorm].value = 0.12f;
    p.parameterSetA->params[ABparameters::band1].value = 5.5f;
    p.parameterSetA->params[ABparameters::band2].value = 30.25f;
    p.parameterSetA->params[ABparameters::band3].value = 300.75f;
    p.parameterSetB->params[ABparameters::band1].value = 12.0f;
    p.parameterSetB->params[ABparameters::band2].value = 60.5f;
    p.parameterSetB->params[ABparameters::band3].value = 500.0f;

    p.byPassParam->value = 1.0f;
    p.outputGainParam->value = 0.5f;
    p.outputSwitchParam->value = 3.0f;
    p.outputMonitorModeParam->value = 1.0f;
    p.linkParam->value = 1.0f;
    p.impulsiveSound = true;
    p.parameterSetA->presetName = "/presets/A.xml";
    p.parameterSetB->presetName = "/presets/B & C.xml";
}
} // namespace tavrik_test
