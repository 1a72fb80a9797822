#include "VerazOrezarozuviProcessor.h"

#include "BandEdges.h"

// A new instance loads the Default preset before any host has said at which
// rate it will run, so its band edges are first bins of the construction
// configuration. Left as bins, they would sit at other frequencies at any
// other rate (215 Hz instead of 198 Hz at 48 kHz), the window would mark an
// untouched instance as modified, and a preset saved from it would store the
// shifted frequencies. So until something gives a set edges of its own, the
// edges keep the frequencies construction loaded and each preparation places
// them for its rate. Edges from a state are never reinterpreted: a state
// saved at one rate holds the bins of that rate.

void VerazOrezarozuviProcessor::rememberConstructedBandEdges()
{
    const ABparameters* sets[2] = { parameterSetA.get(), parameterSetB.get() };

    for (size_t s = 0; s < 2; ++s)
        for (size_t e = 0; e < 3; ++e)
            constructedBandHertz[s][e] = (float) TavrikBandEdges::binsToHertz (
                sets[s]->params[(size_t) ABparameters::band1 + e].value, fftSize, currentSampleRate);

    for (auto& asConstructed : bandEdgesAsConstructed)
        asConstructed.store (true);
}

void VerazOrezarozuviProcessor::keepBandEdges (int slot) noexcept
{
    bandEdgesAsConstructed[slot == 0 ? 0 : 1].store (false);
}

void VerazOrezarozuviProcessor::placeConstructedBandEdges()
{
    ABparameters* sets[2] = { parameterSetA.get(), parameterSetB.get() };

    for (size_t s = 0; s < 2; ++s)
    {
        if (! bandEdgesAsConstructed[s].load())
            continue;

        auto& records = sets[s]->params;
        auto& snapshot = presetSnapshot[s];

        for (size_t e = 0; e < 3; ++e)
        {
            const auto index = (size_t) ABparameters::band1 + e;
            const float bins = TavrikBandEdges::edgeForHertz (constructedBandHertz[s][e], fftSize, currentSampleRate,
                                                              binLow, binHigh);

            // The snapshot moves with the set where the two agree, so an
            // untouched set still reads as its preset.
            if (index < snapshot.size() && snapshot[index].value == records[index].value)
                snapshot[index].value = bins;

            records[index].value = bins;
        }
    }
}
