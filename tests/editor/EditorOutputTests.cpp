// The output section as the window opens: the gain fader from "Output Gain",
// the two selector rows from the processor's records, the clip LEDs and the
// meter, and where the layout puts them.

#include "EditorTestSupport.h"
#include "TavrikMouseStage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tavrik_test;

namespace
{
// Writes a normalised value through the processor's own parameter list, the way a host automates
// it. In these tests index 31 is the gain that the fader shows.
void setHostValue (VerazOrezarozuviProcessor& p, int index, float normalised)
{
    p.getParameters()[index]->setValue (normalised);
}

// Unequal bounds fail before any pixel is read. Two images with equal, empty bounds compare equal
// because the loops never run.
bool samePixels (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds())
        return false;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;

    return true;
}

// Renders the whole component into an image, so a change in hover or toggle state can be checked
// by pixels rather than by flags.
juce::Image snapshotOf (juce::Component& c)
{
    return c.createComponentSnapshot (c.getLocalBounds());
}
} // namespace

//==============================================================================
TEST (EditorOutput, TheFaderIsOneMinusTheNormalisedGain)
{
    // When setGain is false the processor keeps its default gain and normalisedGain is not used.
    struct Case
    {
        const char* name;
        bool setGain;
        float normalisedGain;
        double expectedFader;
    };

    // The default gain 1.0 reads back as about 0.656 normalised.
    const Case cases[] = {
        { "default gain", false, 0.0f, 0.344 },
        { "loudest", true, 1.0f, 0.0 },
        { "silent", true, 0.0f, 1.0 },
        { "half", true, 0.5f, 0.5 },
    };

    // Each case builds a fresh processor and editor, so the fader's value can only come from the
    // editor's constructor, not from a refresh tick.
    for (const auto& c : cases)
    {
        auto p = makeProcessor();

        // The host value is written before the editor exists, so the constructor itself has to
        // read it.
        if (c.setGain)
            setHostValue (*p, 31, c.normalisedGain);

        auto editor = makeEditor (*p);
        auto& fader = *editor->outputFader;

        EXPECT_NEAR (fader.getValue(), c.expectedFader, 0.001) << c.name;
        // Exact equality: the editor subtracts as float and then widens to double, so a
        // subtraction done in double would differ in the low bits. For the default, about 0.656
        // normalised gives about 0.344.
        EXPECT_EQ (fader.getValue(), (double) (1.0f - editor->getParameter (31))) << c.name << ": subtracted in single precision";
    }
}

// The fader is checked as a plain slider: unnamed, child of the editor, vertical, range 0 to 1.
TEST (EditorOutput, TheFaderIsAContinuousVerticalSliderResettingTo033)
{
    auto p = makeProcessor();
    auto editor = makeEditor (*p);
    auto& fader = *editor->outputFader;

    EXPECT_TRUE (fader.getName().isEmpty());
    EXPECT_EQ (fader.getParentComponent(), editor.get());
    EXPECT_TRUE (fader.isVisible());
    EXPECT_EQ (fader.getSliderStyle(), juce::Slider::LinearVertical);
    EXPECT_EQ (fader.getMinimum(), 0.0);
    EXPECT_EQ (fader.getMaximum(), 1.0);
    // An interval of 0 leaves the fader continuous, and without snapping the fader does not jump
    // to the point where it is pressed.
    EXPECT_EQ (fader.getInterval(), 0.0);
    EXPECT_FALSE (fader.getSliderSnapsToMousePosition());

    // Close to the default gain's fader value, but not equal to it.
    EXPECT_EQ (fader.defaultValue, 0.33);
    EXPECT_NE (fader.getValue(), fader.defaultValue);
}

