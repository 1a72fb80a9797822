/*
 * Gives every image button of the window its three images and overlay colours through one call.
 */
#include "EditorControls.h"

namespace EditorControls
{
void setButtonImages (juce::ImageButton& button, const juce::Image& normal, const juce::Image& over,
                      const juce::Image& down, juce::Colour normalOverlay, juce::Colour overOverlay,
                      juce::Colour downOverlay)
{
    // No resize to the image, rescale with the button, and hit-test threshold 0.
    button.setImages (false, true, true,
                      normal, 1.0f, normalOverlay,
                      over, 1.0f, overOverlay,
                      down, 1.0f, downOverlay,
                      0.0f);
}
} // namespace EditorControls
