#pragma once

// The editor on a desktop window, driven by real mouse events handed to the
// window's peer (presses, drags and releases with keyboard modifiers, wheel
// steps), so that the controls' own mouse handling runs before the editor's
// mouse listener, as in a host. Needs a display (xvfb-run without one).

#include "EditorTestSupport.h"
#include "TavrikMouseStage.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cmath>
#include <sstream>
#include <string>

namespace juce
{
// The framework's own step of its message loop (juce_events): dispatches one
// pending message, or returns false when none is waiting.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace tavrik_test
{
// Runs every message already waiting, and whatever those post in turn: the
// asynchronous value notifications of the controls arrive.
inline void deliverPendingMessages()
{
    for (int i = 0; i < 10000 && juce::dispatchNextMessageOnSystemQueue (true); ++i)
    {
    }
}

class EditorOnScreen
{
public:
    explicit EditorOnScreen (int channels = 2,
                             juce::AudioProcessor::WrapperType wrapper = juce::AudioProcessor::wrapperType_Undefined)
        : processor (makeProcessor (channels, wrapper)), editor (makeEditor (*processor))
    {
        // These tests set controls where they want them; the refresh ticks
        // would bring them back in line with the parameters meanwhile.
        editor->stopTimer();
        stage.place (*editor);
    }

    ~EditorOnScreen()
    {
        deliverPendingMessages();
    }

    // Puts a window of the processor, made after the first, where the first was.
    void place (VerazOrezarozuviProcessorEditor& window) { stage.place (window); }

    // Presses the left button on `c` at `at` (the component's coordinates)
    // with `keys` held, moves it there with the button held, releases it.
    void press (juce::Component& c, juce::Point<int> at, juce::ModifierKeys keys = {})
    {
        send (c, at, keys);
        send (c, at, keys.withFlags (juce::ModifierKeys::leftButtonModifier));
    }

    void dragTo (juce::Component& c, juce::Point<int> at, juce::ModifierKeys keys = {})
    {
        send (c, at, keys.withFlags (juce::ModifierKeys::leftButtonModifier));
    }

    void release (juce::ModifierKeys keys = {})
    {
        sendAt (lastPosition, keys);
    }

    void click (juce::Component& c, juce::Point<int> at, juce::ModifierKeys keys = {})
    {
        press (c, at, keys);
        release (keys);
    }

    // Two quick clicks at one point: the framework sees a double-click on
    // the second press.
    void doubleClick (juce::Component& c, juce::Point<int> at)
    {
        click (c, at);
        click (c, at);
    }

    // Keys as the windowing system hands them to the window: to the
    // component with the keyboard focus (an open text field).
    void typeKeys (const juce::String& text)
    {
        for (auto character : text)
            key (juce::KeyPress ((int) character, {}, character));
    }

    void pressReturn() { key (juce::KeyPress (juce::KeyPress::returnKey)); }

    // A value typed the user's way: a double-click on `c` at `at` opens its
    // field with the value selected, the keys replace it, Return commits it.
    void typeInto (juce::Component& c, juce::Point<int> at, const juce::String& text)
    {
        doubleClick (c, at);
        typeKeys (text);
        pressReturn();
    }

    // One wheel step over `c` at `at`, up for a positive delta.
    void wheel (juce::Component& c, juce::Point<int> at, float deltaY)
    {
        send (c, at, {});
        juce::MouseWheelDetails details {};
        details.deltaY = deltaY;

        // A slider takes one wheel event per time stamp.
        wheelTime = juce::jmax (wheelTime + 1, juce::Time::currentTimeMillis());

        if (auto* peer = stage.getWindow().getPeer())
            peer->handleMouseWheel (juce::MouseInputSource::InputSourceType::mouse, lastPosition, wheelTime, details);
    }

    std::unique_ptr<VerazOrezarozuviProcessor> processor;
    std::unique_ptr<VerazOrezarozuviProcessorEditor> editor;

private:
    void key (const juce::KeyPress& k)
    {
        if (auto* peer = stage.getWindow().getPeer())
            peer->handleKeyPress (k);
    }

    void send (juce::Component& c, juce::Point<int> at, juce::ModifierKeys mods)
    {
        sendAt (stage.getWindow().getLocalPoint (&c, at).toFloat(), mods);
    }

    void sendAt (juce::Point<float> position, juce::ModifierKeys mods)
    {
        lastPosition = position;

        // The keys held, as the windowing system records them with each event.
        juce::ModifierKeys::currentModifiers = mods;

        if (auto* peer = stage.getWindow().getPeer())
            peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, mods,
                                    juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                    juce::Time::currentTimeMillis());
    }

    tavrik::testing::MouseStage stage { { 0, 0, 1000, 800 } };
    juce::Point<float> lastPosition;
    juce::int64 wheelTime = 0;
};

inline const juce::ModifierKeys ctrlKey { juce::ModifierKeys::ctrlModifier };
inline const juce::ModifierKeys altKey { juce::ModifierKeys::altModifier };
inline const juce::ModifierKeys shiftKey { juce::ModifierKeys::shiftModifier };

// The host value a range control's value stands for.
inline float rangeHostValue (const VerazOrezarozuviProcessorEditor& e, double controlValue)
{
    return (float) ((double) (float) controlValue * e.rangeScale + e.rangeOffset);
}

// Events equal but for float rounding of the values (the knobs keep their
// values at single precision).
inline bool sameEvents (const std::vector<ParameterEvent>& a, const std::vector<ParameterEvent>& b)
{
    if (a.size() != b.size())
        return false;

    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].kind != b[i].kind || a[i].index != b[i].index || std::abs (a[i].newValue - b[i].newValue) > 1.0e-6f)
            return false;

    return true;
}

inline std::string describe (const std::vector<ParameterEvent>& events)
{
    std::ostringstream os;

    for (const auto& e : events)
        os << e << " ";

    return os.str();
}

// The events of one host parameter, in order.
inline std::vector<ParameterEvent> eventsOf (const std::vector<ParameterEvent>& all, int index)
{
    std::vector<ParameterEvent> result;

    for (const auto& e : all)
        if (e.index == index)
            result.push_back (e);

    return result;
}
} // namespace tavrik_test
