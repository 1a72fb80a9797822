/*
 * Builds parameter records and the key that names them outside the processor. The constructor and
 * assignment both derive range from the limits.
 */
#include "pluginParameter.h"

juce::String keyForName (const juce::String& parameterName)
{
    // Only spaces are removed: "Dry Wet" becomes "DryWet".
    return parameterName.removeCharacters (" ");
}

pluginParameter::pluginParameter (const juce::String& parameterName, float defaultValue, float minimum,
                                  float maximum, float logBase, float logOffset, bool switchLike,
                                  bool automatable, bool presetStored)
    : name (parameterName),
      value (defaultValue),
      minValue (minimum),
      maxValue (maximum),
      mapBase (logBase),
      mapOffset (logOffset),
      range (maximum - minimum),
      isSwitch (switchLike),
      isAutomatable (automatable),
      isPresetStored (presetStored)
{
}

pluginParameter& pluginParameter::operator= (const pluginParameter& other)
{
    value = other.value;
    minValue = other.minValue;
    maxValue = other.maxValue;
    name = other.name;
    mapBase = other.mapBase;
    mapOffset = other.mapOffset;
    isSwitch = other.isSwitch;
    isAutomatable = other.isAutomatable;
    isPresetStored = other.isPresetStored;
    // This runs after the limits are assigned, so limits 0 and 10 give a range of 10.
    range = maxValue - minValue;
    return *this;
}
