// Every format's real build output carries the resources the plug-in reads:
// paths are resolved from the format's module file exactly as
// GetResourceFile resolves them from the running module (its Contents
// folder), then checked: the artwork exists and decodes at its size, the
// initial noise spectra have their byte sizes, and everything the checked-in
// resources folder holds (the factory presets) arrives unchanged.

#include "ArtworkInventory.h"
#include "TavrikBuiltModules.h"
#include "VerazOrezarozuviUtilities.h"

#include <juce_graphics/juce_graphics.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace
{
struct Format
{
    const char* name;
    const char* module;
};

void PrintTo (const Format& f, std::ostream* os) { *os << f.name; }

class BuiltFormat : public ::testing::TestWithParam<Format>
{
protected:
    juce::File module() const { return juce::File (GetParam().module); }

    // The file a plug-in running from this module gets for relativePath.
    juce::File resolve (const juce::String& relativePath) const
    {
        return VerazOrezarozuviUtilities::contentsFolderOf (module()).getChildFile (relativePath);
    }
};

const tavrik::artwork::ArtworkEntry& inventoryEntry (const std::string& path)
{
    for (const auto& e : tavrik::artwork::artworkInventory)
        if (path == e.path)
            return e;

    static const tavrik::artwork::ArtworkEntry none { "", 0, 0, 0, nullptr };
    ADD_FAILURE() << path << " is not in the inventory";
    return none;
}

TEST_P (BuiltFormat, ModuleIsBuilt)
{
    EXPECT_TRUE (module().existsAsFile()) << module().getFullPathName();
}

TEST_P (BuiltFormat, ArtworkResolvesAndDecodesAtItsSize)
{
    // Paths as the controls write them: with "./", a folder with a space.
    for (const char* path : { "bg.png", "knob/singleKnobNormal.png", "combo box/normal.png", "knob/single knob base.png" })
    {
        const auto file = resolve (juce::String ("./Resources/") + path);
        ASSERT_TRUE (file.existsAsFile()) << file.getFullPathName();

        const auto image = juce::ImageFileFormat::loadFrom (file);
        ASSERT_TRUE (image.isValid()) << file.getFullPathName();

        const auto& expected = inventoryEntry (path);
        EXPECT_EQ (image.getWidth(), expected.width) << path;
        EXPECT_EQ (image.getHeight(), expected.height) << path;
    }
}

TEST_P (BuiltFormat, InitialNoiseSpectraHaveTheirSizes)
{
    // Written without "./", as the processor names them: N/2 + 1 doubles.
    for (int n : { 1024, 2048, 4096, 8192 })
    {
        const auto file = resolve ("Resources/init_states/noise_" + juce::String (n) + ".dat");
        ASSERT_TRUE (file.existsAsFile()) << file.getFullPathName();
        EXPECT_EQ (file.getSize(), (juce::int64) (n / 2 + 1) * 8) << file.getFullPathName();
    }

    EXPECT_EQ (resolve ("./Resources/init_states/noise_2048.dat"), resolve ("Resources/init_states/noise_2048.dat"));
}

TEST_P (BuiltFormat, CarriesTheCheckedInResourcesUnchanged)
{
    const juce::File source (TAVRIK_SOURCE_RESOURCES);

    if (! source.isDirectory())
        GTEST_SKIP() << "no checked-in resources folder";

    int checked = 0;

    for (const auto& entry : juce::RangedDirectoryIterator (source, true, "*", juce::File::findFiles))
    {
        const auto& file = entry.getFile();

        // The folder's own build files stay out of the bundles.
        if (file.getFileName() == "CMakeLists.txt" || file.hasFileExtension ("cmake"))
            continue;

        const auto copy = resolve ("./Resources/" + file.getRelativePathFrom (source));
        ASSERT_TRUE (copy.existsAsFile()) << copy.getFullPathName();
        EXPECT_TRUE (copy.hasIdenticalContentTo (file)) << copy.getFullPathName();
        ++checked;
    }

    if (source.getChildFile ("PRESETS").isDirectory())
    {
        EXPECT_TRUE (resolve ("./Resources/PRESETS").isDirectory());
    }

    RecordProperty ("files", checked);
}

INSTANTIATE_TEST_SUITE_P (Formats, BuiltFormat,
                          ::testing::Values (Format { "VST3", TAVRIK_VST3_MODULE },
                                             Format { "LV2", TAVRIK_LV2_MODULE },
                                             Format { "Standalone", TAVRIK_STANDALONE_MODULE }),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace
