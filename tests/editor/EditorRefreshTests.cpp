// The window's 100 ms refresh: every kind of control follows the host within
// one tick, the meter and clip lights, the band edges, the Restore Factory
// Bank answer, the modified-preset marker, the hover bubbles and the fades.
//
// The tests call timerCallback themselves, one call per tick, with the
// editor's own timer stopped so that no other tick runs in between.

#include "EditorTestSupport.h"
#include "TavrikMouseStage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace tavrik_test;

namespace
{
using Editor = VerazOrezarozuviProcessorEditor;
using Bounds = juce::Rectangle<int>;

// The caller owns the editor. Each test declares its processor first, so the editor it refers to
// is destroyed before it.
std::unique_ptr<Editor> makeStillEditor (VerazOrezarozuviProcessor& p)
{
    auto editor = makeEditor (p);
    editor->stopTimer();
    return editor;
}

// Each call is one 100 ms tick. A count of 0 runs nothing.
void tick (Editor& editor, int count = 1)
{
    for (int i = 0; i < count; ++i)
        editor.timerCallback();
}

void setHostValue (VerazOrezarozuviProcessor& p, int index, float normalised)
{
    p.getParameters()[index]->setValue (normalised);
}

// The reference reaches the entry of a set directly, with no host notification. Values written
// here are in the entry's own units, e.g. denoise as a fraction of range above minValue, and band
// edges as 0.5 or 2000.
pluginParameter& entryOf (ABparameters& set, int entry)
{
    return set.params[(size_t) entry];
}

// Buttons and visibility are turned into 1 or 0, so every row of the table compares doubles the
// same way.
double toggle (const juce::Button& b) { return b.getToggleState() ? 1.0 : 0.0; }
double shown (const juce::Component& c) { return c.isVisible() ? 1.0 : 0.0; }
} // namespace

