// The Denoise and Dereverb sections and the artefact switch as the window
// opens them: the modes and knob values read from the host parameters, the
// knobs' steps and reset values, how the controls are built and where they
// sit, and the value bubbles following both knobs of their section.

#include "EditorTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tavrik_test;

namespace
{
// A host parameter's normalised value, written as a host writes it.
void setHostValue (VerazOrezarozuviProcessor& p, int index, float normalised)
{
    // Writes the value through the parameter object, as host automation would, before the editor
    // exists, so what the test then checks is the value the window reads from the parameter as it
    // opens.
    p.getParameters()[index]->setValue (normalised);
}

// The knob that shows a host parameter.
juce::Slider& knobFor (VerazOrezarozuviProcessorEditor& e, int index)
{
    // Any index other than the first three falls through to the Dereverb Dual knob, so a case must
    // pass one of the four knob parameters or it checks the wrong control.
    switch (index)
    {
        case ABparameters::denoise:     return *e.denoiseKnob;
        case ABparameters::denoiseDual: return *e.denoiseDualKnob;
        case ABparameters::dereverb:    return *e.dereverbKnob;
        default:                        return *e.dereverbDualKnob;
    }
}

// The step of every knob but Denoise: 0.01 held in single precision.
constexpr double singleHundredth = 0.009999999776482582;
} // namespace

TEST (KnobSections, TheModeOfEachSectionFollowsItsParameterFromOneHalf)
{
    // Stored "Denoise Mode" / "Dereverb Mode" values; the host reads 1 from
    // 0.5 up, which opens the section in dual mode with its ring on stereo.
    struct Case { int channels; float denoiseMode, dereverbMode; bool denoiseDual, dereverbDual; };
    // The stored value decides the mode at the 0.5 boundary. For example, 0.49 reads as 0 and
    // opens the section single, while 0.5 reads as 1 and opens it dual. The last row shows that a
    // mono processor opens both sections single even at 1.0.
    const Case cases[] {
        { 2, 0.0f,  0.0f,  false, false },
        { 2, 0.49f, 0.5f,  false, true  },
        { 2, 0.5f,  0.49f, true,  false },
        { 2, 1.0f,  1.0f,  true,  true  },
        { 1, 1.0f,  1.0f,  false, false }, // mono forces the single modes
    };

    for (const auto& c : cases)
    {
        // Labels any failure with the channel count and both stored values, because one loop runs
        // every case.
        SCOPED_TRACE (testing::Message() << c.channels << " channels, modes " << c.denoiseMode << " / " << c.dereverbMode);

        // The channel count is fixed when the processor is made, before any editor exists.
        auto p = makeProcessor (c.channels);
        // Writes straight into set A's stored values rather than through the host parameter. It
        // must come before makeEditor, which reads the modes only when the window opens.
        p->parameterSetA->params[ABparameters::denoiseMode].value = c.denoiseMode;
        p->parameterSetA->params[ABparameters::dereverbMode].value = c.dereverbMode;
        auto editor = makeEditor (*p);

        // Each pair is checked both ways: the dual and single buttons hold opposite states, and
        // the dual knob is visible only in dual mode.
        EXPECT_EQ (editor->denoiseDualButton->getToggleState(), c.denoiseDual);
        EXPECT_EQ (editor->denoiseSingleButton->getToggleState(), ! c.denoiseDual);
        EXPECT_EQ (editor->denoiseDualKnob->isVisible(), c.denoiseDual);
        EXPECT_EQ (editor->dereverbDualButton->getToggleState(), c.dereverbDual);
        EXPECT_EQ (editor->dereverbSingleButton->getToggleState(), ! c.dereverbDual);
        EXPECT_EQ (editor->dereverbDualKnob->isVisible(), c.dereverbDual);

        // The main knobs are always shown.
        EXPECT_TRUE (editor->denoiseKnob->isVisible());
        EXPECT_TRUE (editor->dereverbKnob->isVisible());
    }
}

