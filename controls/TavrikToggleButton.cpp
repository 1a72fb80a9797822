/*
 * Builds the toggle button with its normal, over and on images and its unused flag, and keeps it
 * from ever taking keyboard focus.
 */
#include "TavrikToggleButton.h"

TavrikToggleButton::TavrikToggleButton (juce::Image normal, juce::Image over, juce::Image on, bool flag)
    : normalImage (std::move (normal)),
      overImage (std::move (over)),
      onImage (std::move (on)),
      extraFlag (flag)
{
    setWantsKeyboardFocus (false);
    setMouseClickGrabsKeyboardFocus (false);
}

TavrikToggleButton::~TavrikToggleButton() = default;
