// The band controls under the user's hands, with real mouse and keyboard
// events through the window's peer: each action lands once, on the whole
// knob (its percent label included), and with Link on it moves the group
// from the values the controls hold when it begins, whatever set them
// (typing with Link off, the host, the A/B switch), keeping their
// differences. No action leaves state behind for the next one, and every
// write reaches the host inside a gesture of its own parameter.

#include "BandLinkStage.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace tavrik_test;

namespace
{
// The window on screen, with the actions of the table below.
struct LinkStage : BandLinkStage
{
    explicit LinkStage (Kind k) : BandLinkStage (k)
    {
        // The reset click of the formats that leave Ctrl-click to the plug-in.
        e.hostWrapperType = juce::AudioProcessor::wrapperType_VST3;
    }

    // The host writes the four values as automation does (no gesture, no
    // notification back), and the refresh tick shows them.
    void hostSets (const Values& v)
    {
        for (int band = 0; band < 4; ++band)
            s.processor->getParameters()[hostIndex (band)]->setValue (hostValueOf (v[(size_t) band]));

        e.updateUI();
    }

    void switchSets() { s.click (*e.abButton, e.abButton->getLocalBounds().getCentre()); }

    // A knob's value is typed where it shows: a double-click on its label.
    void type (int band, const char* text)
    {
        s.typeInto (control (band), kind == Kind::knobs ? label() : line (band), text);
        deliverPendingMessages(); // a range control tells of a typed value on a later turn
    }

    void ctrlClick (int band, juce::Point<int> at)
    {
        s.click (control (band), at, ctrlKey);
        deliverPendingMessages();
    }

    // Ctrl and the button pressed together; Ctrl let go before the button.
    void ctrlReleasedFirst (int band)
    {
        s.press (control (band), grip (band), ctrlKey);
        s.release();
        deliverPendingMessages();
    }
};

struct LinkCase
{
    const char* name;
    Kind kind;
    bool linkOn;                         // when the host sets the values
    Values before;                       // set by the host
    std::function<void (LinkStage&)> act;
    Values after;
    std::set<int> written;               // bands whose parameter the action writes
};

const LinkCase linkCases[] = {
    { "typed with Link off, Link switched on, typed", Kind::knobs, false, { 0.5, 0.5, 0.5, 0.5 },
      [] (LinkStage& t) { t.type (0, "80"); t.type (1, "30"); t.switchLink (true); t.type (2, "60"); },
      { 0.9, 0.4, 0.6, 0.6 }, { 0, 1, 2, 3 } },

    { "host-set values, then a typed Link value", Kind::knobs, true, { 0.2, 0.4, 0.6, 0.8 },
      [] (LinkStage& t) { t.type (0, "30"); },
      { 0.3, 0.5, 0.7, 0.9 }, { 0, 1, 2, 3 } },

    // 69 % types 0.9 - 0.89 x 0.69 = 0.2859, the step 0.29.
    { "host-set range lines, then a typed Link value", Kind::ranges, true, { 0.2, 0.4, 0.6, 0.8 },
      [] (LinkStage& t) { t.type (0, "69"); },
      { 0.29, 0.49, 0.69, 0.89 }, { 0, 1, 2, 3 } },

    { "a wheel step over the label, Link on", Kind::knobs, true, { 0.5, 0.3, 0.2, 0.1 },
      [] (LinkStage& t) { t.wheel (1, LinkStage::label()); },
      { 0.51, 0.31, 0.21, 0.11 }, { 0, 1, 2, 3 } },

    { "a wheel step over the label, Link off", Kind::knobs, false, { 0.5, 0.3, 0.2, 0.1 },
      [] (LinkStage& t) { t.wheel (1, LinkStage::label()); },
      { 0.5, 0.31, 0.2, 0.1 }, { 1 } },

    { "a Ctrl-click on the label, Link off", Kind::knobs, false, { 0.5, 0.3, 0.2, 0.1 },
      [] (LinkStage& t) { t.ctrlClick (1, LinkStage::label()); },
      { 0.5, 0.5, 0.2, 0.1 }, { 1 } },

    { "a Ctrl-click on the label, Link on", Kind::knobs, true, { 0.5, 0.3, 0.2, 0.1 },
      [] (LinkStage& t) { t.ctrlClick (1, LinkStage::label()); },
      { 0.5, 0.5, 0.5, 0.5 }, { 1, 2, 3 } },

    { "the current value retyped, then a wheel step", Kind::knobs, true, { 0.5, 0.3, 0.2, 0.1 },
      [] (LinkStage& t) { t.type (0, "50"); t.wheel (0, LinkStage::face()); },
      { 0.51, 0.31, 0.21, 0.11 }, { 0, 1, 2, 3 } },

    { "150 typed on a knob at 100 %, then a wheel step down", Kind::knobs, true, { 1.0, 0.6, 0.4, 0.2 },
      [] (LinkStage& t) { t.type (0, "150"); t.wheel (0, LinkStage::face(), -oneStepUp); },
      { 0.99, 0.59, 0.39, 0.19 }, { 0, 1, 2, 3 } },

    { "a range line's own percent retyped, then a wheel step", Kind::ranges, true, { 0.2, 0.4, 0.6, 0.8 },
      [] (LinkStage& t) { t.type (2, "34"); t.wheel (2, t.line (2)); },
      { 0.21, 0.41, 0.61, 0.81 }, { 0, 1, 2, 3 } },

    // Set B holds the factory values, 0.5 on every knob.
    { "A/B, then a typed value", Kind::knobs, true, { 0.2, 0.4, 0.6, 0.8 },
      [] (LinkStage& t) { t.switchSets(); t.type (0, "60"); },
      { 0.6, 0.6, 0.6, 0.6 }, { 0, 1, 2, 3 } },

    { "A/B, a linked wheel step, then a typed value", Kind::knobs, true, { 0.2, 0.4, 0.6, 0.8 },
      [] (LinkStage& t) { t.switchSets(); t.wheel (2, LinkStage::face()); t.type (0, "70"); },
      { 0.7, 0.7, 0.7, 0.7 }, { 0, 1, 2, 3 } },

    { "Ctrl released before the button, then a typed value", Kind::knobs, true, { 0.5, 0.3, 0.2, 0.1 },
      [] (LinkStage& t) { t.ctrlReleasedFirst (1); t.type (2, "30"); },
      { 0.6, 0.4, 0.3, 0.2 }, { 0, 1, 2, 3 } },
};
} // namespace