TEST (KnobSections, KnobsOpenAtTheirParametersSnappedToTheirSteps)
{
    // Denoise snaps to hundredths; the other three knobs to multiples of the
    // single-precision hundredth.
    struct Case { int index; float normalised; double expected; };
    // Denoise steps by 0.01, so 0.123 opens at 0.12. The other knobs step by singleHundredth, so
    // 0.8 lands on 80 steps, which is 0.7999999821186066, and 0.123 lands on 12 steps.
    const Case cases[] {
        { ABparameters::denoise,      0.8f,   0.8 },
        { ABparameters::denoise,      0.123f, 0.12 },
        { ABparameters::denoiseDual,  0.8f,   0.7999999821186066 },
        { ABparameters::dereverbDual, 0.8f,   0.7999999821186066 },
        { ABparameters::dereverbDual, 0.123f, 12 * singleHundredth },
        { ABparameters::dereverb,     0.6f,   60 * singleHundredth },
        { ABparameters::dereverb,     1.0f,   100 * singleHundredth },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << "parameter " << c.index << " at " << c.normalised);

        auto p = makeProcessor();
        // The host value is set first so that the editor built next opens on it.
        setHostValue (*p, c.index, c.normalised);
        auto editor = makeEditor (*p);

        // EXPECT_DOUBLE_EQ tolerates a few units in the last place, so values built from
        // singleHundredth compare equal to their products.
        EXPECT_DOUBLE_EQ (knobFor (*editor, c.index).getValue(), c.expected);
    }
}

TEST (KnobSections, KnobsAreBuiltWithTheirNamesStepsAndResetValues)
{
    auto p = makeProcessor();
    auto editor = makeEditor (*p);

    // defaultValue is read from each knob's own field, and reset is the value that field is
    // expected to hold.
    struct Case { juce::Slider* knob; double defaultValue; const char* name; double interval; int focusOrder; double reset; };
    // Only the Denoise knob has an explicit focus order, 1. The other knobs report 0, which JUCE
    // uses for no explicit order.
    const Case cases[] {
        { editor->denoiseKnob.get(),      editor->denoiseKnob->defaultValue,      "Denoise",       0.01,            1, 0.8 },
        { editor->denoiseDualKnob.get(),  editor->denoiseDualKnob->defaultValue,  "Denoise Dual",  singleHundredth, 0, 0.9 },
        { editor->dereverbKnob.get(),     editor->dereverbKnob->defaultValue,     "Dereverb",      singleHundredth, 0, 0.6 },
        { editor->dereverbDualKnob.get(), editor->dereverbDualKnob->defaultValue, "Dereverb Dual", singleHundredth, 0, 0.8 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);

        EXPECT_EQ (c.knob->getName(), c.name);
        EXPECT_EQ (c.knob->getSliderStyle(), juce::Slider::RotaryVerticalDrag);
        EXPECT_EQ (c.knob->getMinimum(), 0.0);
        EXPECT_EQ (c.knob->getMaximum(), 1.0);
        // This is an exact comparison, so singleHundredth has to be the exact double of the
        // single-precision 0.01 for the three non-Denoise knobs.
        EXPECT_EQ (c.knob->getInterval(), c.interval);
        EXPECT_EQ (c.defaultValue, c.reset);
        EXPECT_EQ (c.knob->getExplicitFocusOrder(), c.focusOrder);
    }

    // The reset values are the parameters' defaults: a window opened on the
    // defaults shows every knob at its reset value.
    EXPECT_DOUBLE_EQ (editor->denoiseKnob->getValue(), 0.8);
    // The Denoise Dual reset value is 0.9, yet the knob opens at 90 steps of singleHundredth,
    // because the opening value is snapped to the knob's interval.
    EXPECT_DOUBLE_EQ (editor->denoiseDualKnob->getValue(), 90 * singleHundredth);
    EXPECT_DOUBLE_EQ (editor->dereverbKnob->getValue(), 60 * singleHundredth);
    EXPECT_DOUBLE_EQ (editor->dereverbDualKnob->getValue(), 80 * singleHundredth);
}

