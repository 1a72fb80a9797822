#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

class VerazOrezarozuviProcessor;

// The host's view of one parameter index. JUCE 7 reaches hosts only through
// parameter objects, while the processor keeps the index-based operations
// with their own value mappings; this object forwards every question to those
// operations so that both paths give the same answers.
//
// The ID is the parameter's name with its spaces removed (the same key that
// the saved state uses), so automation recorded by a host stays attached to
// the right parameter across versions.
class TavrikHostParameter final : public juce::AudioProcessorParameterWithID
{
public:
    TavrikHostParameter (VerazOrezarozuviProcessor& owner, int hostIndex, const juce::String& parameterName);

    float getValue() const override;
    void setValue (float newValue) override;
    float getDefaultValue() const override;
    juce::String getName (int maximumStringLength) const override;
    juce::String getLabel() const override;
    int getNumSteps() const override;
    bool isDiscrete() const override;
    bool isBoolean() const override;
    bool isMetaParameter() const override;
    juce::String getText (float normalisedValue, int maximumStringLength) const override;
    juce::String getCurrentValueAsText() const override;
    float getValueForText (const juce::String& text) const override;

private:
    VerazOrezarozuviProcessor& processor;
    const int index;
};
