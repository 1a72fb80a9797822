// A host may destroy the window while the mouse button is still down on one
// of its controls: its close shortcut, the plug-in removed from its slot, the
// host closing the window itself. Each kind of dragged control is pressed and
// dragged through the window's peer, the window is destroyed, and then the
// button comes up. The sanitizers of the test run watch for any use of what
// the window has already freed; the host's record must hold an end for every
// begin, since a gesture the host never hears end stays open in its
// automation for good.

#include "EditorMouseSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tavrik_test;

namespace
{
using Editor = VerazOrezarozuviProcessorEditor;

juce::Point<int> centreOf (const juce::Component& c)
{
    return c.getLocalBounds().getCentre();
}

// A range line grabbed at its line.
juce::Point<int> lineOf (const TavrikRanges& r)
{
    return { r.getWidth() / 2, (int) std::lround (r.getPositionOfValue (r.getValue())) };
}

// Presses at `from` on `c` and drags upwards in small steps, 10 pixels in all.
void pressAndDragUp (EditorOnScreen& s, juce::Component& c, juce::Point<int> from)
{
    s.press (c, from);

    for (int dy = 2; dy <= 10; dy += 2)
        s.dragTo (c, from - juce::Point<int> (0, dy));
}

struct MidDragCase
{
    const char* control;
    bool linkOn;
    std::function<void (EditorOnScreen&, Editor&)> pressAndDrag;
};

const MidDragCase midDragCases[] = {
    { "the Denoise knob", false, [] (EditorOnScreen& s, Editor& e) { pressAndDragUp (s, *e.denoiseKnob, centreOf (*e.denoiseKnob)); } },
    { "the dual Dereverb knob", false, [] (EditorOnScreen& s, Editor& e)
      {
          e.dereverbDualKnob->setVisible (true);
          pressAndDragUp (s, *e.dereverbDualKnob, { e.dereverbDualKnob->getWidth() / 2, 4 });
      } },
    { "a band knob, Link off", false, [] (EditorOnScreen& s, Editor& e) { pressAndDragUp (s, *e.intensityKnobs[1], { 11, 11 }); } },
    { "a band knob, Link on", true, [] (EditorOnScreen& s, Editor& e) { pressAndDragUp (s, *e.intensityKnobs[2], { 11, 11 }); } },
    { "a range line, Link on", true, [] (EditorOnScreen& s, Editor& e)
      {
          auto& r = *e.rangeControls[1];
          pressAndDragUp (s, r, lineOf (r));
      } },
    { "a band-edge grip", false, [] (EditorOnScreen& s, Editor& e)
      {
          auto& grip = *e.bandEdgeGrips[1];
          const juce::Point<int> grab { 0, grip.getHeight() / 2 };
          s.press (grip, grab);
          // The grip moves under the mouse: aim in the parent's coordinates.
          auto& parent = *grip.getParentComponent();
          const auto from = parent.getLocalPoint (&grip, grab);

          for (int dx = 2; dx <= 10; dx += 2)
              s.dragTo (parent, from + juce::Point<int> (dx, 0));
      } },
    { "the output fader", false, [] (EditorOnScreen& s, Editor& e) { pressAndDragUp (s, *e.outputFader, centreOf (*e.outputFader)); } },
    { "the balance bar", false, [] (EditorOnScreen& s, Editor& e)
      {
          s.click (*e.parallelPathButton, centreOf (*e.parallelPathButton));
          pressAndDragUp (s, *e.parallelBalanceSlider, centreOf (*e.parallelBalanceSlider));
      } },
    { "a time-constant slider", false, [] (EditorOnScreen& s, Editor& e)
      {
          s.click (*e.advancedButton, centreOf (*e.advancedButton));
          pressAndDragUp (s, *e.timeConstNoiseSlider, centreOf (*e.timeConstNoiseSlider));
      } },
    { "a parameter button held down", false, [] (EditorOnScreen& s, Editor& e) { s.press (*e.bypassButton, centreOf (*e.bypassButton)); } },
};
} // namespace

TEST (WindowClose, ClosingTheWindowInTheMiddleOfADragEndsEveryGestureItBegan)
{
    for (const auto& c : midDragCases)
    {
        SCOPED_TRACE (c.control);
        EditorOnScreen s;
        auto& e = *s.editor;
        e.hostWrapperType = juce::AudioProcessor::wrapperType_VST3;
        e.linkButton->setToggleState (c.linkOn, juce::dontSendNotification);

        ParameterRecorder recorder (*s.processor);
        c.pressAndDrag (s, e);
        const auto eventsBeforeClose = recorder.events.size();

        s.editor.reset();
        s.release();
        deliverPendingMessages();

        EXPECT_EQ (gestureFault (recorder.events), "") << describe (recorder.events);

        // The drag had begun at least one gesture, and wrote, before the
        // window went (a grip writes no host parameter).
        if (std::string (c.control) != "a band-edge grip")
        {
            EXPECT_GT (eventsBeforeClose, 0u);
        }

        // Nothing but ends reaches the host once the window has gone.
        for (size_t i = eventsBeforeClose; i < recorder.events.size(); ++i)
            EXPECT_EQ (recorder.events[i].kind, ParameterEvent::end) << describe (recorder.events);
    }
}

// The window closed mid-drag and a new one opened at once, as a host that
// rebuilds its plug-in window does: the new window takes a drag as usual.
TEST (WindowClose, AWindowOpenedAfterACloseMidDragWorksAsUsual)
{
    EditorOnScreen s;
    s.editor->hostWrapperType = juce::AudioProcessor::wrapperType_VST3;
    s.editor->linkButton->setToggleState (true, juce::dontSendNotification);
    pressAndDragUp (s, *s.editor->intensityKnobs[0], { 11, 11 });
    s.editor.reset();
    s.release();
    deliverPendingMessages();

    s.editor = makeEditor (*s.processor);
    s.editor->stopTimer();
    ParameterRecorder recorder (*s.processor);
    s.place (*s.editor);
    pressAndDragUp (s, *s.editor->denoiseKnob, centreOf (*s.editor->denoiseKnob));
    s.release();
    deliverPendingMessages();

    EXPECT_FALSE (writesOf (recorder.events).empty());
    EXPECT_EQ (gestureFault (recorder.events), "") << describe (recorder.events);
}
