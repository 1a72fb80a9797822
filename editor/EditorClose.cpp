#include "VerazOrezarozuviProcessorEditor.h"

#include <utility>
#include <vector>

// What the window does as it closes. A host may destroy it while the mouse
// button is still down on a control: its close shortcut, the plug-in removed
// from its slot, the host closing the window itself. The release then never
// arrives. A slider in the middle of a drag ends that drag in its own
// destructor and tells its listeners, but by then the members it would reach
// (the parameter route, the value bubbles, the other band controls) have
// already been destroyed, since the members go in reverse order of
// declaration. So the window ends everything still open while all of it is
// alive, in the order a release would, and only then lets the controls go,
// with nothing left that could call it back.

namespace
{
// Every component inside the window, children before their own children.
void collectDescendants (juce::Component& parent, std::vector<juce::Component*>& into)
{
    for (auto* child : parent.getChildren())
    {
        into.push_back (child);
        collectDescendants (*child, into);
    }
}

// A release of the button, as the framework would deliver it to `slider`.
juce::MouseEvent releaseOn (juce::Slider& slider)
{
    const auto now = juce::Time::getCurrentTime();
    return { juce::Desktop::getInstance().getMainMouseSource(), {}, {},
             juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
             juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
             juce::MouseInputSource::defaultTiltY, &slider, &slider, now, {}, now, 1, true };
}
} // namespace

void VerazOrezarozuviProcessorEditor::endOpenEdits()
{
    // Each slider still being dragged ends its drag as a release would end
    // it: its own end-of-drag bookkeeping runs, and its listeners (this
    // window, which ends the drag's gesture, and its value bubble) hear of
    // it. Its destructor then has no drag left to end.
    const auto dragging = slidersInDrag;
    slidersInDrag.clear();

    for (auto* slider : dragging)
        slider->mouseUp (releaseOn (*slider));

    // The gestures the Link held open for the other band controls of a
    // linked drag, and the one a held parameter button began.
    releaseLinkGestures();

    if (pressedButtonGesture >= 0)
    {
        endParameterChangeGesture (pressedButtonGesture);
        pressedButtonGesture = -1;
    }

    pressedButton = nullptr;

    // A grip dragged away before the window closed moved a band edge: the
    // host still hears of it once.
    if (std::exchange (bandEdgeMovedByDrag, false))
        tellHostStateChanged();

    // Whatever else is still open.
    parameterRoute.endOpenGestures();
}

void VerazOrezarozuviProcessorEditor::detachFromControls()
{
    std::vector<juce::Component*> components;
    collectDescendants (*this, components);

    // The value bubbles follow sliders; a bubble is destroyed before the
    // slider it follows, which must not keep it as a listener.
    std::vector<juce::Slider::Listener*> sliderListeners { this };

    for (auto* c : components)
        if (auto* listener = dynamic_cast<juce::Slider::Listener*> (c))
            sliderListeners.push_back (listener);

    for (auto* c : components)
    {
        c->removeMouseListener (this);

        if (auto* slider = dynamic_cast<juce::Slider*> (c))
            for (auto* listener : sliderListeners)
                slider->removeListener (listener);

        if (auto* button = dynamic_cast<juce::Button*> (c))
            button->removeListener (this);

        if (auto* label = dynamic_cast<juce::Label*> (c))
            label->removeListener (this);
    }
}
