#include "EditorParameterRoute.h"

#include <algorithm>

EditorParameterRoute::EditorParameterRoute (juce::AudioProcessor& processorToUse)
    : processor (processorToUse),
      openGestures ((size_t) processorToUse.getParameters().size(), 0),
      writesChangeState (processorToUse.wrapperType == juce::AudioProcessor::wrapperType_LV2)
{
}

EditorParameterRoute::~EditorParameterRoute()
{
    // The window is going: whatever it changed is as finished as it will
    // be, so a notice still waiting (for its message, or for a gesture the
    // window never saw end) goes out now rather than never.
    cancelPendingUpdate();

    if (noticeOwed)
        sendNotice();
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

bool EditorParameterRoute::anyGestureOpen() const
{
    return std::any_of (openGestures.begin(), openGestures.end(), [] (int begins) { return begins > 0; });
}

void EditorParameterRoute::setParameterNotifyingHost (int index, float normalisedValue)
{
    auto* parameter = parameterAt (index);

    if (parameter == nullptr)
        return;

    // A write of its own is a gesture of its own: its end is where the
    // notice of a changed state may go out.
    const bool alone = ! isInGesture (index);

    if (alone)
        beginParameterChangeGesture (index);

    parameter->setValueNotifyingHost (normalisedValue);

    if (writesChangeState && echoes == 0)
        noticeOwed = true;

    if (alone)
        endParameterChangeGesture (index);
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
    {
        parameter->endChangeGesture();
        noticeWhenSettled();
    }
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
    noticeOwed = true;
    noticeWhenSettled();
}

void EditorParameterRoute::noticeWhenSettled()
{
    if (noticeOwed && ! anyGestureOpen())
        triggerAsyncUpdate();
}

void EditorParameterRoute::handleAsyncUpdate()
{
    // A gesture begun since the request holds the notice until it ends.
    if (noticeOwed && ! anyGestureOpen())
        sendNotice();
}

void EditorParameterRoute::sendNotice()
{
    noticeOwed = false;
    processor.updateHostDisplay (juce::AudioProcessor::ChangeDetails().withNonParameterStateChanged (true));
}
