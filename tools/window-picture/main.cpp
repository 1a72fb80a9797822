// Renders the whole plug-in window, built for a real processor from the
// bundle's real artwork, into one PNG file per state (the table is in
// WindowStates.cpp), for reviewing the layout:
//
//   tavrik_window_picture <output folder> [--scale N]
//
// Each picture is the window as its user sees it once it has opened and
// taken its first refresh (the spectrum display's and the window's own), at
// 732 x 580, or 894 x 580 with the advanced panel open; --scale N magnifies
// every pixel into an N x N block. The program runs with a temporary home
// folder, so the preset folder that the window sets up never touches the
// user's own. The artwork is the build's: the program's folder holds a copy
// of the bundle's Resources folder. Exits non-zero when the artwork is
// missing, when a window does not have its size or when a file cannot be
// written.

#include "PictureFiles.h"
#include "TavrikBareDisplay.h"
#include "TemporaryHome.h"
#include "WindowStates.h"

#include "PsdGraph.h"
#include "VerazOrezarozuviProcessorEditor.h"
#include "VerazOrezarozuviUtilities.h"

#include <iostream>

namespace
{
using namespace tavrik::windowpicture;

constexpr int narrowWidth = 732, wideWidth = 894, windowHeight = 580;

// The window of the processor after its first refresh, or an invalid image
// when the processor makes no window of this kind.
juce::Image pictureOfWindow (VerazOrezarozuviProcessor& processor)
{
    std::unique_ptr<juce::AudioProcessorEditor> window (processor.createEditorIfNeeded());
    auto* editor = dynamic_cast<VerazOrezarozuviProcessorEditor*> (window.get());

    if (editor == nullptr)
        return {};

    if (editor->psdGraph != nullptr)
        editor->psdGraph->timerCallback();

    editor->timerCallback();
    return editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
}

bool render (const WindowState& state, const juce::File& folder, int scale)
{
    auto processor = makeProcessor (state);
    const juce::Rectangle<int> expected (processor->advancedWindowOpen ? wideWidth : narrowWidth, windowHeight);
    const auto picture = pictureOfWindow (*processor);

    if (picture.getBounds() != expected)
    {
        std::cerr << state.fileName << ": the window is " << picture.getWidth() << " x " << picture.getHeight()
                  << ", not " << expected.getWidth() << " x " << expected.getHeight() << "\n";
        return false;
    }

    const auto file = folder.getChildFile (state.fileName);
    const auto image = tavrik::pictures::magnified (picture, scale);

    if (! tavrik::pictures::writePng (image, file))
        return false;

    std::cout << "wrote " << file.getFullPathName() << " (" << image.getWidth() << " x " << image.getHeight()
              << "): " << state.description << "\n";
    return true;
}

int run (const juce::File& folder, int scale)
{
    const auto background = VerazOrezarozuviUtilities::GetResourceFile ("./Resources/bg.png");

    if (! background.existsAsFile())
    {
        std::cerr << "the artwork is missing: no " << background.getFullPathName() << "\n";
        return 1;
    }

    int failures = 0;

    for (const auto& state : allWindowStates())
        if (! render (state, folder, scale))
            ++failures;

    return failures == 0 ? 0 : 1;
}
} // namespace

int main (int argc, char* argv[])
{
    if (argc < 2)
    {
        std::cerr << "usage: tavrik_window_picture <output folder> [--scale N]\n";
        return 2;
    }

    // The output folder as given, before the home folder moves.
    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
    const int scale = tavrik::pictures::scaleOption (argc, argv, 2);

    const tavrik::pictures::TemporaryHome home;

    if (! home.isValid())
        return 1;

    tavrik::testing::prepareBareDisplay();
    juce::ScopedJuceInitialiser_GUI juce;
    return run (folder, scale);
}