//==============================================================================
TEST (EditorRefresh, HostAutomationOfEveryKindOfControlReachesTheScreenWithinOneTick)
{
    // shownValue reads one thing from the screen. expected is what it must show after one tick:
    // output gain 0.25 shows 0.75 on the fader, range 0.5 shows 0.45, and artefact off dims its
    // block to 0.1.
    struct Case
    {
        const char* name;
        int hostIndex;
        float normalised;
        std::function<double (Editor&)> shownValue;
        double expected;
    };

    const Case cases[] = {
        { "signal path: parallel", 0, 1.0f, [] (Editor& e) { return toggle (*e.parallelPathButton); }, 1.0 },
        { "denoise mode: dual button", 2, 1.0f, [] (Editor& e) { return toggle (*e.denoiseDualButton); }, 1.0 },
        { "denoise mode: dual ring", 2, 1.0f, [] (Editor& e) { return shown (*e.denoiseDualKnob); }, 1.0 },
        { "denoise mode: processing row", 2, 1.0f, [] (Editor& e) { return shown (*e.timeConstProcSlider); }, 1.0 },
        { "denoise mode: type selector", 2, 1.0f, [] (Editor& e) { return shown (*e.denoiseTypeButton); }, 0.0 },
        { "denoise knob", 3, 0.25f, [] (Editor& e) { return e.denoiseKnob->getValue(); }, 0.25 },
        { "denoise dual knob", 4, 0.5f, [] (Editor& e) { return e.denoiseDualKnob->getValue(); }, 0.5 },
        { "time const noise", 5, 0.5f, [] (Editor& e) { return e.timeConstNoiseSlider->getValue(); }, 0.5 },
        { "time const proc", 6, 0.25f, [] (Editor& e) { return e.timeConstProcSlider->getValue(); }, 0.25 },
        { "denoise type C", 7, 1.0f, [] (Editor& e) { return e.denoiseTypeButton->getButtonText() == "Type C" ? 1.0 : 0.0; }, 1.0 },
        { "denoise type B", 7, 0.5f, [] (Editor& e) { return e.denoiseTypeButton->getButtonText() == "Type B" ? 1.0 : 0.0; }, 1.0 },
        { "dereverb mode: dual button", 8, 1.0f, [] (Editor& e) { return toggle (*e.dereverbDualButton); }, 1.0 },
        { "dereverb mode: dual ring", 8, 1.0f, [] (Editor& e) { return shown (*e.dereverbDualKnob); }, 1.0 },
        { "dereverb knob", 9, 0.5f, [] (Editor& e) { return e.dereverbKnob->getValue(); }, 0.5 },
        { "time const rev LF", 10, 0.25f, [] (Editor& e) { return e.timeConstRevLFSlider->getValue(); }, 0.25 },
        { "time const rev HF", 11, 0.25f, [] (Editor& e) { return e.timeConstRevHFSlider->getValue(); }, 0.25 },
        { "dereverb dual knob", 12, 0.25f, [] (Editor& e) { return e.dereverbDualKnob->getValue(); }, 0.25 },
        { "artefact off: switch", 13, 0.0f, [] (Editor& e) { return toggle (*e.artifactToggle); }, 0.0 },
        { "artefact off: block disabled", 13, 0.0f, [] (Editor& e) { return e.artifactAdvancedGroup->isEnabled() ? 1.0 : 0.0; }, 0.0 },
        { "artefact off: block dimmed", 13, 0.0f, [] (Editor& e) { return (double) e.artifactAdvancedGroup->getAlpha(); }, 0.1 },
        { "artefact impulsive: toggle", 13, 1.0f, [] (Editor& e) { return toggle (*e.impulsiveToggle); }, 1.0 },
        { "artefact impulsive: its slider", 13, 1.0f, [] (Editor& e) { return shown (*e.artControlImpSlider); }, 1.0 },
        { "artefact impulsive: the other", 13, 1.0f, [] (Editor& e) { return shown (*e.artControlNormSlider); }, 0.0 },
        { "art control norm", 14, 0.5f, [] (Editor& e) { return e.artControlNormSlider->getValue(); }, 0.5 },
        { "art control imp", 15, 0.5f, [] (Editor& e) { return e.artControlImpSlider->getValue(); }, 0.5 },
        { "process intensity low", 16, 0.0f, [] (Editor& e) { return toggle (*e.intensityLowButton); }, 1.0 },
        { "process intensity high off", 16, 0.0f, [] (Editor& e) { return toggle (*e.intensityHighButton); }, 0.0 },
        { "intensity band 1", 17, 0.25f, [] (Editor& e) { return e.intensityKnobs[0]->getValue(); }, 0.25 },
        { "intensity band 4", 20, 0.75f, [] (Editor& e) { return e.intensityKnobs[3]->getValue(); }, 0.75 },
        { "range band 1", 21, 0.5f, [] (Editor& e) { return e.rangeControls[0]->getValue(); }, 0.45 },
        { "range band 2", 22, 0.5f, [] (Editor& e) { return e.rangeControls[1]->getValue(); }, 0.45 },
        { "range band 4", 24, 1.0f, [] (Editor& e) { return e.rangeControls[3]->getValue(); }, 0.9 },
        { "solo band 1", 25, 1.0f, [] (Editor& e) { return toggle (*e.soloButtons[0]); }, 1.0 },
        { "solo band 3", 27, 1.0f, [] (Editor& e) { return toggle (*e.soloButtons[2]); }, 1.0 },
        { "bypass", 30, 1.0f, [] (Editor& e) { return toggle (*e.bypassButton); }, 1.0 },
        { "output gain", 31, 0.25f, [] (Editor& e) { return e.outputFader->getValue(); }, 0.75 },
    };

    // Each case is checked three times: before the host write, right after it, and after one tick.
    for (const auto& c : cases)
    {
        auto p = makeProcessor();
        auto editor = makeStillEditor (*p);

        // A case whose expected value is already on screen by default could not show that the tick
        // did anything. This ASSERT stops the whole test rather than just the case.
        ASSERT_GT (std::abs (c.shownValue (*editor) - c.expected), 0.005) << c.name << ": already shown before the change";

        setHostValue (*p, c.hostIndex, c.normalised);
        // The host write alone changes nothing on screen while the timer is stopped; only the tick
        // brings it over.
        EXPECT_GT (std::abs (c.shownValue (*editor) - c.expected), 0.005) << c.name << ": shown before any tick";

        tick (*editor);
        // Worked: 0.1 of 255 is 25.5, stored as 25 or 26, which reads back as about 0.098 or
        // 0.102. Both are within 0.003 of 0.1.
        EXPECT_NEAR (c.shownValue (*editor), c.expected, 0.003) << c.name; // alpha is stored in 8 bits
    }
}

TEST (EditorRefresh, RangeBand2AtOneHalfIsShownAs045OnTheControlsGrid)
{
    auto p = makeProcessor();
    auto editor = makeStillEditor (*p);

    // rangeBand2 is host index 22, the same parameter as the table's "range band 2".
    setHostValue (*p, ABparameters::rangeBand2, 0.5f);
    tick (*editor);

    // The host's 0.5 asks the control for 0.4505, which its 0.01 grid shows as 0.45.
    EXPECT_NEAR ((0.5 - editor->rangeOffset) / editor->rangeScale, 0.4505, 0.0001);
    // The control keeps its value on its 0.01 grid, so the result is exactly 0.45, not 0.4505.
    EXPECT_DOUBLE_EQ (editor->rangeControls[1]->getValue(), 0.45);
}

TEST (EditorRefresh, TheRefreshWritesNothingToTheHost)
{
    auto p = makeProcessor();
    auto editor = makeStillEditor (*p);

    setHostValue (*p, ABparameters::denoise, 0.3f);
    setHostValue (*p, ABparameters::rangeBand3, 0.7f);
    setHostValue (*p, ABparameters::signalPath, 0.0f);

    // The recorder is attached after the host writes, so only writes made by the ticks could show.
    // Three ticks give a delayed write time to appear too.
    ParameterRecorder recorder (*p);
    tick (*editor, 3);

    EXPECT_TRUE (recorder.events.empty());
}

