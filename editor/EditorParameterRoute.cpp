#include "EditorParameterRoute.h"

juce::AudioProcessorParameter* EditorParameterRoute::parameterAt (int index) const
{
    const auto& parameters = processor.getParameters();
    return juce::isPositiveAndBelow (index, parameters.size()) ? parameters.getUnchecked (index) : nullptr;
}

float EditorParameterRoute::getParameter (int index) const
{
    if (auto* parameter = parameterAt (index))
        return parameter->getValue();

    return 0.0f;
}

void EditorParameterRoute::setParameterNotifyingHost (int index, float normalisedValue)
{
    if (auto* parameter = parameterAt (index))
        parameter->setValueNotifyingHost (normalisedValue);
}

void EditorParameterRoute::beginParameterChangeGesture (int index)
{
    if (auto* parameter = parameterAt (index))
        parameter->beginChangeGesture();
}

void EditorParameterRoute::endParameterChangeGesture (int index)
{
    if (auto* parameter = parameterAt (index))
        parameter->endChangeGesture();
}