//==============================================================================
TEST (EditorOutput, TheSelectorsStartFromTheRecords)
{
    // NaN compares false with everything, so the case with NaN checks that such a record selects
    // no button at all.
    const float nan = std::numeric_limits<float>::quiet_NaN();

    // outputSwitch 1, 2, 3 select IN, OUT, DIFF, and monitorMode 1, 2, 3 select L, R, ST. Values
    // are truncated first: 2.7 reads as 2 (OUT), 3.9 as 3 (ST), and 0.99 as 0, which selects
    // nothing.
    struct Case
    {
        float outputSwitch, monitorMode;
        bool in, out, diff, stereo, left, right;
    };

    const Case cases[] = {
        { 2.0f, 3.0f, false, true, false, true, false, false },  // the defaults
        { 1.0f, 1.0f, true, false, false, false, true, false },
        { 3.0f, 2.0f, false, false, true, false, false, true },
        { 2.7f, 3.9f, false, true, false, true, false, false },  // truncated
        { 0.0f, 4.0f, false, false, false, false, false, false }, // outside 1 ... 3: none
        { 0.99f, -1.0f, false, false, false, false, false, false },
        { nan, 1.0e30f, false, false, false, false, false, false },
    };

    for (const auto& c : cases)
    {
        auto p = makeProcessor();
        // The records are written straight into the processor before the editor is made, so only
        // construction can pick them up.
        p->outputSwitchParam->value = c.outputSwitch;
        p->outputMonitorModeParam->value = c.monitorMode;

        // The recorder is attached before the editor is built, so any host write made during
        // construction would be caught.
        ParameterRecorder recorder (*p);
        auto editor = makeEditor (*p);
        // Each failure message names the pair of record values of its case.
        const auto label = juce::String (c.outputSwitch) + " / " + juce::String (c.monitorMode);

        EXPECT_EQ (editor->inButton->getToggleState(), c.in) << label;
        EXPECT_EQ (editor->outButton->getToggleState(), c.out) << label;
        EXPECT_EQ (editor->diffButton->getToggleState(), c.diff) << label;
        EXPECT_EQ (editor->stereoButton->getToggleState(), c.stereo) << label;
        EXPECT_EQ (editor->leftButton->getToggleState(), c.left) << label;
        EXPECT_EQ (editor->rightButton->getToggleState(), c.right) << label;

        // The records are the processor's own, not host parameters, and
        // reading them changes nothing.
        EXPECT_TRUE (recorder.events.empty()) << label;
        // NaN never equals itself, so for the NaN case the unchanged-value check falls back to
        // isnan.
        EXPECT_TRUE (p->outputSwitchParam->value == c.outputSwitch || std::isnan (c.outputSwitch)) << label;
    }
}

TEST (EditorOutput, SelectorButtonsNamesGroupsAndImages)
{
    auto p = makeProcessor();
    auto editor = makeEditor (*p);

    struct Case
    {
        juce::ImageButton* button;
        const char* name;
        int group;
        const char* normal;
        const char* over;
        const char* down;
    };

    // Group 4 holds the output row and group 5 the monitor row, so a click in one row cannot clear
    // the choice in the other.
    const Case cases[] = {
        { editor->inButton.get(), "IN", 4, "inNormal", "inHover", "inActive" },
        { editor->outButton.get(), "OUT", 4, "outNormal", "outHover", "outActive" },
        { editor->diffButton.get(), "DIFF", 4, "diffNormal", "diffHover", "diffActive" },
        { editor->stereoButton.get(), "ST", 5, "stereoNormal", "stereoHover", "stereoActive" },
        { editor->leftButton.get(), "L", 5, "leftNormal", "leftHover", "leftActive" },
        { editor->rightButton.get(), "R", 5, "rightNormal", "rightHover", "rightActive" },
    };

    // JUCE image equality compares shared pixel data. These checks therefore pass only when each
    // button holds the very image that EditorControls::image returns for that file.
    auto artwork = [] (const char* name) { return EditorControls::image ((juce::String ("./Resources/output/") + name + ".png").toRawUTF8()); };

    for (const auto& c : cases)
    {
        auto& b = *c.button;
        EXPECT_EQ (b.getName(), c.name);
        EXPECT_EQ (b.getRadioGroupId(), c.group) << c.name;
        // The buttons toggle on click and never take keyboard focus, so keys keep reaching
        // whichever component has it.
        EXPECT_TRUE (b.getClickingTogglesState()) << c.name;
        EXPECT_FALSE (b.getWantsKeyboardFocus()) << c.name;
        EXPECT_EQ (b.getParentComponent(), editor.get()) << c.name;
        EXPECT_TRUE (b.isVisible()) << c.name;
        EXPECT_TRUE (b.getNormalImage().isValid()) << c.name;
        EXPECT_EQ (b.getNormalImage(), artwork (c.normal)) << c.name;
        EXPECT_EQ (b.getOverImage(), artwork (c.over)) << c.name;
        EXPECT_EQ (b.getDownImage(), artwork (c.down)) << c.name;
    }
}

TEST (EditorOutput, TheTwoRowsSwitchIndependentlyWhenClicked)
{
    auto p = makeProcessor();
    auto editor = makeEditor (*p);

    // The stage puts the editor on the desktop at 40, 40, so the presses below go through real
    // mouse handling.
    tavrik::testing::MouseStage stage ({ 40, 40, 900, 600 });
    stage.place (*editor);

    // A press and release at the centre, the same as one real click on the button.
    auto click = [&stage] (juce::Component& c)
    {
        stage.pressAt (c, c.getLocalBounds().getCentre());
        stage.release();
    };

    // IN takes over from OUT, the default output choice, while ST, the default of the other row,
    // stays on.
    click (*editor->inButton);
    EXPECT_TRUE (editor->inButton->getToggleState());
    EXPECT_FALSE (editor->outButton->getToggleState());
    EXPECT_TRUE (editor->stereoButton->getToggleState()) << "the monitor row keeps its choice";

    click (*editor->leftButton);
    EXPECT_TRUE (editor->leftButton->getToggleState());
    EXPECT_FALSE (editor->stereoButton->getToggleState());
    EXPECT_TRUE (editor->inButton->getToggleState()) << "the output row keeps its choice";

    // DIFF clears IN within its own row and leaves L as it was.
    click (*editor->diffButton);
    EXPECT_TRUE (editor->diffButton->getToggleState());
    EXPECT_FALSE (editor->inButton->getToggleState());
    EXPECT_TRUE (editor->leftButton->getToggleState());
}

