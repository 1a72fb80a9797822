#pragma once

// The four band controls of one kind (the intensity knobs or the range
// lines) on the window on screen, under real mouse events through the
// window's peer: what the tables of Link cases share.

#include "EditorMouseSupport.h"

#include <array>
#include <cmath>

namespace tavrik_test
{
using Values = std::array<double, 4>;

// A wheel step that turns a knob or a range line by one step of 0.01: the
// framework moves a slider by 0.15 of its travel per unit of wheel.
constexpr float oneStepUp = 1.0f / 15.0f;

enum class Kind { knobs, ranges };

struct BandLinkStage
{
    explicit BandLinkStage (Kind k) : kind (k) {}

    juce::Slider& control (int band)
    {
        if (kind == Kind::knobs)
            return *e.intensityKnobs[band];

        return *e.rangeControls[band];
    }

    int hostIndex (int band) const
    {
        return (kind == Kind::knobs ? ABparameters::intensityBand1 : ABparameters::rangeBand1) + band;
    }

    float hostValueOf (double v) const { return kind == Kind::knobs ? (float) v : rangeHostValue (e, v); }

    // The Link switch clicked as the user does; the refresh follows the
    // processor's record of it.
    void switchLink (bool on)
    {
        if (e.linkButton->getToggleState() != on)
            s.click (*e.linkButton, e.linkButton->getLocalBounds().getCentre());
    }

    // A knob's own face, and a point inside its percent label beside it.
    static juce::Point<int> face() { return { 11, 11 }; }
    static juce::Point<int> label() { return { 50, 12 }; }

    // Where a range control's line stands.
    juce::Point<int> line (int band)
    {
        auto& r = control (band);
        return { r.getWidth() / 2, (int) std::lround (r.getPositionOfValue (r.getValue())) };
    }

    // Where a control is grabbed: a knob's own face, a range control's line.
    juce::Point<int> grip (int band) { return kind == Kind::knobs ? face() : line (band); }

    void wheel (int band, juce::Point<int> at, float delta = oneStepUp)
    {
        s.wheel (control (band), at, delta);
        deliverPendingMessages();
    }

    Kind kind;
    EditorOnScreen s;
    VerazOrezarozuviProcessorEditor& e = *s.editor;
};
} // namespace tavrik_test
