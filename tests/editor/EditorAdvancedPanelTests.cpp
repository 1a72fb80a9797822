// The advanced side panel: its width, its six sliders and their bubbles, the
// rows that the denoise mode shows or hides, the process-intensity switch,
// the artefact mode and its writes to the host, the label images and where
// the layout puts everything.

#include "EditorTestSupport.h"

#include <gtest/gtest.h>

#include <iterator>
#include <limits>

using namespace tavrik_test;

namespace
{
// Writes a normalised value through the processor's host-facing parameter, as automation does.
// Callers use it before makeEditor, so the editor must take the value up when it is built.
void setHostValue (VerazOrezarozuviProcessor& p, int index, float normalised)
{
    p.getParameters()[index]->setValue (normalised);
}

// A component keeps its alpha in 8 bits (0.1 reads back as 26 / 255).
constexpr float alphaResolution = 1.0f / 255.0f;

// Loads the expected artwork with the editor's own loader, from a path under ./Resources/ relative
// to the working directory. juce::Image's == is true only when both sides share one pixel data
// object, so every comparison with it passes only if the loader returns that same shared image for
// a path each time.
juce::Image artwork (const juce::String& pathInResources)
{
    return EditorControls::image (("./Resources/" + pathInResources).toRawUTF8());
}
} // namespace

//==============================================================================
TEST (EditorAdvancedPanel, TheWidenedWindowAddsThePanelImagesWidth)
{
    auto p = makeProcessor();
    auto editor = makeEditor (*p);

    // The panel's image is 162 pixels wide, and the widened window adds exactly that width. With
    // the 732-pixel background checked in LayoutTable, the widened window is 732 + 162 = 894.
    EXPECT_EQ (editor->advancedPanel->getImage(), artwork ("bgAdvanced.png"));
    EXPECT_EQ (editor->advancedPanel->getImage().getWidth(), 162);
    EXPECT_EQ (editor->widenedWidth, editor->backgroundWidth + 162);
    // The panel is parented to the editor itself, so its bounds in LayoutTable are in editor
    // coordinates.
    EXPECT_EQ (editor->advancedPanel->getParentComponent(), editor.get());
}

//==============================================================================
TEST (EditorAdvancedPanel, SlidersRangesStepsResetValuesAndParents)
{
    auto p = makeProcessor();
    auto editor = makeEditor (*p);

    const double floatStep = (double) 0.01f; // slightly below 0.01

    // One row per slider: its parent block, the top of its range, the interval of its grid, and
    // the value a reset returns to (defaultValue).
    struct Case
    {
        VerazOrezarozuviSlider* slider;
        const char* name;
        juce::Component* block;
        double maximum, step, reset;
    };

    // Only Art Control Norm steps by the exact double 0.01. The other five use floatStep, so
    // EXPECT_EQ on getInterval tells the two kinds of grid apart.
    const Case cases[] = {
        { editor->timeConstNoiseSlider.get(), "Time Const Noise", editor->denoiseAdvancedGroup.get(), 0.99, floatStep, 0.99 },
        { editor->timeConstProcSlider.get(), "Time Const Proc", editor->denoiseAdvancedGroup.get(), 0.99, floatStep, 0.54 },
        { editor->timeConstRevLFSlider.get(), "Time Const RevLF", editor->dereverbAdvancedGroup.get(), 0.99, floatStep, 0.94 },
        { editor->timeConstRevHFSlider.get(), "Time Const RevHF", editor->dereverbAdvancedGroup.get(), 0.99, floatStep, 0.61 },
        { editor->artControlNormSlider.get(), "Art Control Norm", editor->artifactAdvancedGroup.get(), 1.0, 0.01, 1.0 },
        { editor->artControlImpSlider.get(), "Art Control Imp", editor->artifactAdvancedGroup.get(), 1.0, floatStep, 1.0 },
    };

    // If the float step converted to exactly 0.01, the table could not tell Art Control Norm's
    // grid from the others, and every step check would pass either way.
    EXPECT_NE (floatStep, 0.01);

    for (const auto& c : cases)
    {
        auto& s = *c.slider;
        EXPECT_EQ (s.getName(), c.name);
        EXPECT_EQ (s.getParentComponent(), c.block) << c.name;
        EXPECT_EQ (s.getSliderStyle(), juce::Slider::LinearHorizontal) << c.name;
        EXPECT_EQ (s.getMinimum(), 0.0) << c.name;
        EXPECT_EQ (s.getMaximum(), c.maximum) << c.name;
        EXPECT_EQ (s.getInterval(), c.step) << c.name;
        EXPECT_EQ (s.defaultValue, c.reset) << c.name;
        // Clicking the track does not jump the thumb to the pointer; a drag moves the value from
        // where it was grabbed.
        EXPECT_FALSE (s.getSliderSnapsToMousePosition()) << c.name;

        // Normal dragging, with velocity dragging one held key away.
        EXPECT_FALSE (s.getVelocityBasedMode()) << c.name;
        EXPECT_EQ (s.getVelocitySensitivity(), 4.0) << c.name;
        EXPECT_EQ (s.getVelocityThreshold(), 1) << c.name;
        EXPECT_EQ (s.getVelocityOffset(), 0.0) << c.name;
        EXPECT_TRUE (s.getVelocityModeIsSwappable()) << c.name;
    }
}