TEST (BandLinkActions, EveryActionLandsOnceFromTheValuesTheControlsHold)
{
    for (const auto& c : linkCases)
    {
        SCOPED_TRACE (c.name);
        LinkStage t (c.kind);
        t.switchLink (c.linkOn);
        t.hostSets (c.before);

        ParameterRecorder recorder (*t.s.processor);
        c.act (t);

        for (int band = 0; band < 4; ++band)
        {
            EXPECT_NEAR (t.control (band).getValue(), c.after[(size_t) band], 1e-9) << "band " << band + 1;

            const auto writes = writesOf (eventsOf (recorder.events, t.hostIndex (band)));

            if (c.written.count (band) == 0)
            {
                EXPECT_TRUE (writes.empty()) << "band " << band + 1 << ": " << describe (writes);
            }
            else if (writes.empty())
            {
                ADD_FAILURE() << "band " << band + 1 << " not written";
            }
            else
            {
                EXPECT_NEAR (writes.back().newValue, t.hostValueOf (c.after[(size_t) band]), 1e-6) << "band " << band + 1;
            }
        }

        EXPECT_EQ (gestureFault (recorder.events), "") << describe (recorder.events);

        // Nothing is left armed or marked as typed for the next action.
        for (int band = 0; band < 4; ++band)
        {
            EXPECT_FALSE (t.e.intensityKnobs[band]->resetArmed || t.e.intensityKnobs[band]->typedValue) << band + 1;
            EXPECT_FALSE (t.e.rangeControls[band]->resetArmed || t.e.rangeControls[band]->typedValue) << band + 1;
        }

        // The host holds what the window shows: the next refresh tick
        // changes nothing.
        t.e.updateUI();

        for (int band = 0; band < 4; ++band)
            EXPECT_NEAR (t.control (band).getValue(), c.after[(size_t) band], 1e-9) << "after a tick, band " << band + 1;
    }
}
