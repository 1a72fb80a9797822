#pragma once

#include "pluginParameter.h"

#include <array>

// One complete parameter set. The processor holds two (A and B) so that the
// user can compare two settings with one switch; every entry lives here, in a
// fixed order that is also the order of the first host parameter indexes.
struct ABparameters
{
    static constexpr int count = 38;

    // Positions in params (and, for 0 ... 29, the host parameter index).
    enum Index
    {
        signalPath = 0,
        parallelBalance,
        denoiseMode,
        denoise,
        denoiseDual,
        timeConstNoise,
        timeConstProc,
        denoiseType,
        dereverbMode,
        dereverb,
        timeConstRevLF,
        timeConstRevHF,
        dereverbDual,
        artifactControl,
        artControlNorm,
        artControlImp,
        processIntensity,
        intensityBand1, intensityBand2, intensityBand3, intensityBand4,
        rangeBand1, rangeBand2, rangeBand3, rangeBand4,
        soloBand1, soloBand2, soloBand3, soloBand4,
        adapt,
        band1, band2, band3,
        noise, reverb, diff, dry, wet
    };

    // Builds a set holding the default of every entry.
    ABparameters();

    int numPresetParams = 0;        // entries written to preset files (37)
    juce::String presetName;        // path of the preset last loaded into or saved from this set
    std::array<pluginParameter, count> params;
};
