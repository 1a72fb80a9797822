// The value bubbles: fade timing, value texts, typed texts, the disabled
// rule, showing and hiding, the text field and the drawing.
//
// Synthetic artwork (SyntheticArtwork.h): the bubble image is 95 x 39 in one
// flat colour, the editor's size for every bubble.

#include "ControlTestSupport.h"
#include "DecimalCommaLocale.h"
#include "DrawingRecorder.h"
#include "TavrikAdvancedToolTip.h"
#include "TavrikMouseStage.h"
#include "TavrikParallelToolTip.h"
#include "TavrikSliderTooltip.h"

#include <cmath>
#include <limits>
#include <set>

namespace
{
using namespace tavrik::testing;
namespace colour = tavrik::synthetic::colour;

// Selects which of the three bubble classes a loop or a parameter case builds.
enum class Kind { slider, advanced, parallel };

// Gives failure messages and the parameterised test names a readable kind. The trailing "?" is
// reached only for a value outside the three cases.
const char* nameOf (Kind k)
{
    switch (k)
    {
        case Kind::slider:   return "Slider";
        case Kind::advanced: return "Advanced";
        case Kind::parallel: return "Parallel";
    }

    return "?";
}

// A bubble of each kind at the editor's size, for a slider ending at 1.0.
std::unique_ptr<TavrikValueToolTip> makeBubble (Kind k)
{
    std::unique_ptr<TavrikValueToolTip> b;

    switch (k)
    {
        // The advanced bubble starts at value 0 with maximum 1.0, which matches ListenedSlider's
        // default range.
        case Kind::slider:   b = std::make_unique<TavrikSliderTooltip>(); break;
        case Kind::advanced: b = std::make_unique<TavrikAdvancedToolTip> (0.0, 1.0); break;
        case Kind::parallel: b = std::make_unique<TavrikParallelToolTip>(); break;
    }

    // 95 x 39 is the synthetic bubble image's size. The corner pixels, title rows and field bounds
    // checked below rely on it.
    b->setSize (95, 39);
    return b;
}

// The kind's resetOpacity (the advanced kind for a slider ending at 1.0).
void resetOpacity (TavrikValueToolTip& b, juce::uint8 opacity, const juce::String& title, double value)
{
    // Each class has its own resetOpacity signature, so the dynamic type selects the call. The
    // advanced one is given maximum 1.0, so a value of 1.0 reads 100% for it as for the slider
    // kind.
    if (auto* s = dynamic_cast<TavrikSliderTooltip*> (&b))
        s->resetOpacity (opacity, title, value);
    else if (auto* a = dynamic_cast<TavrikAdvancedToolTip*> (&b))
        a->resetOpacity (opacity, title, value, 1.0);
    else if (auto* p = dynamic_cast<TavrikParallelToolTip*> (&b))
        p->resetOpacity (opacity, title, value);
}

// A slider as the editor makes the bubbles' sliders: range 0 ... maximum,
// the bubble registered as a listener.
struct ListenedSlider
{
    ListenedSlider (TavrikValueToolTip& bubble, const char* name, double maximum = 1.0)
        : slider (name)
    {
        // An interval of 0 makes the slider continuous, so values such as 0.573 reach the bubble
        // unrounded.
        slider.setRange (0.0, maximum, 0.0);
        // With the bubble as a listener, value changes made through moveTo reach its
        // sliderValueChanged. Drag starts and double-clicks are called on the bubble directly by
        // the tests.
        slider.addListener (&bubble);
    }

    // A synchronous notification means the bubble has already updated when the next statement
    // checks it.
    void moveTo (double v) { slider.setValue (v, juce::sendNotificationSync); }

    juce::Slider slider;
};

// An advanced bubble opened by a double-click on a slider ending at 0.99.
struct OpenedAdvancedBubble
{
    OpenedAdvancedBubble (const char* name, double value)
        : slider (name)
    {
        bubble.setSize (95, 39);
        // A maximum of 0.99 gives an advanced scale of 100 / 0.99, so a value of 0.5 shows 51%.
        slider.setRange (0.0, 0.99, 0.0);
        // The value is set silently because the double-click reads it from the slider itself.
        slider.setValue (value, juce::dontSendNotification);
        bubble.sliderDoubleClicked (&slider);
    }

    // Closes the open text field and discards its contents while the bubble still exists.
    ~OpenedAdvancedBubble() { bubble.hideEditor (true); }

