#pragma once

// A desktop window that real mouse events can be sent to, for tests and the
// contact sheet: the components placed on the stage see the framework's own
// mouse handling (enter, move, exit, press, drag, release, and
// isMouseOverOrDragging), driven by events handed to the window's peer
// exactly as the windowing system would hand them over. Needs a display
// (xvfb-run without one).
//
// The main mouse source is shared by the whole process: the stage moves the
// mouse away from itself when it is destroyed, so that the next stage starts
// with no component under the mouse.

#include <juce_gui_basics/juce_gui_basics.h>

namespace tavrik::testing
{
class MouseStage
{
public:
    explicit MouseStage (juce::Rectangle<int> screenArea = { 40, 40, 400, 300 })
    {
        window.setBounds (screenArea);
        window.addToDesktop (0);
        window.setVisible (true);
    }

    ~MouseStage()
    {
        moveMouseAway();
        window.removeAllChildren();
        window.removeFromDesktop();
    }

    // Places the component at `position` on the stage (it keeps its size).
    void place (juce::Component& c, juce::Point<int> position = {})
    {
        c.setTopLeftPosition (position);
        window.addAndMakeVisible (c);
    }

    juce::Component& getWindow() noexcept { return window; }

    // Moves the mouse (buttons up) to a point in the component's coordinates.
    void moveMouseTo (juce::Component& c, juce::Point<int> local)       { send (stagePoint (c, local), {}); }
    void moveMouseToCentreOf (juce::Component& c)                       { moveMouseTo (c, c.getLocalBounds().getCentre()); }

    // Presses the left button at a point of the component, drags it there
    // with the button held, releases it where the mouse is.
    void pressAt (juce::Component& c, juce::Point<int> local)           { send (stagePoint (c, local), {}); send (stagePoint (c, local), leftButton()); }
    void dragTo (juce::Component& c, juce::Point<int> local)            { send (stagePoint (c, local), leftButton()); }
    void release()                                                      { send (lastPosition, {}); }

    // Two quick clicks at one point of the component: the framework sees a
    // double-click on the second press.
    void doubleClickAt (juce::Component& c, juce::Point<int> local)     { pressAt (c, local); release(); pressAt (c, local); release(); }

    // Moves the mouse off the stage: every component under it gets its exit.
    void moveMouseAway()
    {
        if (window.getPeer() != nullptr)
            send ({ -100.0f, -100.0f }, {});
    }

private:
    static juce::ModifierKeys leftButton() { return juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier); }

    juce::Point<float> stagePoint (juce::Component& c, juce::Point<int> local)
    {
        return window.getLocalPoint (&c, local).toFloat();
    }

    void send (juce::Point<float> position, juce::ModifierKeys mods)
    {
        lastPosition = position;

        if (auto* peer = window.getPeer())
            peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, mods,
                                    juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                    juce::Time::currentTimeMillis());
    }

    juce::Component window;
    juce::Point<float> lastPosition;
};
} // namespace tavrik::testing
