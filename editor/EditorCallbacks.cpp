#include "VerazOrezarozuviProcessorEditor.h"

// The listener callbacks through which the controls will drive the
// parameters, and the refresh tick that will bring the controls in line with
// the processor. Until they are wired the window shows the values it read
// when it opened, and the framework's own widgets still move.

void VerazOrezarozuviProcessorEditor::sliderValueChanged (juce::Slider*) {}
void VerazOrezarozuviProcessorEditor::buttonClicked (juce::Button*) {}
void VerazOrezarozuviProcessorEditor::labelTextChanged (juce::Label*) {}
void VerazOrezarozuviProcessorEditor::timerCallback() {}
