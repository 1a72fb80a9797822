// The plug-in's window at work in a host, end to end: the built VST3 loaded
// through the framework's VST3 hosting, its window on the display while a
// host thread plays a tone over noise through it, and the display's real
// pointer (DesktopPointer.h) dragging a knob, clicking a signal-path button
// and switching A/B in the plug-in's own window. The host side listens to
// the hosted instance's parameters, which the framework's host updates from
// the plug-in's edit controller (begin, perform and end edit), and hears the
// plug-in's output change with each edit.

#include "DesktopPointer.h"
#include "HostTestSupport.h"
#include "TavrikBundlePath.h"
#include "TavrikParameterRecorder.h"
#include "TavrikStateNotices.h"
#include "WindowPoints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace
{
using namespace tavrik::hosting;
using namespace tavrik::hosting::windowPoints;
using tavrik::testing::StateNotices;
using tavrik_test::ParameterEvent;
using tavrik_test::ParameterRecorder;

constexpr int signalPath = 0, denoise = 3;

double decibels (double power) { return 10.0 * std::log10 (power + 1.0e-20); }

class HostedWindow : public ::testing::Test
{
protected:
    static constexpr double rate = 44100.0;
    static constexpr int blockSize = 512;

    void SetUp() override
    {
        ASSERT_TRUE (pointer.isAvailable()) << "the display has no test extension";

        juce::VST3PluginFormat format;
        plugin = loadPlugin (format, TAVRIK_VST3_BUNDLE, rate, blockSize);
        ASSERT_NE (plugin, nullptr);
        ASSERT_TRUE (prepareStereo (*plugin, rate, blockSize));

        host = std::make_unique<ParameterRecorder> (*plugin);
        audio = std::make_unique<PlayingHost> (*plugin);

        window = showWindow (*plugin);
        ASSERT_NE (window, nullptr);

        // The latency, and the estimates settling on the noise.
        runMessages (3000);
    }

    void TearDown() override
    {
        window.reset();
        audio.reset();
        host.reset();

        if (plugin != nullptr)
            plugin->releaseResources();
    }

    juce::Point<int> onScreen (juce::Point<int> inWindow) const { return window->getScreenPosition() + inWindow; }

    // The output level over the next second, once the last change has had
    // time to reach the output (the latency and the smoothing of the gains).
    double outputLevelAfterTheChange()
    {
        runMessages (1500);
        const int first = audio->blocksPlayed();
        runMessages (1000);
        return decibels (audio->outputPowerSince (first));
    }

    // The events of one parameter that reached the host, and whether any
    // other parameter's did.
    std::vector<ParameterEvent> eventsOf (int index) const
    {
        std::vector<ParameterEvent> events;

        for (const auto& e : host->events)
            if (e.index == index)
                events.push_back (e);

        return events;
    }

    bool onlyParameter (int index) const
    {
        return std::all_of (host->events.begin(), host->events.end(), [index] (const auto& e) { return e.index == index; });
    }

    float hostValue (int index) const { return plugin->getParameters()[index]->getValue(); }

    DesktopPointer pointer;
    std::unique_ptr<juce::AudioPluginInstance> plugin;
    std::unique_ptr<ParameterRecorder> host;
    std::unique_ptr<PlayingHost> audio;
    std::unique_ptr<juce::AudioProcessorEditor> window;
};

// A drag is one edit for the host: one begin, the values, one end.
void expectOneGestureAroundValues (const std::vector<ParameterEvent>& events, int index)
{
    ASSERT_GE (events.size(), 3u);
    EXPECT_EQ (events.front(), (ParameterEvent { ParameterEvent::begin, index }));
    EXPECT_EQ (events.back(), (ParameterEvent { ParameterEvent::end, index }));

    for (size_t i = 1; i + 1 < events.size(); ++i)
        EXPECT_EQ (events[i].kind, ParameterEvent::value) << i;
}
} // namespace

// Dragging the Denoise knob down to its end: the host sees one gesture with
// falling values in it, ending at 0, and the plug-in removes less of the
// noise (CASCADE still removes reverberation), so its output gets louder
// (by about 3 dB here).
TEST_F (HostedWindow, DraggingTheDenoiseKnobIsOneEditThatTheHostHearsAndThatChangesTheSound)
{
    ASSERT_NEAR (hostValue (denoise), 0.8f, 1.0e-3f);
    const auto before = outputLevelAfterTheChange();
    host->events.clear();

    // 250 pixels are the knob's whole range.
    pointer.drag (onScreen (denoiseKnob), onScreen (denoiseKnob + juce::Point<int> (0, 240)), 24);
    runMessages (200);

    const auto events = eventsOf (denoise);
    EXPECT_TRUE (onlyParameter (denoise));
    expectOneGestureAroundValues (events, denoise);

    for (size_t i = 2; i + 1 < events.size(); ++i)
        EXPECT_LT (events[i].newValue, events[i - 1].newValue) << i;

    EXPECT_EQ (hostValue (denoise), 0.0f);

    const auto after = outputLevelAfterTheChange();
    EXPECT_GT (after, before + 2.0) << "before " << before << " dB, after " << after << " dB";
}

