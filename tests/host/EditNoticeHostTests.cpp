// What a host that tracks unsaved work hears of the edits made in the
// plug-in's window, end to end: the built VST3 and LV2 loaded through the
// framework's hosting, playing (the LV2 wrapper sends its messages to the
// host from its audio callback), the window worked with the display's real
// pointer and keyboard. An LV2 host hears of nothing but the plug-in's
// notices of a changed state, so there a knob drag, a typed value, a
// signal-path click and an output-selector click each reach it as exactly
// one notice, none while the drag goes on. The VST3 host hears the
// parameter edits themselves and a notice only for the output selector,
// which is no parameter.

#include "DesktopKeyboard.h"
#include "DesktopPointer.h"
#include "HostedFormat.h"
#include "TavrikStateNotices.h"
#include "WindowPoints.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <ostream>

namespace
{
using namespace tavrik::hosting;
using namespace tavrik::hosting::windowPoints;
using tavrik::testing::StateNotices;

class EditNotices : public ::testing::TestWithParam<HostedFormat>
{
protected:
    static constexpr double rate = 44100.0;
    static constexpr int blockSize = 512;

    void SetUp() override
    {
        ASSERT_TRUE (pointer.isAvailable()) << "the display has no test extension";
        ASSERT_TRUE (keyboard.isAvailable()) << "the display has no test extension";

        plugin = loadHosted (GetParam(), rate, blockSize);
        ASSERT_NE (plugin, nullptr);
        ASSERT_TRUE (prepareStereo (*plugin, rate, blockSize));

        audio = std::make_unique<PlayingHost> (*plugin);
        window = showWindow (*plugin);
        ASSERT_NE (window, nullptr);
        runMessages (1500);
    }

    void TearDown() override
    {
        window.reset();
        audio.reset();

        if (plugin != nullptr)
            plugin->releaseResources();
    }

    juce::Point<int> onScreen (juce::Point<int> inWindow) const { return window->getScreenPosition() + inWindow; }

    bool isLv2() const { return GetParam() == HostedFormat::lv2; }

    // A parameter's value as the host reads it, by name (LV2 hosts order
    // the parameters as they like).
    float hostValue (const juce::String& name) const
    {
        for (auto* p : plugin->getParameters())
            if (p->getName (100) == name)
                return p->getValue();

        ADD_FAILURE() << "no parameter " << name;
        return -1.0f;
    }

    DesktopPointer pointer;
    DesktopKeyboard keyboard;
    std::unique_ptr<juce::AudioPluginInstance> plugin;
    std::unique_ptr<PlayingHost> audio;
    std::unique_ptr<juce::AudioProcessorEditor> window;
};

std::string formatName (const ::testing::TestParamInfo<HostedFormat>& info) { return nameOf (info.param); }
} // namespace

// The Denoise knob held and dragged down in steps, the host playing on
// between them: nothing until the release, then one notice in the LV2.
TEST_P (EditNotices, ADragTellsTheHostOnlyAtItsRelease)
{
    StateNotices notices (*plugin);
    const auto from = onScreen (denoiseKnob);

    pointer.moveTo (from);
    pointer.press();

    for (int dy = 20; dy <= 120; dy += 20)
    {
        pointer.moveTo (from + juce::Point<int> (0, dy));
        runMessages (150);
    }

    EXPECT_EQ (notices.count, 0) << "while the knob was held";

    pointer.release();
    runMessages (500);

    EXPECT_EQ (notices.count, isLv2() ? 1 : 0);
    EXPECT_LT (hostValue ("Denoise"), 0.5f) << "the drag did not turn the knob down";
}

// A value typed into the Denoise knob's field, a signal-path click and an
// output-selector click: each its own edit.
TEST_P (EditNotices, ATypedValueAndClicksEachTellTheHostOnce)
{
    const struct
    {
        const char* edit;
        std::function<void()> act;
        int vst3Notices;
    } edits[] = {
        { "value typed", [this]
          {
              pointer.clickAt (onScreen (denoiseKnob));
              pointer.clickAt (onScreen (denoiseKnob));
              runMessages (300);
              keyboard.type ("25");
              keyboard.pressReturn();
          },
          0 },
        { "signal path clicked", [this] { pointer.clickAt (onScreen (dereverbOnlyButton)); }, 0 },
        { "output selector clicked", [this] { pointer.clickAt (onScreen (diffButton)); }, 1 },
    };

    for (const auto& e : edits)
    {
        SCOPED_TRACE (e.edit);
        StateNotices notices (*plugin);

        e.act();
        runMessages (500);

        EXPECT_EQ (notices.count, isLv2() ? 1 : e.vst3Notices);
    }

    // What the edits changed is what the host now reads.
    EXPECT_NEAR (hostValue ("Denoise"), 0.25f, 1.0e-3f);
    EXPECT_NEAR (hostValue ("Signal Path"), 1.0f / 3.0f, 1.0e-3f);
}

INSTANTIATE_TEST_SUITE_P (InAHostsWindow, EditNotices, ::testing::Values (HostedFormat::vst3, HostedFormat::lv2), formatName);