TEST (EditorRefresh, AMonoInputKeepsTheSingleModesWhateverTheHostAsks)
{
    // A single input channel: the host asks for both dual modes, but the editor keeps the single
    // ones.
    auto p = makeProcessor (1);
    auto editor = makeStillEditor (*p);

    setHostValue (*p, ABparameters::denoiseMode, 1.0f);
    setHostValue (*p, ABparameters::dereverbMode, 1.0f);
    tick (*editor);

    EXPECT_TRUE (editor->denoiseSingleButton->getToggleState());
    EXPECT_FALSE (editor->denoiseDualKnob->isVisible());
    EXPECT_TRUE (editor->denoiseTypeButton->isVisible());
    EXPECT_FALSE (editor->timeConstProcSlider->isVisible());
    EXPECT_TRUE (editor->dereverbSingleButton->getToggleState());
    EXPECT_FALSE (editor->dereverbDualKnob->isVisible());
}

TEST (EditorRefresh, TheSingleDenoiseModeHidesTheProcessingRowAndItsBubble)
{
    auto p = makeProcessor();
    // Dual mode is set before the editor exists, so the processing row is on screen from the
    // start.
    setHostValue (*p, ABparameters::denoiseMode, 1.0f);
    auto editor = makeStillEditor (*p);

    // The bubble is made visible at full opacity first, to show that the switch hides it as well.
    editor->timeConstProcTip->resetOpacity (255, "Time Const Proc", 0.5, 0.99);
    ASSERT_TRUE (editor->timeConstProcTip->isVisible());

    setHostValue (*p, ABparameters::denoiseMode, 0.0f);
    tick (*editor);

    EXPECT_TRUE (editor->denoiseSingleButton->getToggleState());
    EXPECT_TRUE (editor->denoiseTypeButton->isVisible());

    // The casts give the brace list one element type, because three of these are raw pointers and
    // the others come from unique_ptr.
    for (juce::Component* c : { (juce::Component*) editor->timeConstProcSlider.get(), (juce::Component*) editor->timeConstProcTip.get(),
                                (juce::Component*) editor->processLabelImage, (juce::Component*) editor->fastProcImage,
                                (juce::Component*) editor->slowProcImage, (juce::Component*) editor->denoiseDualKnob.get() })
        EXPECT_FALSE (c->isVisible());
}

//==============================================================================
TEST (EditorRefresh, TheAbSwitchOfTheProcessorIsShownOnTheNextTick)
{
    auto p = makeProcessor();
    auto editor = makeStillEditor (*p);

    auto& b = *p->parameterSetB;
    // Half of the range above the minimum, which the knob shows as 0.5 once set B is active.
    entryOf (b, ABparameters::denoise).value = 0.5f * entryOf (b, ABparameters::denoise).range
                                               + entryOf (b, ABparameters::denoise).minValue;
    entryOf (b, ABparameters::soloBand2).value = 1.0f;
    entryOf (b, ABparameters::noise).value = 1.0f;
    entryOf (b, ABparameters::dry).value = 0.0f;

    tick (*editor);
    // Set B is edited, but while set A is active the tick keeps showing A.
    EXPECT_NE (editor->denoiseKnob->getValue(), 0.5) << "set A is still active";

    // abSelect 1 picks set B directly on the processor, with no host write, as the processor's own
    // switch does.
    p->abSelect = 1.0f;
    tick (*editor);

    EXPECT_NEAR (editor->denoiseKnob->getValue(), 0.5, 1.0e-6);
    EXPECT_TRUE (editor->soloButtons[1]->getToggleState());
    EXPECT_TRUE (editor->noiseIndicator->getToggleState());
    EXPECT_FALSE (editor->dryIndicator->getToggleState());
}

//==============================================================================
TEST (EditorRefresh, BandEdgesMoveTheGripsAndTheDisplaysEdgesGoBackToTheProcessor)
{
    auto p = makeProcessor();
    auto editor = makeStillEditor (*p);

    // With the default edges, the first grip stands at x 156.
    ASSERT_EQ (editor->bandEdgeGrips[0]->getBounds(), Bounds (156, 0, 22, 198));

    // The first edge below the displayed range and the last above it, as a
    // preset or the other set can hold them.
    entryOf (*p->parameterSetA, ABparameters::band1).value = 0.5f;
    entryOf (*p->parameterSetA, ABparameters::band3).value = 2000.0f;
    tick (*editor);

    // Worked: grip 0 goes from 156 to 8 and grip 2 to 594. Grip 1 keeps its default 334.
    EXPECT_EQ (editor->bandEdgeGrips[0]->getBounds(), Bounds (8, 0, 22, 198));
    EXPECT_EQ (editor->bandEdgeGrips[1]->getBounds(), Bounds (334, 0, 22, 198));
    EXPECT_EQ (editor->bandEdgeGrips[2]->getBounds(), Bounds (594, 0, 22, 198));

    // The line of each grip, 11 pixels into it, is what the processor shades.
    EXPECT_EQ (p->dspParameters.displayBandEdges[0], 19);
    EXPECT_EQ (p->dspParameters.displayBandEdges[1], 345);
    EXPECT_EQ (p->dspParameters.displayBandEdges[2], 605);

    // Band 2's solo switch and knob stand at grip 1, band 4's at grip 3.
    EXPECT_EQ (editor->soloButtons[1]->getBounds(), Bounds (33, 179, 20, 20));
    EXPECT_EQ (editor->intensityKnobs[1]->getBounds(), Bounds (40, 0, 76, 22));
    EXPECT_EQ (editor->soloButtons[3]->getPosition(), juce::Point<int> (619, 179));
    EXPECT_EQ (editor->intensityKnobs[3]->getPosition(), juce::Point<int> (626, 0));
}

