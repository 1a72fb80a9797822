// The host keeps its keys while the user works the plug-in's window: the
// built VST3 and LV2 in a host window of the test's own that holds the
// keyboard (HostFrame.h), the display's real pointer clicking and dragging
// in the plug-in's window and its real keyboard typing the host's shortcut
// afterwards.
//
// What this display can show: it runs no window manager, so nothing but the
// two programs' own windows moves the keyboard focus. The plug-in's
// framework takes the focus into the plug-in's window on every press in it,
// by itself, exactly as under a window manager; so a shortcut that reaches
// the host's window after a click shows that the plug-in gave the focus
// back, and one that reaches the plug-in's shows that it kept it. The host's
// window is a framework window, whose key window stands in for the focus
// window of a GTK host's top-level window.
//
// What it cannot show: how a window manager focuses the host's top-level
// window on a click into a window that was not focused, and where it puts
// the focus when a window that held it (a menu) goes away: here the focus
// then falls back to the screen's root, and the keys go to whatever window
// is under the pointer. So after a menu choice only the menu's own working
// is checked here, not where the keys go next. Real hosts under a window
// manager are tried by hand.

#include "HostFrame.h"
#include "TavrikStateNotices.h"
#include "WindowPoints.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace
{
using namespace tavrik::hosting;
using namespace tavrik::hosting::windowPoints;
using tavrik::testing::StateNotices;

class HostKeys : public ::testing::TestWithParam<HostedFormat>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE (hosted.open (GetParam()));
        ASSERT_TRUE (hosted.hostHearsItsShortcut()) << "the host's window does not have the keyboard to begin with";
    }

    void TearDown() override { hosted.close(); }

    int indexOf (const char* name)
    {
        const int index = hosted.indexOf (name);
        EXPECT_GE (index, 0) << name;
        return index;
    }

    FramedPlugin hosted;
};

std::string nameOfCase (const ::testing::TestParamInfo<HostedFormat>& info) { return nameOf (info.param); }
} // namespace

namespace tavrik::hosting
{
inline void PrintTo (HostedFormat format, std::ostream* os) { *os << nameOf (format); }
} // namespace

// Ordinary presses that open nothing: a press, small drag and release on a
// knob, a click on a signal-path button (after the drag: the DR path dims the
// denoise section), and a click on the background.
// Each works in the plug-in (the path and the knob's value change for the
// host), and then the host's shortcut reaches the host's window, not the
// plug-in's.
TEST_P (HostKeys, StayWithTheHostAfterAClickOrADragInThePlugInsWindow)
{
    const int signalPath = indexOf ("Signal Path"), denoise = indexOf ("Denoise");
    ASSERT_GE (signalPath, 0);
    ASSERT_GE (denoise, 0);

    const struct
    {
        const char* press;
        std::function<void()> act;
        int changedParameter; // -1: none
    } cases[] = {
        { "the Denoise knob dragged", [this]
          { hosted.pointer.drag (hosted.onScreen (denoiseKnob), hosted.onScreen (denoiseKnob + juce::Point<int> (0, 15)), 5); },
          denoise },
        { "a signal-path button clicked", [this] { hosted.pointer.clickAt (hosted.onScreen (dereverbOnlyButton)); }, signalPath },
        { "the background clicked", [this] { hosted.pointer.clickAt (hosted.onScreen (emptyBackground)); }, -1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.press);
        const float before = c.changedParameter >= 0 ? hosted.hostValue (c.changedParameter) : 0.0f;

        c.act();
        runMessages (300);

        if (c.changedParameter >= 0)
        {
            EXPECT_NE (hosted.hostValue (c.changedParameter), before) << "the press did not reach the plug-in";
        }

        EXPECT_TRUE (hosted.hostHearsItsShortcut()) << "the plug-in's window kept the keyboard";
    }
}

// A double-click on the Denoise knob opens its value field, and a click
// into the open field leaves the keyboard with it: the host's shortcut key
// goes to the field (which takes no letters), not to the host, and Escape
// reaches the field and closes it with the value unchanged. Then the host
// has its keys again.
TEST_P (HostKeys, StayWithAnOpenFieldThatIsClickedInto)
{
    const int denoise = indexOf ("Denoise");
    ASSERT_GE (denoise, 0);
    const float before = hosted.hostValue (denoise);

    hosted.doubleClick (denoiseKnob);
    hosted.pointer.clickAt (hosted.onScreen (denoiseField));
    runMessages (300);

    EXPECT_FALSE (hosted.hostHearsItsShortcut()) << "the click into the field gave the host the keyboard";

    hosted.keyboard.pressEscape();
    runMessages (300);

    EXPECT_TRUE (hosted.hostHearsItsShortcut()) << "the field did not close on Escape";
    EXPECT_EQ (hosted.hostValue (denoise), before);
}

// The preset button opens its menu as it goes down; the menu is a window of
// its own, which the plug-in's framework closes by itself once the plug-in's
// window has lost the keyboard. Half a second after the click the menu is
// still there, and choosing "No Processing" in it loads that preset, which
// the host hears of as a changed state.
TEST_P (HostKeys, LeaveAMenuThatAPressOpenedWorking)
{
    StateNotices notices (*hosted.plugin);

    hosted.pointer.clickAt (hosted.onScreen (presetButton));
    runMessages (500);
    hosted.pointer.clickAt (hosted.onScreen (noProcessingItem));
    runMessages (500);

    EXPECT_EQ (notices.count, 1) << "the menu was gone before its item was chosen";
}

INSTANTIATE_TEST_SUITE_P (InAHostsWindow, HostKeys, ::testing::Values (HostedFormat::vst3, HostedFormat::lv2), nameOfCase);