TEST (EditorAdvancedPanel, SlidersTakeTheNormalisedValuesOnTheirGrid)
{
    auto p = makeProcessor();
    // Five host values are set before the editor exists. The sliders checked below must read them
    // at construction, unscaled and snapped to their own grids.
    setHostValue (*p, 6, 0.5f);
    setHostValue (*p, 10, 0.0f);
    setHostValue (*p, 11, 0.25f);
    setHostValue (*p, 14, 0.8f);
    setHostValue (*p, 15, 1.0f);

    // The recorder is attached before makeEditor, so anything written while the editor is built
    // and its sliders filled would be recorded; the last check allows none.
    ParameterRecorder recorder (*p);
    auto editor = makeEditor (*p);

    // "Time Const Noise" at its default 0.95 is normalised 1.0: the slider
    // stops at 0.99, which its bubble shows as 100 %.
    EXPECT_EQ (editor->getParameter (5), 1.0f);
    EXPECT_EQ (editor->timeConstNoiseSlider->getValue(), 0.99);
    EXPECT_EQ (editor->timeConstNoiseTip->valueText, "100%");
    EXPECT_EQ (editor->timeConstNoiseTip->getText(), "100%");

    const double floatStep = (double) 0.01f;
    // 0.5 lands on the 50th float step, a hair under 0.5, which is why DOUBLE_EQ compares against
    // 50 × floatStep and not against 0.5.
    EXPECT_DOUBLE_EQ (editor->timeConstProcSlider->getValue(), 50 * floatStep);
    EXPECT_EQ (editor->timeConstProcTip->valueText, "51%") << "0.5 x 100 / 0.99, rounded";
    // 0.0 is the grid's first point, so it comes back exactly and the bubble reads 0 %.
    EXPECT_EQ (editor->timeConstRevLFSlider->getValue(), 0.0);
    EXPECT_EQ (editor->timeConstRevLFTip->valueText, "0%");
    // The normalised 0.25 reaches the slider as 25 float steps; no scaling by the 0.99 maximum is
    // applied on the way in.
    EXPECT_DOUBLE_EQ (editor->timeConstRevHFSlider->getValue(), 25 * floatStep);
    // Art Control Norm's grid is the exact 0.01, so 0.8 sits on it to within double rounding.
    EXPECT_DOUBLE_EQ (editor->artControlNormSlider->getValue(), 0.8);
    EXPECT_DOUBLE_EQ (editor->artControlImpSlider->getValue(), 100 * floatStep) << "the grid's step below 1.0";

    EXPECT_TRUE (recorder.events.empty()) << "opening the panel writes nothing";
}

TEST (EditorAdvancedPanel, BubblesAreHiddenAndFollowTheirSliders)
{
    auto p = makeProcessor();
    auto editor = makeEditor (*p);

    struct Case
    {
        TavrikAdvancedToolTip* tip;
        juce::Component* parent;
        VerazOrezarozuviSlider* slider;
    };

    // artControlTip appears twice, once per artefact slider, because both sliders feed that one
    // bubble. It lives in the panel, while the four time-constant bubbles sit on the editor.
    const Case cases[] = {
        { editor->timeConstNoiseTip.get(), editor.get(), editor->timeConstNoiseSlider.get() },
        { editor->timeConstProcTip.get(), editor.get(), editor->timeConstProcSlider.get() },
        { editor->timeConstRevLFTip.get(), editor.get(), editor->timeConstRevLFSlider.get() },
        { editor->timeConstRevHFTip.get(), editor.get(), editor->timeConstRevHFSlider.get() },
        { editor->artControlTip.get(), editor->advancedPanel.get(), editor->artControlNormSlider.get() },
        { editor->artControlTip.get(), editor->advancedPanel.get(), editor->artControlImpSlider.get() },
    };

    for (const auto& c : cases)
    {
        const auto name = c.slider->getName();
        EXPECT_FALSE (c.tip->isVisible()) << name;
        EXPECT_EQ (c.tip->getParentComponent(), c.parent) << name;

        // A change of the slider reaches its bubble (0.5 of 0.99 is 51 %,
        // of 1.0 is 50 %) and starts its fade without showing it.
        c.slider->setValue (0.5, juce::sendNotificationSync);
        // A maximum below 1.0 marks the 0.99 sliders, where 0.5 shows as 51 %; on the two 1.0
        // sliders it shows as 50 %.
        EXPECT_EQ (c.tip->valueText, c.slider->getMaximum() < 1.0 ? "51%" : "50%") << name;
        EXPECT_TRUE (c.tip->fading) << name;
        EXPECT_FALSE (c.tip->isVisible()) << name;
        // Setting the slider back to zero shows the bubble follows every change, not only the
        // first.
        c.slider->setValue (0.0, juce::sendNotificationSync);
        EXPECT_EQ (c.tip->valueText, "0%") << name;
    }
}

//==============================================================================
TEST (EditorAdvancedPanel, TheDenoiseModeChoosesBetweenTheTypeButtonAndTheProcessingRow)
{
    // Each mode gets a fresh processor and editor. Here any non-zero mode counts as dual.
    for (const float mode : { 0.0f, 1.0f })
    {
        auto p = makeProcessor (2);
        // The mode is written straight into parameter set A's entry, not through the host
        // parameter, so no normalisation applies.
        p->parameterSetA->params[ABparameters::denoiseMode].value = mode;
        auto editor = makeEditor (*p);
        const bool dual = mode != 0.0f;

        // In either mode exactly one of the two is visible: the Denoise Type button or the
        // processing slider.
        EXPECT_EQ (editor->denoiseTypeButton->isVisible(), ! dual) << mode;
        EXPECT_EQ (editor->timeConstProcSlider->isVisible(), dual) << mode;

        // These ASSERTs guard the dereferences of the three images that follow.
        ASSERT_NE (editor->fastProcImage, nullptr);
        ASSERT_NE (editor->slowProcImage, nullptr);
        ASSERT_NE (editor->processLabelImage, nullptr);
        EXPECT_EQ (editor->fastProcImage->getImage(), artwork ("denoise/advanced/fastProc.png"));
        EXPECT_EQ (editor->slowProcImage->getImage(), artwork ("denoise/advanced/slowProc.png"));
        EXPECT_EQ (editor->processLabelImage->getImage(), artwork ("denoise/advanced/labelProces.png"));

        // The three processing images follow the same rule as the processing slider: shown only in
        // dual mode.
        for (auto* row : { editor->fastProcImage, editor->slowProcImage, editor->processLabelImage })
            EXPECT_EQ (row->isVisible(), dual) << mode;

        // The noise row never changes.
        EXPECT_TRUE (editor->timeConstNoiseSlider->isVisible()) << mode;
    }
}

TEST (EditorAdvancedPanel, TheDenoiseTypeButtonShowsTheTypeAndOpensOnThePress)
{
    struct Case
    {
        float normalised;
        const char* text;
    };

    // 0.4 is nearer the 0.5 that names Type B, yet it reads Type A. Values between the three
    // points are therefore not rounded to the nearest type.
    const Case cases[] = { { 0.0f, "Type A" }, { 0.5f, "Type B" }, { 1.0f, "Type C" }, { 0.4f, "Type A" } };

    for (const auto& c : cases)
    {
        auto p = makeProcessor();
        setHostValue (*p, ABparameters::denoiseType, c.normalised);
        auto editor = makeEditor (*p);
        auto& b = *editor->denoiseTypeButton;

        EXPECT_EQ (b.getButtonText(), c.text) << c.normalised;
        // The button acts on mouse-down, so its menu opens on the press rather than on the
        // release.
        EXPECT_TRUE (b.getTriggeredOnMouseDown());
        EXPECT_FALSE (b.getWantsKeyboardFocus());
        EXPECT_EQ (b.getParentComponent(), editor->denoiseAdvancedGroup.get());
        EXPECT_EQ (editor->denoiseTypeScale, 2.0f);
    }
}

TEST (EditorAdvancedPanel, ProcessIntensityButtons)
{
    // Each value gets its own editor; any non-zero intensity lights High and 0 lights Low.
    for (const float intensity : { 1.0f, 0.0f })
    {
        auto p = makeProcessor();
        p->parameterSetA->params[ABparameters::processIntensity].value = intensity;
        auto editor = makeEditor (*p);
        auto& high = *editor->intensityHighButton;
        auto& low = *editor->intensityLowButton;

        EXPECT_EQ (high.getToggleState(), intensity != 0.0f) << intensity;
        EXPECT_EQ (low.getToggleState(), intensity == 0.0f) << intensity;

        for (auto* b : { &high, &low })
        {
            // Both buttons share one radio group and toggle on a click, so JUCE turns the other
            // off when one is clicked on.
            EXPECT_EQ (b->getRadioGroupId(), 50);
            EXPECT_TRUE (b->getClickingTogglesState());
            EXPECT_EQ (b->getParentComponent(), editor->processIntensityBox.get());
        }

        EXPECT_EQ (high.getOverImage(), artwork ("artifactControl/advanced/hignHover.png"));
        EXPECT_EQ (low.getDownImage(), artwork ("artifactControl/advanced/lowAct.png"));
        // The box starts without its highlight.
        EXPECT_FALSE (editor->processIntensityBox->highlighted);
        EXPECT_EQ (editor->processIntensityBox->getParentComponent(), editor->artifactAdvancedGroup.get());
    }
}

TEST (EditorAdvancedPanel, TheCloseButtonStartsOff)
{
    auto p = makeProcessor();
    auto editor = makeEditor (*p);
    auto& close = *editor->advancedCloseButton;

    EXPECT_EQ (close.getParentComponent(), editor->advancedPanel.get());
    EXPECT_FALSE (close.getToggleState());
    EXPECT_TRUE (close.getClickingTogglesState());
    EXPECT_FALSE (close.getWantsKeyboardFocus());
    EXPECT_EQ (close.getNormalImage(), artwork ("buttons/advanceNormal.png"));
    // The hover image doubles as the down image, so a pressed close button looks the same as a
    // hovered one.
    EXPECT_EQ (close.getOverImage(), artwork ("buttons/advancedHover.png"));
    EXPECT_EQ (close.getDownImage(), artwork ("buttons/advancedHover.png"));
}

//==============================================================================
TEST (EditorAdvancedPanel, TheImpulsiveSoundChoosesTheArtefactSliderAndItsBubble)
{
    // Each state of the processor's impulsiveSound flag gets a fresh editor; the flag, not a host
    // parameter, picks the artefact slider.
    for (const bool impulsive : { false, true })
    {
        auto p = makeProcessor();
        p->impulsiveSound = impulsive;
        // The two artefact sliders get different host values, so the bubble's text shows which one
        // it follows: 0.3 reads 30 % and 0.8 reads 80 %, both on a 1.0 range.
        setHostValue (*p, ABparameters::artControlNorm, 0.3f);
        setHostValue (*p, ABparameters::artControlImp, 0.8f);
        auto editor = makeEditor (*p);

        EXPECT_EQ (editor->impulsiveToggle->getToggleState(), impulsive);
        EXPECT_EQ (editor->artControlNormSlider->isVisible(), ! impulsive);
        EXPECT_EQ (editor->artControlImpSlider->isVisible(), impulsive);
        EXPECT_EQ (editor->artControlTip->valueText, impulsive ? "80%" : "30%");
        EXPECT_EQ (editor->artControlTip->scale, 100.0f);
        EXPECT_EQ (editor->impulsiveToggle->getParentComponent(), editor->artifactAdvancedGroup.get());
        EXPECT_FALSE (editor->impulsiveToggle->getWantsKeyboardFocus());
        EXPECT_EQ (editor->impulsiveToggle->getOnImage(), artwork ("artifactControl/advanced/onActive.png"));
        EXPECT_EQ (editor->impulsiveToggle->getNormalImage(), artwork ("artifactControl/advanced/offActive.png"));
    }
}

TEST (EditorAdvancedPanel, TheArtefactBlockOpensDimmedWithTheMainSwitchOff)
{
    // With "Artifact Control" off the main switch is off; the block is
    // dimmed but stays enabled until the artefact mode is first applied.
    auto p = makeProcessor();
    p->parameterSetA->params[ABparameters::artifactControl].value = 0.0f;
    auto editor = makeEditor (*p);

    ASSERT_FALSE (editor->artifactToggle->getToggleState());
    // 0.1 × 255 = 25.5 rounds to 26, and 26/255 ≈ 0.102 lies within one 8-bit level of 0.1.
    EXPECT_NEAR (editor->artifactAdvancedGroup->getAlpha(), 0.1f, alphaResolution);
    EXPECT_TRUE (editor->artifactAdvancedGroup->isEnabled());

    // Whatever the main switch shows, the block's alpha follows it.
    auto p2 = makeProcessor();
    auto editor2 = makeEditor (*p2);
    EXPECT_NEAR (editor2->artifactAdvancedGroup->getAlpha(), editor2->artifactToggle->getToggleState() ? 1.0f : 0.1f,
                 alphaResolution);
}

TEST (EditorAdvancedPanel, UpdatingTheArtefactModeTable)
{
    // mainSwitch and impulsive are the states of the two toggles, and impulsiveSoundBefore is the
    // processor's flag. The remaining fields are the expected alpha, enabled state, value written
    // to the host, stored mode, flag afterwards, which artefact slider shows, and the bubble's
    // title.
    struct Case
    {
        const char* name;
        bool mainSwitch, impulsive, impulsiveSoundBefore;
        float alpha;
        bool enabled;
        float written;
        float storedMode;
        bool impulsiveSoundAfter;
        bool normShown, impShown;
        const char* tipTitle;
    };

    // Off keeps the toggle, the byte and the sliders as they were.
    const Case cases[] = {
        { "off, impulsive kept", false, true, true, 0.1f, false, 0.0f, 0.0f, true, true, false, "" },
        { "off, normal kept", false, false, false, 0.1f, false, 0.0f, 0.0f, false, true, false, "" },
        { "on, normal", true, false, true, 1.0f, true, 0.5f, 1.0f, false, true, false, "Art Control Norm" },
        { "on, impulsive", true, true, false, 1.0f, true, 1.0f, 2.0f, true, false, true, "Art Control Imp" },
    };

    // Each case builds a fresh processor and editor, so no case sees another's toggles or writes.
    for (const auto& c : cases)
    {
        auto p = makeProcessor();
        auto editor = makeEditor (*p);

        // Both sliders shown beforehand, so that "unchanged" can be seen.
        editor->artControlNormSlider->setVisible (true);
        editor->artControlImpSlider->setVisible (false);
        // The sliders get distinct values, 0.25 and 0.75, so the bubble's text shows which slider
        // it was given.
        editor->artControlNormSlider->setValue (0.25, juce::dontSendNotification);
        editor->artControlImpSlider->setValue (0.75, juce::dontSendNotification);

        // The toggles are set without notification, so only updateArtifactAdvancedWindow acts on
        // them.
        editor->artifactToggle->setToggleState (c.mainSwitch, juce::dontSendNotification);
        editor->impulsiveToggle->setToggleState (c.impulsive, juce::dontSendNotification);
        p->impulsiveSound = c.impulsiveSoundBefore;

        // The recorder is attached after the setup, so only the update's own begin, value and end
        // are recorded.
        ParameterRecorder recorder (*p);
        editor->updateArtifactAdvancedWindow();

        // One write, in a gesture of its own (called outside any press).
        const std::vector<ParameterEvent> expected { { ParameterEvent::begin, 13 },
                                                     { ParameterEvent::value, 13, c.written },
                                                     { ParameterEvent::end, 13 } };
        // The written value is the stored mode over 2: off writes 0 (mode 0), normal writes 0.5
        // (mode 1) and impulsive writes 1.0 (mode 2).
        EXPECT_EQ (recorder.events, expected) << c.name;
        EXPECT_EQ (p->parameterSetA->params[ABparameters::artifactControl].value, c.storedMode) << c.name;

        EXPECT_NEAR (editor->artifactAdvancedGroup->getAlpha(), c.alpha, alphaResolution) << c.name;
        EXPECT_EQ (editor->artifactAdvancedGroup->isEnabled(), c.enabled) << c.name;
        // With the switch on, impulsiveSound takes the impulsive toggle's state; those cases start
        // it the other way so a change can be seen. With the switch off it keeps its earlier
        // value.
        EXPECT_EQ (p->impulsiveSound, c.impulsiveSoundAfter) << c.name;
        // The update never changes the impulsive toggle itself in any case.
        EXPECT_EQ (editor->impulsiveToggle->getToggleState(), c.impulsive) << c.name;
        EXPECT_EQ (editor->artControlNormSlider->isVisible(), c.normShown) << c.name;
        EXPECT_EQ (editor->artControlImpSlider->isVisible(), c.impShown) << c.name;
        EXPECT_EQ (editor->artControlTip->title, c.tipTitle) << c.name;

        // The bubble's text is checked only with the switch on. It then reads the shown slider's
        // 0.25 or 0.75 as 25 % or 75 %.
        if (c.mainSwitch)
        {
            EXPECT_EQ (editor->artControlTip->valueText, c.impulsive ? "75%" : "25%") << c.name;
        }
    }
}

TEST (EditorAdvancedPanel, SwitchingTheArtefactControlOffAndOnRestoresTheMode)
{
    auto p = makeProcessor();
    auto editor = makeEditor (*p);
    // The impulsive toggle is on, so each switch-on must write mode 2, as the normalised 1.0.
    editor->impulsiveToggle->setToggleState (true, juce::dontSendNotification);

    ParameterRecorder recorder (*p);

    // On, off, on: each call writes once and leaves the impulsive toggle as it was.
    for (const bool on : { true, false, true })
    {
        editor->artifactToggle->setToggleState (on, juce::dontSendNotification);
        editor->updateArtifactAdvancedWindow();
    }

    const std::vector<ParameterEvent> expected { { ParameterEvent::value, 13, 1.0f },
                                                 { ParameterEvent::value, 13, 0.0f },
                                                 { ParameterEvent::value, 13, 1.0f } };
    // writesOf keeps only the value events. An empty report from gestureFault then covers the
    // begin and end events around them.
    EXPECT_EQ (writesOf (recorder.events), expected);
    EXPECT_EQ (gestureFault (recorder.events), "");
    // Switching off left impulsiveSound true, so switching back on brings the impulsive slider
    // back without any user choice.
    EXPECT_TRUE (p->impulsiveSound);
    EXPECT_TRUE (editor->artControlImpSlider->isVisible());
}

