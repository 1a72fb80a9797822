// What a host that tracks unsaved work hears of the changes it cannot see as
// parameters, through the framework's VST3 hosting with the display's real
// pointer in the plug-in's window while it plays: a band-edge grip drag, an
// A/B click and a preset chosen from the presets menu each reach the host's
// processor listener as one notice of a changed state (the VST3 component's
// dirty flag), and none of them as a parameter. An open window left alone
// sends none.

#include "DesktopPointer.h"
#include "HostTestSupport.h"
#include "TavrikBundlePath.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace
{
using namespace tavrik::hosting;

// Where a user aims in the plug-in's window (732 x 580): the middle band-edge
// grip at the factory's 1014 Hz, the A/B switch, the preset button, and the
// fifth item ("No Processing") of the menu the preset button opens below
// itself (items of 22 pixels inside a border of 2).
const juce::Point<int> middleGrip { 364, 147 };
const juce::Point<int> abSwitch { 325, 13 };
const juce::Point<int> presetButton { 466, 11 };
const juce::Point<int> noProcessingItem { 466, 23 + 2 + 4 * 22 + 11 };

// The host's side: counts the notices of a changed state, and parameter
// changes, as the framework's host hears them from the plug-in.
struct StateNotices : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override { ++parameterChanges; }

    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
    {
        if (details.nonParameterStateChanged)
            ++stateChanges;
    }

    std::atomic<int> stateChanges { 0 }, parameterChanges { 0 };
};

class HostedStateNotices : public ::testing::Test
{
protected:
    static constexpr double rate = 48000.0;
    static constexpr int blockSize = 512;

    void SetUp() override
    {
        ASSERT_TRUE (pointer.isAvailable()) << "the display has no test extension";

        juce::VST3PluginFormat format;
        plugin = loadPlugin (format, TAVRIK_VST3_BUNDLE, rate, blockSize);
        ASSERT_NE (plugin, nullptr);
        ASSERT_TRUE (prepareStereo (*plugin, rate, blockSize));
        audio = std::make_unique<PlayingHost> (*plugin);

        window.reset (plugin->createEditorIfNeeded());
        ASSERT_NE (window, nullptr);
        window->setTopLeftPosition (60, 60);
        window->addToDesktop (0);
        window->setVisible (true);
        runMessages (1500);

        plugin->addListener (&host);
    }

    void TearDown() override
    {
        if (plugin != nullptr)
            plugin->removeListener (&host);

        window.reset();
        audio.reset();

        if (plugin != nullptr)
            plugin->releaseResources();
    }

    juce::Point<int> onScreen (juce::Point<int> inWindow) const { return window->getScreenPosition() + inWindow; }

    DesktopPointer pointer;
    StateNotices host;
    std::unique_ptr<juce::AudioPluginInstance> plugin;
    std::unique_ptr<PlayingHost> audio;
    std::unique_ptr<juce::AudioProcessorEditor> window;
};
} // namespace

TEST_F (HostedStateNotices, ASteadyWindowSendsNone)
{
    runMessages (1500);
    EXPECT_EQ (host.stateChanges, 0);
    EXPECT_EQ (host.parameterChanges, 0);
}

TEST_F (HostedStateNotices, AGripDragIsOneStateChange)
{
    pointer.drag (onScreen (middleGrip), onScreen (middleGrip + juce::Point<int> (40, 0)), 10);
    runMessages (500);

    EXPECT_EQ (host.stateChanges, 1);
    EXPECT_EQ (host.parameterChanges, 0);
}

TEST_F (HostedStateNotices, AnABClickIsOneStateChange)
{
    pointer.clickAt (onScreen (abSwitch));
    runMessages (500);

    EXPECT_EQ (host.stateChanges, 1);
    EXPECT_EQ (host.parameterChanges, 0);
}

TEST_F (HostedStateNotices, APresetChosenFromTheMenuIsOneStateChange)
{
    pointer.clickAt (onScreen (presetButton));
    runMessages (500);
    pointer.clickAt (onScreen (noProcessingItem));
    runMessages (500);

    EXPECT_EQ (host.stateChanges, 1);
}
