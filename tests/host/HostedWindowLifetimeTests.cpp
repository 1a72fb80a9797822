// The plug-in's window in a host that is playing: the built VST3, loaded
// through the framework's VST3 hosting, has its window opened on the desktop
// and closed again over a hundred times while a host thread plays audio
// through it, and the host prepares it again at other sample rates and
// buffer sizes (under the callback lock, on the message thread, as a host
// does), between windows and while one is open. The sanitizers and the leak
// check of the test run watch for the rest: no crash, no leak, no report.

#include "HostTestSupport.h"
#include "TavrikBundlePath.h"
#include "TavrikWindowLifetime.h"

#include <gtest/gtest.h>

using namespace tavrik::hosting;

TEST (HostedWindowLifetime, OpensAndClosesWhileAudioPlaysAndTheHostPreparesAgain)
{
    juce::VST3PluginFormat format;
    auto plugin = loadPlugin (format, TAVRIK_VST3_BUNDLE, 44100.0, 512);
    ASSERT_NE (plugin, nullptr);
    ASSERT_TRUE (prepareStereo (*plugin, 44100.0, 512));

    {
        PlayingHost audio (*plugin);
        tavrik::testing::openAndCloseWindowsWhilePlaying (*plugin, audio, 120, runMessages);
    }

    plugin->releaseResources();
}
