#include "VerazOrezarozuviProcessorEditor.h"

// PLACEHOLDER for the band-edge grips.

void VerazOrezarozuviProcessorEditor::updateBoundsOfLines() {}
