// The band intensity knob and its percent label: construction, the frame
// drawn at natural size, the highlight circle, the hover text, typed values,
// double-click editing, the drag bookkeeping of the Link fields and the
// label's own callbacks.
//
// Synthetic artwork (SyntheticArtwork.h): the knob's strip has 50 frames of
// 24 x 24, taller than the 22-pixel knob.

#include "BandControlTestSupport.h"
#include "ControlTestSupport.h"
#include "DrawingRecorder.h"
#include "TavrikIntensity.h"
#include "TavrikMouseStage.h"

namespace
{
using namespace tavrik::testing;
using tavrik::synthetic::Strip;

std::unique_ptr<TavrikIntensity> makeKnob (double value)
{
    auto k = std::make_unique<TavrikIntensity>();
    k->setSize (76, 22);
    k->setValue (value, juce::dontSendNotification);
    return k;
}

//==============================================================================
TEST (IntensityKnob, IsBuiltAsTheBandGraphExpects)
{
    TavrikIntensity k;

    EXPECT_TRUE (k.getName().isEmpty());
    EXPECT_EQ (k.getMinimum(), 0.0);
    EXPECT_EQ (k.getMaximum(), 1.0);
    EXPECT_EQ (k.getInterval(), 0.01);
    EXPECT_EQ (k.getSliderStyle(), juce::Slider::RotaryVerticalDrag);
    EXPECT_EQ (k.getMouseCursor(), juce::MouseCursor (juce::MouseCursor::PointingHandCursor));
    EXPECT_FALSE (k.getSliderSnapsToMousePosition());
    EXPECT_TRUE (k.isScrollWheelEnabled());
    EXPECT_EQ (k.getTextBoxPosition(), juce::Slider::TextBoxRight);
    EXPECT_FALSE (k.isTextBoxEditable());
    EXPECT_EQ (k.getTextBoxWidth(), 0);
    EXPECT_EQ (k.getTextBoxHeight(), 0);

    EXPECT_EQ (k.defaultValue, 0.5);
    EXPECT_EQ (k.linkLowerBound, 0.0);
    EXPECT_EQ (k.linkUpperBound, 1.0);

    for (bool flag : { k.resetArmed, k.ownParameterOnly, k.typedValue, k.movedByDrag, k.movedByWheel,
                       k.lowerLimitFrozen, k.upperLimitFrozen, k.highlighted })
        EXPECT_FALSE (flag);

    EXPECT_EQ (k.highlightColour.getARGB(), 0x00000000u);

    auto& label = *k.label;
    EXPECT_EQ (label.getParentComponent(), &k);
    EXPECT_TRUE (label.isVisible());
    EXPECT_TRUE (label.getName().isEmpty());
    EXPECT_TRUE (label.getText().isEmpty());
    EXPECT_EQ (label.opacity, 255);
    EXPECT_FALSE (label.fading);
    EXPECT_EQ (label.getJustificationType(), juce::Justification::centred);
    EXPECT_EQ (label.getFont(), juce::Font (12.0f, juce::Font::bold));
    EXPECT_EQ (label.findColour (juce::Label::textColourId), juce::Colours::white);
    EXPECT_FALSE (label.isEditableOnSingleClick());
    EXPECT_TRUE (label.isEditableOnDoubleClick());
    EXPECT_FALSE (label.doesLossOfFocusDiscardChanges());

    k.setSize (76, 22);
    EXPECT_EQ (label.getBounds(), juce::Rectangle<int> (26, 5, 50, 20));
}

//==============================================================================
TEST (IntensityKnob, DrawsTheFrameAtNaturalSizeAtTheOrigin)
{
    struct Case { double v; int frame; };
    const Case cases[] = { { 0.0, 0 }, { 0.29, 14 }, { 0.5, 25 }, { 0.99, 49 }, { 1.0, 49 } };

    for (const auto& c : cases)
    {
        auto k = makeKnob (c.v);
        const auto image = render (*k);
        EXPECT_EQ (frameAt (image, 0, 0, Strip::intensity), c.frame) << c.v;
        EXPECT_EQ (frameAt (image, 23, 21, Strip::intensity), c.frame) << c.v;
        EXPECT_TRUE (isClear (image, 24, 2)) << c.v;  // the frame's natural width ends at 24
        EXPECT_TRUE (isClear (image, 60, 15)) << c.v; // the label has no text yet
    }
}

TEST (IntensityKnob, HighlightIsACircleRoundTheFaceOnlyWhenVisible)
{
    auto k = makeKnob (0.5);
    k->setVisible (true);
    const auto plain = paintOnly (*k).image;

    k->highlighted = true;
    EXPECT_TRUE (differences (paintOnly (*k).image, plain).isEmpty()) << "transparent colour";

    // (3, 3, 20, 19), corner 100: the line straddles the ellipse's edge.
    k->highlightColour = highlightRed;
    const auto image = paintOnly (*k).image;
    const auto area = differences (image, plain);
    EXPECT_TRUE (juce::Rectangle<int> (2, 2, 22, 21).contains (area)) << area.toString();
    EXPECT_LE (area.getX(), 3);
    EXPECT_GE (area.getRight(), 23);
    EXPECT_LE (area.getY(), 3);
    EXPECT_GE (area.getBottom(), 22);
    EXPECT_EQ (image.getPixelAt (4, 4), plain.getPixelAt (4, 4)) << "a circle: the corner stays clear";

    k->setVisible (false);
    EXPECT_TRUE (differences (paintOnly (*k).image, plain).isEmpty());
}

//==============================================================================
TEST (IntensityKnob, HoveringShowsTheValueWithoutABlankAtFullOpacityAndFading)
{
    MouseStage stage;
    auto k = makeKnob (0.5);
    stage.place (*k, { 20, 20 });
    auto& label = *k->label;

    // As the editor's fade leaves it: hidden, transparent, not fading.
    label.setVisible (false);
    label.opacity = 0;

    stage.moveMouseTo (*k, { 10, 10 });
    render (*k);
    EXPECT_TRUE (label.isVisible());
    EXPECT_EQ (label.opacity, 255);
    EXPECT_TRUE (label.fading);
    EXPECT_EQ (label.getText(), "50%");

    // Every repaint while hovered restores full opacity.
    label.opacity = 90;
    k->setValue (0.42, juce::dontSendNotification);
    render (*k);
    EXPECT_EQ (label.opacity, 255);
    EXPECT_EQ (label.getText(), "42%");

    // Once the mouse has left, painting leaves the fade alone.
    stage.moveMouseAway();
    label.opacity = 90;
    render (*k);
    EXPECT_EQ (label.opacity, 90);
    EXPECT_EQ (label.getText(), "42%");
}

// The label lets the mouse through: resting on it is resting on the knob.
TEST (IntensityKnob, HoverOverItsLabelIsHoverOverTheKnob)
{
    MouseStage stage;
    auto k = makeKnob (0.5);
    stage.place (*k, { 20, 20 });

    stage.moveMouseTo (*k, { 50, 12 }); // inside the label
    render (*k);
    EXPECT_EQ (k->label->getText(), "50%");
    bool label = true, field = false;
    k->label->getInterceptsMouseClicks (label, field);
    EXPECT_FALSE (label) << "the knob takes the clicks over its label";
    EXPECT_TRUE (field) << "but an open field takes its own";
}

TEST (IntensityKnob, DraggingShowsTheLabelAndRecordsTheValuesAtBothEnds)
{
    MouseStage stage;
    auto k = makeKnob (0.5);
    stage.place (*k, { 20, 100 });
    k->label->setVisible (false);
    k->lowerLimitFrozen = true;
    k->upperLimitFrozen = true;

    stage.pressAt (*k, { 10, 10 });
    EXPECT_TRUE (k->label->isVisible());
    EXPECT_FLOAT_EQ (k->valueAtDragStart, 0.5f);
    EXPECT_TRUE (k->lowerLimitFrozen) << "only the end of a drag clears the flags";

    // Upwards raises the value: 250 pixels for the whole range.
    stage.dragTo (*k, { 10, -40 });
    EXPECT_NEAR (k->getValue(), 0.7, 1e-9);
    EXPECT_EQ (k->label->getText(), "70 %");
    stage.release();

    EXPECT_FLOAT_EQ (k->valueAtDragEnd, 0.7f);
    EXPECT_FALSE (k->lowerLimitFrozen);
    EXPECT_FALSE (k->upperLimitFrozen);
}

TEST (IntensityKnob, EndingADragClearsBothFrozenFlagsEvenWithoutAChange)
{
    MouseStage stage;
    auto k = makeKnob (0.3);
    stage.place (*k, { 20, 20 });
    k->lowerLimitFrozen = true;
    k->upperLimitFrozen = true;

    stage.pressAt (*k, { 10, 10 });
    stage.release();

    EXPECT_DOUBLE_EQ (k->getValue(), 0.3);
    EXPECT_FALSE (k->lowerLimitFrozen);
    EXPECT_FALSE (k->upperLimitFrozen);
    EXPECT_FLOAT_EQ (k->valueAtDragEnd, 0.3f);
}

TEST (IntensityKnob, AWheelStepIsBookkeptLikeADrag)
{
    MouseStage stage;
    auto k = makeKnob (0.5);
    stage.place (*k, { 20, 20 });
    stage.moveMouseTo (*k, { 10, 10 });
    k->upperLimitFrozen = true;

    juce::MouseWheelDetails wheel {};
    wheel.deltaY = 0.1f;
    stage.getWindow().getPeer()->handleMouseWheel (juce::MouseInputSource::InputSourceType::mouse,
                                                   stage.getWindow().getLocalPoint (k.get(), juce::Point<float> (10.0f, 10.0f)),
                                                   juce::Time::currentTimeMillis(), wheel);

    EXPECT_GT (k->getValue(), 0.5);
    EXPECT_FLOAT_EQ (k->valueAtDragStart, 0.5f);
    EXPECT_FLOAT_EQ (k->valueAtDragEnd, (float) k->getValue());
    EXPECT_FALSE (k->upperLimitFrozen);
}

//==============================================================================
struct TypedCase
{
    const char* typed;
    double start, value;
    const char* labelText;
};

void PrintTo (const TypedCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

class IntensityTypedValue : public ::testing::TestWithParam<TypedCase> {};

TEST_P (IntensityTypedValue, SetsTheValueAndTheLabelShowsItWithABlank)
{
    const auto& c = GetParam();
    MouseStage stage;
    auto k = makeKnob (c.start);
    stage.place (*k, { 20, 20 });
    k->movedByDrag = true;
    k->movedByWheel = true;

    // The user's way: the hovered knob shows its value, a double-click opens
    // the field with that text selected, the typed text replaces it.
    stage.moveMouseTo (*k, { 10, 10 });
    render (*k);
    stage.doubleClickAt (*k, { 10, 10 });

    // Off the knob, so that no repaint of the hovered knob rewrites the
    // label before it is read.
    stage.moveMouseAway();
    typeAndReturn (*k->label, c.typed);

    EXPECT_NEAR (k->getValue(), c.value, 1e-12);
    EXPECT_EQ (k->label->getText(), c.labelText);
    EXPECT_EQ (k->label->opacity, 255);
    EXPECT_FALSE (k->label->fading);
    EXPECT_TRUE (k->typedValue);
    EXPECT_FALSE (k->movedByDrag);
    EXPECT_FALSE (k->movedByWheel);
}

INSTANTIATE_TEST_SUITE_P (Texts, IntensityTypedValue, ::testing::Values (
    TypedCase { "75", 0.5, 0.75, "75 %" },
    TypedCase { "75%", 0.5, 0.75, "75 %" },
    TypedCase { "120", 0.5, 1.0, "100 %" },    // limited by the range
    TypedCase { "-5", 0.5, 0.0, "0 %" },
    TypedCase { "", 0.4, 0.0, "0 %" },         // "%" alone reads as 0
    TypedCase { "5%0", 0.5, 0.05, "5 %" },     // the last character goes, whatever it is
    TypedCase { "7a5", 0.5, 0.75, "75 %" },    // letters cannot be typed
    TypedCase { "123456", 0.5, 1.0, "100 %" }, // five characters at most: 12345
    TypedCase { "33.3", 0.5, 1.0, "100 %" },   // no decimal point: 333
    TypedCase { "29", 0.5, 0.29, "29 %" }),    // 0.29 x 100 falls a hair below 29 and still reads 29
    [] (const auto& info) { return "Case" + std::to_string (info.index); });

TEST (IntensityKnob, ATypedValueReachesTheListenersBeforeTheCallReturns)
{
    auto k = makeKnob (0.5);
    ValueLog log;
    k->addListener (&log);

    k->label->setText ("64%", juce::dontSendNotification);
    k->labelTextChanged (k->label.get());

    ASSERT_EQ (log.values.size(), 1u);
    EXPECT_DOUBLE_EQ (log.values[0], 0.64);
    EXPECT_EQ (k->label->getText(), "64 %");
    k->removeListener (&log);
}

TEST (IntensityKnob, IgnoresTheTextOfAnyOtherLabel)
{
    auto k = makeKnob (0.5);
    juce::Label other ({}, "80");

    k->labelTextChanged (&other);
    EXPECT_DOUBLE_EQ (k->getValue(), 0.5);
    EXPECT_FALSE (k->typedValue);
}

TEST (IntensityKnob, ValueTextsShowEveryStepOfTheGridAsItsWholePercent)
{
    // 0.29 x 100 and 0.58 x 100 fall just below the whole number; the texts
    // round, so they still read 29 and 58.
    MouseStage stage;
    auto k = makeKnob (0.5);
    stage.place (*k, { 20, 20 });
    stage.moveMouseTo (*k, { 10, 10 });

    for (int percent = 0; percent <= 100; ++percent)
    {
        k->setValue (0.01 * percent, juce::sendNotificationSync);
        EXPECT_EQ (k->label->getText(), juce::String (percent) + " %") << percent;

        render (*k);
        EXPECT_EQ (k->label->getText(), juce::String (percent) + "%") << percent;
    }
}

// Every percent the label takes reads back as typed, in the label and in the
// hover text, whatever the grid's step of it computes to.
TEST (IntensityKnob, ATypedPercentReadsBackAsTypedInTheLabelAndTheHoverText)
{
    MouseStage stage;
    auto k = makeKnob (0.5);
    stage.place (*k, { 20, 20 });

    for (int percent = 0; percent <= 100; ++percent)
    {
        k->label->showEditor();
        typeAndReturn (*k->label, juce::String (percent));
        EXPECT_EQ (k->label->getText(), juce::String (percent) + " %") << percent;

        stage.moveMouseTo (*k, { 10, 10 });
        render (*k);
        EXPECT_EQ (k->label->getText(), juce::String (percent) + "%") << percent;
        stage.moveMouseAway();
    }
}

//==============================================================================
TEST (IntensityKnob, DoubleClickOpensTheLabelsFieldAndKeepsTheValue)
{
    MouseStage stage;
    auto k = makeKnob (0.37);
    // Even with the framework's double-click reset switched on, the knob's
    // own double-click replaces it.
    k->setDoubleClickReturnValue (true, 0.5);
    stage.place (*k, { 20, 20 });

    stage.doubleClickAt (*k, { 10, 10 });

    EXPECT_DOUBLE_EQ (k->getValue(), 0.37);
    ASSERT_TRUE (k->label->isBeingEdited());

    // Hovering with the field open leaves the label's text alone.
    const auto text = k->label->getText();
    render (*k);
    EXPECT_EQ (k->label->getText(), text);

    typeAndReturn (*k->label, "81");
    EXPECT_DOUBLE_EQ (k->getValue(), 0.81);
}

TEST (IntensityLabel, LeavingTheFieldCommitsTheTextAndStartsTheFade)
{
    MouseStage stage;
    auto k = makeKnob (0.5);
    juce::TextEditor elsewhere;
    elsewhere.setSize (40, 20);
    stage.place (*k, { 20, 20 });
    stage.place (elsewhere, { 20, 80 });

    k->label->showEditor();
    auto* field = k->label->getCurrentTextEditor();
    ASSERT_NE (field, nullptr);
    ASSERT_TRUE (field->hasKeyboardFocus (false)) << "the field takes the keyboard focus";

    field->selectAll();
    field->insertTextAtCaret ("40");
    runMessageLoopFor (0);
    EXPECT_TRUE (k->label->isBeingEdited()) << "typing alone does not commit";

    elsewhere.grabKeyboardFocus();
    runMessageLoopFor (0);

    EXPECT_FALSE (k->label->isBeingEdited());
    EXPECT_DOUBLE_EQ (k->getValue(), 0.4);
    EXPECT_EQ (k->label->getText(), "40 %");
    EXPECT_TRUE (k->label->fading);
}

TEST (IntensityLabel, AValueChangeShowsItAtFullOpacityWithoutFading)
{
    auto k = makeKnob (0.0);
    k->label->opacity = 12;
    k->label->fading = true;

    k->setValue (0.5, juce::sendNotificationSync);
    EXPECT_EQ (k->label->getText(), "50 %");
    EXPECT_EQ (k->label->opacity, 255);
    EXPECT_FALSE (k->label->fading);
}
} // namespace