TEST (KnobSections, ModeButtonsAndAdaptAreBuiltAsRadioPairsAndACommand)
{
    auto p = makeProcessor();
    auto editor = makeEditor (*p);

    struct Case { juce::ImageButton* button; int radioGroup; bool single; };
    // Group 56 holds the Denoise pair and group 2 holds the Dereverb pair, so each pair switches
    // apart from the other.
    const Case cases[] {
        { editor->denoiseSingleButton.get(),  56, true  },
        { editor->denoiseDualButton.get(),    56, false },
        { editor->dereverbSingleButton.get(), 2,  true  },
        { editor->dereverbDualButton.get(),   2,  false },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (c.button->getRadioGroupId(), c.radioGroup);
        EXPECT_TRUE (c.button->getClickingTogglesState());
        EXPECT_FALSE (c.button->getWantsKeyboardFocus());
        EXPECT_TRUE (c.button->isEnabled());
        // Single buttons share the editor's single images and dual buttons share its dual images,
        // compared by image identity.
        EXPECT_EQ (c.button->getNormalImage(), c.single ? editor->singleNormalImage : editor->dualNormalImage);
        EXPECT_EQ (c.button->getOverImage(), c.single ? editor->singleHoverImage : editor->dualHoverImage);
        EXPECT_EQ (c.button->getDownImage(), c.single ? editor->singleActiveImage : editor->dualActiveImage);
        EXPECT_TRUE (c.button->getNormalImage().isValid());
    }

    // Switching one of a pair on switches the other off, and only that one.
    editor->denoiseDualButton->setToggleState (true, juce::sendNotificationSync);
    EXPECT_TRUE (editor->denoiseDualButton->getToggleState());
    EXPECT_FALSE (editor->denoiseSingleButton->getToggleState());
    // The Dereverb single button stays on, which shows that group 2 is untouched by a change in
    // group 56.
    EXPECT_TRUE (editor->dereverbSingleButton->getToggleState());

    // Adapt is a command button: it starts off, toggles on a click, fires on mouse-down, and its
    // down image differs from its normal image so a press can be seen.
    const auto& adapt = *editor->adaptButton;
    EXPECT_FALSE (adapt.getToggleState());
    EXPECT_TRUE (adapt.getClickingTogglesState());
    EXPECT_TRUE (adapt.getTriggeredOnMouseDown());
    EXPECT_TRUE (adapt.getNormalImage().isValid());
    EXPECT_TRUE (adapt.getOverImage().isValid());
    EXPECT_TRUE (adapt.getDownImage().isValid());
    EXPECT_NE (adapt.getDownImage(), adapt.getNormalImage());
}

TEST (KnobSections, TheArtifactSwitchIsOnForAnyModeButOff)
{
    struct Case { float normalised; bool on; };
    // Any non-zero normalised value turns the switch on; for example, 0.0001 already counts as on.
    // Only 0.0 leaves it off.
    const Case cases[] { { 0.0f, false }, { 0.0001f, true }, { 0.5f, true }, { 1.0f, true } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.normalised);

        auto p = makeProcessor();
        setHostValue (*p, ABparameters::artifactControl, c.normalised);
        auto editor = makeEditor (*p);

        EXPECT_EQ (editor->artifactToggle->getToggleState(), c.on);
        EXPECT_TRUE (editor->artifactToggle->getClickingTogglesState());
        EXPECT_FALSE (editor->artifactToggle->getWantsKeyboardFocus());
        EXPECT_TRUE (editor->artifactToggle->getNormalImage().isValid());
        EXPECT_TRUE (editor->artifactToggle->getOnImage().isValid());
        // Hovering shows the same image as the on state.
        EXPECT_EQ (editor->artifactToggle->getOverImage(), editor->artifactToggle->getOnImage());
    }
}