// A click on DR (dereverb only) while CASCADE is on: the buttons fire on the
// press, and the press's gesture begins as DR goes down, so the host hears
// the gesture begin, CASCADE written once more as it goes off, then DR, and
// the gesture end at the release. The plug-in stops removing noise, so its
// output gets louder (by about 3 dB).
TEST_F (HostedWindow, ClickingASignalPathButtonWritesThePathAndChangesTheSound)
{
    ASSERT_NEAR (hostValue (signalPath), 2.0f / 3.0f, 1.0e-3f);
    const auto before = outputLevelAfterTheChange();
    host->events.clear();

    pointer.clickAt (onScreen (dereverbOnlyButton));
    runMessages (200);

    const auto events = eventsOf (signalPath);
    EXPECT_TRUE (onlyParameter (signalPath));
    ASSERT_EQ (events.size(), 4u);
    EXPECT_EQ (events[0], (ParameterEvent { ParameterEvent::begin, signalPath }));
    EXPECT_EQ (events[1].kind, ParameterEvent::value);
    EXPECT_NEAR (events[1].newValue, 2.0f / 3.0f, 1.0e-6f);
    EXPECT_EQ (events[2].kind, ParameterEvent::value);
    EXPECT_NEAR (events[2].newValue, 1.0f / 3.0f, 1.0e-6f);
    EXPECT_EQ (events[3], (ParameterEvent { ParameterEvent::end, signalPath }));
    EXPECT_NEAR (hostValue (signalPath), 1.0f / 3.0f, 1.0e-6f);

    const auto after = outputLevelAfterTheChange();
    EXPECT_GT (after, before + 1.5) << "before " << before << " dB, after " << after << " dB";
}

// Set A's Denoise dragged to 0, then A/B: set B, still at the factory
// settings, plays as the plug-in did before the drag, and the switch itself
// writes no parameter (the host reads the other set's values when it next
// asks). Back to A: the drag's sound again.
TEST_F (HostedWindow, SwitchingAToBPlaysTheOtherSetsSettings)
{
    const auto setBSound = outputLevelAfterTheChange();

    pointer.drag (onScreen (denoiseKnob), onScreen (denoiseKnob + juce::Point<int> (0, 240)), 24);
    const auto setASound = outputLevelAfterTheChange();
    ASSERT_GT (setASound, setBSound + 2.0);

    host->events.clear();
    pointer.clickAt (onScreen (abSwitch));
    const auto afterSwitch = outputLevelAfterTheChange();

    EXPECT_TRUE (host->events.empty()) << host->events.size() << " events, the first " << host->events.front();
    EXPECT_NEAR (afterSwitch, setBSound, 1.0) << "set A " << setASound << " dB";

    pointer.clickAt (onScreen (abSwitch));
    EXPECT_NEAR (outputLevelAfterTheChange(), setASound, 1.0);
}

// The Advanced button opens the panel beside the window: the plug-in asks
// the host for a wider window, and a host that accepts the resize (as the
// framework's VST3 host does) shows it 894 wide; a second click closes the
// panel and the window narrows back. Neither click is a parameter edit.
TEST_F (HostedWindow, TheAdvancedButtonWidensTheHostsWindowAndNarrowsItBack)
{
    ASSERT_EQ (window->getWidth(), 732);
    ASSERT_EQ (window->getHeight(), 580);
    host->events.clear();

    pointer.clickAt (onScreen (advancedButton));
    runMessages (300);
    EXPECT_EQ (window->getWidth(), 894);
    EXPECT_EQ (window->getHeight(), 580);

    pointer.clickAt (onScreen (advancedButton));
    runMessages (300);
    EXPECT_EQ (window->getWidth(), 732);
    EXPECT_EQ (window->getHeight(), 580);

    EXPECT_TRUE (host->events.empty()) << host->events.size() << " events, the first " << host->events.front();
}

// The changes a host cannot see as parameters: a band-edge grip drag, an A/B
// click and a preset chosen from the presets menu each reach the host as one
// notice of a changed state, so that a host tracking unsaved work marks the
// project modified; none of them writes a parameter (the chosen preset only
// restarts the noise estimate). An open window left alone sends none.
TEST_F (HostedWindow, EachChangeThatIsNoParameterReachesTheHostOnceAsAStateChange)
{
    {
        StateNotices notices (*plugin);
        runMessages (1500);
        EXPECT_EQ (notices.count, 0) << "a steady window";
    }

    const struct
    {
        const char* action;
        std::function<void()> act;
    } cases[] = {
        { "grip dragged", [this] { pointer.drag (onScreen (middleGrip), onScreen (middleGrip + juce::Point<int> (40, 0)), 10); } },
        { "A/B clicked", [this] { pointer.clickAt (onScreen (abSwitch)); } },
        { "preset chosen", [this]
          {
              pointer.clickAt (onScreen (presetButton));
              runMessages (500);
              pointer.clickAt (onScreen (noProcessingItem));
          } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.action);
        StateNotices notices (*plugin);
        host->events.clear();

        c.act();
        runMessages (500);

        EXPECT_EQ (notices.count, 1);

        if (juce::String (c.action) != "preset chosen")
        {
            EXPECT_TRUE (host->events.empty()) << host->events.size() << " events";
        }
    }
}
