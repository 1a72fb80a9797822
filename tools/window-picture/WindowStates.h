#pragma once

// The states in which the window is pictured, one PNG file each: a table, so
// that a new state is one more entry in WindowStates.cpp.

#include "VerazOrezarozuviProcessor.h"

#include <functional>
#include <memory>
#include <vector>

class VerazOrezarozuviProcessorEditor;

namespace tavrik::testing
{
class MouseStage;
}

namespace tavrik::windowpicture
{
struct WindowState
{
    const char* fileName;      // in the output folder
    const char* description;   // what the picture shows
    int channels = 2;          // of the processor's input and output: 1 mono, 2 stereo
    bool playsMaterial = false; // the processor has played speech in a noisy room first

    // Brings the processor into the state before the window opens.
    std::function<void (VerazOrezarozuviProcessor&)> prepare;

    // What a user does in the open window before the picture is taken, with
    // the real mouse (the window sits on a stage on the desktop for it). The
    // picture then also shows the menus that the window has opened.
    std::function<void (VerazOrezarozuviProcessorEditor&, tavrik::testing::MouseStage&)> interact = nullptr;
};

// Every state, in the order the pictures are written.
const std::vector<WindowState>& allWindowStates();

// A processor in the state, as a host has set it up, ready for its window.
std::unique_ptr<VerazOrezarozuviProcessor> makeProcessor (const WindowState& state);
} // namespace tavrik::windowpicture
