#pragma once

// A review picture of the whole window (with the advanced panel open): the
// backgrounds with every control's image pasted where the editor places it,
// drawn with the controls' own geometry. Used to check alignment and the look
// at a glance; variant 1 shows the other states (hover, dimmed, dual, on),
// variant 2 every image side by side.

#include <juce_graphics/juce_graphics.h>

#include <map>
#include <string>

namespace tavrik::artwork
{

using ImageSet = std::map<std::string, juce::Image>;

juce::Image composePreview (const ImageSet& images, int variant);

} // namespace tavrik::artwork