//==============================================================================
TEST (EditorAdvancedPanel, LabelImagesTable)
{
    // Bounds are in the block's coordinates. onlyInTwoChannelMode marks a label shown only when
    // the denoise mode is non-zero.
    struct Label
    {
        const char* path;
        juce::Rectangle<int> bounds;
        bool onlyInTwoChannelMode;
    };

    // The order must match the editor's OwnedArray, since the i-th row is compared with the i-th
    // label. The three rows marked true are the processing row's images.
    const Label denoise[] = {
        { "denoise/advanced/labelDenoise.png", { 38, 14, 90, 26 }, false },
        { "denoise/advanced/fastNoise.png", { 11, 69, 22, 10 }, false },
        { "denoise/advanced/fastProc.png", { 11, 113, 22, 13 }, true },
        { "denoise/advanced/slowNoise.png", { 133, 69, 26, 10 }, false },
        { "denoise/advanced/slowProc.png", { 133, 113, 26, 10 }, true },
        { "denoise/advanced/labelNoise.png", { 23, 46, 115, 17 }, false },
        { "denoise/advanced/labelProces.png", { 10, 91, 139, 12 }, true },
    };

    const Label dereverb[] = {
        { "dereverb/advanced/labelLF.png", { 72, 82, 18, 11 }, false },
        { "dereverb/advanced/labelHF.png", { 71, 115, 18, 11 }, false },
        { "dereverb/advanced/labelDerev.png", { 17, 22, 127, 15 }, false },
        { "dereverb/advanced/fastHF.png", { 10, 131, 22, 10 }, false },
        { "dereverb/advanced/fastLF.png", { 10, 94, 22, 10 }, false },
        { "dereverb/advanced/slowHF.png", { 132, 131, 26, 10 }, false },
        { "dereverb/advanced/slowLF.png", { 132, 95, 26, 10 }, false },
        { "dereverb/advanced/label.png", { 23, 57, 119, 12 }, false },
    };

    const Label artefact[] = {
        { "artifactControl/advanced/labelArtifact.png", { 18, 24, 127, 14 }, false },
        { "artifactControl/advanced/procintens.png", { 27, 150, 108, 13 }, false },
        { "artifactControl/advanced/min.png", { 14, 80, 17, 10 }, false },
        { "artifactControl/advanced/max.png", { 132, 80, 21, 10 }, false },
        { "artifactControl/advanced/mnr.png", { 18, 57, 127, 13 }, false },
        { "artifactControl/advanced/impuls.png", { 14, 109, 51, 22 }, false },
    };

    for (const float mode : { 0.0f, 1.0f })
    {
        auto p = makeProcessor (2);
        p->parameterSetA->params[ABparameters::denoiseMode].value = mode;
        auto editor = makeEditor (*p);

        // An ASSERT failing in this lambda returns from the lambda only, so the other blocks are
        // still checked.
        auto check = [&] (const juce::OwnedArray<juce::ImageComponent>& labels, const auto& table, juce::Component* block)
        {
            ASSERT_EQ (labels.size(), (int) std::size (table));

            for (int i = 0; i < labels.size(); ++i)
            {
                const auto& expected = table[i];
                auto& label = *labels[i];
                EXPECT_TRUE (label.getName().isEmpty()) << expected.path;
                EXPECT_EQ (label.getParentComponent(), block) << expected.path;
                EXPECT_TRUE (label.getImage().isValid()) << expected.path;
                EXPECT_EQ (label.getImage(), artwork (expected.path)) << expected.path;
                EXPECT_EQ (label.getBounds(), expected.bounds) << expected.path;
                // A row marked true is visible only in mode 1; every other label is visible in
                // both modes.
                EXPECT_EQ (label.isVisible(), ! expected.onlyInTwoChannelMode || mode != 0.0f) << expected.path << " mode " << mode;
            }
        };

        check (editor->denoiseAdvancedLabels, denoise, editor->denoiseAdvancedGroup.get());
        check (editor->dereverbAdvancedLabels, dereverb, editor->dereverbAdvancedGroup.get());
        check (editor->artifactAdvancedLabels, artefact, editor->artifactAdvancedGroup.get());
    }
}

