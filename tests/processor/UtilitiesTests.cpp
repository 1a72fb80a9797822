// Bundle resource resolution and the initial noise spectrum reader.

#include "VerazOrezarozuviUtilities.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace VerazOrezarozuviUtilities;

namespace
{
// The folder holding the running test executable. The tests below expect relative resource paths
// to resolve against it.
juce::File testFolder()
{
    return juce::File::getSpecialLocation (juce::File::currentExecutableFile).getParentDirectory();
}

// Holds a new temporary ".dat" file filled with the given bytes. The destructor deletes it, and it
// still runs when an ASSERT leaves the test early.
struct TemporaryFile
{
    explicit TemporaryFile (const juce::MemoryBlock& content)
        : file (juce::File::createTempFile (".dat"))
    {
        file.replaceWithData (content.getData(), content.getSize());
    }

    ~TemporaryFile() { file.deleteFile(); }

    juce::File file;
};

// Builds count doubles in native byte order: first, first + 0.25, first + 0.5, and so on. For
// example, doublesBlock (3, 1.0) gives 1.0, 1.25 and 1.5 in 24 bytes. Steps of 0.25 are exact in
// binary, so the tests can compare read-back values with exact equality.
juce::MemoryBlock doublesBlock (int count, double first)
{
    juce::MemoryBlock block ((size_t) count * sizeof (double));
    for (int i = 0; i < count; ++i)
    {
        const double v = first + i * 0.25;
        // Copies the bytes of v into slot i, at byte offset i * 8.
        std::memcpy (static_cast<char*> (block.getData()) + i * 8, &v, 8);
    }
    return block;
}
} // namespace

// One bundle layout: the plug-in binary's path, and the folder that contentsFolderOf must give for
// it.
struct LayoutCase
{
    const char* module;
    const char* contents;
};

