/*
 * Collects painters by inventory path and turns the inventory into images. Registration goes
 * through add: a path registered a second time is recorded in duplicated, and the later painter
 * replaces the earlier one. makeRegistry runs each family's registration function in turn.
 * renderInventory looks each inventory entry up with find. It draws every film-strip frame as a
 * separate job through parallelFor and stacks the frames top to bottom into one strip. Single
 * images are then drawn on the calling thread.
 */
#include "ArtRegistry.h"

#include "Parallel.h"

#include <cstring>

namespace tavrik::artwork
{

void ArtRegistry::add (const std::string& path, Painter painter)
{
    // Re-adding a path overwrites its painter, so the duplicated list is the only trace left of
    // the earlier registration.
    if (painters.find (path) != painters.end())
        duplicated.push_back (path);

    painters[path] = std::move (painter);
}

void ArtRegistry::add (const std::string& path, StillPainter painter)
{
    // Wraps the still painter in the Painter signature, and the wrapper ignores the value
    // argument.
    add (path, [painter = std::move (painter)] (juce::Graphics& g, int w, int h, float) { painter (g, w, h); });
}

void ArtRegistry::addStates (const std::string& normal, const std::string& hover, const std::string& active,
                             const StatePainter& painter)
{
    // Each state image gets its own copy of painter, fixed to one ButtonState. All three go
    // through add, so a clash with each other or with earlier paths is recorded too.
    add (normal, [painter] (juce::Graphics& g, int w, int h) { painter (g, w, h, ButtonState::normal); });
    add (hover,  [painter] (juce::Graphics& g, int w, int h) { painter (g, w, h, ButtonState::hover); });
    add (active, [painter] (juce::Graphics& g, int w, int h) { painter (g, w, h, ButtonState::active); });
}

const Painter* ArtRegistry::find (const std::string& path) const
{
    // Returns a pointer into the map, or null when the path has no painter; the pointer lives only
    // as long as the registry.
    auto it = painters.find (path);
    return it == painters.end() ? nullptr : &it->second;
}

ArtRegistry makeRegistry()
{
    ArtRegistry registry;
    // The family order matters only for duplicates: when two families add the same path, the later
    // family's painter is the one kept.
    addBackgroundArt (registry);
    addHeaderArt (registry);
    addKnobArt (registry);
    addButtonArt (registry);
    addSliderArt (registry);
    addMeterArt (registry);
    addLabelArt (registry);
    addSignalPathArt (registry);
    addSpectrumArt (registry);
    addMenuArt (registry);
    return registry;
}

namespace
{
    // Frame k of a strip shows the value k / (frames - 1): the control picks
    // frame trunc(frames x value), which is k for every value on its 0.01 grid.
    juce::Image renderFrame (const ArtworkEntry& entry, const Painter& painter, int k)
    {
        // Frames are square, entry.width on a side. With 101 frames, frame 50 is drawn at value 50
        // / 100 = 0.5.
        juce::Image frame (juce::Image::ARGB, entry.width, entry.width, true);
        juce::Graphics g (frame);
        painter (g, entry.width, entry.width, (float) k / (float) (entry.frames - 1));
        return frame;
    }

    juce::Image assembleStrip (const ArtworkEntry& entry, const std::vector<juce::Image>& frames)
    {
        // Frame k fills the rows from k x width on; with width 48, frame 2 starts at row 96.
        juce::Image strip (juce::Image::ARGB, entry.width, entry.height, true);
        juce::Image::BitmapData dest (strip, juce::Image::BitmapData::writeOnly);

        for (size_t k = 0; k < frames.size(); ++k)
        {
            const juce::Image::BitmapData src (frames[k], juce::Image::BitmapData::readOnly);

            // Whole rows are copied at once. Both images are ARGB, so a row of src has the same
            // byte layout as the matching row of dest.
            for (int y = 0; y < entry.width; ++y)
                std::memcpy (dest.getLinePointer ((int) k * entry.width + y), src.getLinePointer (y),
                             (size_t) (entry.width * src.pixelStride));
        }

        return strip;
    }

    juce::Image renderSingle (const ArtworkEntry& entry, const Painter& painter)
    {
        juce::Image image (juce::Image::ARGB, entry.width, entry.height, true);
        juce::Graphics g (image);
        painter (g, entry.width, entry.height, 0.0f);
        return image;
    }
}

std::vector<juce::Image> renderInventory (const ArtRegistry& registry)
{
    // One slot per inventory entry, filled in inventory order.
    std::vector<juce::Image> images (artworkCount);

    // Every frame of every strip is one job for the workers.
    struct FrameJob { size_t entry; int frame; };
    std::vector<FrameJob> jobs;
    std::vector<std::vector<juce::Image>> frames (artworkCount);

    for (size_t i = 0; i < artworkCount; ++i)
        if (artworkInventory[i].frames > 1)
        {
            // Each strip's vector is sized before the workers start, so every job writes only its
            // own slot and no vector grows while other threads use it; single images leave theirs
            // empty.
            frames[i].resize ((size_t) artworkInventory[i].frames);

            for (int k = 0; k < artworkInventory[i].frames; ++k)
                jobs.push_back ({ i, k });
        }

    // Each job writes a distinct element of frames, so the workers share no writable state.
    parallelFor ((int) jobs.size(), [&] (int j)
    {
        const auto& job = jobs[(size_t) j];
        const auto& entry = artworkInventory[job.entry];
        frames[job.entry][(size_t) job.frame] = renderFrame (entry, *registry.find (entry.path), job.frame);
    });

    // Strips are assembled and single images drawn here, on the calling thread, so text in
    // single-image painters stays off the workers.
    for (size_t i = 0; i < artworkCount; ++i)
    {
        const auto& entry = artworkInventory[i];
        images[i] = entry.frames > 1 ? assembleStrip (entry, frames[i])
                                     : renderSingle (entry, *registry.find (entry.path));
    }

    return images;
}

} // namespace tavrik::artwork