//==============================================================================
TEST (EditorRefresh, AnAdaptRequestLightsTheButtonForTwoTicks)
{
    auto p = makeProcessor();
    auto editor = makeStillEditor (*p);

    // The Adapt button's command asks once more whenever the button turns on.
    struct AdaptCommand : juce::Button::Listener
    {
        // The listener holds the editor so it can write through ownerProcessor. It must be removed
        // before it goes out of scope, which the end of the test does.
        explicit AdaptCommand (Editor& e) : editor (e) {}

        void buttonClicked (juce::Button* b) override
        {
            ++clicks;

            // Only turning the button on writes adapt again, as the real command does, so one
            // request is renewed once and no more.
            if (b->getToggleState())
                editor.ownerProcessor->setParameter (ABparameters::adapt, 1.0f);
        }

        Editor& editor;
        int clicks = 0;
    } command (*editor);

    editor->adaptButton->addListener (&command);

    // Without a request, a tick leaves the button dark and calls no listener.
    tick (*editor);
    EXPECT_FALSE (editor->adaptButton->getToggleState());
    EXPECT_EQ (command.clicks, 0);

    p->setParameter (ABparameters::adapt, 1.0f); // a preset load asks for it

    // Lit after ticks 1 and 2, dark after ticks 3 and 4.
    const bool litAfterTick[] = { true, true, false, false };

    for (size_t i = 0; i < std::size (litAfterTick); ++i)
    {
        tick (*editor);
        EXPECT_EQ (editor->adaptButton->getToggleState(), litAfterTick[i]) << "tick " << i + 1;
    }

    // The tick switches the button with notification both times: once when lighting it and once
    // when clearing it.
    EXPECT_EQ (command.clicks, 2) << "on once, off once";
    editor->adaptButton->removeListener (&command);
}

//==============================================================================
TEST (EditorRefresh, PeaksSetTheMeterAndLightBothClipLightsAboveFullScale)
{
    constexpr auto silence = VerazOrezarozuviVolumeBar::silenceLevel;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();

    // Levels are whole decibels of 20·log10 of the peak: 0.5 gives -6 and 0.25 gives -12. Zero,
    // NaN, a negative peak and infinity all give the silence level. A peak above 1.0 on either
    // side lights both LEDs, while exactly 1.0 does not; infinity lights them even though its
    // level reads as silence.
    const struct
    {
        float left, right;
        juce::int32 levelLeft, levelRight;
        bool clip;
    } cases[] = {
        { 0.0f, 0.0f, silence, silence, false },
        { 0.5f, 0.25f, -6, -12, false },
        { 1.0f, 1.0f, 0, 0, false },
        { 0.0f, 1.01f, silence, 0, true },
        { 2.0f, 0.5f, 6, -6, true },
        { nan, -1.0f, silence, silence, false },
        { infinity, 0.0f, silence, silence, true },
    };

    for (const auto& c : cases)
    {
        auto p = makeProcessor();
        auto editor = makeStillEditor (*p);

        p->outputPeakLeft = c.left;
        p->outputPeakRight = c.right;
        tick (*editor);

        EXPECT_EQ (editor->levelMeter->levelLeft, c.levelLeft) << c.left;
        EXPECT_EQ (editor->levelMeter->levelRight, c.levelRight) << c.right;
        EXPECT_EQ (editor->clipLedLeft->getToggleState(), c.clip) << c.left << " " << c.right;
        EXPECT_EQ (editor->clipLedRight->getToggleState(), c.clip) << c.left << " " << c.right;

        // Only a click turns a lit clip light off, never a quiet tick.
        p->outputPeakLeft = p->outputPeakRight = 0.1f;
        tick (*editor);
        EXPECT_EQ (editor->clipLedLeft->getToggleState(), c.clip);
        EXPECT_EQ (editor->levelMeter->levelLeft, -20);
    }
}

