#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <vector>

// The editor's one way to the host parameters, by host index (0 ... 29 the
// entries of the active set, 30 "ByPass", 31 "Output Gain").
//
// Every read and write goes through the processor's parameter objects, which
// is also how the host hears of an edit: a write is setValueNotifyingHost, a
// gesture begins and ends with the parameter's own gesture calls, so a host
// that records automation sees the same order of events that the editor
// produced. An index outside the host's list reads 0 and writes nothing.
//
// Hosts that record automation in touch or latch mode keep only the writes
// they hear inside a gesture of the written parameter. So every write lies
// inside one: a write while no gesture of its parameter is open is given a
// gesture of its own around it. Gestures of one parameter may overlap (a
// slider's drag and the Link's hold of the same parameter): the host hears
// the first begin and the last end.
class EditorParameterRoute
{
public:
    explicit EditorParameterRoute (juce::AudioProcessor& processorToUse);

    // The normalised value 0 ... 1 the host would read.
    float getParameter (int index) const;

    // A user edit: stores the value and tells the host, inside a gesture.
    void setParameterNotifyingHost (int index, float normalisedValue);

    void beginParameterChangeGesture (int index);
    void endParameterChangeGesture (int index);

    // Ends every gesture still open, each once: the window is closing, and a
    // gesture the host never hears end stays open in its automation.
    void endOpenGestures();

    // A user action that changed the plug-in's state without changing a
    // host parameter (a band edge, the active set, a preset, Link): hosts
    // that track unsaved work by parameter edits would not otherwise know
    // the project has changed. No parameter is notified.
    void tellHostStateChanged();

private:
    juce::AudioProcessorParameter* parameterAt (int index) const;
    bool isInGesture (int index) const;

    juce::AudioProcessor& processor;
    std::vector<int> openGestures; // per host index: begins not yet ended
};