//==============================================================================
TEST (EditorOutput, ClipLedsShowTheUnlitImageWhenHoveredAndAClickDoesNotLightThem)
{
    auto p = makeProcessor();
    auto editor = makeEditor (*p);

    tavrik::testing::MouseStage stage ({ 40, 40, 900, 600 });
    stage.place (*editor);

    // Both LEDs go through the same checks, one after the other.
    for (auto* led : { editor->clipLedLeft.get(), editor->clipLedRight.get() })
    {
        EXPECT_TRUE (led->getName().isEmpty());
        EXPECT_FALSE (led->getWantsKeyboardFocus());
        EXPECT_FALSE (led->getClickingTogglesState());
        EXPECT_FALSE (led->getToggleState());
        EXPECT_EQ (led->getNormalImage(), EditorControls::image ("./Resources/output/clip.png"));
        EXPECT_EQ (led->getDownImage(), EditorControls::image ("./Resources/output/clipOn.png"));

        // The reference picture is taken before the mouse arrives, while the LED shows clip.png.
        const auto unlit = snapshotOf (*led);

        stage.moveMouseToCentreOf (*led);
        // If hovering did not register, the pixel comparison below would prove nothing, so the
        // test stops here.
        ASSERT_TRUE (led->isOver());
        EXPECT_TRUE (samePixels (snapshotOf (*led), unlit)) << "hovering keeps clip.png";

        stage.pressAt (*led, led->getLocalBounds().getCentre());
        stage.release();
        EXPECT_FALSE (led->getToggleState()) << "a click does not light an LED";

        // Lighting it without notification bypasses listeners. It is switched off again afterwards
        // so the editor is left as it was.
        led->setToggleState (true, juce::dontSendNotification);
        EXPECT_FALSE (samePixels (snapshotOf (*led), unlit)) << "a lit LED shows clipOn.png";
        led->setToggleState (false, juce::dontSendNotification);

        // The mouse leaves so the next LED starts unhovered.
        stage.moveMouseAway();
    }
}

TEST (EditorOutput, TheMeterStartsAtMinus60)
{
    auto p = makeProcessor();
    // The peaks are non-zero before the window opens, yet both sides of the meter begin at -60.
    // Construction does not take the meter from them.
    p->outputPeakLeft = 1.0f;
    p->outputPeakRight = 0.5f;

    auto editor = makeEditor (*p);

    EXPECT_EQ (editor->levelMeter->levelLeft, -60);
    EXPECT_EQ (editor->levelMeter->levelRight, -60);
    EXPECT_EQ (editor->levelMeter->getParentComponent(), editor.get());
    EXPECT_TRUE (editor->levelMeter->isVisible());
}

//==============================================================================
TEST (EditorOutput, LayoutTable)
{
    auto p = makeProcessor();
    auto editor = makeEditor (*p);

    struct Case
    {
        juce::Component* component;
        juce::Rectangle<int> bounds;
    };

    // Bounds are in the editor's coordinates. The three buttons of each row sit side by side at x
    // 592, 631, 669, and the second row is 28 pixels below the first.
    const Case cases[] = {
        { editor->outputFader.get(), { 615, 287, 18, 123 } },
        { editor->clipLedLeft.get(), { 659, 298, 18, 8 } },
        { editor->clipLedRight.get(), { 684, 298, 18, 8 } },
        { editor->levelMeter.get(), { 660, 307, 41, 95 } },
        { editor->inButton.get(), { 592, 413, 39, 25 } },
        { editor->outButton.get(), { 631, 413, 38, 25 } },
        { editor->diffButton.get(), { 669, 413, 39, 25 } },
        { editor->stereoButton.get(), { 592, 441, 39, 25 } },
        { editor->leftButton.get(), { 631, 441, 38, 25 } },
        { editor->rightButton.get(), { 669, 441, 39, 25 } },
    };

    // The first pass checks the layout from construction. The second checks it again after an
    // explicit resized.
    for (int pass = 0; pass < 2; ++pass)
    {
        for (const auto& c : cases)
            EXPECT_EQ (c.component->getBounds(), c.bounds) << c.component->getName() << " pass " << pass;

        editor->resized(); // laying out again changes nothing
    }
}
