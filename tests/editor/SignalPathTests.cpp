// The signal path box: the path read from "Signal Path", the one button and
// the one illustration it shows, the balance bar of the parallel path, the
// dimming of the sections a path leaves unused, and where everything sits.

#include "EditorTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tavrik_test;

namespace
{
// Writes through the processor's parameter list at the ABparameters index, so the value goes in
// normalised to 0..1 as a host would send it, not as a path number.
void setHostValue (VerazOrezarozuviProcessor& p, int index, float normalised)
{
    p.getParameters()[index]->setValue (normalised);
}

// What the window shows of the signal path: the path buttons that are on,
// the illustrations that are shown, the balance bar and the sections' state.
struct PathView
{
    std::vector<int> buttonsOn;        // 1 DN, 2 DR, 3 CASCADE, 4 PARALLEL
    // Numbered like buttonsOn, 1 to 4 in the order denoise, dereverb, cascade, parallel, and
    // filled in ascending order.
    std::vector<int> imagesShown;
    bool barShown, labelShown;
    double barValue;
    float denoiseAlpha, dereverbAlpha, denoiseAdvancedAlpha, dereverbAdvancedAlpha;
    bool denoiseEnabled, dereverbEnabled, denoiseAdvancedEnabled, dereverbAdvancedEnabled;

    // Compares every field exactly, the float alphas and the bar value included, so a single
    // changed pixel of alpha or thousandth of balance counts as a difference; the test for values
    // that name no path relies on this.
    bool operator== (const PathView& o) const
    {
        return buttonsOn == o.buttonsOn && imagesShown == o.imagesShown && barShown == o.barShown
            && labelShown == o.labelShown && barValue == o.barValue && denoiseAlpha == o.denoiseAlpha
            && dereverbAlpha == o.dereverbAlpha && denoiseAdvancedAlpha == o.denoiseAdvancedAlpha
            && dereverbAdvancedAlpha == o.dereverbAdvancedAlpha && denoiseEnabled == o.denoiseEnabled
            && dereverbEnabled == o.dereverbEnabled && denoiseAdvancedEnabled == o.denoiseAdvancedEnabled
            && dereverbAdvancedEnabled == o.dereverbAdvancedEnabled;
    }
};

// The two arrays fix the numbering: index i is reported as i + 1, and since the loop runs upwards
// each list comes out sorted, so a single active path gives exactly the vector { path }.
PathView viewOf (const VerazOrezarozuviProcessorEditor& e)
{
    PathView view {};
    const juce::Button* buttons[] { e.denoisePathButton.get(), e.dereverbPathButton.get(),
                                    e.cascadePathButton.get(), e.parallelPathButton.get() };
    const juce::Component* images[] { e.denoisePathImage.get(), e.dereverbPathImage.get(),
                                      e.cascadePathImage.get(), e.parallelPathImage.get() };

    for (int i = 0; i < 4; ++i)
    {
        if (buttons[i]->getToggleState())
            view.buttonsOn.push_back (i + 1);

        if (images[i]->isVisible())
            view.imagesShown.push_back (i + 1);
    }

    view.barShown = e.parallelBalanceSlider->isVisible();
    view.labelShown = e.parallelBalanceLabel->isVisible();
    view.barValue = e.parallelBalanceSlider->getValue();
    view.denoiseAlpha = e.denoiseGroup->getAlpha();
    view.dereverbAlpha = e.dereverbGroup->getAlpha();
    view.denoiseAdvancedAlpha = e.denoiseAdvancedGroup->getAlpha();
    view.dereverbAdvancedAlpha = e.dereverbAdvancedGroup->getAlpha();
    view.denoiseEnabled = e.denoiseGroup->isEnabled();
    view.dereverbEnabled = e.dereverbGroup->isEnabled();
    view.denoiseAdvancedEnabled = e.denoiseAdvancedGroup->isEnabled();
    view.dereverbAdvancedEnabled = e.dereverbAdvancedGroup->isEnabled();
    return view;
}

// The alpha of a component as the framework keeps it (a byte).
float storedAlpha (float alpha)
{
    // The expected alpha of a dimmed section goes through a fresh component, so the exact
    // comparison in expectPath sets the editor's stored alpha against the same stored form, not
    // against the float literal.
    juce::Component c;
    c.setAlpha (alpha);
    return c.getAlpha();
}

struct PathCase
{
    // The value the host sends for "Signal Path", with path the number, 1 to 4, that the window
    // must then show.
    float normalised;
    int path;
};

// The path works out as round (1 + 3 · value): 0 → 1, 1/3 → 2, 2/3 → 3, 1 → 4, and the last two
// rows sit either side of the boundary between paths 1 and 2.
const PathCase pathCases[] {
    { 0.0f, 1 }, { 1.0f / 3.0f, 2 }, { 2.0f / 3.0f, 3 }, { 1.0f, 4 },
    { 0.16f, 1 },  // round (1.48)
    { 0.17f, 2 },  // round (1.51)
};

// The section states of each path: the knob sections dim to 0.6, the
// advanced blocks to 0.1, and a dimmed section takes no mouse input.
void expectPath (const PathView& view, int path, double balance)
{
    // Path 1 runs denoise alone and path 2 dereverb alone, while cascade and parallel run both.
    const bool denoiseInUse = path != 2, dereverbInUse = path != 1;

    // Exactly one button on and exactly one illustration shown, both the chosen path.
    EXPECT_EQ (view.buttonsOn, std::vector<int> { path });
    EXPECT_EQ (view.imagesShown, std::vector<int> { path });
    EXPECT_EQ (view.barShown, path == 4);
    EXPECT_EQ (view.labelShown, path == 4);

    // The bar's value is only checked on the parallel path; elsewhere the bar is hidden and may
    // still hold an older value.
    if (path == 4)
    {
        EXPECT_NEAR (view.barValue, balance, 1.0e-12);
    }

    EXPECT_EQ (view.denoiseAlpha, denoiseInUse ? 1.0f : storedAlpha (0.6f));
    EXPECT_EQ (view.dereverbAlpha, dereverbInUse ? 1.0f : storedAlpha (0.6f));
    EXPECT_EQ (view.denoiseAdvancedAlpha, denoiseInUse ? 1.0f : storedAlpha (0.1f));
    EXPECT_EQ (view.dereverbAdvancedAlpha, dereverbInUse ? 1.0f : storedAlpha (0.1f));
    EXPECT_EQ (view.denoiseEnabled, denoiseInUse);
    EXPECT_EQ (view.dereverbEnabled, dereverbInUse);
    EXPECT_EQ (view.denoiseAdvancedEnabled, denoiseInUse);
    EXPECT_EQ (view.dereverbAdvancedEnabled, dereverbInUse);
}
} // namespace