TEST (KnobSections, EveryControlSitsInItsParentAtItsBounds)
{
    auto p = makeProcessor();
    auto editor = makeEditor (*p);
    auto& e = *editor;

    struct Case { const char* name; juce::Component* control; juce::Component* parent; juce::Rectangle<int> bounds; };
    // Bounds are relative to each control's parent. The two mode buttons sit side by side inside
    // their box, because 2 + 52 = 54.
    const Case cases[] {
        { "denoiseGroup",         e.denoiseGroup.get(),         &e,                     { 187, 293, 193, 252 } },
        { "denoiseKnobBase",      e.denoiseKnobBase.get(),      e.denoiseGroup.get(),   { 21, 38, 152, 153 } },
        { "denoiseDualKnob",      e.denoiseDualKnob.get(),      e.denoiseGroup.get(),   { 15, 33, 164, 162 } },
        { "denoiseKnob",          e.denoiseKnob.get(),          e.denoiseGroup.get(),   { 43, 60, 108, 108 } },
        { "denoiseModeBox",       e.denoiseModeBox.get(),       e.denoiseGroup.get(),   { 9, 208, 108, 29 } },
        { "denoiseSingleButton",  e.denoiseSingleButton.get(),  e.denoiseModeBox.get(), { 2, 3, 52, 24 } },
        { "denoiseDualButton",    e.denoiseDualButton.get(),    e.denoiseModeBox.get(), { 54, 3, 52, 24 } },
        { "adaptButton",          e.adaptButton.get(),          e.denoiseGroup.get(),   { 119, 208, 64, 29 } },
        { "denoiseTooltip",       e.denoiseTooltip.get(),       e.denoiseGroup.get(),   { 47, 201, 95, 39 } },
        { "dereverbGroup",        e.dereverbGroup.get(),        &e,                     { 380, 293, 193, 252 } },
        { "dereverbKnobBase",     e.dereverbKnobBase.get(),     e.dereverbGroup.get(),  { 21, 38, 152, 153 } },
        { "dereverbDualKnob",     e.dereverbDualKnob.get(),     e.dereverbGroup.get(),  { 15, 33, 164, 162 } },
        { "dereverbKnob",         e.dereverbKnob.get(),         e.dereverbGroup.get(),  { 43, 60, 108, 108 } },
        { "dereverbModeBox",      e.dereverbModeBox.get(),      e.dereverbGroup.get(),  { 44, 208, 108, 29 } },
        { "dereverbSingleButton", e.dereverbSingleButton.get(), e.dereverbModeBox.get(),{ 2, 3, 52, 24 } },
        { "dereverbDualButton",   e.dereverbDualButton.get(),   e.dereverbModeBox.get(),{ 54, 3, 52, 24 } },
        { "dereverbTooltip",      e.dereverbTooltip.get(),      e.dereverbGroup.get(),  { 51, 201, 95, 39 } },
        { "artifactGroup",        e.artifactGroup.get(),        &e,                     { 574, 476, 152, 69 } },
        { "artifactToggle",       e.artifactToggle.get(),       e.artifactGroup.get(),  { 40, 36, 72, 24 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // A null control ends the whole test here, so the later lines never dereference it.
        ASSERT_NE (c.control, nullptr);
        EXPECT_EQ (c.control->getParentComponent(), c.parent);
        EXPECT_EQ (c.control->getBounds(), c.bounds);
    }

    // The knob bases carry their artwork; the bubbles start hidden.
    EXPECT_TRUE (e.denoiseKnobBase->getImage().isValid());
    EXPECT_TRUE (e.dereverbKnobBase->getImage().isValid());
    EXPECT_FALSE (e.denoiseTooltip->isVisible());
    EXPECT_FALSE (e.dereverbTooltip->isVisible());
}

TEST (KnobSections, EachBubbleFollowsBothKnobsOfItsSection)
{
    auto p = makeProcessor();
    auto editor = makeEditor (*p);

    struct Case { juce::Slider* knob; TavrikSliderTooltip* bubble; double value; const char* text; };
    const Case cases[] {
        { editor->denoiseKnob.get(),      editor->denoiseTooltip.get(),  0.42, "42%" },
        { editor->denoiseDualKnob.get(),  editor->denoiseTooltip.get(),  0.25, "25%" },
        { editor->dereverbKnob.get(),     editor->dereverbTooltip.get(), 0.5,  "50%" },
        { editor->dereverbDualKnob.get(), editor->dereverbTooltip.get(), 0.07, "7%" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.knob->getName());

        // The bubble of the other section is picked so the test can show that it is left
        // unchanged.
        TavrikSliderTooltip* const other = c.bubble == editor->denoiseTooltip.get() ? editor->dereverbTooltip.get()
                                                                                      : editor->denoiseTooltip.get();
        const auto otherText = other->valueText;
        // Cleared first, so that the true value checked after the change can only come from the
        // knob's notification.
        c.bubble->fading = false;

        // The synchronous notification runs the knob's listener before the checks below.
        c.knob->setValue (c.value, juce::sendNotificationSync);

        // The value is shown as a whole percentage; for example, 0.07 shows as "7%".
        EXPECT_EQ (c.bubble->valueText, c.text);
        EXPECT_EQ (c.bubble->getText(), c.text);
        EXPECT_TRUE (c.bubble->fading);
        EXPECT_EQ (other->valueText, otherText);
    }
}
