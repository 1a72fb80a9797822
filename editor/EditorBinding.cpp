#include "VerazOrezarozuviProcessorEditor.h"

// PLACEHOLDER for the binding of sliders and typed values to the host parameters.

void VerazOrezarozuviProcessorEditor::sliderValueChanged (juce::Slider*) {}
void VerazOrezarozuviProcessorEditor::sliderDragStarted (juce::Slider*) {}
void VerazOrezarozuviProcessorEditor::sliderDragEnded (juce::Slider*) {}
void VerazOrezarozuviProcessorEditor::labelTextChanged (juce::Label*) {}
void VerazOrezarozuviProcessorEditor::setControlHighlight (ParameterControlHighlightInfo) {}
int VerazOrezarozuviProcessorEditor::getControlParameterIndex (juce::Component&) { return -1; }
