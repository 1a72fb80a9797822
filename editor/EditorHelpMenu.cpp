#include "VerazOrezarozuviProcessorEditor.h"

// PLACEHOLDER for the menus, alerts and links of the help button.

void VerazOrezarozuviProcessorEditor::showWarning (const juce::String&) {}