//==============================================================================
TEST (EditorAdvancedPanel, LayoutTable)
{
    for (const bool open : { false, true })
    {
        auto p = makeProcessor();
        p->advancedWindowOpen = open;
        auto editor = makeEditor (*p);
        const int w = editor->backgroundWidth;
        // Every bound in the table that depends on the window's width is built on this 732.
        ASSERT_EQ (w, 732);

        struct Case
        {
            juce::Component* component;
            const char* name;
            juce::Rectangle<int> bounds;
        };

        // Each rectangle is in its parent's coordinates. The panel and the four time-constant
        // bubbles sit at w or beyond on the editor, the artefact bubble at x 32 inside the panel,
        // and the intensity buttons inside their box. Both artefact sliders share one rectangle,
        // with one shown at a time.
        const Case cases[] = {
            { editor->advancedPanel.get(), "panel", { w, 0, 162, 580 } },
            { editor->advancedCloseButton.get(), "close", { 143, 0, 20, 29 } },
            { editor->denoiseAdvancedGroup.get(), "denoise block", { 0, 30, 162, 150 } },
            { editor->timeConstNoiseSlider.get(), "noise", { 32, 68, 101, 17 } },
            { editor->timeConstProcSlider.get(), "proc", { 32, 112, 101, 17 } },
            { editor->denoiseTypeButton.get(), "type", { 10, 102, 147, 23 } },
            { editor->dereverbAdvancedGroup.get(), "dereverb block", { 0, 180, 162, 168 } },
            { editor->timeConstRevLFSlider.get(), "LF", { 30, 93, 101, 17 } },
            { editor->timeConstRevHFSlider.get(), "HF", { 30, 130, 101, 17 } },
            { editor->artifactAdvancedGroup.get(), "artefact block", { 0, 348, 162, 208 } },
            { editor->artControlNormSlider.get(), "norm", { 30, 79, 101, 17 } },
            { editor->artControlImpSlider.get(), "imp", { 30, 79, 101, 17 } },
            { editor->impulsiveToggle.get(), "impulsive", { 75, 107, 76, 21 } },
            { editor->processIntensityBox.get(), "intensity box", { 25, 166, 111, 30 } },
            { editor->intensityHighButton.get(), "high", { 2, 2, 54, 27 } },
            { editor->intensityLowButton.get(), "low", { 56, 2, 54, 27 } },
            { editor->timeConstNoiseTip.get(), "noise bubble", { w + 32, 55, 95, 39 } },
            { editor->timeConstProcTip.get(), "proc bubble", { w + 32, 155, 95, 39 } },
            { editor->timeConstRevLFTip.get(), "LF bubble", { w + 32, 233, 95, 39 } },
            { editor->timeConstRevHFTip.get(), "HF bubble", { w + 32, 328, 95, 39 } },
            { editor->artControlTip.get(), "artefact bubble", { 32, 381, 95, 39 } },
        };

        // The bounds are checked once as built and again after another resized(). Laying out twice
        // changes nothing, and the same table holds whether the panel starts open or closed.
        for (int pass = 0; pass < 2; ++pass)
        {
            for (const auto& c : cases)
                EXPECT_EQ (c.component->getBounds(), c.bounds) << c.name << (open ? " (open)" : " (closed)");

            editor->resized();
        }

        // Narrow, the panel lies beyond the window's right edge; widened, it
        // fills the extra width without being moved.
        EXPECT_EQ (editor->getLocalBounds().contains (editor->advancedPanel->getBounds()), open);
        // Closed, the editor ends where the panel begins at x 732, so they touch without
        // overlapping. Open, the 894-pixel window contains the whole panel.
        EXPECT_EQ (editor->getLocalBounds().intersects (editor->advancedPanel->getBounds()), open);
    }
}

//==============================================================================
TEST (EditorAdvancedPanel, UndefinedValuesStillOpenAndPaint)
{
    // A host may write anything into a parameter; the panel and the output
    // section must still open and draw.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float huge = std::numeric_limits<float>::max();

    // NaN and the largest float of either sign are tried, each in a fresh processor.
    for (const float value : { nan, huge, -huge })
    {
        auto p = makeProcessor();
        p->advancedWindowOpen = true;

        // Each value is written raw into parameter set A's entries, bypassing the host parameter's
        // normalised setValue.
        for (const int entry : { ABparameters::timeConstNoise, ABparameters::timeConstProc, ABparameters::denoiseType,
                                 ABparameters::timeConstRevLF, ABparameters::timeConstRevHF, ABparameters::artifactControl,
                                 ABparameters::artControlNorm, ABparameters::artControlImp, ABparameters::processIntensity,
                                 ABparameters::denoiseMode })
            p->parameterSetA->params[(size_t) entry].value = value;

        // The output section's three parameters get the same raw value, so its drawing is
        // exercised too.
        p->outputGainParam->value = value;
        p->outputSwitchParam->value = value;
        p->outputMonitorModeParam->value = value;

        auto editor = makeEditor (*p);

        // An undefined or huge Denoise Type names no type.
        EXPECT_TRUE (editor->denoiseTypeButton->getButtonText().isEmpty()) << value;

        // The snapshot paints the whole editor. Its width, 894 = 732 + 162, confirms the panel
        // opened despite the undefined values.
        const auto snapshot = editor->createComponentSnapshot (editor->getLocalBounds());
        EXPECT_EQ (snapshot.getWidth(), 894) << value;

        // With those values in place, the artefact switch is turned on, the mode applied, and the
        // editor painted again. Only completion is checked here.
        editor->artifactToggle->setToggleState (true, juce::dontSendNotification);
        editor->updateArtifactAdvancedWindow();
        editor->createComponentSnapshot (editor->getLocalBounds());
    }
}
