/*
 * A compile-time table of the bundle's image files, one ArtworkEntry row per file with its
 * relative path, pixel size and frame count. The film strips take their height from the one
 * constant stripFrameCount, so every strip agrees on how many frames it holds. artworkCount is
 * worked out from the array's own size, and a static_assert holds it to a fixed number, so adding
 * or dropping a row stops the build until that number is changed too. Everything is inline
 * constexpr in the header, so each file that includes it sees the same single table and no
 * separate definition is needed.
 */
#pragma once

// Every image file the plug-in loads from its bundle's "Resources" folder,
// with the pixel size that the controls' geometry requires.
//
// The generator draws exactly this list, and the artwork tests check the
// generated tree against it, so the two cannot drift apart. Paths are relative
// to the "Resources" folder (the code loads "./Resources/" + path).
//
// A film strip stacks `frames` square frames vertically (height = frames x
// width); one frame per 0.01 step of the control's value. A hover strip names
// its normal strip in `normalStrip` and must match it in every dimension.

#include <cstddef>

namespace tavrik::artwork
{

// A plain aggregate with no constructors, so the whole table can be built at compile time; its two
// string fields point at string literals, which last for the whole program and are owned by no
// one.
struct ArtworkEntry
{
    // The path text is used as it stands: it may hold subfolders separated by "/" and even spaces
    // ("knob/single knob base.png", "combo box/normal.png"), so anything that builds a file name
    // from it must not split or trim it.
    const char* path;        // relative to Resources/
    // For a film strip this is also the side of each square frame: the single knob strip is 108
    // wide, so each of its frames is 108 x 108.
    int width;
    int height;
    // In this table it is always 1 or stripFrameCount, and for a strip the height is frames x
    // width: the spectrum knob has 26 x 101 = 2626 rows of pixels, the dual knob 160 x 101 =
    // 16160.
    int frames;              // 1 for a single image
    // nullptr everywhere except the two knob hover strips, which hold the exact path text of their
    // normal strip; in both pairs the sizes agree (108 x 10908 and 160 x 16160), as the rule above
    // requires.
    const char* normalStrip; // for a hover strip: the strip whose size it shares
};

// 101 rather than 100, because a control running from 0 to 1 in 0.01 steps has 100 steps and so
// 101 values, giving both ends their own frame. The five strips in the table (both single knob
// strips, both dual knob strips and the spectrum knob) write their height as width *
// stripFrameCount, so changing this one number resizes all of them together.
inline constexpr int stripFrameCount = 101;

// The bound is left out so that the number of initialisers sets it; artworkCount below then
// follows any row that is added or removed with no second edit. Every row without frames sets
// frames to 1 and its height is then the image's real height.
inline constexpr ArtworkEntry artworkInventory[] = {
    // Window and advanced-panel backgrounds, the value bubble
    { "bg.png",                                     732,  580, 1, nullptr },
    { "bgAdvanced.png",                             162,  580, 1, nullptr },
    { "tooltip.png",                                 95,   39, 1, nullptr },

    // Header bar
    { "header/tavrikBtn.png",                       120,   29, 1, nullptr },
    { "header/byPassNormal.png",                     86,   24, 1, nullptr },
    { "header/byPassHover.png",                      86,   24, 1, nullptr },
    { "header/byPassActive.png",                     86,   24, 1, nullptr },
    { "header/compName.png",                         92,   30, 1, nullptr },
    { "ab/activeA.png",                              69,   18, 1, nullptr },
    { "ab/activeB.png",                              69,   18, 1, nullptr },

    // Distributor strip along the bottom edge
    { "qn/quenlor.png",                             732,   23, 1, nullptr },
    { "qn/Logo.png",                                115,   23, 1, nullptr },
    { "qn/LogoClicked.png",                         115,   23, 1, nullptr },
    { "qn/HelpIcon.png",                             25,   23, 1, nullptr },
    { "qn/HelpIconClicked.png",                      25,   23, 1, nullptr },

    // Denoise and dereverb knobs
    { "knob/singleKnobNormal.png",                  108,  108 * stripFrameCount, stripFrameCount, nullptr },
    { "knob/singleKnobHover.png",                   108,  108 * stripFrameCount, stripFrameCount, "knob/singleKnobNormal.png" },
    { "knob/dualKnobNormal.png",                    160,  160 * stripFrameCount, stripFrameCount, nullptr },
    { "knob/dualKnobHover.png",                     160,  160 * stripFrameCount, stripFrameCount, "knob/dualKnobNormal.png" },
    { "knob/single knob base.png",                  152,  153, 1, nullptr },

    // Mode, link and advanced-panel buttons
    { "buttons/singleNormal.png",                    52,   24, 1, nullptr },
    { "buttons/singleHover.png",                     52,   24, 1, nullptr },
    { "buttons/singleActive.png",                    52,   24, 1, nullptr },
    { "buttons/dualNormal.png",                      52,   24, 1, nullptr },
    { "buttons/dualHover.png",                       52,   24, 1, nullptr },
    { "buttons/dualActive.png",                      52,   24, 1, nullptr },
    { "buttons/linkNorm.png",                        58,   24, 1, nullptr },
    { "buttons/linkHov.png",                         58,   24, 1, nullptr },
    { "buttons/linkAct.png",                         58,   24, 1, nullptr },
    { "buttons/advanceNormal.png",                   20,   29, 1, nullptr },
    { "buttons/advancedHover.png",                   20,   29, 1, nullptr },

    // Denoise section and its advanced block
    { "denoise/adaptNrml.png",                       62,   24, 1, nullptr },
    { "denoise/adaptHvr.png",                        62,   24, 1, nullptr },
    { "denoise/adaptActv.png",                       62,   24, 1, nullptr },
    { "denoise/advanced/labelDenoise.png",           90,   26, 1, nullptr },
    { "denoise/advanced/fastNoise.png",              22,   10, 1, nullptr },
    { "denoise/advanced/fastProc.png",               22,   13, 1, nullptr },
    { "denoise/advanced/slowNoise.png",              26,   10, 1, nullptr },
    { "denoise/advanced/slowProc.png",               26,   10, 1, nullptr },
    { "denoise/advanced/labelNoise.png",            115,   17, 1, nullptr },
    { "denoise/advanced/labelProces.png",           139,   12, 1, nullptr },

    // Advanced-panel bar sliders (shared by all six) and the dereverb block
    { "dereverb/advanced/sliderBase.png",           101,   13, 1, nullptr },
    { "dereverb/advanced/sliderKnob.png",            18,   13, 1, nullptr },
    { "dereverb/advanced/sliderLed.png",             89,    7, 1, nullptr },
    { "dereverb/advanced/labelLF.png",               18,   11, 1, nullptr },
    { "dereverb/advanced/labelHF.png",               18,   11, 1, nullptr },
    { "dereverb/advanced/labelDerev.png",           127,   15, 1, nullptr },
    { "dereverb/advanced/fastHF.png",                22,   10, 1, nullptr },
    { "dereverb/advanced/fastLF.png",                22,   10, 1, nullptr },
    { "dereverb/advanced/slowHF.png",                26,   10, 1, nullptr },
    { "dereverb/advanced/slowLF.png",                26,   10, 1, nullptr },
    { "dereverb/advanced/label.png",                119,   12, 1, nullptr },

    // Artifact control switch and its advanced block
    { "artifactControl/artifactOff.png",             68,   20, 1, nullptr },
    { "artifactControl/artifactOn.png",              68,   20, 1, nullptr },
    { "artifactControl/advanced/offActive.png",      70,   18, 1, nullptr },
    { "artifactControl/advanced/onActive.png",       70,   18, 1, nullptr },
    { "artifactControl/advanced/highNorm.png",       54,   27, 1, nullptr },
    { "artifactControl/advanced/hignHover.png",      54,   27, 1, nullptr },
    { "artifactControl/advanced/highAct.png",        54,   27, 1, nullptr },
    { "artifactControl/advanced/lowNorm.png",        54,   27, 1, nullptr },
    { "artifactControl/advanced/lowHover.png",       54,   27, 1, nullptr },
    { "artifactControl/advanced/lowAct.png",         54,   27, 1, nullptr },
    { "artifactControl/advanced/labelArtifact.png", 127,   14, 1, nullptr },
    { "artifactControl/advanced/procintens.png",    108,   13, 1, nullptr },
    { "artifactControl/advanced/min.png",            17,   10, 1, nullptr },
    { "artifactControl/advanced/max.png",            21,   10, 1, nullptr },
    { "artifactControl/advanced/mnr.png",           127,   13, 1, nullptr },
    { "artifactControl/advanced/impuls.png",         51,   22, 1, nullptr },

    // Signal path section
    { "signalPath/DN/dnBtnNormal.png",               70,   32, 1, nullptr },
    { "signalPath/DN/dnBtnHover.png",                70,   32, 1, nullptr },
    { "signalPath/DN/dnBtnActive.png",               70,   32, 1, nullptr },
    { "signalPath/DN/dnActive.png",                 102,   50, 1, nullptr },
    { "signalPath/DR/derevBtnNormal.png",            71,   32, 1, nullptr },
    { "signalPath/DR/derevBtnHover.png",             71,   32, 1, nullptr },
    { "signalPath/DR/derevBtnActive.png",            71,   32, 1, nullptr },
    { "signalPath/DR/derevActive.png",              102,   50, 1, nullptr },
    { "signalPath/CASCADE/cascadeBtnNormal.png",     70,   32, 1, nullptr },
    { "signalPath/CASCADE/cascadeBtnHover.png",      70,   32, 1, nullptr },
    { "signalPath/CASCADE/cascadeBtnActive.png",     70,   32, 1, nullptr },
    { "signalPath/CASCADE/cascadeActive.png",       126,   50, 1, nullptr },
    { "signalPath/PARALLEL/parallelBtnNormal.png",   70,   32, 1, nullptr },
    { "signalPath/PARALLEL/parallelBtnHover.png",    70,   32, 1, nullptr },
    { "signalPath/PARALLEL/parallelBtnActive.png",   70,   32, 1, nullptr },
    { "signalPath/PARALLEL/parallelActive.png",     100,  100, 1, nullptr },
    { "signalPath/PARALLEL/parallelLabel.png",      131,   12, 1, nullptr },
    { "signalPath/PARALLEL/sliderBase.png",         102,   26, 1, nullptr },
    { "signalPath/PARALLEL/sliderKnob.png",          20,   14, 1, nullptr },
    { "signalPath/PARALLEL/sliderLed.png",          102,    6, 1, nullptr },
    { "signalPath/PARALLEL/ledMiddle.png",            3,    6, 1, nullptr },

    // Output section: fader, meter, clip LEDs, selectors
    { "output/volumeSlider.png",                     18,  123, 1, nullptr },
    { "output/volumeLed.png",                        18,  100, 1, nullptr },
    { "output/volumeKnob.png",                       18,   14, 1, nullptr },
    { "output/volumeLedStart.png",                   18,    6, 1, nullptr },
    { "output/clip.png",                             18,    8, 1, nullptr },
    { "output/clipOn.png",                           18,    8, 1, nullptr },
    { "output/base.png",                             16,   95, 1, nullptr },
    { "output/l.png",                                16,   95, 1, nullptr },
    { "output/ledStart.png",                         16,    5, 1, nullptr },
    { "output/inNormal.png",                         39,   25, 1, nullptr },
    { "output/inHover.png",                          39,   25, 1, nullptr },
    { "output/inActive.png",                         39,   25, 1, nullptr },
    { "output/outNormal.png",                        38,   25, 1, nullptr },
    { "output/outHover.png",                         38,   25, 1, nullptr },
    { "output/outActive.png",                        38,   25, 1, nullptr },
    { "output/diffNormal.png",                       39,   25, 1, nullptr },
    { "output/diffHover.png",                        39,   25, 1, nullptr },
    { "output/diffActive.png",                       39,   25, 1, nullptr },
    { "output/stereoNormal.png",                     39,   25, 1, nullptr },
    { "output/stereoHover.png",                      39,   25, 1, nullptr },
    { "output/stereoActive.png",                     39,   25, 1, nullptr },
    { "output/leftNormal.png",                       38,   25, 1, nullptr },
    { "output/leftHover.png",                        38,   25, 1, nullptr },
    { "output/leftActive.png",                       38,   25, 1, nullptr },
    { "output/rightNormal.png",                      39,   25, 1, nullptr },
    { "output/rightHover.png",                       39,   25, 1, nullptr },
    { "output/rightActive.png",                      39,   25, 1, nullptr },

    // Band graph
    { "spectrum/metrics.png",                       709,  213, 1, nullptr },
    { "spectrum/spectrumKnob.png",                   26,   26 * stripFrameCount, stripFrameCount, nullptr },
    { "spectrum/dbLabel.png",                        41,   13, 1, nullptr },
    { "spectrum/hoverMask.png",                      41,  180, 1, nullptr },
    { "spectrum/grip.png",                           22,   22, 1, nullptr },
    { "spectrum/normal.png",                         14,   14, 1, nullptr },
    { "spectrum/hover.png",                          14,   14, 1, nullptr },
    { "spectrum/active.png",                         14,   14, 1, nullptr },

    // Display toggles under the band graph
    { "indications/indicOff.png",                    40,   14, 1, nullptr },
    { "indications/noiseBut.png",                    40,   14, 1, nullptr },
    { "indications/reverbBut.png",                   40,   14, 1, nullptr },
    { "indications/fusionBut.png",                   40,   14, 1, nullptr },
    { "indications/dryBut.png",                      40,   14, 1, nullptr },
    { "indications/wetBut.png",                      40,   14, 1, nullptr },
    { "indications/noiseLabel.png",                  37,   14, 1, nullptr },
    { "indications/reverbLabel.png",                 42,   14, 1, nullptr },
    { "indications/fusionLabel.png",                 42,   14, 1, nullptr },
    { "indications/dryLabel.png",                    32,   14, 1, nullptr },
    { "indications/wetLabel.png",                    28,   14, 1, nullptr },
    { "indications/advancedNrml.png",                76,   26, 1, nullptr },
    { "indications/advancedHvr.png",                 76,   26, 1, nullptr },
    { "indications/advancedActv.png",                76,   26, 1, nullptr },

    // Text buttons and pop-up menus
    { "combo box/normal.png",                       171,   23, 1, nullptr },
    { "combo box/hover.png",                        171,   23, 1, nullptr },
    { "combo box/middle.png",                       171,   22, 1, nullptr },
    { "combo box/hoverItem.png",                    171,   22, 1, nullptr },
    { "combo box/middleSubF.png",                   171,   22, 1, nullptr },
    { "combo box/subMenu.png",                      171,   22, 1, nullptr },
};

// Dividing the array's total size by the size of one element gives the number of rows; this works
// only because artworkInventory is a real array here and not a pointer, and gives the same result
// as std::size would.
inline constexpr std::size_t artworkCount = sizeof (artworkInventory) / sizeof (artworkInventory[0]);

// A change to the table has to be matched here by hand, so a row added or deleted by mistake, or a
// merge that duplicates one, shows up as a build error instead of a file that is quietly drawn or
// missed.
static_assert (artworkCount == 144, "the bundle carries 144 image files");

} // namespace tavrik::artwork