TEST (SignalPath, TheWindowOpensOnTheStoredPath)
{
    // Each case builds a new processor and editor after the values are set, so it is the editor's
    // construction that applies the stored path.
    for (const auto& c : pathCases)
    {
        SCOPED_TRACE (testing::Message() << "Signal Path " << c.normalised);

        auto p = makeProcessor();
        setHostValue (*p, ABparameters::signalPath, c.normalised);
        setHostValue (*p, ABparameters::parallelBalance, 0.3f);
        auto editor = makeEditor (*p);

        // 0.3f is not exactly 0.3 as a float, but the bar's thousandth grid brings it to 300 ·
        // 0.001, checked within 1e-12.
        expectPath (viewOf (*editor), c.path, 300 * 0.001);
    }
}

// One editor, opened on parallel, is walked through every row; the path is applied only when
// updateSignalPath is called.
TEST (SignalPath, UpdatingFollowsEveryChangeOfPath)
{
    auto p = makeProcessor();
    setHostValue (*p, ABparameters::signalPath, 1.0f);
    auto editor = makeEditor (*p);

    // Each row from the previous one, parallel included, with the bar taking
    // the balance of the moment (on its grid of thousandths).
    int balanceThousandths = 100;

    for (const auto& c : pathCases)
    {
        SCOPED_TRACE (testing::Message() << "Signal Path " << c.normalised);

        // The balance climbs by 125 thousandths each row: 225, 350, 475, 600, 725, 850, all inside
        // the bar's 0..1 range.
        balanceThousandths += 125;
        setHostValue (*p, ABparameters::parallelBalance, (float) balanceThousandths / 1000.0f);
        // The balance is set before the path, so when a row selects parallel the bar shows that
        // row's balance.
        setHostValue (*p, ABparameters::signalPath, c.normalised);
        editor->updateSignalPath();

        expectPath (viewOf (*editor), c.path, balanceThousandths * 0.001);
    }
}

