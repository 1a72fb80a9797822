#include "FedProcessor.h"

#include "SpeechLikeRecording.h"

#include <cmath>

namespace tavrik::contactsheet
{
namespace
{
// The reverberant tail a small room adds to `dry` (without the direct
// sound): four parallel feedback combs tuned to the reverberation time, then
// two all-pass stages to thicken the echoes. Each channel's delays differ a
// little, so that the two tails are not identical.
std::vector<float> roomTail (const std::vector<float>& dry, double rate, double rt60, int channel)
{
    const size_t length = dry.size();
    std::vector<double> tail (length, 0.0);

    for (double ms : { 29.7, 37.1, 41.1, 43.7 })
    {
        const size_t d = (size_t) ((ms + 0.31 * channel) * 0.001 * rate);
        const double feedback = std::pow (10.0, -3.0 * (double) d / (rt60 * rate)); // -60 dB after rt60
        std::vector<double> comb (length, 0.0);

        for (size_t i = d; i < length; ++i)
            comb[i] = dry[i - d] + feedback * comb[i - d];

        for (size_t i = 0; i < length; ++i)
            tail[i] += 0.25 * comb[i];
    }

    for (double ms : { 5.0, 1.7 })
    {
        const size_t d = (size_t) ((ms + 0.07 * channel) * 0.001 * rate);
        const double g = 0.7;
        std::vector<double> out (length, 0.0);

        for (size_t i = 0; i < length; ++i)
            out[i] = -g * tail[i] + (i >= d ? tail[i - d] + g * out[i - d] : 0.0);

        tail.swap (out);
    }

    return std::vector<float> (tail.begin(), tail.end());
}

// Where feeding stops: 70 % into the last whole word, which runs from the end
// of the pause before it (or the recording's lead-in) to the last pause.
int stopSample (const tavrik_test::Recording& recording, double rate)
{
    const int length = (int) recording.mix[0].size();
    const auto& pauses = recording.pauses;

    if (pauses.empty())
        return length;

    const int end = pauses.back().first;
    const int start = pauses.size() > 1 ? pauses[pauses.size() - 2].second : (int) (0.2 * rate);
    return juce::jlimit (1, length, start + (int) (0.7 * (end - start)));
}
} // namespace

std::unique_ptr<VerazOrezarozuviProcessor> makeFedProcessor (const Material& material)
{
    auto processor = std::make_unique<VerazOrezarozuviProcessor>();

    // Fresh sets forget their preset; both keep naming the default preset,
    // as after construction, so that a window shows its name.
    for (auto* set : { processor->parameterSetA.get(), processor->parameterSetB.get() })
    {
        *set = ABparameters();
        set->presetName = processor->currentPresetPath;
    }

    constexpr int blockSize = 512;
    processor->setPlayConfigDetails (material.channels, material.channels, material.sampleRate, blockSize);
    processor->prepareToPlay (material.sampleRate, blockSize);

    const auto recording = tavrik_test::speechLikeRecording (material.sampleRate, material.channels, material.seconds,
                                                             material.noiseRms, material.wordRms);
    const int stop = stopSample (recording, material.sampleRate);
    tavrik_test::Signal input;

    for (int ch = 0; ch < material.channels; ++ch)
    {
        const auto& mix = recording.mix[(size_t) ch];
        const auto& noise = recording.noise[(size_t) ch];
        std::vector<float> words (mix.size());

        for (size_t i = 0; i < mix.size(); ++i)
            words[i] = mix[i] - noise[i];

        const auto tail = roomTail (words, material.sampleRate, material.roomSeconds, ch);
        std::vector<float> channel ((size_t) stop);

        for (size_t i = 0; i < channel.size(); ++i)
            channel[i] = mix[i] + (float) material.roomLevel * tail[i];

        input.push_back (std::move (channel));
    }

    tavrik_test::process (*processor, input, blockSize);
    return processor;
}
} // namespace tavrik::contactsheet