TEST (EditorRefresh, ASilentOutputShowsTheMeterBasesOnly)
{
    auto p = makeProcessor();
    auto editor = makeStillEditor (*p);
    auto& meter = *editor->levelMeter;

    p->outputPeakLeft = p->outputPeakRight = 0.0f;
    tick (*editor);
    // The picture of the meter at the silence level that the tick set.
    const auto silent = meter.createComponentSnapshot (meter.getLocalBounds());

    // Below -50 dB nothing is lit either: the same picture.
    meter.levelLeft = meter.levelRight = -60;
    const auto quiet = meter.createComponentSnapshot (meter.getLocalBounds());

    ASSERT_EQ (silent.getBounds(), quiet.getBounds());

    // Each ASSERT stops at the first differing pixel and reports its coordinates.
    for (int y = 0; y < silent.getHeight(); ++y)
        for (int x = 0; x < silent.getWidth(); ++x)
            ASSERT_EQ (silent.getPixelAt (x, y), quiet.getPixelAt (x, y)) << x << ", " << y;
}

//==============================================================================
namespace
{
// One factory preset file, as its copy in the user folder.
juce::File aCopiedFactoryPreset (Editor& editor)
{
    // Searches the factory folder, subfolders included, for .xml files. Hidden files and the
    // presets named Default and No Processing are skipped. The result is the same relative path
    // under the user folder. With no match it returns an empty File, which does not exist as a
    // file, so the test's first ASSERT fails.
    for (const auto& entry : juce::RangedDirectoryIterator (editor.factoryPresetFolder, true, "*.xml"))
    {
        const auto& file = entry.getFile();

        if (! file.isHidden() && file.getFileNameWithoutExtension() != "Default"
            && file.getFileNameWithoutExtension() != "No Processing")
            return editor.userPresetFolder.getChildFile (file.getRelativePathFrom (editor.factoryPresetFolder));
    }

    return {};
}
} // namespace

TEST (EditorRefresh, CancelInTheRestoreAlertNeverCopiesTheBankAndOkCopiesItOnceOnTheNextTick)
{
    auto p = makeProcessor();
    auto editor = makeStillEditor (*p);

    // Opening the window copied the bank. Deleting one copy makes any later copying visible.
    const auto copy = aCopiedFactoryPreset (*editor);
    ASSERT_TRUE (copy.existsAsFile()) << "the first window copies the bank";
    ASSERT_TRUE (copy.deleteFile());

    // Before the alert has ever been asked for, there is no answer to read.
    ASSERT_EQ (editor->restoreWindow, nullptr);
    // Before the alert exists, a tick has no answer to act on and copies nothing.
    tick (*editor);
    EXPECT_FALSE (copy.existsAsFile());

    // From here on the alert is there to answer. The test sets its clicked flag and result as a
    // press on one of its buttons would.
    auto& alert = *editor->restoreAlert();

    alert.clicked = true;
    alert.result = 0; // Cancel
    // Three ticks with Cancel copy nothing and leave the clicked flag set.
    tick (*editor, 3);
    EXPECT_FALSE (copy.existsAsFile());
    EXPECT_TRUE (alert.clicked) << "a Cancel answer stays unread";

    // With OK, the next tick copies and clears the flag, so the ticks after it have nothing to act
    // on.
    alert.result = 1; // OK
    tick (*editor);
    EXPECT_TRUE (copy.existsAsFile());
    EXPECT_FALSE (alert.clicked);

    ASSERT_TRUE (copy.deleteFile());
    tick (*editor, 2);
    EXPECT_FALSE (copy.existsAsFile()) << "copied once";
}

//==============================================================================
TEST (EditorRefresh, TheModifiedMarkerFollowsDifferencesAboveOneTenth)
{
    // Worked: 0.90 against 0.95 is 0.05 apart, under the 0.1 limit, so unmarked. 0.80 against 0.95
    // is 0.15 apart, so marked. With one channel the two mode entries are ignored, but other
    // entries still count. adapt is never compared.
    const struct
    {
        const char* name;
        int channels;
        int entry;
        float setValue, presetValue;
        bool marked;
    } cases[] = {
        { "0.05 apart", 2, ABparameters::timeConstNoise, 0.90f, 0.95f, false },
        { "0.15 apart", 2, ABparameters::timeConstNoise, 0.80f, 0.95f, true },
        { "equal", 2, ABparameters::timeConstNoise, 0.95f, 0.95f, false },
        { "stereo denoise mode", 2, ABparameters::denoiseMode, 0.0f, 1.0f, true },
        { "mono denoise mode", 1, ABparameters::denoiseMode, 0.0f, 1.0f, false },
        { "mono dereverb mode", 1, ABparameters::dereverbMode, 0.0f, 1.0f, false },
        { "mono, another entry", 1, ABparameters::denoise, 1.0f, 1.6f, true },
        { "not stored in presets", 2, ABparameters::adapt, 1.0f, 0.0f, false },
    };

    for (const auto& c : cases)
    {
        auto p = makeProcessor (c.channels);
        auto editor = makeStillEditor (*p);

        // Preset 0 is the snapshot that the case edits below. The marker text is the file name of
        // selectedPresetPath plus a star. The button starts with other text, so an unmarked case
        // shows that the tick left it alone.
        p->setPresetParameter (0);
        editor->selectedPresetPath = "/somewhere/presets/Voice 1.xml";
        editor->presetButton->setButtonText ("Whatever it showed");

        entryOf (*p->parameterSetA, c.entry).value = c.setValue;
        p->presetSnapshot[0][(size_t) c.entry].value = c.presetValue;

        // The check prints each difference it finds to stdout, so no output means no difference
        // was found.
        testing::internal::CaptureStdout();
        tick (*editor);
        const auto diagnostic = testing::internal::GetCapturedStdout();

        EXPECT_EQ (editor->presetButton->getButtonText(), c.marked ? "Voice 1*" : "Whatever it showed") << c.name;
        EXPECT_EQ (diagnostic.empty(), ! c.marked) << c.name;
    }
}

