// Renders the whole plug-in window, built for a real processor from the
// bundle's real artwork, into one PNG file per state (the table is in
// WindowStates.cpp), for reviewing the layout:
//
//   tavrik_window_picture <output folder> [--scale N]
//
// Each picture is the window as its user sees it once it has opened and
// taken its first refresh (the spectrum display's and the window's own), at
// 732 x 580, or 894 x 580 with the advanced panel open. For the states in
// which a user works in the window (a grip or a knob dragged, a menu opened)
// the window sits on the desktop and takes real mouse events through its
// window peer first, and the picture also shows the menu windows that it
// opened over it. --scale N magnifies
// every pixel into an N x N block. The program runs with a temporary home
// folder, so the preset folder that the window sets up never touches the
// user's own. The artwork is the build's: the program's folder holds a copy
// of the bundle's Resources folder. Exits non-zero when the artwork is
// missing, when a window does not have its size or when a file cannot be
// written.

#include "PictureFiles.h"
#include "TavrikBareDisplay.h"
#include "TavrikMessageLoop.h"
#include "TavrikMouseStage.h"
#include "TavrikPrivateDisplay.h"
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

// The window's first refresh: the spectrum display's and the window's own.
void refresh (VerazOrezarozuviProcessorEditor& editor)
{
    if (editor.psdGraph != nullptr)
        editor.psdGraph->timerCallback();

    editor.timerCallback();
}

// Draws over the picture of the window every other window on the desktop
// (the menus the window opened, with their shadows), where the screen shows
// it relative to the window.
void drawOpenMenus (juce::Image& picture, juce::Component& window, const juce::Component& stage)
{
    juce::Graphics g (picture);
    auto& desktop = juce::Desktop::getInstance();

    for (int i = 0; i < desktop.getNumComponents(); ++i)
    {
        auto* other = desktop.getComponent (i);

        if (other == nullptr || other == &stage || ! other->isVisible())
            continue;

        const auto at = other->getScreenPosition() - window.getScreenPosition();
        g.drawImageAt (other->createComponentSnapshot (other->getLocalBounds(), true, 1.0f), at.x, at.y);
    }
}

// The window of the processor after its first refresh, or an invalid image
// when the processor makes no window of this kind.
juce::Image pictureOfWindow (VerazOrezarozuviProcessor& processor, const WindowState& state)
{
    std::unique_ptr<juce::AudioProcessorEditor> window (processor.createEditorIfNeeded());
    auto* editor = dynamic_cast<VerazOrezarozuviProcessorEditor*> (window.get());

    if (editor == nullptr)
        return {};

    if (state.interact == nullptr)
    {
        refresh (*editor);
        return editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
    }

    // Destroyed before the window: the stage lets the mouse go and leaves
    // the desktop first.
    tavrik::testing::MouseStage stage ({ 40, 40, editor->getWidth(), editor->getHeight() });
    stage.place (*editor);
    stage.getWindow().toFront (true);
    refresh (*editor);
    tavrik::testing::runMessageLoopFor (50);

    state.interact (*editor, stage);

    refresh (*editor);
    tavrik::testing::runMessageLoopFor (50);

    auto picture = editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
    drawOpenMenus (picture, *editor, stage.getWindow());
    return picture;
}

bool render (const WindowState& state, const juce::File& folder, int scale)
{
    auto processor = makeProcessor (state);
    const juce::Rectangle<int> expected (processor->advancedWindowOpen ? wideWidth : narrowWidth, windowHeight);
    const auto picture = pictureOfWindow (*processor, state);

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

    tavrik::testing::startPrivateDisplayIfAsked();
    tavrik::testing::prepareBareDisplay();
    juce::ScopedJuceInitialiser_GUI juce;
    return run (folder, scale);
}
