#include "VerazOrezarozuviProcessorEditor.h"

// PLACEHOLDER for the Link of the band controls.

void VerazOrezarozuviProcessorEditor::changeRangeValue (int, double, LinkMode) {}
void VerazOrezarozuviProcessorEditor::changeIntensityValue (int, double, LinkMode) {}