TEST (EditorRefresh, TheMarkerReportsEachDifferenceAndThenWaitsForANewText)
{
    auto p = makeProcessor();
    auto editor = makeStillEditor (*p);

    // Set B is active in the processor and in the editor's copy of the switch, so preset 1 is
    // compared with set B.
    p->setPresetParameter (1);
    p->abSelect = 1.0f;
    editor->abSelectCopy = 1;
    editor->selectedPresetPath = "/presets/Speech.xml";

    entryOf (*p->parameterSetB, ABparameters::timeConstNoise).value = 0.8f;
    entryOf (*p->parameterSetB, ABparameters::intensityBand2).value = 1.5f;

    testing::internal::CaptureStdout();
    tick (*editor);
    auto diagnostic = testing::internal::GetCapturedStdout();

    // One line per difference: the entry index, its name twice, the set's value, then the preset's
    // value.
    EXPECT_EQ (diagnostic, "5 TimeConstNoise TimeConstNoise 0.8 0.95\n18 IntensityBand2 IntensityBand2 1.5 1\n");
    EXPECT_EQ (editor->presetButton->getButtonText(), "Speech*");

    // Marked: the check waits until the presets menu or the A/B switch
    // writes the text again.
    editor->selectedPresetPath = "/presets/Other.xml";
    testing::internal::CaptureStdout();
    tick (*editor, 2);
    diagnostic = testing::internal::GetCapturedStdout();

    EXPECT_TRUE (diagnostic.empty());
    EXPECT_EQ (editor->presetButton->getButtonText(), "Speech*");

    // A new text starts the check again. It finds the same differences and marks them with the
    // name from the new path.
    editor->presetButton->setButtonText ("Other");
    testing::internal::CaptureStdout();
    tick (*editor);
    diagnostic = testing::internal::GetCapturedStdout();
    EXPECT_EQ (editor->presetButton->getButtonText(), "Other*");
}

//==============================================================================
namespace
{
// Whether the mouse is over a component is asked of the pointer itself, so
// the pointer moves there too, besides the events the components see.
void restOn (tavrik::testing::MouseStage& stage, juce::Component& c)
{
    juce::Desktop::setMousePosition (c.getScreenBounds().getCentre());
    stage.moveMouseToCentreOf (c);
}

void leave (tavrik::testing::MouseStage& stage)
{
    // A point beyond the 900 by 620 stages used here, so no component of the window is under the
    // pointer.
    juce::Desktop::setMousePosition ({ 1270, 1010 });
    stage.moveMouseAway();
}
} // namespace

TEST (EditorRefresh, TheMouseRestingOnASliderShowsItsBubbleAfter31Ticks)
{
    struct Case
    {
        const char* name;
        // Each field returns a reference, so one table reaches the slider, its bubble and the
        // counter that the tick advances.
        std::function<juce::Slider& (Editor&)> slider;
        std::function<TavrikValueToolTip& (Editor&)> bubble;
        std::function<juce::int16& (Editor&)> hoverTicks;
    };

    const Case cases[] = {
        { "denoise knob", [] (Editor& e) -> juce::Slider& { return *e.denoiseKnob; },
          [] (Editor& e) -> TavrikValueToolTip& { return *e.denoiseTooltip; },
          [] (Editor& e) -> juce::int16& { return e.denoiseKnob->hoverTicks; } },
        { "time const noise", [] (Editor& e) -> juce::Slider& { return *e.timeConstNoiseSlider; },
          [] (Editor& e) -> TavrikValueToolTip& { return *e.timeConstNoiseTip; },
          [] (Editor& e) -> juce::int16& { return e.timeConstNoiseSlider->hoverTicks; } },
    };

    for (const auto& c : cases)
    {
        auto p = makeProcessor();
        tavrik::testing::MouseStage stage ({ 0, 0, 900, 620 });
        auto editor = makeStillEditor (*p);
        editor->setSize (editor->windowWidthForPanel (true), editor->getHeight()); // the advanced panel open
        stage.place (*editor);

        auto& slider = c.slider (*editor);
        auto& bubble = c.bubble (*editor);

        restOn (stage, slider);
        // The hover count depends on this, so the test stops if the pointer is not over the
        // slider.
        ASSERT_TRUE (slider.isMouseOver (false)) << c.name;

        tick (*editor, 30);
        EXPECT_FALSE (bubble.isVisible()) << c.name << ": 3.0 s of rest";
        EXPECT_EQ (c.hoverTicks (*editor), 30) << c.name;

        tick (*editor);
        EXPECT_TRUE (bubble.isVisible()) << c.name << ": 3.1 s of rest";
        // Worked: 255 − 7 = 248 for the knob's bubble and 255 − 3 = 252 for the other, and both
        // are at least 248.
        EXPECT_GE (bubble.opacity, 248) << c.name << ": shown at full opacity, then one fade step";
        EXPECT_EQ (bubble.title, slider.getName()) << c.name;

        // It stays while the mouse rests.
        tick (*editor, 40);
        EXPECT_TRUE (bubble.isVisible()) << c.name;

        // Moving away and back starts the count again.
        leave (stage);
        // Leaving resets the count at once, with no tick. The bubble is then hidden by hand, so
        // the second count starts from hidden.
        EXPECT_EQ (c.hoverTicks (*editor), 0) << c.name;
        bubble.setVisible (false);

        restOn (stage, slider);
        tick (*editor, 30);
        EXPECT_FALSE (bubble.isVisible()) << c.name;
        tick (*editor);
        EXPECT_TRUE (bubble.isVisible()) << c.name;
        leave (stage);
    }
}

