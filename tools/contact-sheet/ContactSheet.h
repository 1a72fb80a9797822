#pragma once

// The contact sheet: every control drawn from the bundle's real artwork in
// each of its states, one row per control, for reviewing the look at a
// glance.
//
// A row makes a fresh control for each of its cells, places it on a desktop
// window that can be sent real mouse events (hover and press are the
// framework's own states, not faked), poses it, and snapshots it. Adding a
// control is adding a row to the table in ContactSheetEntries.cpp.

#include "TavrikMouseStage.h"
#include "VerazOrezarozuviLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

namespace tavrik::contactsheet
{
using tavrik::testing::MouseStage;

struct Cell
{
    juce::String caption;
    std::function<juce::Image (MouseStage&, juce::LookAndFeel&)> render;
};

struct Row
{
    juce::String title;
    std::vector<Cell> cells;
};

// A cell's pose: what is done to the freshly made, placed control before
// it is snapshotted.
template <typename Control>
struct Pose
{
    juce::String caption;
    std::function<void (Control&, MouseStage&)> apply;
};

// A row of one control type: `make` builds the control at its editor size.
template <typename Control>
Row row (juce::String title, std::function<std::unique_ptr<Control>()> make, std::vector<Pose<Control>> poses)
{
    Row r { std::move (title), {} };

    for (auto& pose : poses)
        r.cells.push_back ({ pose.caption, [make, apply = pose.apply] (MouseStage& stage, juce::LookAndFeel& lnf)
        {
            auto control = make();
            control->setLookAndFeel (&lnf);
            stage.place (*control, { 20, 20 });
            apply (*control, stage);

            auto image = control->createComponentSnapshot (control->getLocalBounds(), true, 1.0f);

            stage.moveMouseAway();
            control->setLookAndFeel (nullptr);
            return image;
        } });

    return r;
}

// The highlight colour the host would send (any visible colour).
inline const juce::Colour hostHighlight { 0xffff9020 };

// Poses shared by most rows; asMade leaves the control as it was made.
template <typename Control>
void asMade (Control&, MouseStage&)              {}

template <typename Control>
void hover (Control& c, MouseStage& stage)       { stage.moveMouseToCentreOf (c); }

template <typename Control>
void press (Control& c, MouseStage& stage)       { stage.pressAt (c, c.getLocalBounds().getCentre()); }

template <typename Control>
void disabledHover (Control& c, MouseStage& stage) { c.setEnabled (false); stage.moveMouseToCentreOf (c); }

template <typename Control>
void highlight (Control& c, MouseStage&)         { c.highlighted = true; c.highlightColour = hostHighlight; }

// The spectrum display over a processor that has played real material
// (ContactSheetSpectrumRows.cpp).
Row spectrumDisplayRow();

// The rows of the value bubbles and the level meter (ContactSheetValueRows.cpp).
Row sliderBubbleRow();
Row advancedBubbleRow();
Row parallelBubbleRow();
Row levelMeterRow();

// Every row of the sheet, top to bottom.
std::vector<Row> allRows (VerazOrezarozuviLookAndFeel& lnf);

// Rows kept in files of their own.
Row intensityKnobRow();
Row rangeControlRow();
} // namespace tavrik::contactsheet
