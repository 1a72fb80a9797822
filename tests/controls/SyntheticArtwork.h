#pragma once

// The small artwork tree the controls tests run against, written at build
// time next to the test program (Resources/...) by tavrik_controls_test_artwork.
// Every image is a flat, opaque colour of its own (two colours where a test
// must tell which part of the image is shown), and every film-strip frame has
// its own colour, so that one pixel of a rendered control tells which image,
// and which frame, was drawn there.
//
// The sizes are not the real artwork's: the controls' geometry holds for any
// sizes, and these keep the expected pixel positions easy to work out.

#include <juce_graphics/juce_graphics.h>

#include <cstdint>

namespace tavrik::synthetic
{
// Film strips of square frames. The single knob's strip has 60 frames, so
// the clamp at the top of the range shows frame 59. The band intensity
// knob's frames are taller than the knob (22), as the real ones are.
enum class Strip { knobNormal = 0, knobHover = 1, ringNormal = 2, ringHover = 3, intensity = 4 };

struct StripFile
{
    const char* path;
    Strip strip;
    int side;   // frame width and height
    int frames;
};

inline constexpr StripFile stripFiles[] = {
    { "knob/singleKnobNormal.png", Strip::knobNormal, 8, 60 },
    { "knob/singleKnobHover.png",  Strip::knobHover,  8, 60 },
    { "knob/dualKnobNormal.png",   Strip::ringNormal, 10, 60 },
    { "knob/dualKnobHover.png",    Strip::ringHover,  10, 60 },
    { "spectrum/spectrumKnob.png", Strip::intensity,  24, 50 },
};

// Frame `index` of a strip: red = 4 x index, green names the strip.
inline juce::Colour frameColour (Strip strip, int index)
{
    return juce::Colour ((juce::uint8) (4 * index), (juce::uint8) (40 * (int) strip + 20), (juce::uint8) 0x80);
}

// Colours of the single images (opaque, none of them white, grey or black).
namespace colour
{
inline constexpr std::uint32_t balanceBase      = 0xff204060;
inline constexpr std::uint32_t balanceKnob      = 0xffe0c000;
inline constexpr std::uint32_t balanceLedLeft   = 0xff00c040; // columns 0 ... 50
inline constexpr std::uint32_t balanceLedRight  = 0xff00a0e0; // columns 51 ... 101
inline constexpr std::uint32_t balanceMiddleLed = 0xffe04080;
inline constexpr std::uint32_t barBase          = 0xff603020;
inline constexpr std::uint32_t barKnob          = 0xffc0e000;
inline constexpr std::uint32_t barLedHidden     = 0xffff0000; // columns 0 ... 5, never shown
inline constexpr std::uint32_t barLed           = 0xff40e0c0;
inline constexpr std::uint32_t faderTrack       = 0xff304010;
inline constexpr std::uint32_t faderLed         = 0xff10d030;
inline constexpr std::uint32_t faderKnob        = 0xffd09010;
inline constexpr std::uint32_t faderBottomLed   = 0xff9030d0;
inline constexpr std::uint32_t comboNormal      = 0xff2050a0;
inline constexpr std::uint32_t comboHover       = 0xffa05020;
inline constexpr std::uint32_t menuMiddle       = 0xff306030;
inline constexpr std::uint32_t menuHoverItem    = 0xff603060;
inline constexpr std::uint32_t menuMiddleSubF   = 0xff306060;
inline constexpr std::uint32_t menuSubMenu      = 0xff606030;
inline constexpr std::uint32_t grip             = 0xff00ff00; // never drawn
inline constexpr std::uint32_t rangeBadge       = 0xff8040c0;
inline constexpr std::uint32_t bubble           = 0xff5030a0;
inline constexpr std::uint32_t meterBase        = 0xff303070;
inline constexpr std::uint32_t meterLitTop      = 0xffe0e020; // rows 0 ... 19
inline constexpr std::uint32_t meterLit         = 0xff20e060; // rows 20 ... 39
inline constexpr std::uint32_t meterBottomLed   = 0xffe02020;
} // namespace colour

struct ImageFile
{
    const char* path;
    int width, height;
    std::uint32_t colour;
    std::uint32_t splitColour; // 0: flat; else the colour of the part below
    int splitX;                // columns from splitX on have `colour`, before it `splitColour`
    int splitY = 0;            // with splitX 0: rows from splitY on have `colour`, before it `splitColour`
};

inline constexpr ImageFile imageFiles[] = {
    { "signalPath/PARALLEL/sliderBase.png", 102, 26, colour::balanceBase, 0, 0 },
    { "signalPath/PARALLEL/sliderKnob.png",   4, 14, colour::balanceKnob, 0, 0 },
    { "signalPath/PARALLEL/sliderLed.png",  102,  6, colour::balanceLedRight, colour::balanceLedLeft, 51 },
    { "signalPath/PARALLEL/ledMiddle.png",    3,  6, colour::balanceMiddleLed, 0, 0 },
    { "dereverb/advanced/sliderBase.png",   101, 13, colour::barBase, 0, 0 },
    { "dereverb/advanced/sliderKnob.png",    18, 13, colour::barKnob, 0, 0 },
    { "dereverb/advanced/sliderLed.png",     89,  7, colour::barLed, colour::barLedHidden, 6 },
    { "output/volumeSlider.png",             10, 60, colour::faderTrack, 0, 0 },
    { "output/volumeLed.png",                10, 40, colour::faderLed, 0, 0 },
    { "output/volumeKnob.png",               10,  8, colour::faderKnob, 0, 0 },
    { "output/volumeLedStart.png",           10,  3, colour::faderBottomLed, 0, 0 },
    { "combo box/normal.png",                20, 10, colour::comboNormal, 0, 0 },
    { "combo box/hover.png",                 20, 10, colour::comboHover, 0, 0 },
    { "combo box/middle.png",                30, 12, colour::menuMiddle, 0, 0 },
    { "combo box/hoverItem.png",             30, 12, colour::menuHoverItem, 0, 0 },
    { "combo box/middleSubF.png",            30, 12, colour::menuMiddleSubF, 0, 0 },
    { "combo box/subMenu.png",               30, 12, colour::menuSubMenu, 0, 0 },
    { "spectrum/grip.png",                   22, 22, colour::grip, 0, 0 },
    { "spectrum/dbLabel.png",                20,  8, colour::rangeBadge, 0, 0 },
    { "tooltip.png",                         95, 39, colour::bubble, 0, 0 },
    { "output/base.png",                      6, 40, colour::meterBase, 0, 0 },
    { "output/l.png",                         6, 40, colour::meterLit, colour::meterLitTop, 0, 20 },
    { "output/ledStart.png",                  4,  3, colour::meterBottomLed, 0, 0 },
};

// Images whose every row has a colour of its own, so that a pixel tells
// which of the image's rows was drawn there. The range control's hover mask
// is narrower than its badge (only part of the source width it asks for
// exists) and shorter than the 180-pixel band (near the bottom of the range
// no rows are left below the line).
struct GradedFile
{
    const char* path;
    int width, height;
};

inline constexpr GradedFile gradedFiles[] = {
    { "spectrum/hoverMask.png", 10, 120 },
};

// Row `row` of a graded image: red = row.
inline juce::Colour rowColour (int row)
{
    return juce::Colour ((juce::uint8) row, (juce::uint8) 0x30, (juce::uint8) 0xc0);
}

// Writes the whole tree into `resources` (the folder that "./Resources/"
// names), replacing what was there. False when a file cannot be written.
bool writeSyntheticArtwork (const juce::File& resources);
} // namespace tavrik::synthetic
