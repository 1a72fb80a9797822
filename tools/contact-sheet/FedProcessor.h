#pragma once

// A real processor that has been playing: prepared and fed a few seconds of
// speech-like material in a reverberant room over steady noise through
// processBlock, block by block as a host would, so that everything the
// editor reads from it (display spectra, output peaks) is what a user would
// see at that moment. For pictures of the controls that show live data.

#include "VerazOrezarozuviProcessor.h"

#include <memory>

namespace tavrik::contactsheet
{
struct Material
{
    double sampleRate = 48000.0;
    int channels = 2;
    double seconds = 4.0;      // the recording; feeding stops inside its last whole word
    double wordRms = 0.1;      // the direct words, about -20 dBFS
    double noiseRms = 0.01;    // the steady noise, about -40 dBFS
    double roomSeconds = 0.7;  // the room's reverberation time (60 dB decay)
    double roomLevel = 0.5;    // the room's tail relative to the direct words
};

// A processor with the factory default settings in both sets (whatever the
// user's own default preset holds), prepared for the material's rate and
// channels, that has processed the material in blocks of 512 samples up to
// 70 % of the way through its last whole word.
std::unique_ptr<VerazOrezarozuviProcessor> makeFedProcessor (const Material& material = {});
} // namespace tavrik::contactsheet
