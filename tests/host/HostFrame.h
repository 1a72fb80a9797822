#pragma once

// The plug-in's window inside a host's own window that holds the keyboard,
// as a host shows it: the built VST3 or LV2 loaded through the framework's
// hosting and playing, its window embedded at the top left of a host window
// of the test's own, and the display's real pointer and keyboard (the X
// test extension) working both. The plug-in's window is a window of its own,
// embedded in the host's: which of the two receives a key shows which one
// holds the display's keyboard focus.

#include "DesktopKeyboard.h"
#include "DesktopPointer.h"
#include "HostedFormat.h"
#include "TavrikParameterRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <sstream>
#include <string>

namespace tavrik::hosting
{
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

// One hosted plug-in, playing, with its window in a HostFrame that has the
// keyboard. A test calls open() from its SetUp (with ASSERT_NO_FATAL_FAILURE)
// and close() from its TearDown.
class FramedPlugin
{
public:
    static constexpr double rate = 44100.0;
    static constexpr int blockSize = 512;

    void open (HostedFormat format)
    {
        ASSERT_TRUE (pointer.isAvailable()) << "the display has no test extension";
        ASSERT_TRUE (keyboard.isAvailable()) << "the display has no test extension";

        plugin = loadHosted (format, rate, blockSize);
        ASSERT_NE (plugin, nullptr);
        ASSERT_TRUE (prepareStereo (*plugin, rate, blockSize));

        host = std::make_unique<tavrik_test::ParameterRecorder> (*plugin);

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

    void close()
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

    float hostValue (int index) const { return plugin->getParameters()[index]->getValue(); }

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

    DesktopPointer pointer;
    DesktopKeyboard keyboard;
    std::unique_ptr<juce::AudioPluginInstance> plugin;
    std::unique_ptr<tavrik_test::ParameterRecorder> host;
    std::unique_ptr<PlayingHost> audio;
    std::unique_ptr<juce::AudioProcessorEditor> window;
    std::unique_ptr<HostFrame> frame;
};
} // namespace tavrik::hosting
