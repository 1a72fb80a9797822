// What a host recording automation in touch or latch mode hears from each
// kind of control, worked with real mouse and keyboard events through the
// window's peer: every write lies inside a begin/end pair of its own
// parameter, and every gesture that begins ends. Writes outside a gesture
// are the ones such a host drops.

#include "EditorMouseSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace tavrik_test;

namespace
{
using Editor = VerazOrezarozuviProcessorEditor;

// The centre in the component's own coordinates, which the mouse helpers take as their target
// point.
juce::Point<int> centreOf (const juce::Component& c)
{
    return c.getLocalBounds().getCentre();
}

// A slider dragged upwards, in small steps, from its centre or from `start`.
void dragUp (EditorOnScreen& s, juce::Component& c, std::optional<juce::Point<int>> start = {})
{
    // The drag starts at `start` when one is given, otherwise at the centre.
    const auto from = start.value_or (centreOf (c));
    s.press (c, from);

    // Five moves of 3 pixels each, from 3 to 15 pixels above the start point, so the control sees
    // several drag events within one gesture.
    for (int dy = 3; dy <= 15; dy += 3)
        s.dragTo (c, from - juce::Point<int> (0, dy));

    s.release();
}

void click (EditorOnScreen& s, juce::Component& c, juce::ModifierKeys keys = {})
{
    s.click (c, centreOf (c), keys);
}

// Changes Link without notification, so switching it produces no parameter write and the recorder
// only sees the action under test.
void setLink (Editor& e, bool on)
{
    e.linkButton->setToggleState (on, juce::dontSendNotification);
}

// A range control grabbed at its line.
juce::Point<int> lineOf (TavrikRanges& r)
{
    // The grab point is the horizontal middle at the pixel row of the current value, rounded to
    // the nearest pixel.
    return { r.getWidth() / 2, (int) std::lround (r.getPositionOfValue (r.getValue())) };
}

// One control kind and the user actions worked on it; `control` names the case in failure traces.
struct GestureCase
{
    const char* control;
    std::function<void (EditorOnScreen&, Editor&)> act;
};

const GestureCase gestureCases[] = {
    { "knob dragged", [] (EditorOnScreen& s, Editor& e) { dragUp (s, *e.denoiseKnob); } },
    { "knob wheel step", [] (EditorOnScreen& s, Editor& e) { s.wheel (*e.denoiseKnob, centreOf (*e.denoiseKnob), -0.2f); } },
    { "knob reset click", [] (EditorOnScreen& s, Editor& e)
      {
          // Moves the knob silently first, so the Ctrl-click reset has a value to go back from.
          e.denoiseKnob->setValue (0.3, juce::dontSendNotification);
          click (s, *e.denoiseKnob, ctrlKey);
      } },
    { "knob bubble typed into", [] (EditorOnScreen& s, Editor& e) { s.typeInto (*e.denoiseKnob, centreOf (*e.denoiseKnob), "40"); } },
    { "balance bar dragged and typed into", [] (EditorOnScreen& s, Editor& e)
      {
          // Selects the parallel path before the balance bar is dragged and typed into.
          click (s, *e.parallelPathButton);
          dragUp (s, *e.parallelBalanceSlider);
          s.typeInto (*e.parallelBalanceSlider, centreOf (*e.parallelBalanceSlider), "-30");
      } },
    { "advanced slider typed into and reset", [] (EditorOnScreen& s, Editor& e)
      {
          // Opens the advanced panel before its slider is typed into and then reset with Ctrl.
          click (s, *e.advancedButton);
          s.typeInto (*e.timeConstNoiseSlider, centreOf (*e.timeConstNoiseSlider), "20");
          click (s, *e.timeConstNoiseSlider, ctrlKey);
      } },
    { "output fader dragged", [] (EditorOnScreen& s, Editor& e) { dragUp (s, *e.outputFader); } },
    { "signal path button (on the press, radio group)", [] (EditorOnScreen& s, Editor& e) { click (s, *e.dereverbPathButton); } },
    { "solo button (on the press)", [] (EditorOnScreen& s, Editor& e) { click (s, *e.soloButtons[2]); } },
    { "solo button Shift-clicked", [] (EditorOnScreen& s, Editor& e)
      {
          click (s, *e.soloButtons[0]);
          click (s, *e.soloButtons[3], shiftKey);
      } },
    { "bypass and Adapt", [] (EditorOnScreen& s, Editor& e) { click (s, *e.bypassButton); click (s, *e.adaptButton); } },
    { "mode buttons", [] (EditorOnScreen& s, Editor& e) { click (s, *e.denoiseDualButton); click (s, *e.dereverbDualButton); } },
    { "artefact switch", [] (EditorOnScreen& s, Editor& e) { click (s, *e.artifactToggle); } },
    { "band knob dragged, Link off and on", [] (EditorOnScreen& s, Editor& e)
      {
          // Both drags start at the point (11, 11) inside the band knob. The second drag runs with
          // Link on, after a silent move to 0.4.
          dragUp (s, *e.intensityKnobs[1], juce::Point<int> (11, 11));
          setLink (e, true);
          e.intensityKnobs[1]->setValue (0.4, juce::dontSendNotification);
          dragUp (s, *e.intensityKnobs[1], juce::Point<int> (11, 11));
      } },
    { "band knob wheel step and reset, Link on", [] (EditorOnScreen& s, Editor& e)
      {
          setLink (e, true);
          s.wheel (*e.intensityKnobs[2], { 11, 11 }, -0.2f);
          s.click (*e.intensityKnobs[2], { 11, 11 }, ctrlKey);
      } },
    { "band knob typed into, Link on", [] (EditorOnScreen& s, Editor& e)
      {
          setLink (e, true);
          s.typeInto (*e.intensityKnobs[0], { 50, 12 }, "30");
      } },
    { "range line dragged and wheeled, Link on", [] (EditorOnScreen& s, Editor& e)
      {
          setLink (e, true);
          auto& r = *e.rangeControls[1];
          s.press (r, lineOf (r));
          s.dragTo (r, lineOf (r) + juce::Point<int> (0, 20));
          s.release();
          // A positive wheel step at the line, after the drag has moved it 20 pixels down.
          s.wheel (r, lineOf (r), 0.2f);
      } },
    { "range line typed into and reset", [] (EditorOnScreen& s, Editor& e)
      {
          setLink (e, true);
          s.typeInto (*e.rangeControls[3], lineOf (*e.rangeControls[3]), "20");
          // Link is switched off between the two actions, so typing and reset are covered in both
          // Link states.
          setLink (e, false);
          s.click (*e.rangeControls[0], lineOf (*e.rangeControls[0]), ctrlKey);
      } },
};
} // namespace

// Each case runs on a fresh window, set to report itself as a VST3 host, with Link off at the
// start.
TEST (HostGestures, EveryWriteOfEveryKindOfControlLiesInsideItsGesture)
{
    for (const auto& c : gestureCases)
    {
        SCOPED_TRACE (c.control);
        EditorOnScreen s;
        auto& e = *s.editor;
        e.hostWrapperType = juce::AudioProcessor::wrapperType_VST3;
        setLink (e, false);

        ParameterRecorder recorder (*s.processor);
        c.act (s, e);
        // Delivers queued messages, so writes or gesture ends posted asynchronously are recorded
        // before the checks.
        deliverPendingMessages();

        // Guards against a case passing while recording nothing at all.
        EXPECT_FALSE (writesOf (recorder.events).empty()) << "the action wrote nothing";
        // An empty fault text means every write lay inside its own parameter's gesture and every
        // gesture ended. On failure the whole event list is printed.
        EXPECT_EQ (gestureFault (recorder.events), "") << describe (recorder.events);
    }
}
