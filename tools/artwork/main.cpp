// Draws every image the plug-in loads from its bundle's Resources folder and
// writes them as PNG files, so that the artwork is produced by the build from
// this source rather than kept as binaries.
//
//   tavrik_artwork_generator --out DIR        write the whole tree into DIR
//   tavrik_artwork_generator --list           print path, width, height, frames
//   tavrik_artwork_generator --preview FILE   also write a review picture
//       [--variant N] [--scale S]             (variant 1: the other states,
//       [--crop x,y,w,h]                       a part of it, enlarged S times)
//   --fonts DIR                               where DejaVuSans*.ttf live
//
// Exits non-zero, with a message, when the fonts are missing, when the
// inventory and the painters disagree, or when a file cannot be written.

#include "ArtRegistry.h"
#include "ArtStyle.h"
#include "ArtworkInventory.h"
#include "Parallel.h"
#include "Preview.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <iostream>
#include <set>

namespace
{
using namespace tavrik::artwork;

struct Options
{
    juce::File outDir, previewFile;
    juce::File fontDir { "/usr/share/fonts/truetype/dejavu" };
    bool list = false;
    int variant = 0;
    int scale = 1;
    juce::Rectangle<int> crop;
};

bool parse (int argc, char* argv[], Options& o)
{
    for (int i = 1; i < argc; ++i)
    {
        const juce::String arg (argv[i]);
        const bool hasValue = i + 1 < argc;

        if (arg == "--list")                      o.list = true;
        else if (arg == "--out" && hasValue)      o.outDir = juce::File::getCurrentWorkingDirectory().getChildFile (argv[++i]);
        else if (arg == "--preview" && hasValue)  o.previewFile = juce::File::getCurrentWorkingDirectory().getChildFile (argv[++i]);
        else if (arg == "--fonts" && hasValue)    o.fontDir = juce::File::getCurrentWorkingDirectory().getChildFile (argv[++i]);
        else if (arg == "--variant" && hasValue)  o.variant = juce::String (argv[++i]).getIntValue();
        else if (arg == "--scale" && hasValue)    o.scale = juce::jlimit (1, 8, juce::String (argv[++i]).getIntValue());
        else if (arg == "--crop" && hasValue)
        {
            const auto parts = juce::StringArray::fromTokens (argv[++i], ",", "");

            if (parts.size() == 4)
                o.crop = { parts[0].getIntValue(), parts[1].getIntValue(), parts[2].getIntValue(), parts[3].getIntValue() };
        }
        else
        {
            std::cerr << "unknown or incomplete argument: " << arg << "\n";
            return false;
        }
    }

    return true;
}

void printInventory()
{
    for (const auto& e : artworkInventory)
        std::cout << e.path << '\t' << e.width << '\t' << e.height << '\t' << e.frames << '\n';
}

// Every inventory path needs exactly one painter, and no painter may draw a
// file the plug-in does not load.
bool registryMatchesInventory (const ArtRegistry& registry)
{
    bool ok = true;
    std::set<std::string> listed;

    for (const auto& path : registry.duplicates())
    {
        std::cerr << "two painters for " << path << "\n";
        ok = false;
    }

    for (const auto& e : artworkInventory)
    {
        listed.insert (e.path);

        if (registry.find (e.path) == nullptr)
        {
            std::cerr << "no painter for " << e.path << "\n";
            ok = false;
        }
    }

    for (const auto& [path, painter] : registry.all())
        if (listed.count (path) == 0)
        {
            std::cerr << "painter for a file outside the inventory: " << path << "\n";
            ok = false;
        }

    return ok;
}

bool writePng (const juce::Image& image, const juce::File& file)
{
    // Write next to the target and move it into place, so that a reader never
    // sees a half-written file.
    const auto temp = file.getSiblingFile (file.getFileName() + ".part");
    temp.deleteFile();

    bool written = false;

    {
        juce::FileOutputStream stream (temp);

        if (stream.openedOk() && juce::PNGImageFormat().writeImageToStream (image, stream))
        {
            stream.flush();
            written = stream.getStatus().wasOk();
        }
    }

    if (written && temp.moveFileTo (file))
        return true;

    temp.deleteFile();
    return false;
}

int run (int argc, char* argv[])
{
    Options options;

    if (! parse (argc, argv, options))
        return 2;

    if (options.list)
    {
        printInventory();
        return 0;
    }

    if (options.outDir == juce::File() && options.previewFile == juce::File())
    {
        std::cerr << "nothing to do: give --out DIR, --preview FILE or --list\n";
        return 2;
    }

    const auto fontError = ArtFonts::load (options.fontDir);

    if (fontError.isNotEmpty())
    {
        std::cerr << fontError << "install the fonts-dejavu-core package (scripts/install-deps.sh)\n";
        return 1;
    }

    const auto registry = makeRegistry();

    if (! registryMatchesInventory (registry))
        return 1;

    const auto rendered = renderInventory (registry);

    if (options.outDir != juce::File())
    {
        // Folders first, on this thread; then the files, encoded in parallel.
        for (const auto& e : artworkInventory)
            if (! options.outDir.getChildFile (e.path).getParentDirectory().createDirectory())
            {
                std::cerr << "cannot create the folder for " << e.path << "\n";
                return 1;
            }

        std::atomic<bool> failed { false };

        parallelFor ((int) artworkCount, [&] (int i)
        {
            const auto file = options.outDir.getChildFile (artworkInventory[i].path);

            if (! writePng (rendered[(size_t) i], file))
            {
                failed = true;
                std::cerr << "cannot write " << file.getFullPathName() << "\n";
            }
        });

        if (failed)
            return 1;

        std::cout << "wrote " << artworkCount << " images to " << options.outDir.getFullPathName() << "\n";
    }

    if (options.previewFile != juce::File())
    {
        ImageSet images;

        for (size_t i = 0; i < artworkCount; ++i)
            images[artworkInventory[i].path] = rendered[i];

        auto preview = composePreview (images, options.variant);

        if (! options.crop.isEmpty())
            preview = preview.getClippedImage (options.crop.getIntersection (preview.getBounds())).createCopy();

        if (options.scale > 1)
            preview = preview.rescaled (preview.getWidth() * options.scale, preview.getHeight() * options.scale,
                                        juce::Graphics::lowResamplingQuality);

        if (! options.previewFile.getParentDirectory().createDirectory() || ! writePng (preview, options.previewFile))
        {
            std::cerr << "cannot write " << options.previewFile.getFullPathName() << "\n";
            return 1;
        }
    }

    return 0;
}
} // namespace

int main (int argc, char* argv[])
{
    // Brings up (and tears down) the framework's singletons, such as the font
    // caches, so that nothing is left behind at exit.
    juce::ScopedJuceInitialiser_GUI framework;

    const int result = run (argc, argv);
    tavrik::artwork::ArtFonts::release();
    return result;
}
