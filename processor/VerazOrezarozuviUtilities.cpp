/*
 * Finds files relative to the running module's Contents folder and the user's preset folder, and
 * loads a raw block of doubles from a bundled resource. readHex resolves its path through
 * GetResourceFile, which climbs from the module with contentsFolderOf. It reads the whole file,
 * prints one status line, then copies up to count doubles and zero-fills the rest.
 */
#include "VerazOrezarozuviUtilities.h"

#include <cstdio>
#include <cstring>

namespace VerazOrezarozuviUtilities
{
juce::File contentsFolderOf (const juce::File& module)
{
    auto contents = module.getParentDirectory();

    // The VST3 bundle keeps its binary one folder deeper, in an architecture
    // folder inside Contents.
    if (contents.getParentDirectory().getFileName() == "Contents")
        contents = contents.getParentDirectory();

    return contents;
}

juce::File GetResourceFile (const juce::String& relativePath)
{
    // For a plug-in this is the plug-in's own module, not the host.
    const auto module = juce::File::getSpecialLocation (juce::File::currentExecutableFile);
    return contentsFolderOf (module).getChildFile (relativePath);
}

juce::File UserPresetFolder()
{
    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory)
        .getChildFile ("Velmora")
        .getChildFile ("TAVRIK")
        .getChildFile ("PRESETS");
}

void readHex (const char* path, void* destination, int count, int)
{
    const auto file = GetResourceFile (juce::String::fromUTF8 (path));
    const auto fileName = file.getFileName();

    juce::MemoryBlock block;
    bool readWhole = false;

    if (file.existsAsFile())
    {
        juce::FileInputStream stream (file);

        if (stream.openedOk())
        {
            const auto size = stream.getTotalLength();
            const auto bytesRead = size > 0 ? stream.readIntoMemoryBlock (block, (ssize_t) size) : 0;
            // An empty file gives size 0 and bytesRead 0, so it counts as read whole, with an
            // empty block.
            readWhole = ((juce::int64) bytesRead == size);
        }
    }

    // A negative count clamps to 0; count 4 asks for 32 bytes.
    const auto requested = (size_t) juce::jmax (0, count) * sizeof (double);

    if (readWhole)
        std::printf ("Read %llu bytes from %s\n", (unsigned long long) requested, fileName.toRawUTF8());
    else
        std::printf ("Some data from %s didn't fit.\n", fileName.toRawUTF8());

    std::fflush (stdout);

    // The status line is printed even when nothing is copied.
    if (destination == nullptr || requested == 0)
        return;

    auto bytes = requested;

    // With a 20-byte block and 32 requested, bytes 20 to 31 are zeroed and then the first 20 are
    // copied.
    if (block.getSize() < bytes)
    {
        std::memset (static_cast<char*> (destination) + block.getSize(), 0, bytes - block.getSize());
        bytes = block.getSize();
    }

    if (bytes > 0)
        std::memcpy (destination, block.getData(), bytes);
}
} // namespace VerazOrezarozuviUtilities
