#include "VerazOrezarozuviProcessorEditor.h"

// PLACEHOLDER for the refresh of the window.

void VerazOrezarozuviProcessorEditor::timerCallback() {}
void VerazOrezarozuviProcessorEditor::updateUI() {}
