#include "VerazOrezarozuviProcessorEditor.h"

// PLACEHOLDER for the presets menu.

void VerazOrezarozuviProcessorEditor::showPresetsMenu() {}
