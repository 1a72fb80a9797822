#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <limits>

// The output section's stereo level meter: two LED columns side by side, left
// and right. Each column is a dark base image with the lit image revealed from
// the bottom up to a height that grows exponentially with the level (24 dB
// per decade of pixels: +3 dB lights 100 pixels, -21 dB 10, -45 dB 1), and a
// bottom LED lit whenever the level is in the meter's range (above -50 dB and
// up to +3 dB). Above +3 dB the whole lit image shows without the bottom LED;
// at -50 dB and below only the base.
//
// The editor's refresh timer writes the two whole-decibel levels from the
// processor's output peaks (levelForPeak) and repaints the meter. The meter
// has no mouse handling and no timer of its own.
class VerazOrezarozuviVolumeBar : public juce::Component
{
public:
    VerazOrezarozuviVolumeBar();
    ~VerazOrezarozuviVolumeBar() override;

    void paint (juce::Graphics&) override;

    // The level of a silent channel: far below the meter's range, so the
    // column shows its base only.
    static constexpr juce::int32 silenceLevel = std::numeric_limits<juce::int32>::min();

    // A channel's level for its output peak: 20 x log10 (peak) in single
    // precision, truncated toward zero to whole decibels (0.5 gives -6). A
    // peak of 0 (silence), a negative one or one that is not finite has no
    // such level and gives silenceLevel; converting minus infinity or NaN to
    // an integer is undefined.
    static juce::int32 levelForPeak (float peak);

    // Written by the editor.
    juce::int32 levelLeft = -60;  // whole decibels
    juce::int32 levelRight = -60;

private:
    void paintColumn (juce::Graphics&, int x, juce::int32 level) const;

    const juce::int32 columnGap = 9; // pixels between the two columns
    juce::Image lit, base, bottomLed;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VerazOrezarozuviVolumeBar)
};