// The bar moves without notification, so the parameter stays at 0.25. Leaving parallel keeps the
// moved value, and choosing parallel again reloads 0.25 from the parameter.
TEST (SignalPath, ABalanceBarMovedByTheUserIsKeptUntilParallelIsChosenAgain)
{
    auto p = makeProcessor();
    setHostValue (*p, ABparameters::signalPath, 1.0f);
    setHostValue (*p, ABparameters::parallelBalance, 0.25f);
    auto editor = makeEditor (*p);

    editor->parallelBalanceSlider->setValue (0.75, juce::dontSendNotification);
    setHostValue (*p, ABparameters::signalPath, 0.0f);
    editor->updateSignalPath();
    EXPECT_EQ (editor->parallelBalanceSlider->getValue(), 0.75);

    setHostValue (*p, ABparameters::signalPath, 1.0f);
    editor->updateSignalPath();
    EXPECT_DOUBLE_EQ (editor->parallelBalanceSlider->getValue(), 0.25);
}

// Out-of-range, non-integral, NaN and infinite stored values are written straight into the
// parameter set, past the host's normalisation.
TEST (SignalPath, AValueThatNamesNoPathChangesNothing)
{
    const float storedValues[] { 4.6f, 5.5f, 0.4f, -2.0f, 1.0e30f, -1.0e30f,
                                 std::numeric_limits<float>::quiet_NaN(),
                                 std::numeric_limits<float>::infinity() };

    for (const int startPath : { 1, 4 })
    {
        auto p = makeProcessor();
        // (startPath - 1) / 3 gives 0 for path 1 and 1 for path 4, the two ends of the range.
        setHostValue (*p, ABparameters::signalPath, (float) (startPath - 1) / 3.0f);
        auto editor = makeEditor (*p);
        const auto before = viewOf (*editor);

        for (const float stored : storedValues)
        {
            SCOPED_TRACE (testing::Message() << "from path " << startPath << ", stored " << stored);

            // The raw stored value is set directly rather than by setValue, so the editor sees a
            // value the host could never have sent.
            p->parameterSetA->params[ABparameters::signalPath].value = stored;
            editor->updateSignalPath();
            // The whole view is compared field by field with the one read before the first bad
            // value, so no button, illustration, alpha or enabled state may move.
            EXPECT_TRUE (viewOf (*editor) == before);
        }
    }
}

// "Signal Path" 2/3 is cascade, path 3.
TEST (SignalPath, NoPathIsShownUntilThePathIsApplied)
{
    auto p = makeProcessor();
    setHostValue (*p, ABparameters::signalPath, 2.0f / 3.0f);
    auto editor = makeEditor (*p);

    // A freshly built box, before the path is applied.
    editor->initSignalPath();
    auto view = viewOf (*editor);
    EXPECT_TRUE (view.buttonsOn.empty());
    EXPECT_TRUE (view.imagesShown.empty());
    EXPECT_FALSE (view.barShown);
    EXPECT_FALSE (view.labelShown);
    // The bar's bubble starts hidden as well.
    EXPECT_FALSE (editor->parallelTooltip->isVisible());

    editor->updateSignalPath();
    // The balance passed here goes unchecked, because path 3 is not parallel.
    expectPath (viewOf (*editor), 3, 0.0);
}

