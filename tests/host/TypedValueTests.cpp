// A value typed into the plug-in's window as a user types it, in a host: the
// built VST3 and LV2 loaded through the framework's hosting, the plug-in's
// window inside a host window of the test's own, the display's real pointer
// double-clicking the Denoise knob and the display's real keyboard typing a
// percent into the field that opens. The plug-in's window is a window of its
// own, embedded in the host's: the keys reach the field only when the
// plug-in takes the keyboard focus from the host's window, and the host's
// shortcuts work again only when it gives the focus back as the field closes.

#include "DesktopKeyboard.h"
#include "DesktopPointer.h"
#include "HostedFormat.h"
#include "TavrikParameterRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <sstream>
#include <string>

namespace
{
using namespace tavrik::hosting;
using tavrik_test::ParameterEvent;
using tavrik_test::ParameterRecorder;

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

// Where a user aims in the plug-in's window: the middle of the Denoise knob,
// and an empty place on the window's background.
const juce::Point<int> denoiseKnob { 284, 407 };
const juce::Point<int> emptyBackground { 600, 520 };

// The host's own window: the plug-in's window at its top left and, below it,
// a strip that stands for the host's own controls. The frame holds the
// host's keyboard focus, as a host's window does, and records the keys that
// reach it: the host's shortcuts.
class HostFrame : public juce::Component
{
public:
    explicit HostFrame (juce::Component& pluginWindow)
    {
        setWantsKeyboardFocus (true);
        addAndMakeVisible (pluginWindow);
        setSize (pluginWindow.getWidth(), pluginWindow.getHeight() + 40);
    }

    bool keyPressed (const juce::KeyPress& key) override
    {
        keys.add (key);
        return true;
    }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::darkslategrey); }

    juce::Array<juce::KeyPress> keys;
};

class TypedValue : public ::testing::TestWithParam<Case>
{
protected:
    static constexpr double rate = 44100.0;
    static constexpr int blockSize = 512;

    void SetUp() override
    {
        ASSERT_TRUE (pointer.isAvailable()) << "the display has no test extension";
        ASSERT_TRUE (keyboard.isAvailable()) << "the display has no test extension";

        plugin = loadHosted (GetParam().format, rate, blockSize);
        ASSERT_NE (plugin, nullptr);
        ASSERT_TRUE (prepareStereo (*plugin, rate, blockSize));

        denoise = indexOf ("Denoise");
        ASSERT_GE (denoise, 0);
        host = std::make_unique<ParameterRecorder> (*plugin);

        // The host plays: an LV2 host hears of the plug-in's parameter
        // changes through its ports, as the plug-in runs.
        audio = std::make_unique<PlayingHost> (*plugin);

        window.reset (plugin->createEditorIfNeeded());
        ASSERT_NE (window, nullptr);
        frame = std::make_unique<HostFrame> (*window);
        frame->setTopLeftPosition (60, 60);
        frame->addToDesktop (0);
        frame->setVisible (true);
        runMessages (1000);

        frame->grabKeyboardFocus();
        runMessages (200);
    }

    void TearDown() override
    {
        frame.reset();
        window.reset();
        audio.reset();
        host.reset();

        if (plugin != nullptr)
            plugin->releaseResources();
    }

    // The host's index of a parameter (LV2 hosts order them as they like).
    int indexOf (const juce::String& name) const
    {
        for (auto* p : plugin->getParameters())
            if (p->getName (100) == name)
                return p->getParameterIndex();

        return -1;
    }

    juce::Point<int> onScreen (juce::Point<int> inWindow) const { return window->getScreenPosition() + inWindow; }

    void doubleClick (juce::Point<int> inWindow)
    {
        pointer.clickAt (onScreen (inWindow));
        pointer.clickAt (onScreen (inWindow));
        runMessages (300);
    }

    // The host's shortcut key reaches the host's window.
    bool hostHearsItsShortcut()
    {
        frame->keys.clear();
        keyboard.type ("h");
        runMessages (200);
        return frame->keys.size() == 1 && frame->keys[0].getTextCharacter() == 'h';
    }

    std::string eventsText() const
    {
        std::ostringstream text;

        for (const auto& e : host->events)
            text << e << " ";

        return text.str();
    }

    float hostValue (int index) const { return plugin->getParameters()[index]->getValue(); }

    DesktopPointer pointer;
    DesktopKeyboard keyboard;
    std::unique_ptr<juce::AudioPluginInstance> plugin;
    std::unique_ptr<ParameterRecorder> host;
    std::unique_ptr<PlayingHost> audio;
    std::unique_ptr<juce::AudioProcessorEditor> window;
    std::unique_ptr<HostFrame> frame;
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
    ASSERT_TRUE (hostHearsItsShortcut()) << "the host's window does not have the keyboard to begin with";
    ASSERT_NEAR (hostValue (denoise), 0.8f, 1.0e-3f);

    doubleClick (denoiseKnob);
    host->events.clear();
    keyboard.type ("25");

    switch (GetParam().leaving)
    {
        case Leaving::returnKey:      keyboard.pressReturn(); break;
        case Leaving::escapeKey:      keyboard.pressEscape(); break;
        case Leaving::clickElsewhere: pointer.clickAt (onScreen (emptyBackground)); break;
    }

    runMessages (500);

    if (GetParam().valueTyped)
    {
        EXPECT_NEAR (hostValue (denoise), 0.25f, 1.0e-3f);
        // The framework's LV2 plug-in sends values without gestures (its
        // ports have no way to carry them); the VST3 sends each inside one.
        if (GetParam().format == HostedFormat::vst3)
        {
            EXPECT_EQ (tavrik_test::gestureFault (host->events), "") << eventsText();
        }

        const auto writes = tavrik_test::writesOf (host->events);
        ASSERT_FALSE (writes.empty()) << "no value reached the host";
        EXPECT_EQ (writes.back().index, denoise);
        EXPECT_NEAR (writes.back().newValue, 0.25f, 1.0e-3f);
    }
    else
    {
        EXPECT_NEAR (hostValue (denoise), 0.8f, 1.0e-3f);
        EXPECT_TRUE (tavrik_test::writesOf (host->events).empty());
    }

    EXPECT_TRUE (hostHearsItsShortcut()) << "the host's window did not get the keyboard back";
}

INSTANTIATE_TEST_SUITE_P (InAHostsWindow, TypedValue,
                          ::testing::Values (Case { HostedFormat::vst3, Leaving::returnKey, true },
                                             Case { HostedFormat::vst3, Leaving::escapeKey, false },
                                             Case { HostedFormat::vst3, Leaving::clickElsewhere, true },
                                             Case { HostedFormat::lv2, Leaving::returnKey, true },
                                             Case { HostedFormat::lv2, Leaving::escapeKey, false },
                                             Case { HostedFormat::lv2, Leaving::clickElsewhere, true }));
