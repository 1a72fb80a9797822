// libFuzzer entry point over the state chunk reader and the preset file
// reader, for long exploratory runs (the seeded PersistenceFuzz tests are what
// CI runs). Build with clang:
//   CC=clang CXX=clang++ cmake -S . -B build-fuzz -DTAVRIK_LIBFUZZER=ON -DTAVRIK_SANITIZE=ON \
//       -DTAVRIK_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
//   cmake --build build-fuzz --target tavrik_persistence_fuzzer
// and run, for example, with a corpus folder and a time limit:
//   tavrik_persistence_fuzzer -max_total_time=600 corpus/
// The first byte of an input chooses the reader (even: state chunk, odd:
// preset file); the rest is the chunk or the file.

#include "VerazOrezarozuviProcessor.h"

#include <juce_events/juce_events.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>

namespace
{
struct Fixture
{
    juce::ScopedJuceInitialiser_GUI juce;
    VerazOrezarozuviProcessor processor;
    juce::File presetFile { juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("fuzz.xml") };
};

void require (bool condition)
{
    if (! condition)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    static Fixture fixture;
    auto& p = fixture.processor;

    if (size == 0)
        return 0;

    // Back to the defaults, which lie inside every range.
    const ABparameters defaults;
    p.parameterSetA->params = defaults.params;
    p.parameterSetB->params = defaults.params;
    p.abSelect = 0.0f;

    if ((data[0] & 1) == 0)
    {
        p.setStateInformation (data + 1, (int) (size - 1));

        // Nothing reads as NaN, and what was restored writes a chunk that reads back.
        require (! std::isnan (p.abSelect));
        for (const auto* set : { p.parameterSetA.get(), p.parameterSetB.get() })
            for (const auto& r : set->params)
                require (! std::isnan (r.value));

        juce::MemoryBlock chunk;
        p.getStateInformation (chunk);
        require (chunk.getSize() >= 9 && static_cast<const char*> (chunk.getData())[chunk.getSize() - 1] == 0);
        VerazOrezarozuviProcessor second;
        second.setStateInformation (chunk.getData(), (int) chunk.getSize());
    }
    else
    {
        {
            std::ofstream out (fixture.presetFile.getFullPathName().toStdString(), std::ios::binary | std::ios::trunc);
            out.write (reinterpret_cast<const char*> (data + 1), (std::streamsize) (size - 1));
        }

        p.loadPresetFile (fixture.presetFile.getFullPathName(), 0);

        for (const auto& r : p.parameterSetA->params)
        {
            if (! r.isPresetStored)
                continue;

            if (r.name.startsWith ("Band"))
                require (r.value >= (float) p.binLow && r.value <= (float) p.binHigh);
            else
                require (r.value >= r.minValue && r.value <= r.maxValue);
        }
    }

    return 0;
}
