#include "TavrikHostParameter.h"

#include "VerazOrezarozuviProcessor.h"

TavrikHostParameter::TavrikHostParameter (VerazOrezarozuviProcessor& owner, int hostIndex,
                                          const juce::String& parameterName)
    : juce::AudioProcessorParameterWithID (juce::ParameterID { keyForName (parameterName), 1 }, parameterName),
      processor (owner),
      index (hostIndex)
{
}

// The processor's operations read plain floats and one-shot flags without
// locks, so the const interface of the parameter forwards to them directly.
float TavrikHostParameter::getValue() const                  { return processor.getParameter (index); }
void TavrikHostParameter::setValue (float newValue)          { processor.setParameter (index, newValue); }
float TavrikHostParameter::getDefaultValue() const           { return processor.getParameterDefaultValue (index); }
juce::String TavrikHostParameter::getLabel() const           { return processor.getParameterLabel (index); }
int TavrikHostParameter::getNumSteps() const                 { return processor.getParameterNumSteps (index); }
bool TavrikHostParameter::isMetaParameter() const            { return processor.isMetaParameter (index); }
juce::String TavrikHostParameter::getCurrentValueAsText() const { return processor.getParameterText (index); }

juce::String TavrikHostParameter::getName (int maximumStringLength) const
{
    return processor.getParameterName (index).substring (0, maximumStringLength);
}

// Two-step parameters are switches; everything else is continuous to the
// host's eye (the 256-step count still reaches the VST3 host, see formats/).
bool TavrikHostParameter::isDiscrete() const   { return getNumSteps() == 2; }
bool TavrikHostParameter::isBoolean() const    { return getNumSteps() == 2; }

// The text of a value is the normalised value with two decimals, the same
// text the processor gives for the current value.
juce::String TavrikHostParameter::getText (float normalisedValue, int maximumStringLength) const
{
    return juce::String ((double) normalisedValue, 2).substring (0, maximumStringLength);
}

float TavrikHostParameter::getValueForText (const juce::String& text) const
{
    return text.getFloatValue();
}
