#pragma once

// Where the editor places its controls, in window coordinates, and the panels
// the background draws around them. The background painter uses this to put
// each section's frame and title where its controls sit; the preview pastes
// the control images at these places.

#include <juce_graphics/juce_graphics.h>

namespace tavrik::artwork::layout
{

inline juce::Rectangle<int> box (int x, int y, int w, int h) { return { x, y, w, h }; }

// Window and advanced panel.
inline constexpr int windowWidth = 732, windowHeight = 580;
inline constexpr int panelWidth = 162;

// Header bar and distributor strip. The header's controls share one
// vertical centre: the look-and-feel centres the preset name in the preset
// button's 23 px, so every other header image draws its shape round the same
// line (the bypass image and the A/B button start at y 4, so their shapes are
// at most 15 px high).
inline const auto headerBar      = box (0, 0, 732, 23);
inline constexpr float headerCentreY = 11.5f;
inline const auto aboutButton    = box (0, 0, 120, 29);
inline const auto bypassButton   = box (177, 1, 88, 29);   // image at (+1, +3)
inline const auto abButton       = box (291, 4, 69, 18);
inline const auto presetButton   = box (381, 0, 171, 23);
inline const auto companyButton  = box (640, 0, 92, 30);
inline const auto strip          = box (0, 557, 732, 23);
inline const auto logoButton     = box (0, 557, 115, 23);
inline const auto helpButton     = box (705, 557, 25, 23);

// Band graph.
inline const auto metricsImage   = box (19, 47, 709, 213);
inline const auto psdGraph       = box (19, 48, 680, 201);
inline const auto linkButton     = box (18, 267, 58, 24);
inline const auto advancedButton = box (494, 266, 76, 26);
inline const int indicatorX[]    = { 82, 159, 245, 348, 417 };
inline const juce::Rectangle<int> indicatorLabels[] = {
    box (122, 272, 37, 14), box (199, 271, 42, 14), box (285, 272, 42, 14),
    box (387, 272, 32, 14), box (455, 272, 28, 14)
};
inline constexpr int indicatorY = 271;

// Signal path.
inline const auto parallelImage  = box (51, 337, 100, 100);
inline const auto denoiseImage   = box (51, 375, 102, 50);
inline const auto dereverbImage  = box (52, 375, 102, 50);
inline const auto cascadeImage   = box (37, 375, 126, 50);
inline const auto parallelSlider = box (49, 436, 102, 26);
inline const auto parallelLabel  = box (35, 443, 131, 12);
inline const auto parallelBubble = box (53, 457, 95, 39);
inline const auto signalPathBox  = box (28, 465, 143, 68);
inline const juce::Rectangle<int> pathButtons[] = {
    box (30, 467, 70, 32), box (99, 467, 71, 32), box (30, 499, 70, 32), box (99, 499, 70, 32)
};

// Denoise and dereverb sections (the dereverb one is 193 px to the right).
inline constexpr int dereverbOffset = 193;
inline const auto denoiseGroup   = box (187, 293, 193, 252);
inline const auto knobBase       = box (208, 331, 152, 153);
inline const auto dualKnob       = box (202, 326, 164, 162); // frame at (+2, 0)
inline const auto knob           = box (230, 353, 108, 108);
inline const auto denoiseModeBox = box (196, 501, 108, 29);
inline const auto denoiseSingle  = box (198, 504, 52, 24);
inline const auto denoiseDual    = box (250, 504, 52, 24);
inline const auto dereverbModeBox= box (424, 501, 108, 29);
inline const auto dereverbSingle = box (426, 504, 52, 24);
inline const auto dereverbDual   = box (478, 504, 52, 24);
inline const auto adaptButton    = box (306, 501, 64, 29);   // image at (+1, +3)
inline const auto denoiseBubble  = box (234, 494, 95, 39);
inline const juce::Point<float> denoiseKnobCentre { 284.0f, 407.5f };

// Artifact control switch.
inline const auto artifactToggle = box (614, 512, 72, 24);   // image at (+2, +2)

// Output section.
inline const auto outputFader    = box (615, 287, 18, 123);
inline const auto clipLeft       = box (659, 298, 18, 8);
inline const auto clipRight      = box (684, 298, 18, 8);
inline const auto levelMeter     = box (660, 307, 41, 95);
inline const juce::Rectangle<int> outputButtons[] = {
    box (592, 413, 39, 25), box (631, 413, 38, 25), box (669, 413, 39, 25),
    box (592, 441, 39, 25), box (631, 441, 38, 25), box (669, 441, 39, 25)
};

// Panels the background draws (window coordinates).
inline constexpr int panelLeft = 10, panelRight = 728;
inline const auto graphPanel     = juce::Rectangle<int>::leftTopRightBottom (panelLeft, 27, panelRight, 262);
inline const auto togglePanel    = juce::Rectangle<int>::leftTopRightBottom (panelLeft, 265, 572, 295);
inline const auto signalPanel    = juce::Rectangle<int>::leftTopRightBottom (panelLeft, 299, 184, 549);
inline const auto denoisePanel   = juce::Rectangle<int>::leftTopRightBottom (188, 299, 378, 549);
inline const auto dereverbPanel  = juce::Rectangle<int>::leftTopRightBottom (382, 299, 572, 549);
inline const auto outputPanel    = juce::Rectangle<int>::leftTopRightBottom (576, 265, panelRight, 471);
inline const auto artifactPanel  = juce::Rectangle<int>::leftTopRightBottom (576, 475, panelRight, 549);

// Advanced panel, in panel coordinates (the panel sits at x = window width,
// so these are also window coordinates once shifted by it).
inline const auto closeButton       = box (143, 0, 20, 29);
inline const auto denoiseBlock      = box (0, 30, 162, 150);
inline const auto dereverbBlock     = box (0, 180, 162, 168);
inline const auto artifactBlock     = box (0, 348, 162, 208);
inline const auto denoiseTypeButton = box (10, 132, 147, 23);
inline const auto intensityBox      = box (25, 514, 111, 30);
inline const auto intensityHigh     = box (27, 516, 54, 27);
inline const auto intensityLow      = box (81, 516, 54, 27);
inline const auto impulsiveToggle   = box (75, 455, 76, 21);  // image at (+2, +2)

} // namespace tavrik::artwork::layout
