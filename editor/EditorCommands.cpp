#include "VerazOrezarozuviProcessorEditor.h"

// PLACEHOLDER for the buttons' commands.

void VerazOrezarozuviProcessorEditor::buttonClicked (juce::Button*) {}
void VerazOrezarozuviProcessorEditor::reanchorLink (LinkAnchor) {}
