#pragma once

// Every control class the window is built from, and the few set-up steps
// that all sections share.

#include "PsdGraph.h"
#include "TavrikAdvancedToolTip.h"
#include "TavrikAlertWindow.h"
#include "TavrikArtwork.h"
#include "TavrikHighlightBox.h"
#include "TavrikImageButton.h"
#include "TavrikIntensity.h"
#include "TavrikParallelToolTip.h"
#include "TavrikRanges.h"
#include "TavrikSliderTooltip.h"
#include "TavrikToggleButton.h"
#include "VerazOrezarozuviImageComponent.h"
#include "VerazOrezarozuviSlider.h"
#include "VerazOrezarozuviSliderDual.h"
#include "VerazOrezarozuviTextButton.h"
#include "VerazOrezarozuviVolumeBar.h"
#include "pluginParameter.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cmath>

namespace EditorControls
{
// An image of the bundle ("./Resources/..."), through the shared image cache.
inline juce::Image image (const char* path)
{
    return TavrikArtwork::load (path);
}

// The number of a choice among 1 ... count (a selector's record, a Denoise
// Type computed from its normalised value): the value truncated toward zero,
// or 0, which chooses nothing, for any value outside 1 ... count. A restored
// state may hold anything, even values no integer can hold.
inline int choiceNumber (float value, int count)
{
    return value >= 1.0f && value < (float) (count + 1) ? (int) value : 0;
}

// A switch-like record that the host does not see (Link, the display
// toggles) is on only when it stands at its maximum: the truncated
// proportion of its range is then 1, anything below it 0.
inline bool recordIsOn (const pluginParameter& record)
{
    return std::trunc ((record.value - record.minValue) / record.range) != 0.0f;
}

// The one way every image button of the window takes its artwork: the button
// keeps its own size, the images are scaled into it keeping their
// proportions, at full opacity with the given overlay colours, and the whole
// rectangle is clickable. A missing over image falls back to the normal one
// and a missing down image to the over one (the framework's own rule).
void setButtonImages (juce::ImageButton& button, const juce::Image& normal, const juce::Image& over,
                      const juce::Image& down, juce::Colour normalOverlay = {}, juce::Colour overOverlay = {},
                      juce::Colour downOverlay = {});
} // namespace EditorControls
