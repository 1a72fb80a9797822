#pragma once

#include "VerazOrezarozuviProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <vector>

// The live spectrum display behind the band graph. About thirty times a
// second it turns the processor's five display spectra (dry, wet, difference,
// removed noise, removed reverberation) into pixel rows on a decibel scale
// and draws the curves that the active parameter set's display toggles switch
// on. A point of level L = 20 log10 (magnitude / (N / 4)) dB lands on row
// round ((graphHeight - 1) x (10 - L) / 100): +10 dB on row 0, -90 dB on row
// graphHeight - 1, rows growing downwards.
//
// It handles no mouse, and the band controls are its children and paint over
// the curves. It shows the band graph's frame image behind the curves as if
// it were transparent, but while it has a parent it is opaque: on each
// repaint it copies a picture of what lies behind it, drawn once, instead of
// having the window's background and the frame drawn again under it thirty
// times a second. That picture is drawn anew when the display moves, changes
// size or parent, or is drawn at another scale; the artwork behind it is
// expected not to change otherwise.
//
// Threads: both callbacks run on the message thread. The tick reads the
// processor's set choice, toggles and display arrays without a lock while the
// audio thread may be writing them; a torn read only spoils one frame. The
// display arrays are fixed-size members of the processor, read in place on
// every tick, so no pointer into storage that preparation replaces is kept.
class PsdGraph : public juce::Component,
                 public juce::Timer
{
public:
    // The curves, in drawing order (later ones cover earlier ones); each
    // index is also the curve's display array in the processor.
    enum Curve { dry = 0, wet, diff, noise, reverb, numCurves };

    // Reads the display point count and the FFT size once, here: a later
    // change of sample rate keeps the old reference level until the display
    // is made anew. The processor must outlive the display.
    PsdGraph (VerazOrezarozuviProcessor* processor, double graphHeight);
    ~PsdGraph() override;

    void paint (juce::Graphics&) override;
    void moved() override;
    void resized() override;
    void parentHierarchyChanged() override;

    // One refresh: reads the toggles of the active set, converts all five
    // curves (visible or not) to rows and asks for a repaint. Allocates
    // nothing.
    void timerCallback() override;

    static constexpr int refreshIntervalMs = 33;

private:
    VerazOrezarozuviProcessor* processor;

    // Pixel rows of each curve after the last tick: whole numbers, infinite
    // for a silent (or infinite) point, NaN where the display array held no
    // number. The drawing keeps them inside the component.
    std::array<std::vector<double>, numCurves> rows;

    // 1.0 draws the curve; any other value hides it.
    std::array<float, numCurves> visibility {};

    int pointCount = 0;
    double graphHeight = 0.0;
    int fftSize = 0;

    // What lies behind the display, and at how many device pixels per unit;
    // null until the first paint and after a move, resize or new parent.
    juce::Image backdrop;
    float backdropScale = 0.0f;

    void drawBackdrop (juce::Graphics&);
    void drawCurve (juce::Graphics&, const std::vector<double>& curveRows, int width, int height) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PsdGraph)
};