TEST (EditorRefresh, ADisabledSliderCountsNoHover)
{
    auto p = makeProcessor();
    tavrik::testing::MouseStage stage ({ 0, 0, 900, 620 });
    auto editor = makeStillEditor (*p);
    stage.place (*editor);

    // The dereverb-only path dims and disables the denoise section.
    setHostValue (*p, ABparameters::signalPath, 1.0f / 3.0f);
    tick (*editor);
    ASSERT_FALSE (editor->denoiseKnob->isEnabled());

    restOn (stage, *editor->denoiseKnob);
    tick (*editor, 40);

    // 40 ticks is well past the 31 that would show a bubble, yet a disabled knob counts none.
    EXPECT_EQ (editor->denoiseKnob->hoverTicks, 0);
    EXPECT_FALSE (editor->denoiseTooltip->isVisible());
    leave (stage);
}

//==============================================================================
TEST (EditorRefresh, EveryValueBubbleFadesOneStepPerTick)
{
    auto p = makeProcessor();
    auto editor = makeStillEditor (*p);

    // A bubble shown on hover fades from the next tick on: the knob bubbles
    // lose 7 a tick and hide at 100 or below, the others lose 3 and hide at
    // 3 or below.
    const struct
    {
        const char* name;
        TavrikValueToolTip* bubble;
        int hiddenOnTick;
    } cases[] = {
        { "denoise", editor->denoiseTooltip.get(), 23 },
        { "dereverb", editor->dereverbTooltip.get(), 23 },
        { "time const noise", editor->timeConstNoiseTip.get(), 84 },
        { "time const proc", editor->timeConstProcTip.get(), 84 },
        { "time const rev HF", editor->timeConstRevHFTip.get(), 84 },
        { "time const rev LF", editor->timeConstRevLFTip.get(), 84 },
        { "artefact", editor->artControlTip.get(), 84 },
        { "parallel balance", editor->parallelTooltip.get(), 84 },
    };

    // The processing row shows only in the two-channel denoise mode.
    setHostValue (*p, ABparameters::denoiseMode, 1.0f);
    tick (*editor);

    for (const auto& c : cases)
        c.bubble->resetOpacity (255, c.name, 0.5);

    // 85 ticks, one past the last tick on which a bubble hides.
    for (int t = 1; t <= 85; ++t)
    {
        tick (*editor);

        for (const auto& c : cases)
        {
            // Worked: knob bubbles are at 255 − 7·22 = 101 after tick 22, then at 94 after tick
            // 23, and hide. The others reach 255 − 3·84 = 3 after tick 84 and hide.
            EXPECT_EQ (c.bubble->isVisible(), t < c.hiddenOnTick) << c.name << " after tick " << t;

            if (t == 1)
            {
                EXPECT_EQ (c.bubble->opacity, c.hiddenOnTick == 23 ? 248 : 252) << c.name;
            }
        }
    }
}

