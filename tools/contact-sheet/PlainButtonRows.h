#pragma once

// The contact sheet's rows of the editor's plain image buttons (the
// framework's own juce::ImageButton, drawn from the images the editor gives
// it): each button at its editor size in its normal, hover and down images.

#include "ContactSheet.h"

namespace tavrik::contactsheet
{
Row signalPathButtonsRow();
Row outputSelectorButtonsRow();
Row monitorSelectorButtonsRow();
Row modeButtonsRow();
Row displayToggleButtonsRow();
Row graphButtonsRow();
Row headerButtonsRow();
Row stripButtonsAndClipLightsRow();
} // namespace tavrik::contactsheet
