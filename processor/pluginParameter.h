#pragma once

#include <juce_graphics/juce_graphics.h>

// One user-facing setting: its name, its value in plain units, its range and
// host mapping constants, what it is (switch, host-visible, preset-stored) and
// the host's highlight request for the control that shows it.
//
// Values are plain floats: the host, the editor and the audio thread read and
// write them without a lock (a 32-bit float is read and written whole).
struct pluginParameter
{
    pluginParameter() = default;
    pluginParameter (const juce::String& parameterName, float defaultValue, float minimum, float maximum,
                     float logBase, float logOffset, bool switchLike, bool automatable, bool presetStored);

    pluginParameter (const pluginParameter&) = default;

    // Copies the definition and the value; the range is recomputed from the new
    // limits. The destination keeps its own highlight flag and colour, so a host
    // highlight stays on the record it was set on.
    pluginParameter& operator= (const pluginParameter& other);

    juce::String name;
    float value = 1.0f;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float mapBase = 0.0f;     // base of the logarithmic host mapping ("Dereverb" only)
    float mapOffset = 0.0f;   // offset of that mapping
    float range = 1.0f;       // maxValue - minValue, in single precision
    bool isSwitch = false;
    bool isAutomatable = false;
    bool isPresetStored = false;
    bool highlighted = false;
    juce::Colour highlightColour { juce::Colours::red };
};

// The key under which a setting is known outside the processor (state chunk
// and preset attributes, host parameter IDs): its name without spaces.
juce::String keyForName (const juce::String& parameterName);