    TavrikAdvancedToolTip bubble { 0.0, 1.0 };
    juce::Slider slider;
};

// The bubble's own drawing (without its text field), at its size.
juce::Image paintOf (TavrikValueToolTip& b)
{
    // The image starts cleared, so pixels the bubble leaves alone keep alpha 0. Only paint is
    // called, so child components such as the text field are not drawn into it.
    juce::Image image (juce::Image::ARGB, b.getWidth(), b.getHeight(), true);
    juce::Graphics g (image);
    b.paint (g);
    return image;
}

//==============================================================================
TEST (ValueToolTip, IsMadeHiddenOpaqueAndEditableOnDoubleClickOnly)
{
    for (auto k : { Kind::slider, Kind::advanced, Kind::parallel })
    {
        auto b = makeBubble (k);
        EXPECT_FALSE (b->isVisible()) << nameOf (k);
        // A new bubble is hidden but already fully opaque, and it is not fading until a value
        // change starts the fade.
        EXPECT_EQ (b->opacity, 255) << nameOf (k);
        EXPECT_FALSE (b->fading) << nameOf (k);
        EXPECT_TRUE (b->title.isEmpty()) << nameOf (k);
        EXPECT_TRUE (b->getName().isEmpty()) << nameOf (k);
        EXPECT_FALSE (b->isEditableOnSingleClick()) << nameOf (k);
        EXPECT_TRUE (b->isEditableOnDoubleClick()) << nameOf (k);
        // Losing focus keeps the typed text, which LosingFocusCommitsTheTypedValueAndStartsTheFade
        // relies on.
        EXPECT_FALSE (b->doesLossOfFocusDiscardChanges()) << nameOf (k);
        EXPECT_FALSE (b->isBeingEdited()) << nameOf (k);
    }

    // Without any value, the slider kind's value text is empty, and so is the parallel kind's
    // label text.
    EXPECT_TRUE (TavrikSliderTooltip().valueText.isEmpty());
    EXPECT_TRUE (TavrikParallelToolTip().getText().isEmpty());
}

TEST (ValueToolTip, AdvancedStartsFromItsValueAndMaximum)
{
    // Time Const Noise at its default: the slider holds its maximum 0.99.
    TavrikAdvancedToolTip b (0.99, 0.99);
    // The constructor computes the text at once: 0.99 x 100 / 0.99 = 100.
    EXPECT_EQ (b.valueText, "100%");
    EXPECT_EQ (b.getText(), "100%");
    // The scale is stored as 100 / maximum, about 101.01, and shownValue is value x scale.
    EXPECT_FLOAT_EQ (b.scale, (float) (100.0 / 0.99));
    EXPECT_FLOAT_EQ (b.shownValue, 100.0f);

    TavrikAdvancedToolTip half (0.5, 0.99);
    // 0.5 x 101.01 is about 50.5, which rounds up to 51.
    EXPECT_EQ (half.valueText, "51%");
}

//==============================================================================
// Fade timing: a bubble left alone after a value change stays visible for 22
// ticks (slider kind) or 83 (the others) and hides on the next.
struct FadeCase
{
    Kind kind;
    // The number of ticks after which the bubble is still visible; one more tick hides it.
    int visibleTicks;
    int lastOpacity;      // after the last visible tick
    int firstHiddenWrap;  // opacity on the second tick after hiding: 0 minus the step
};

class ValueToolTipFade : public ::testing::TestWithParam<FadeCase> {};

TEST_P (ValueToolTipFade, HidesOnTheStepThatReachesTheLimit)
{
    const auto& c = GetParam();
    auto b = makeBubble (c.kind);
    ListenedSlider s (*b, "Denoise");

    // The start value is set silently, so the later moveTo is a real change that the bubble hears.
    s.slider.setValue (0.25, juce::dontSendNotification);
    // The drag start shows the bubble. The value change after it renews the opacity to 255 and
    // starts the fade.
    b->sliderDragStarted (&s.slider);
    s.moveTo (0.5);
    ASSERT_TRUE (b->isVisible());
    ASSERT_TRUE (b->fading);
    ASSERT_EQ (b->opacity, 255);

    for (int tick = 1; tick <= c.visibleTicks; ++tick)
    {
        b->updateOpacity();
        ASSERT_TRUE (b->isVisible()) << "tick " << tick;
    }

    // The fade steps by 7 for the slider kind (255 - 22 x 7 = 101) and by 3 for the others (255 -
    // 83 x 3 = 6).
    EXPECT_EQ (b->opacity, c.lastOpacity);

    // This tick hides the bubble and sets the opacity to 0, rather than taking one more step from
    // 101 or 6.
    b->updateOpacity();
    EXPECT_FALSE (b->isVisible());
    EXPECT_EQ (b->opacity, 0);
    EXPECT_TRUE (b->fading) << "a closed bubble is set fading again at once";

    // Hidden, the fade goes on in 8-bit arithmetic and wraps round.
    b->updateOpacity();
    EXPECT_FALSE (b->isVisible());
    // In 8-bit arithmetic, 0 - 7 wraps to 249 and 0 - 3 wraps to 253.
    EXPECT_EQ (b->opacity, c.firstHiddenWrap);

    // A drag start shows it at whatever opacity it has reached.
    b->sliderDragStarted (&s.slider);
    EXPECT_TRUE (b->isVisible());
    EXPECT_EQ (b->opacity, c.firstHiddenWrap);

    // A value change renews it.
    s.moveTo (0.75);
    EXPECT_EQ (b->opacity, 255);
}

// The suffix of each instance name is the kind's name, such as Slider or Parallel.
INSTANTIATE_TEST_SUITE_P (Kinds, ValueToolTipFade, ::testing::Values (
    FadeCase { Kind::slider, 22, 101, 249 },
    FadeCase { Kind::advanced, 83, 6, 253 },
    FadeCase { Kind::parallel, 83, 6, 253 }),
    [] (const auto& info) { return std::string (nameOf (info.param.kind)); });

TEST (ValueToolTip, AnOpenTextFieldHoldsTheBubble)
{
    for (auto k : { Kind::slider, Kind::advanced, Kind::parallel })
    {
        auto b = makeBubble (k);
        ListenedSlider s (*b, "Time Const RevLF");
        b->sliderDoubleClicked (&s.slider);
        ASSERT_TRUE (b->isBeingEdited()) << nameOf (k);

        // 200 ticks is more than any kind's fade length (22 or 83), so the bubble would be hidden
        // here if the open field did not hold it at 255.
        for (int tick = 0; tick < 200; ++tick)
            b->updateOpacity();

        EXPECT_TRUE (b->isVisible()) << nameOf (k);
        EXPECT_EQ (b->opacity, 255) << nameOf (k);
        // Discarding the text keeps the field from committing anything when the loop moves on.
        b->hideEditor (true);
    }
}

TEST (ValueToolTip, AValueChangeAloneDoesNotShowAHiddenBubble)
{
    for (auto k : { Kind::slider, Kind::advanced, Kind::parallel })
    {
        auto b = makeBubble (k);
        ListenedSlider s (*b, "Dereverb");
        // The bubble was never shown, so the change updates its texts and sets it fading but
        // leaves it hidden.
        s.moveTo (0.3);
        EXPECT_FALSE (b->isVisible()) << nameOf (k);
        EXPECT_TRUE (b->fading) << nameOf (k);
        // The label text follows the value text even while the bubble is hidden.
        EXPECT_EQ (b->getText(), b->valueText) << nameOf (k);
    }
}

//==============================================================================
// Value texts, from the slider's value through sliderValueChanged.
struct TextCase
{
    Kind kind;
    // The slider's maximum. Only the advanced kind's percent divides by it.
    double maximum;
    double value;
    const char* text;
};

// Makes gtest print a failing case as, for example, "Advanced 0.5 of 0.99" instead of raw bytes.
void PrintTo (const TextCase& c, std::ostream* os) { *os << nameOf (c.kind) << " " << c.value << " of " << c.maximum; }

class ValueToolTipText : public ::testing::TestWithParam<TextCase> {};

TEST_P (ValueToolTipText, ShowsThePercentOfTheSlidersValue)
{
    const auto& c = GetParam();
    auto b = makeBubble (c.kind);
    ListenedSlider s (*b, "Slider", c.maximum);

    // The advanced bubble takes its scale from the slider it follows.
    if (auto* advanced = dynamic_cast<TavrikAdvancedToolTip*> (b.get()))
        advanced->changeText (&s.slider);

    // The start value always differs from c.value (the maximum when c.value is 0, else 0). JUCE
    // sends no notification when a slider is set to its current value, so without this moveTo
    // would not reach the bubble.
    s.slider.setValue (c.value == 0.0 ? c.maximum : 0.0, juce::dontSendNotification);
    s.moveTo (c.value);
    EXPECT_EQ (b->valueText, juce::String (c.text));
    EXPECT_EQ (b->getText(), juce::String (c.text));
}

INSTANTIATE_TEST_SUITE_P (Table, ValueToolTipText, ::testing::Values (
    // Slider kind: v x 100, not rounded, six significant digits at most.
    TextCase { Kind::slider, 1.0, 0.573, "57.3%" },
    TextCase { Kind::slider, 1.0, 0.005, "0.5%" },
    TextCase { Kind::slider, 1.0, 0.57, "57%" },
    TextCase { Kind::slider, 1.0, 1.0, "100%" },
    TextCase { Kind::slider, 1.0, 0.0, "0%" },
    TextCase { Kind::slider, 1.0, 1.0 / 3.0, "33.3333%" },
    // Advanced: round (v x 100 / maximum), halves away from zero.
    TextCase { Kind::advanced, 0.99, 0.5, "51%" },
    TextCase { Kind::advanced, 0.99, 0.99, "100%" },
    TextCase { Kind::advanced, 0.99, 0.0, "0%" },
    TextCase { Kind::advanced, 1.0, 0.345, "35%" },
    // Parallel: round (v x 200 - 100).
    TextCase { Kind::parallel, 1.0, 0.0, "-100%" },
    TextCase { Kind::parallel, 1.0, 0.5, "0%" },
    TextCase { Kind::parallel, 1.0, 1.0, "100%" },
    TextCase { Kind::parallel, 1.0, 0.4999, "0%" }, // rounds to -0, shown as 0
    TextCase { Kind::parallel, 1.0, 0.2525, "-50%" }));

TEST (ValueToolTip, SliderKindLimitsItsPercentToTheRange)
{
    TavrikSliderTooltip b;
    // Values outside 0 to 1 are limited: 1.5 shows 100%, and both -0.2 and NaN show 0%.
    b.resetOpacity (255, "Denoise", 1.5);
    EXPECT_EQ (b.valueText, "100%");
    b.resetOpacity (255, "Denoise", -0.2);
    EXPECT_EQ (b.valueText, "0%");
    b.resetOpacity (255, "Denoise", std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ (b.valueText, "0%");
}

TEST (ValueToolTipLocale, TextsDoNotFollowADecimalCommaLocale)
{
    DecimalCommaLocale locale;
    TAVRIK_REQUIRE_DECIMAL_COMMA (locale)
    expectDecimalComma();

    TavrikSliderTooltip b;
    ListenedSlider s (b, "Denoise");
    s.moveTo (0.573);
    EXPECT_EQ (b.valueText, "57.3%");
    EXPECT_EQ (b.getText(), "57.3%");
    s.moveTo (0.005);
    EXPECT_EQ (b.valueText, "0.5%");

    // resetOpacity's text also keeps the point: 0.125 x 100 = 12.5.
    b.resetOpacity (255, "Denoise", 0.125);
    EXPECT_EQ (b.valueText, "12.5%");
}

//==============================================================================
TEST (ValueToolTip, TypedTextGetsItsPercentSignAtTheEnd)
{
    struct Case { const char* typed; const char* result; };
    // Text without a % gains one at the end, and a leading % moves to the end. A % anywhere else
    // leaves the text as it is ("4%0"), a lone "%" stays, and empty text becomes "%".
    const Case cases[] = {
        { "40", "40%" }, { "%40", "40%" }, { "4%0", "4%0" }, { "%", "%" },
        { "40%", "40%" }, { "", "%" }, { "-5", "-5%" }, { "%-50", "-50%" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (TavrikValueToolTip::withPercentAtEnd (c.typed), juce::String (c.result)) << c.typed;
}

// What the editor sees when it is told of a typed value.
struct TypedTextSpy : public juce::Label::Listener
{
    // Records every text the bubble reports, so a test can check it was told exactly once and with
    // what.
    void labelTextChanged (juce::Label* l) override { seen.add (l->getText()); }
    juce::StringArray seen;
};

TEST (ValueToolTip, ATypedValueReachesTheEditorWithItsPercentAtTheEnd)
{
    struct Case { const char* typed; const char* seen; };
    const Case cases[] = { { "40", "40%" }, { "%40", "40%" }, { "4%0", "4%0" }, { "%", "%" } };

    for (const auto& c : cases)
    {
        // A new bubble and spy for each case, so the count covers only this case's commit.
        TavrikSliderTooltip b;
        b.setSize (95, 39);
        TypedTextSpy spy;
        b.addListener (&spy);
        ListenedSlider s (b, "Denoise");
        s.slider.setValue (0.25, juce::dontSendNotification);

        b.sliderDoubleClicked (&s.slider);
        auto* field = b.getCurrentTextEditor();
        ASSERT_NE (field, nullptr);
        // The field opens with the current value text: 0.25 x 100 = 25.
        EXPECT_EQ (field->getText(), "25%") << "the field opens with the value text";
        field->setText (c.typed, false);
        field->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
        runMessageLoopFor (0); // the field passes Return on asynchronously

        EXPECT_FALSE (b.isBeingEdited());
        // A single notification per commit; Return must not report the text twice.
        ASSERT_EQ (spy.seen.size(), 1) << c.typed;
        EXPECT_EQ (spy.seen[0], juce::String (c.seen)) << c.typed;
        EXPECT_EQ (b.getText(), juce::String (c.seen));
        // The spy is declared after the bubble and is destroyed first, so it is removed to keep
        // the bubble from holding a dangling listener.
        b.removeListener (&spy);
    }
}

TEST (ValueToolTip, LosingFocusCommitsTheTypedValueAndStartsTheFade)
{
    TavrikSliderTooltip b;
    b.setSize (95, 39);
    TypedTextSpy spy;
    b.addListener (&spy);
    ListenedSlider s (b, "Dereverb");

    b.sliderDoubleClicked (&s.slider);
    ASSERT_FALSE (b.fading) << "the slider kind's double-click does not start the fade";
    b.getCurrentTextEditor()->setText ("60", false);
    // The focus loss is delivered by hand, because the bubble is on no window whose focus could
    // change.
    b.textEditorFocusLost (*b.getCurrentTextEditor());

    EXPECT_FALSE (b.isBeingEdited());
    // The commit starts the fade that the slider kind's double-click left off.
    EXPECT_TRUE (b.fading);
    ASSERT_EQ (spy.seen.size(), 1);
    EXPECT_EQ (spy.seen[0], "60%");
    b.removeListener (&spy);
}

TEST (ValueToolTip, TheTextFieldTakesTheKindsLengthAndCharacters)
{
    struct Case { Kind kind; const char* accepted; };
    // Only digits pass the filter, plus a minus for the parallel kind, whose values reach -100%.
    // The accepted results show four characters for the first two kinds and five for the parallel
    // one.
    const Case cases[] = { { Kind::slider, "1234" }, { Kind::advanced, "1234" }, { Kind::parallel, "-1234" } };

    for (const auto& c : cases)
    {
        auto b = makeBubble (c.kind);
        ListenedSlider s (*b, "Slider");
        b->sliderDoubleClicked (&s.slider);
        auto* field = b->getCurrentTextEditor();
        ASSERT_NE (field, nullptr);

        // Selecting all first makes the insertion replace the value text the field opened with.
        field->selectAll();
        field->insertTextAtCaret ("-1a2.3 4%5678");
        EXPECT_EQ (field->getText(), juce::String (c.accepted)) << nameOf (c.kind);

        EXPECT_EQ (field->findColour (juce::TextEditor::textColourId), juce::Colours::snow);
        // The background and outlines are transparent, because the bubble draws its own dark patch
        // behind the field.
        EXPECT_EQ (field->findColour (juce::TextEditor::backgroundColourId).getARGB(), 0u);
        EXPECT_EQ (field->findColour (juce::TextEditor::outlineColourId).getARGB(), 0u);
        EXPECT_EQ (field->findColour (juce::TextEditor::focusedOutlineColourId).getARGB(), 0u);
        EXPECT_EQ (field->findColour (juce::TextEditor::highlightColourId), juce::Colours::darkgrey);
        EXPECT_EQ (field->findColour (juce::TextEditor::highlightedTextColourId), juce::Colours::snow);
        // The contrast ratio of at least 7 keeps selected snow text readable on dark grey.
        EXPECT_GE (selectedTextContrast (*field), 7.0) << "the selected text reads";
        EXPECT_FLOAT_EQ (field->getFont().getHeight(), 11.0f);
        EXPECT_FALSE (field->getFont().isBold());
        EXPECT_EQ (field->getPasswordCharacter(), 0);
        EXPECT_EQ (field->findColour (juce::CaretComponent::caretColourId), juce::Colours::snow) << "visible on the dark patch";
        b->hideEditor (true);
    }
}

//==============================================================================
// The disabled rule: only the slider kind ignores a disabled slider (or one
// inside a disabled group), on drag start and on double-click.
TEST (ValueToolTip, OnlyTheSliderKindIgnoresADisabledSlider)
{
    for (auto k : { Kind::slider, Kind::advanced, Kind::parallel })
        for (bool throughParent : { false, true })
        {
            // Only the slider kind ignores a slider that is disabled, whether directly or through
            // its group.
            const bool shows = k != Kind::slider;
            const auto what = juce::String (nameOf (k)) + (throughParent ? ", disabled group" : ", disabled slider");
            auto b = makeBubble (k);
            juce::Component group;
            ListenedSlider s (*b, "Denoise Dual");
            group.addAndMakeVisible (s.slider);
            (throughParent ? static_cast<juce::Component&> (group) : s.slider).setEnabled (false);
            ASSERT_FALSE (s.slider.isEnabled());

            b->sliderDragStarted (&s.slider);
            EXPECT_EQ (b->isVisible(), shows) << what;
            // An ignored drag start leaves the title as empty as a new bubble's.
            EXPECT_EQ (b->title, shows ? "Denoise Dual" : "") << what;

            // Hiding first means the visibility checked next reflects the double-click alone.
            b->setVisible (false);
            b->sliderDoubleClicked (&s.slider);
            EXPECT_EQ (b->isVisible(), shows) << what;
            EXPECT_EQ (b->isBeingEdited(), shows) << what;
            b->hideEditor (true);
        }
}

//==============================================================================
TEST (ValueToolTip, DoubleClickShowsTheValueWithTheTextFieldOpen)
{
    struct Case { Kind kind; bool fades; juce::Rectangle<int> field; const char* text; };
    const Case cases[] = {
        { Kind::slider, false, { 34, 23, 30, 11 }, "25%" },
        { Kind::advanced, true, { 34, 23, 31, 11 }, "25%" },
        { Kind::parallel, true, { 34, 23, 32, 11 }, "-50%" },
    };

    for (const auto& c : cases)
    {
        auto b = makeBubble (c.kind);
        ListenedSlider s (*b, "Art Control Imp");
        s.slider.setValue (0.25, juce::dontSendNotification);
        // A low opacity set beforehand shows that the double-click renews it to 255.
        b->opacity = 40;

        b->sliderDoubleClicked (&s.slider);
        EXPECT_TRUE (b->isVisible()) << nameOf (c.kind);
        EXPECT_EQ (b->opacity, 255) << nameOf (c.kind);
        EXPECT_EQ (b->fading, c.fades) << nameOf (c.kind);
        EXPECT_EQ (b->title, "Art Control Imp");
        // At 0.25, slider and advanced (maximum 1.0) read 25%, and parallel reads 0.25 x 200 - 100
        // = -50%.
        EXPECT_EQ (b->valueText, juce::String (c.text)) << nameOf (c.kind);
        EXPECT_EQ (b->getText(), juce::String (c.text)) << nameOf (c.kind);

        auto* field = b->getCurrentTextEditor();
        ASSERT_NE (field, nullptr) << nameOf (c.kind);
        // Every kind places the field at x 34, y 23 with height 11; the widths are 30, 31 and 32
        // by kind.
        EXPECT_EQ (field->getBounds(), c.field) << nameOf (c.kind);
        EXPECT_EQ (field->getText(), juce::String (c.text)) << nameOf (c.kind);

        // No border and no indents: the 11-pixel line fills the 11-pixel field.
        EXPECT_EQ (field->getBorder(), juce::BorderSize<int>()) << nameOf (c.kind);
        EXPECT_EQ (field->getTopIndent(), 0) << nameOf (c.kind);
        EXPECT_EQ (field->getLeftIndent(), 0) << nameOf (c.kind);

        // A later layout keeps the field in place.
        b->setSize (95, 40);
        EXPECT_EQ (field->getBounds(), c.field) << nameOf (c.kind);
        b->hideEditor (true);
    }
}

TEST (ValueToolTip, AdvancedDoubleClickTakesTheSlidersMaximum)
{
    OpenedAdvancedBubble opened ("Time Const Proc", 0.5);
    const auto& b = opened.bubble;
    // The double-click takes the slider's maximum of 0.99 over the constructor's 1.0: 0.5 x 100 /
    // 0.99 rounds to 51.
    EXPECT_EQ (b.valueText, "51%");
    EXPECT_FLOAT_EQ (b.scale, (float) (100.0 / 0.99));
    EXPECT_FLOAT_EQ (b.shownValue, 51.0f);
}

TEST (ValueToolTip, ChangeTextSwitchesTheSharedBubbleToTheOtherSlider)
{
    TavrikAdvancedToolTip b (1.0, 1.0);
    juce::Slider norm ("Art Control Norm"), imp ("Art Control Imp");
    norm.setRange (0.0, 1.0, 0.0);
    imp.setRange (0.0, 0.5, 0.0);
    norm.setValue (0.3, juce::dontSendNotification);
    imp.setValue (0.2, juce::dontSendNotification);

    // The opacity and fading are set by hand to show that changeText leaves both untouched.
    b.opacity = 77;
    b.fading = false;
    b.changeText (&imp);
    EXPECT_EQ (b.title, "Art Control Imp");
    // changeText takes imp's maximum of 0.5: 0.2 x 100 / 0.5 = 40.
    EXPECT_EQ (b.valueText, "40%");
    EXPECT_EQ (b.getText(), "40%");
    EXPECT_FALSE (b.isVisible());
    EXPECT_EQ (b.opacity, 77);
    EXPECT_FALSE (b.fading);

    // Switching back takes norm's maximum of 1.0, so 0.3 reads 30%.
    b.changeText (&norm);
    EXPECT_EQ (b.title, "Art Control Norm");
    EXPECT_EQ (b.valueText, "30%");
}

//==============================================================================
TEST (ValueToolTip, ResetOpacityShowsOrHidesAtOnce)
{
    struct Case { Kind kind; bool writesLabelText; };

    for (const auto& c : { Case { Kind::slider, false }, Case { Kind::advanced, true }, Case { Kind::parallel, true } })
    {
        auto b = makeBubble (c.kind);

        // A value of 1.0 reads 100% for every kind: 1.0 x 100, then 1.0 x 100 / 1.0, then 1.0 x
        // 200 - 100.
        resetOpacity (*b, 255, "Parallel Balance", 1.0);
        EXPECT_TRUE (b->isVisible()) << nameOf (c.kind);
        EXPECT_TRUE (b->fading);
        EXPECT_EQ (b->opacity, 255);
        EXPECT_EQ (b->title, "Parallel Balance");
        EXPECT_EQ (b->valueText, "100%") << nameOf (c.kind);
        // The slider kind's resetOpacity sets valueText but leaves the label text empty.
        EXPECT_EQ (b->getText(), c.writesLabelText ? "100%" : "") << nameOf (c.kind);

        // Opacity 0 hides the bubble at once and stops the fade, taking the empty title as given.
        resetOpacity (*b, 0, {}, 0.0);
        EXPECT_FALSE (b->isVisible()) << nameOf (c.kind);
        EXPECT_FALSE (b->fading);
        EXPECT_EQ (b->opacity, 0);
        EXPECT_TRUE (b->title.isEmpty());
    }
}

TEST (ValueToolTip, HidingWithAZeroMaximumShowsNoUndefinedNumber)
{
    // The A/B switch hides the advanced bubbles with a maximum of 0.
    TavrikAdvancedToolTip b (0.5, 0.99);
    // A maximum of 0 would make the percent a division by zero, yet the text reads 0%. The scale
    // stays the constructor's 100 / 0.99.
    b.resetOpacity (0, {}, 0.0, 0.0);
    EXPECT_EQ (b.valueText, "0%");
    EXPECT_EQ (b.getText(), "0%");
    EXPECT_FLOAT_EQ (b.scale, (float) (100.0 / 0.99)) << "the given maximum is not kept";

    // 1e300 x 100 / 1e-300 overflows to infinity, and the text still reads 0%.
    b.resetOpacity (255, "Time Const Noise", 1e300, 1e-300);
    EXPECT_EQ (b.valueText, "0%");
}

TEST (ValueToolTip, ADragStartShowsTheSlidersCurrentValue)
{
    // After the A/B switch cleared the texts, a press on a knob that the
    // refresh moved (without telling the bubble) shows the knob's value.
    for (auto k : { Kind::slider, Kind::advanced, Kind::parallel })
    {
        auto b = makeBubble (k);
        ListenedSlider s (*b, "Denoise");
        // Opacity 0 with an empty title clears and hides the bubble, as the A/B switch does.
        resetOpacity (*b, 0, {}, 0.0);
        // The slider moves silently, so the bubble's texts are stale until the drag start reads
        // the slider.
        s.slider.setValue (0.75, juce::dontSendNotification);

        b->sliderDragStarted (&s.slider);
        EXPECT_TRUE (b->isVisible()) << nameOf (k);
        EXPECT_EQ (b->title, "Denoise");
        // The parallel kind reads 0.75 x 200 - 100 = 50.
        EXPECT_EQ (b->valueText, k == Kind::parallel ? "50%" : "75%") << nameOf (k);
        EXPECT_EQ (b->getText(), b->valueText) << nameOf (k);
        EXPECT_EQ (b->opacity, 0) << "a drag start does not renew the opacity";
    }
}

//==============================================================================
// Drawing: the image and the texts take `opacity` as alpha; a hidden bubble
// draws nothing; with the text field open a dark patch replaces the value.
TEST (ValueToolTipPaint, DrawsTheImageAndTextsWithTheOpacity)
{
    TavrikSliderTooltip b;
    b.setSize (95, 39);
    b.resetOpacity (255, "Denoise", 0.5);

    auto image = paintOf (b);
    // Near two corners, at (2, 2) and (92, 36), the flat bubble colour shows at full opacity.
    EXPECT_TRUE (hasColour (image, 2, 2, colour::bubble));
    EXPECT_TRUE (hasColour (image, 92, 36, colour::bubble));
    // The title sits in rows 7 to 16 and the value in rows 23 to 33, each checked for near-white
    // ink.
    EXPECT_GT (brightest (image, { 0, 7, 95, 10 }), 240) << "the title in snow";
    EXPECT_GT (brightest (image, { 0, 23, 95, 11 }), 240) << "the value in snow";
    // The top five rows are no brighter than the corner, so no text ink lies above the title.
    EXPECT_EQ (brightest (image, { 0, 0, 95, 5 }), brightest (image, { 0, 0, 2, 2 })) << "nothing above the title";

    // Painted over nothing, a faded bubble is translucent everywhere, its
    // texts too (snow at alpha 100 over the image at alpha 100).
    b.opacity = 100;
    image = paintOf (b);
    // Opacity 100 of 255 becomes an alpha of about 100.
    EXPECT_NEAR (at (image, 2, 2).getAlpha(), 100, 1);
    int strongestAlpha = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            strongestAlpha = juce::jmax (strongestAlpha, (int) image.getPixelAt (x, y).getAlpha());
    // Snow at alpha 100 over the image at alpha 100 gives about 100 + 100 x (1 - 100 / 255) = 161,
    // which is below 170. Text drawn at full alpha would exceed that.
    EXPECT_LT (strongestAlpha, 170);
}

// The longest slider names fit their bubble's title row: one line at the
// full 11-pixel height (squeezed across if need be), clear of the border
// the bubble image draws round its two outer pixels.
TEST (ValueToolTipPaint, LongTitlesFitOnOneLineClearOfTheBorder)
{
    struct Case { Kind kind; const char* title; };
    const Case cases[] = {
        { Kind::advanced, "Time Const RevLF" }, { Kind::advanced, "Time Const RevHF" },
        { Kind::advanced, "Time Const Noise" }, { Kind::advanced, "Time Const Proc" },
        { Kind::advanced, "Art Control Norm" }, { Kind::advanced, "Art Control Imp" },
        { Kind::parallel, "Parallel Balance" }, { Kind::slider, "Dereverb Dual" },
    };

    for (const auto& c : cases)
    {
        auto b = makeBubble (c.kind);
        resetOpacity (*b, 255, c.title, 0.5);

        juce::Image image (juce::Image::ARGB, b->getWidth(), b->getHeight(), true);
        // The recorder supplies each drawn glyph's baseline, font height and ink bounds.
        GlyphRecorder recorder (image);
        {
            // The Graphics is scoped so it is gone before the recorded glyphs are read.
            juce::Graphics g (recorder);
            b->paint (g);
        }

        // The title's glyphs are the ones above the value row (y 23 on).
        juce::Rectangle<float> ink;
        std::set<float> baselines;

        for (const auto& glyph : recorder.glyphs)
        {
            if (glyph.baseline >= 23.0f)
                continue;

            EXPECT_FLOAT_EQ (glyph.fontHeight, 11.0f) << c.title;
            baselines.insert (glyph.baseline);
            ink = ink.isEmpty() ? glyph.ink : ink.getUnion (glyph.ink);
        }

        // A single baseline means the title did not wrap onto a second line.
        EXPECT_EQ (baselines.size(), 1u) << c.title << ": one line";
        // The 3-pixel margins clear the two-pixel border on the left and right. The vertical
        // limits keep the ink between row 5 and the separator at row 19.
        EXPECT_GE (ink.getX(), 3.0f) << c.title;
        EXPECT_LE (ink.getRight(), (float) b->getWidth() - 3.0f) << c.title;
        EXPECT_GE (ink.getY(), 5.0f) << c.title;
        EXPECT_LE (ink.getBottom(), 19.0f) << c.title << ": above the separator";
    }
}

TEST (ValueToolTipPaint, AHiddenBubbleDrawsNothing)
{
    TavrikParallelToolTip b;
    b.setSize (95, 39);
    b.resetOpacity (255, "Parallel Balance", 0.5);
    // The bubble is shown with text first, so a clear image proves that hiding alone suppresses
    // the drawing.
    b.setVisible (false);
    EXPECT_TRUE (isFullyClear (paintOf (b)));
}

TEST (ValueToolTipPaint, TheOpenFieldCoversTheValueWithADarkPatch)
{
    // 0.99 of 0.99 reads 100%, so there is a value the patch must hide.
    OpenedAdvancedBubble opened ("Noise", 0.99);
    const auto image = paintOf (opened.bubble);
    // The patch corners at (20, 20) and (74, 34) are black. One column outside, at x 19 and x 75,
    // the bubble colour shows, so the patch is 55 x 15 from (20, 20).
    EXPECT_TRUE (hasColour (image, 20, 20, juce::Colours::black));
    EXPECT_TRUE (hasColour (image, 74, 34, juce::Colours::black));
    EXPECT_TRUE (hasColour (image, 19, 27, colour::bubble));
    EXPECT_TRUE (hasColour (image, 75, 27, colour::bubble));
    // Nothing inside the patch is brighter than black, since paintOf leaves out the field and the
    // bubble does not draw the value.
    EXPECT_EQ (brightest (image, { 20, 20, 55, 15 }), 0) << "the value itself is not drawn";
    EXPECT_GT (brightest (image, { 0, 7, 95, 10 }), 240) << "the title stays";
}

// The smallest rectangle holding the bright (text) pixels of an area.
juce::Rectangle<int> textIn (const juce::Image& image, juce::Rectangle<int> area)
{
    juce::Rectangle<int> text;

    // Grows the box by every pixel brighter than 128; an area without any such pixel yields an
    // empty rectangle.
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (brightest (image, { x, y, 1, 1 }) > 128)
                text = text.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : text.getUnion ({ x, y, 1, 1 });

    return text;
}

TEST (ValueToolTipPaint, TheLongestTypedTextsShowWhole)
{
    // A value text wider than the field ("57.3%") opens it; then the
    // longest text that the kind's field takes is typed.
    struct Case { Kind kind; double value; const char* typed; };
    const Case cases[] = {
        { Kind::slider, 0.573, "100%" }, { Kind::slider, 0.573, "88" },
        { Kind::advanced, 0.5, "100%" }, { Kind::parallel, 0.0, "-100%" },
    };

    for (const auto& c : cases)
    {
        // The same text in the same font drawn freely, for its full size.
        juce::Image free (juce::Image::ARGB, 60, 30, true);
        {
            juce::Graphics g (free);
            // The black background makes the text the only bright content, and the 60 x 20 area
            // leaves its glyphs unclipped.
            g.fillAll (juce::Colours::black);
            g.setColour (juce::Colours::snow);
            g.setFont (juce::Font (11.0f, juce::Font::plain));
            g.drawText (c.typed, 0, 5, 60, 20, juce::Justification::centredLeft);
        }
        const auto full = textIn (free, free.getBounds());
        // The free text is at least 6 rows tall, so a vertically clipped field text would show up
        // as a smaller height.
        ASSERT_GE (full.getHeight(), 6);

        // On a window, as in the editor, where the field has the keyboard
        // focus and the framework lays it out.
        MouseStage stage;
        auto b = makeBubble (c.kind);
        stage.place (*b, { 10, 10 });
        ListenedSlider s (*b, "Slider");
        s.slider.setValue (c.value, juce::dontSendNotification);
        b->sliderDoubleClicked (&s.slider);
        // Lets the new field take the keyboard focus and be laid out before anything is typed.
        runMessageLoopFor (20);
        auto* field = b->getCurrentTextEditor();
        ASSERT_NE (field, nullptr);
        field->selectAll();
        field->insertTextAtCaret (c.typed);
        runMessageLoopFor (20);
        ASSERT_EQ (field->getText(), juce::String (c.typed));

        field->setCaretVisible (false); // only the glyphs are measured
        // The rendered image includes the field's glyphs, which are measured only within the
        // field's bounds.
        const auto image = render (*b);
        const auto shown = textIn (image, field->getBounds());
        EXPECT_EQ (shown.getHeight(), full.getHeight()) << nameOf (c.kind) << " " << c.typed;
        EXPECT_EQ (shown.getWidth(), full.getWidth()) << nameOf (c.kind) << " " << c.typed;
        // The same left offset as the free drawing means the field has not scrolled the start of
        // the text out of view.
        EXPECT_EQ (shown.getX() - field->getX(), full.getX()) << nameOf (c.kind) << " " << c.typed << ": scrolled";
        b->hideEditor (true);
    }
}

TEST (ValueToolTipPaint, NoDrawingOfZeroSize)
{
    for (auto k : { Kind::slider, Kind::advanced, Kind::parallel })
        for (auto size : { juce::Point<int> (95, 39), juce::Point<int> (0, 0), juce::Point<int> (1, 39) })
        {
            auto b = makeBubble (k);
            b->setSize (size.x, size.y);
            ListenedSlider s (*b, "Denoise");
            b->sliderDragStarted (&s.slider);
            // Made visible by hand, since the drag start alone may leave a bubble hidden, so the
            // paint runs at every size.
            b->setVisible (true);
            // An empty joined result means that no drawing of zero size was recorded for this kind
            // and size.
            EXPECT_EQ (joined (degenerateDrawingOf (*b)), "") << nameOf (k) << " " << size.toString();
        }
}
} // namespace
