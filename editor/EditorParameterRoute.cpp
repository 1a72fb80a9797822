#include "EditorParameterRoute.h"

EditorParameterRoute::EditorParameterRoute (juce::AudioProcessor& processorToUse)
    : processor (processorToUse),
      openGestures ((size_t) processorToUse.getParameters().size(), 0)
{
}

juce::AudioProcessorParameter* EditorParameterRoute::parameterAt (int index) const
{
    const auto& parameters = processor.getParameters();

    if (! juce::isPositiveAndBelow (index, parameters.size()) || ! juce::isPositiveAndBelow (index, (int) openGestures.size()))
        return nullptr;

    return parameters.getUnchecked (index);
}

float EditorParameterRoute::getParameter (int index) const
{
    if (auto* parameter = parameterAt (index))
        return parameter->getValue();

    return 0.0f;
}

bool EditorParameterRoute::isInGesture (int index) const
{
    return parameterAt (index) != nullptr && openGestures[(size_t) index] > 0;
}

void EditorParameterRoute::setParameterNotifyingHost (int index, float normalisedValue)
{
    auto* parameter = parameterAt (index);

    if (parameter == nullptr)
        return;

    const bool alone = ! isInGesture (index);

    if (alone)
        parameter->beginChangeGesture();

    parameter->setValueNotifyingHost (normalisedValue);

    if (alone)
        parameter->endChangeGesture();
}

void EditorParameterRoute::beginParameterChangeGesture (int index)
{
    if (auto* parameter = parameterAt (index))
        if (++openGestures[(size_t) index] == 1)
            parameter->beginChangeGesture();
}

void EditorParameterRoute::endParameterChangeGesture (int index)
{
    auto* parameter = parameterAt (index);

    // An end without its begin is dropped: the host never hears an end it
    // has not heard begin.
    if (parameter == nullptr || openGestures[(size_t) index] == 0)
        return;

    if (--openGestures[(size_t) index] == 0)
        parameter->endChangeGesture();
}

void EditorParameterRoute::endOpenGestures()
{
    for (size_t index = 0; index < openGestures.size(); ++index)
    {
        if (openGestures[index] == 0)
            continue;

        openGestures[index] = 0;

        if (auto* parameter = parameterAt ((int) index))
            parameter->endChangeGesture();
    }
}

void EditorParameterRoute::tellHostStateChanged()
{
    processor.updateHostDisplay (juce::AudioProcessor::ChangeDetails().withNonParameterStateChanged (true));
}
