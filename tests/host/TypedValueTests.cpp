// A value typed into the plug-in's window as a user types it, in a host: the
// built VST3 and LV2 loaded through the framework's hosting, the plug-in's
// window inside a host window of the test's own, the display's real pointer
// double-clicking the Denoise knob and the display's real keyboard typing a
// percent into the field that opens. The plug-in's window is a window of its
// own, embedded in the host's: the keys reach the field only when the
// plug-in takes the keyboard focus from the host's window, and the host's
// shortcuts work again only when it gives the focus back as the field closes.

#include "HostFrame.h"
#include "WindowPoints.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
using namespace tavrik::hosting;
using namespace tavrik::hosting::windowPoints;

// How the user leaves the field.
enum class Leaving { returnKey, escapeKey, clickElsewhere };

struct Case
{
    HostedFormat format;
    Leaving leaving;
    bool valueTyped; // whether the typed value is taken
};

std::ostream& operator<< (std::ostream& os, const Case& c)
{
    const char* leaving[] = { "Return", "Escape", "a click elsewhere" };
    return os << nameOf (c.format) << ", leaving with " << leaving[(int) c.leaving];
}

class TypedValue : public ::testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE (hosted.open (GetParam().format));
        denoise = hosted.indexOf ("Denoise");
        ASSERT_GE (denoise, 0);
    }

    void TearDown() override { hosted.close(); }

    FramedPlugin hosted;
    int denoise = -1;
};
} // namespace

// Denoise starts at 80 %. A double-click on its knob opens the field with the
// value selected; "25" replaces it. Return or a click elsewhere in the
// window takes the value: the host sees Denoise written to 25 % (the VST3's
// inside a gesture). Escape leaves the value as it was. Either way the field has
// closed, and the host's window has the keyboard again: its shortcut reaches
// it, before the field opened and after it closed.
TEST_P (TypedValue, ReachesTheHostAndTheHostGetsTheKeyboardBack)
{
    ASSERT_TRUE (hosted.hostHearsItsShortcut()) << "the host's window does not have the keyboard to begin with";
    ASSERT_NEAR (hosted.hostValue (denoise), 0.8f, 1.0e-3f);

    hosted.doubleClick (denoiseKnob);
    hosted.host->events.clear();
    hosted.keyboard.type ("25");

    switch (GetParam().leaving)
    {
        case Leaving::returnKey:      hosted.keyboard.pressReturn(); break;
        case Leaving::escapeKey:      hosted.keyboard.pressEscape(); break;
        case Leaving::clickElsewhere: hosted.pointer.clickAt (hosted.onScreen (emptyBackground)); break;
    }

    runMessages (500);

    if (GetParam().valueTyped)
    {
        EXPECT_NEAR (hosted.hostValue (denoise), 0.25f, 1.0e-3f);
        // The framework's LV2 plug-in sends values without gestures (its
        // ports have no way to carry them); the VST3 sends each inside one.
        if (GetParam().format == HostedFormat::vst3)
        {
            EXPECT_EQ (tavrik_test::gestureFault (hosted.host->events), "") << hosted.eventsText();
        }

        const auto writes = tavrik_test::writesOf (hosted.host->events);
        ASSERT_FALSE (writes.empty()) << "no value reached the host";
        EXPECT_EQ (writes.back().index, denoise);
        EXPECT_NEAR (writes.back().newValue, 0.25f, 1.0e-3f);
    }
    else
    {
        EXPECT_NEAR (hosted.hostValue (denoise), 0.8f, 1.0e-3f);
        EXPECT_TRUE (tavrik_test::writesOf (hosted.host->events).empty());
    }

    EXPECT_TRUE (hosted.hostHearsItsShortcut()) << "the host's window did not get the keyboard back";
}

INSTANTIATE_TEST_SUITE_P (InAHostsWindow, TypedValue,
                          ::testing::Values (Case { HostedFormat::vst3, Leaving::returnKey, true },
                                             Case { HostedFormat::vst3, Leaving::escapeKey, false },
                                             Case { HostedFormat::vst3, Leaving::clickElsewhere, true },
                                             Case { HostedFormat::lv2, Leaving::returnKey, true },
                                             Case { HostedFormat::lv2, Leaving::escapeKey, false },
                                             Case { HostedFormat::lv2, Leaving::clickElsewhere, true }));
