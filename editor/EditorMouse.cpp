#include "VerazOrezarozuviProcessorEditor.h"

// PLACEHOLDER for the mouse handling of the window.

void VerazOrezarozuviProcessorEditor::mouseDown (const juce::MouseEvent&) {}
void VerazOrezarozuviProcessorEditor::mouseDrag (const juce::MouseEvent&) {}
void VerazOrezarozuviProcessorEditor::mouseUp (const juce::MouseEvent&) {}
void VerazOrezarozuviProcessorEditor::mouseDoubleClick (const juce::MouseEvent&) {}
void VerazOrezarozuviProcessorEditor::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) {}