TEST (Utilities, ContentsFolderForEveryBundleLayout)
{
    // A binary in an architecture folder under Contents maps to Contents itself. The other three
    // layouts map to the binary's own folder.
    const LayoutCase cases[] = {
        { "/p/velmora TAVRIK.vst3/Contents/x86_64-linux/velmora TAVRIK.so", "/p/velmora TAVRIK.vst3/Contents" },
        { "/p/velmora TAVRIK.lv2/velmora TAVRIK.so", "/p/velmora TAVRIK.lv2" },
        { "/opt/tavrik/velmora TAVRIK", "/opt/tavrik" },
        { "/build/tests/tavrik_processor_tests", "/build/tests" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (contentsFolderOf (juce::File (c.module)).getFullPathName(), juce::String (c.contents)) << c.module;
}

TEST (Utilities, RelativeDotSlashAndAbsolutePathsResolveAlike)
{
    // Paths with "./" and without it resolve against the executable's folder, an absolute path
    // comes back unchanged, and "../" climbs one level above that folder.
    const auto expected = testFolder().getChildFile ("Resources/bg.png");

    EXPECT_EQ (GetResourceFile ("./Resources/bg.png"), expected);
    EXPECT_EQ (GetResourceFile ("Resources/bg.png"), expected);
    EXPECT_EQ (GetResourceFile (expected.getFullPathName()), expected);
    EXPECT_EQ (GetResourceFile ("../Resources/x"), testFolder().getParentDirectory().getChildFile ("Resources/x"));
}

TEST (Utilities, ReadsAWholeFileBitExact)
{
    const auto content = doublesBlock (1025, 1.0e-3);
    TemporaryFile temp (content);
    // Prefilling with -1.0 means any element readHex leaves unwritten shows up in the comparison.
    std::vector<double> destination (1025, -1.0);

    // readHex reports what it read on stdout, so the output is captured to be checked.
    testing::internal::CaptureStdout();
    readHex (temp.file.getFullPathName().toRawUTF8(), destination.data(), 1025, 0);
    const auto printed = testing::internal::GetCapturedStdout();

    EXPECT_EQ (std::memcmp (destination.data(), content.getData(), content.getSize()), 0);
    // 1025 doubles times 8 bytes gives the 8200 in the message, which names only the file name,
    // not the full path.
    EXPECT_EQ (printed, "Read 8200 bytes from " + temp.file.getFileName().toStdString() + "\n");
}

TEST (Utilities, MissingFileGivesZerosAndSaysSo)
{
    std::vector<double> destination (513, -1.0);
    const auto missing = testFolder().getChildFile ("Resources/init_states/noise_missing.dat");

    testing::internal::CaptureStdout();
    readHex (missing.getFullPathName().toRawUTF8(), destination.data(), 513, 0);
    const auto printed = testing::internal::GetCapturedStdout();

    for (double v : destination)
        ASSERT_EQ (v, 0.0);
    // A missing file zeroes the whole destination and prints the "didn't fit" line with the file's
    // name.
    EXPECT_EQ (printed, std::string ("Some data from noise_missing.dat didn't fit.\n"));
}

TEST (Utilities, ShortFileFillsTheRestWithZeros)
{
    const auto content = doublesBlock (256, 2.0);
    TemporaryFile temp (content);
    // 512 values are requested from a file of 256, so the second half must come out as zeros.
    std::vector<double> destination (512, -1.0);

    testing::internal::CaptureStdout();
    readHex (temp.file.getFullPathName().toRawUTF8(), destination.data(), 512, 0);
    const auto printed = testing::internal::GetCapturedStdout();

    for (int i = 0; i < 256; ++i)
        ASSERT_EQ (destination[(size_t) i], 2.0 + i * 0.25);
    for (int i = 256; i < 512; ++i)
        ASSERT_EQ (destination[(size_t) i], 0.0);

    // The line names the requested byte count, not the file's size.
    EXPECT_EQ (printed, "Read 4096 bytes from " + temp.file.getFileName().toStdString() + "\n");
}

TEST (Utilities, LongFileUsesOnlyTheRequestedCount)
{
    const auto content = doublesBlock (100, 5.0);
    TemporaryFile temp (content);
    // The destination has one slot more than the 10 requested. Slot 10 must keep its -1.0, which
    // shows that nothing is written past the count.
    std::vector<double> destination (11, -1.0);

    testing::internal::CaptureStdout();
    readHex (temp.file.getFullPathName().toRawUTF8(), destination.data(), 10, 0);
    testing::internal::GetCapturedStdout();

    for (int i = 0; i < 10; ++i)
        ASSERT_EQ (destination[(size_t) i], 5.0 + i * 0.25);
    EXPECT_EQ (destination[10], -1.0);
}

// The generated spectra ship with every bundle: one per FFT size, N/2 + 1
// positive doubles whose level scales with N like the analysis.
TEST (Utilities, InitialNoiseSpectraArePositiveAndScaleWithN)
{
    double previousLevel = 0.0;

    // N doubles at each step, so every spectrum is compared with the one before it.
    for (int N : { 1024, 2048, 4096, 8192 })
    {
        SCOPED_TRACE (N);
        const auto file = testFolder().getChildFile ("Resources/init_states/noise_" + juce::String (N) + ".dat");
        ASSERT_TRUE (file.existsAsFile());
        // Each file holds N/2 + 1 doubles, so for N = 1024 that is 513 × 8 = 4104 bytes.
        ASSERT_EQ (file.getSize(), (juce::int64) (N / 2 + 1) * 8);

        std::vector<double> values ((size_t) (N / 2 + 1));
        testing::internal::CaptureStdout();
        readHex (file.getFullPathName().toRawUTF8(), values.data(), N / 2 + 1, 0);
        testing::internal::GetCapturedStdout();

        for (double v : values)
            ASSERT_GT (v, 0.0);

        if (previousLevel > 0.0)
        {
            // With N doubling, bin 10's level must roughly double too, within 1%.
            EXPECT_NEAR (values[10] / previousLevel, 2.0, 0.01);
        }

        previousLevel = values[10];
    }
}
