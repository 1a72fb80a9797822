#pragma once

// Maps every inventory path to the function that draws it. Each painter file
// adds its own images; the generator then checks that the registry and the
// inventory name exactly the same files.

#include "ArtStyle.h"
#include "ArtworkInventory.h"

#include <juce_graphics/juce_graphics.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tavrik::artwork
{

// Draws one image (or one film-strip frame) of the given size. `value` is the
// control value the frame shows (0 ... 1); single images ignore it.
using Painter = std::function<void (juce::Graphics&, int width, int height, float value)>;

// Draws an image that shows no control value.
using StillPainter = std::function<void (juce::Graphics&, int width, int height)>;

// Draws one of a button's state images.
using StatePainter = std::function<void (juce::Graphics&, int width, int height, ButtonState)>;

class ArtRegistry
{
public:
    void add (const std::string& path, Painter painter);
    void add (const std::string& path, StillPainter painter);

    // The normal, hover and active images of one button.
    void addStates (const std::string& normal, const std::string& hover, const std::string& active,
                    const StatePainter& painter);

    const Painter* find (const std::string& path) const;
    const std::map<std::string, Painter>& all() const { return painters; }

    // Paths that were given a painter more than once (a mistake).
    const std::vector<std::string>& duplicates() const { return duplicated; }

private:
    std::map<std::string, Painter> painters;
    std::vector<std::string> duplicated;
};

// One registration function per family of images.
void addBackgroundArt (ArtRegistry&);
void addHeaderArt (ArtRegistry&);
void addKnobArt (ArtRegistry&);
void addButtonArt (ArtRegistry&);
void addSliderArt (ArtRegistry&);
void addMeterArt (ArtRegistry&);
void addLabelArt (ArtRegistry&);
void addSignalPathArt (ArtRegistry&);
void addSpectrumArt (ArtRegistry&);
void addMenuArt (ArtRegistry&);

ArtRegistry makeRegistry();

// Renders every inventory entry, indexed like the inventory. Film-strip frames
// are drawn on worker threads, so strip painters must not draw text (the font
// engine is not thread-safe); every other image is drawn on the calling thread.
std::vector<juce::Image> renderInventory (const ArtRegistry& registry);

} // namespace tavrik::artwork