TEST (SignalPath, ControlsAreBuiltAsRadioButtonsAndABalanceBar)
{
    auto p = makeProcessor();
    // The bar must open on this stored balance, read back as 0.8 within double tolerance.
    setHostValue (*p, ABparameters::parallelBalance, 0.8f);
    auto editor = makeEditor (*p);

    for (auto* button : { editor->denoisePathButton.get(), editor->dereverbPathButton.get(),
                          editor->cascadePathButton.get(), editor->parallelPathButton.get() })
    {
        // Sharing radio group 1 makes turning one path button on turn the others off.
        EXPECT_EQ (button->getRadioGroupId(), 1);
        EXPECT_TRUE (button->getClickingTogglesState());
        EXPECT_TRUE (button->getTriggeredOnMouseDown());
        EXPECT_FALSE (button->getWantsKeyboardFocus());
        EXPECT_TRUE (button->getName().isEmpty());
        EXPECT_TRUE (button->getNormalImage().isValid());
        EXPECT_TRUE (button->getOverImage().isValid());
        EXPECT_TRUE (button->getDownImage().isValid());
    }

    const auto& bar = *editor->parallelBalanceSlider;
    EXPECT_EQ (bar.getName(), "Parallel Balance");
    EXPECT_EQ (bar.getSliderStyle(), juce::Slider::LinearBar);
    EXPECT_EQ (bar.getMinimum(), 0.0);
    EXPECT_EQ (bar.getMaximum(), 1.0);
    EXPECT_EQ (bar.getInterval(), 0.001);
    // defaultValue is read as a member of the bar's own type, not through a juce::Slider getter.
    EXPECT_EQ (bar.defaultValue, 0.5);
    EXPECT_EQ (bar.getVelocitySensitivity(), 4.0);
    EXPECT_EQ (bar.getVelocityThreshold(), 1);
    EXPECT_EQ (bar.getVelocityOffset(), 0.0);
    EXPECT_TRUE (bar.getVelocityModeIsSwappable());
    EXPECT_DOUBLE_EQ (bar.getValue(), 0.8);

    // The bar's bubble follows the bar.
    editor->parallelTooltip->fading = false;
    // fading is first cleared, so its being set again shows that a synchronous change of the bar
    // updates the bubble; a value of 0.25 is displayed as "-50%".
    editor->parallelBalanceSlider->setValue (0.25, juce::sendNotificationSync);
    EXPECT_EQ (editor->parallelTooltip->valueText, "-50%");
    EXPECT_TRUE (editor->parallelTooltip->fading);
}

TEST (SignalPath, EveryControlSitsInItsParentAtItsBounds)
{
    auto p = makeProcessor();
    auto editor = makeEditor (*p);
    auto& e = *editor;

    // Bounds are in the parent's coordinates: the four path buttons sit in a 2 × 2 grid inside
    // signalPathBox, and everything else sits directly in the editor.
    struct Case { const char* name; juce::Component* control; juce::Component* parent; juce::Rectangle<int> bounds; };
    const Case cases[] {
        { "signalPathBox",         e.signalPathBox.get(),         &e,                    { 28, 465, 143, 68 } },
        { "denoisePathButton",     e.denoisePathButton.get(),     e.signalPathBox.get(), { 2, 2, 70, 32 } },
        { "dereverbPathButton",    e.dereverbPathButton.get(),    e.signalPathBox.get(), { 71, 2, 71, 32 } },
        { "cascadePathButton",     e.cascadePathButton.get(),     e.signalPathBox.get(), { 2, 34, 70, 32 } },
        { "parallelPathButton",    e.parallelPathButton.get(),    e.signalPathBox.get(), { 71, 34, 70, 32 } },
        { "parallelBalanceLabel",  e.parallelBalanceLabel.get(),  &e,                    { 35, 443, 131, 12 } },
        { "parallelBalanceSlider", e.parallelBalanceSlider.get(), &e,                    { 49, 436, 102, 26 } },
        { "parallelTooltip",       e.parallelTooltip.get(),       &e,                    { 53, 457, 95, 39 } },
        { "denoisePathImage",      e.denoisePathImage.get(),      &e,                    { 51, 375, 102, 50 } },
        { "dereverbPathImage",     e.dereverbPathImage.get(),     &e,                    { 52, 375, 102, 50 } },
        { "cascadePathImage",      e.cascadePathImage.get(),      &e,                    { 37, 375, 126, 50 } },
        { "parallelPathImage",     e.parallelPathImage.get(),     &e,                    { 51, 337, 100, 100 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // A missing control ends the test here, before the null pointer is dereferenced.
        ASSERT_NE (c.control, nullptr);
        EXPECT_EQ (c.control->getParentComponent(), c.parent);
        EXPECT_EQ (c.control->getBounds(), c.bounds);
    }

    // The balance label is checked with the illustrations because it also carries an image.
    for (auto* illustration : { e.denoisePathImage.get(), e.dereverbPathImage.get(), e.cascadePathImage.get(),
                                e.parallelPathImage.get(), e.parallelBalanceLabel.get() })
        EXPECT_TRUE (illustration->getImage().isValid());
}
