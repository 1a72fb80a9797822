// What a host that tracks unsaved work hears of the changes it cannot see as
// parameters: a band-edge drag, the A/B switch, a preset chosen in the
// window and Link each tell it once that the plug-in's state changed, a drag
// at its release; no parameter is notified, and a steady window says
// nothing.

#include "EditorMenuSupport.h"
#include "EditorMouseSupport.h"
#include "TavrikStateNotices.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tavrik_test;
using tavrik::testing::StateNotices;

namespace
{
using Editor = VerazOrezarozuviProcessorEditor;

juce::Point<int> centreOf (const juce::Component& c) { return c.getLocalBounds().getCentre(); }

struct NoticeCase
{
    const char* action;
    std::function<void (EditorOnScreen&, Editor&)> act;
    // A chosen preset also restarts the noise estimate through "Adapt".
    bool writesAParameter = false;
};

const NoticeCase noticeCases[] = {
    { "A/B switched", [] (EditorOnScreen& s, Editor& e) { s.click (*e.abButton, centreOf (*e.abButton)); } },
    { "Link switched on", [] (EditorOnScreen& s, Editor& e) { s.click (*e.linkButton, centreOf (*e.linkButton)); } },
    { "No Processing chosen", [] (EditorOnScreen& s, Editor& e)
      {
          s.click (*e.presetButton, centreOf (*e.presetButton));
          auto* menu = modalOnShow();
          ASSERT_NE (menu, nullptr);
          chooseFromMenu (*menu, 5);
      },
      true },
};
} // namespace

TEST (HostStateNotices, EachUserActionOnStateTellsTheHostOnce)
{
    for (const auto& c : noticeCases)
    {
        SCOPED_TRACE (c.action);
        EditorOnScreen s;
        StateNotices host (*s.processor);

        c.act (s, *s.editor);
        deliverPendingMessages();

        EXPECT_EQ (host.count, 1);

        if (! c.writesAParameter)
        {
            EXPECT_EQ (host.parameterChanges, 0);
        }
    }
}

// The grip's drag tells the host once, when the mouse lets go, however many
// steps it took; the band edge is no parameter of the host.
TEST (HostStateNotices, AGripDragTellsTheHostOnceAtItsRelease)
{
    EditorOnScreen s;
    StateNotices host (*s.processor);
    auto& grip = *s.editor->bandEdgeGrips[1];
    auto& graph = *grip.getParentComponent();
    const juce::Point<int> grab { 0, grip.getHeight() / 2 };
    const auto start = graph.getLocalPoint (&grip, grab);
    const auto edgeBefore = s.processor->activeSet().params[ABparameters::band2].value;

    s.press (grip, grab);

    for (int dx = 4; dx <= 40; dx += 4)
        s.dragTo (graph, start + juce::Point<int> (dx, 0));

    EXPECT_EQ (host.count, 0);
    s.release();
    deliverPendingMessages();

    EXPECT_NE (s.processor->activeSet().params[ABparameters::band2].value, edgeBefore);
    EXPECT_EQ (host.count, 1);
    EXPECT_EQ (host.parameterChanges, 0);

    // A click on a grip that does not move it changes nothing.
    s.click (grip, grab);
    deliverPendingMessages();
    EXPECT_EQ (host.count, 1);
}

// An open window left alone for a second of refresh ticks.
TEST (HostStateNotices, ASteadyWindowSaysNothing)
{
    auto p = makeProcessor();
    auto e = makeEditor (*p);
    StateNotices host (*p);

    for (int i = 0; i < 10; ++i)
        e->timerCallback();

    tavrik::testing::runMessageLoopFor (300);
    EXPECT_EQ (host.count, 0);
    EXPECT_EQ (host.parameterChanges, 0);
}
