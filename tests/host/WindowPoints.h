#pragma once

// Where a user aims in the plug-in's window (732 x 580, the advanced panel
// closed), in the window's own coordinates: one list for every hosting test
// that works the window with the display's real pointer.

#include <juce_graphics/juce_graphics.h>

namespace tavrik::hosting::windowPoints
{
// The middle of the Denoise knob, and the Denoise value field that a
// double-click on it opens (in its bubble below the knob).
inline const juce::Point<int> denoiseKnob { 284, 407 };
inline const juce::Point<int> denoiseField { 283, 522 };

// The middle of the DR (dereverb only) signal-path button, of the DIFF
// output selector, of the A/B switch and of the Advanced button.
inline const juce::Point<int> dereverbOnlyButton { 134, 483 };
inline const juce::Point<int> diffButton { 688, 425 };
inline const juce::Point<int> abSwitch { 325, 13 };
inline const juce::Point<int> advancedButton { 532, 279 };

// An empty place on the window's background.
inline const juce::Point<int> emptyBackground { 600, 520 };

// The middle band-edge grip at the factory's 1014 Hz.
inline const juce::Point<int> middleGrip { 364, 147 };

// The preset button, and the fifth item ("No Processing") of the menu that
// it opens below itself (items of 22 pixels inside a border of 2).
inline const juce::Point<int> presetButton { 466, 11 };
inline const juce::Point<int> noProcessingItem { 466, 23 + 2 + 4 * 22 + 11 };
} // namespace tavrik::hosting::windowPoints