TEST (EditorRefresh, BandLabelsFadeOutUnlessTheirTextFieldIsOpen)
{
    auto p = makeProcessor();
    auto editor = makeStillEditor (*p);

    // The labels of bands 1 and 4, for both the range control and the intensity knob.
    juce::Label* const labels[] = { editor->rangeControls[0]->label.get(), editor->intensityKnobs[0]->label.get(),
                                    editor->rangeControls[3]->label.get(), editor->intensityKnobs[3]->label.get() };

    auto& range = *editor->rangeControls[0]->label;
    auto& intensity = *editor->intensityKnobs[3]->label;

    for (auto* label : labels)
        label->setVisible (true);

    // Both labels start at full opacity and not yet fading.
    range.opacity = intensity.opacity = 255;
    range.fading = intensity.fading = false;

    // The first tick only starts the fade; opacity drops from the next tick on.
    tick (*editor); // starts the fade
    EXPECT_TRUE (range.fading);
    EXPECT_EQ (range.opacity, 255);

    tick (*editor, 10);
    // Worked: 10 ticks of 3 make 255 − 30 = 225, and the text colour carries that alpha.
    EXPECT_EQ (range.opacity, 225);
    EXPECT_EQ (range.findColour (juce::Label::textColourId), juce::Colours::white.withAlpha ((juce::uint8) 225));
    EXPECT_EQ (intensity.opacity, 225);

    // 73 more ticks take 225 − 219 = 6, which still shows.
    tick (*editor, 73);
    EXPECT_TRUE (range.isVisible());
    EXPECT_EQ (range.opacity, 6);

    // The next step from 6 hides the label and leaves its opacity at 0.
    tick (*editor);
    EXPECT_FALSE (range.isVisible());
    EXPECT_FALSE (intensity.isVisible());
    EXPECT_EQ (range.opacity, 0);
    EXPECT_FALSE (labels[1]->isVisible()) << "every band's labels take the step";
    EXPECT_FALSE (labels[2]->isVisible());

    // An open text field holds its label at full opacity.
    tavrik::testing::MouseStage stage ({ 0, 0, 900, 620 });
    stage.place (*editor);
    range.setVisible (true);
    range.showEditor();
    ASSERT_TRUE (range.isBeingEdited());

    // The label's opacity was 0 before the field opened. Five ticks bring it back to 255 and keep
    // it visible.
    tick (*editor, 5);
    EXPECT_TRUE (range.isVisible());
    EXPECT_EQ (range.opacity, 255);
    // Closing the field with discard leaves no edit behind.
    range.hideEditor (true);
}

//==============================================================================
namespace
{
// Stands in for the window's image cache: every repaint that the window or
// any control in it asks for arrives here, so the count tells whether a
// tick asked for any repaint at all.
struct RepaintProbe : juce::CachedComponentImage
{
    void paint (juce::Graphics&) override {}
    // Every request counts as one and reports itself handled.
    bool invalidateAll() override { ++requests; return true; }
    bool invalidate (const juce::Rectangle<int>&) override { ++requests; return true; }
    void releaseResources() override {}

    int requests = 0;
};
} // namespace

TEST (EditorRefresh, ASteadyWindowAsksForNoRepaintFromItsTicks)
{
    auto p = makeProcessor();
    auto editor = makeStillEditor (*p);
    // The editor is made visible so repaint requests from it and its controls reach the image
    // cache.
    editor->setVisible (true);

    // The spectrum display repaints itself on its own timer; stop it, so
    // that only the ticks are counted.
    editor->psdGraph->stopTimer();

    auto* probe = new RepaintProbe();
    // The editor takes ownership of the probe. The raw pointer is only read while the editor
    // lives.
    editor->setCachedComponentImage (probe); // owned by the editor

    // Long enough for every fade to end.
    tick (*editor, 100);
    probe->requests = 0;

    tick (*editor, 10);
    EXPECT_EQ (probe->requests, 0);

    // The probe does see a change.
    setHostValue (*p, ABparameters::denoise, 0.2f);
    // A host change moves a control, and at least one repaint request follows.
    tick (*editor);
    EXPECT_GT (probe->requests, 0);

    probe->requests = 0;
    p->outputPeakLeft = 0.5f;
    tick (*editor);
    EXPECT_GT (probe->requests, 0) << "the meter";

    probe->requests = 0;
    // Once steady again, ten more ticks ask for nothing.
    tick (*editor, 10);
    EXPECT_EQ (probe->requests, 0);
}

// A new instance shows the Default preset unmarked at whatever rate the host
// runs it, whether its window opens before or after the preparation.
TEST (EditorRefresh, AFreshInstanceShowsDefaultUnmarkedAtEveryRate)
{
    for (const double rate : { 22050.0, 48000.0, 96000.0 })
    {
        for (const bool windowFirst : { false, true })
        {
            // Each failure names the rate and which came first.
            SCOPED_TRACE (juce::String (rate) + (windowFirst ? ", window first" : ", prepared first"));
            auto p = makeProcessor();
            std::unique_ptr<Editor> editor;

            if (windowFirst)
                editor = makeStillEditor (*p);

            // The rate is set and the processor prepared with a 512-sample block, the order a host
            // uses.
            p->setRateAndBufferSizeDetails (rate, 512);
            p->prepareToPlay (rate, 512);

            if (! windowFirst)
                editor = makeStillEditor (*p);

            // Two ticks, after which the button must read Default without a star.
            tick (*editor, 2);
            EXPECT_EQ (editor->presetButton->getButtonText(), juce::String ("Default"));
        }
    }
}
