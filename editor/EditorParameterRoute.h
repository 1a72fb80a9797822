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
//
// It is also the window's one way to tell the host that the plug-in's state
// changed, so that one user action gives the host one such notice however
// many writes and callbacks it takes (a radio group's two clicks, the
// Link's four writes, a reset the controls deliver one by one):
// - a change the host cannot see as a parameter (a band edge, the active
//   set, a preset, Link, the output selectors, the display toggles) asks
//   for a notice in every format;
// - in the LV2 format every parameter write asks for one too. LV2 hosts
//   track unsaved work by state notices only; the parameter values that the
//   framework's LV2 wrapper sends on its output port do not reach every
//   host's project (some hosts never apply them), so without a notice an
//   edit made in the window could be lost on closing without a prompt.
// The notice goes out once no gesture of any parameter is open any more
// (never during a drag), on a later turn of the message loop, so that the
// callbacks of the same action that are still queued are gathered into it.
class EditorParameterRoute : private juce::AsyncUpdater
{
public:
    explicit EditorParameterRoute (juce::AudioProcessor& processorToUse);

    // A notice still owed as the window closes is sent then.
    ~EditorParameterRoute() override;

    EditorParameterRoute (const EditorParameterRoute&) = delete;
    EditorParameterRoute& operator= (const EditorParameterRoute&) = delete;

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
    // host parameter (a band edge, the active set, a preset, Link, an
    // output selector, a display toggle): hosts that track unsaved work by
    // parameter edits would not otherwise know the project has changed. No
    // parameter is notified.
    void tellHostStateChanged();

    // While one of these exists, the route's writes only echo what the
    // processor already asked for (the refresh lighting "Adapt" for a
    // restart that a preset or the host requested): they reach the host as
    // before but are no edit of the user's, so they ask for no notice.
    class Echo
    {
    public:
        explicit Echo (EditorParameterRoute& r) : route (r) { ++route.echoes; }
        ~Echo() { --route.echoes; }

        Echo (const Echo&) = delete;
        Echo& operator= (const Echo&) = delete;

    private:
        EditorParameterRoute& route;
    };

private:
    juce::AudioProcessorParameter* parameterAt (int index) const;
    bool isInGesture (int index) const;
    bool anyGestureOpen() const;

    // Sends the notice owed, once the action is over (see above).
    void noticeWhenSettled();
    void handleAsyncUpdate() override;
    void sendNotice();

    juce::AudioProcessor& processor;
    std::vector<int> openGestures; // per host index: begins not yet ended

    const bool writesChangeState;  // the LV2 format: every write asks for a notice
    bool noticeOwed = false;       // a change since the last notice
    int echoes = 0;                // Echo objects alive
};
