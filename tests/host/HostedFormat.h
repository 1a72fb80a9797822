#pragma once

// Loads the built plug-in in one of its formats through the framework's
// hosting, as a host would: the VST3 from its bundle, the LV2 by its URI once
// it is installed where LV2 hosts look.

#include "HostTestSupport.h"
#include "TavrikBundlePath.h"

#include <memory>

namespace tavrik::hosting
{
enum class HostedFormat { vst3, lv2 };

inline const char* nameOf (HostedFormat format) { return format == HostedFormat::vst3 ? "VST3" : "LV2"; }

inline std::unique_ptr<juce::AudioPluginInstance> loadHosted (HostedFormat format, double rate, int blockSize)
{
    if (format == HostedFormat::vst3)
    {
        juce::VST3PluginFormat vst3;
        return loadPlugin (vst3, TAVRIK_VST3_BUNDLE, rate, blockSize);
    }

    // Installed the way a user installs it, into ~/.lv2 (the test's own
    // temporary home), where every LV2 host looks for plug-ins.
    const juce::File bundle (TAVRIK_LV2_BUNDLE);
    const auto folder = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (".lv2");
    folder.createDirectory();
    bundle.createSymbolicLink (folder.getChildFile (bundle.getFileName()), true);

    juce::LV2PluginFormat lv2;
    return loadPlugin (lv2, TAVRIK_LV2_URI, rate, blockSize);
}
} // namespace tavrik::hosting
