// The text, image and solo buttons, the highlight box and the band-edge grip.

#include "ControlTestSupport.h"
#include "TavrikHighlightBox.h"
#include "TavrikImageButton.h"
#include "TavrikMouseStage.h"
#include "VerazOrezarozuviImageComponent.h"
#include "VerazOrezarozuviTextButton.h"

namespace
{
using namespace tavrik::testing;
namespace colour = tavrik::synthetic::colour;

//==============================================================================
TEST (TextButton, SelectedTextTable)
{
    VerazOrezarozuviTextButton b;
    EXPECT_TRUE (b.getButtonText().isEmpty()) << "empty until the editor first sets it";

    struct Case { int type; const char* text; };
    // The types 1, 2 and 3 have a text, and 0, 4 and -1 give an empty one. Because 0 follows 2, an
    // unknown type must clear the earlier text rather than keep it. The repeated 2 at the end
    // checks that a text comes back after it was cleared.
    const Case cases[] = { { 2, "Type B" }, { 0, "" }, { 1, "Type A" }, { 3, "Type C" }, { 4, "" }, { -1, "" }, { 2, "Type B" } };

    for (const auto& c : cases)
    {
        b.setSelectedText (c.type);
        EXPECT_EQ (b.getButtonText(), juce::String (c.text)) << c.type;
    }
}

TEST (TextButton, TakesNoKeyboardFocus)
{
    VerazOrezarozuviTextButton b;
    EXPECT_FALSE (b.getWantsKeyboardFocus());
    EXPECT_FALSE (b.getMouseClickGrabsKeyboardFocus());
    EXPECT_TRUE (b.getName().isEmpty());
}

TEST (TextButton, StretchesItsImageToTheWidthAtTheImagesOwnHeight)
{
    VerazOrezarozuviTextButton b;
    b.setSize (40, 16);
    const auto image = render (b);

    // normal.png is 20 x 10: drawn into (0, 0, 40, 10); the rows below stay clear.
    EXPECT_TRUE (hasColour (image, 1, 1, colour::comboNormal));
    // A pixel near the right edge of the 10 image rows shows that the 20-pixel image is stretched
    // to the full width of 40.
    EXPECT_TRUE (hasColour (image, 38, 8, colour::comboNormal));
    EXPECT_TRUE (isClear (image, 20, 12));
    EXPECT_TRUE (isClear (image, 20, 15));
}

TEST (TextButton, ShowsTheHoverImageWhileHoveredOrPressedEvenWhenDisabled)
{
    MouseStage stage;
    VerazOrezarozuviTextButton b;
    b.setSize (40, 16);
    stage.place (b, { 10, 10 });

    // The mouse rests in the button's centre, which lies inside its bounds at the stage offset
    // (10, 10).
    stage.moveMouseToCentreOf (b);
    EXPECT_TRUE (hasColour (render (b), 1, 1, colour::comboHover));

    b.setEnabled (false); // hover follows the mouse alone
    EXPECT_TRUE (hasColour (render (b), 1, 1, colour::comboHover));
    b.setEnabled (true);

    // After the press the mouse is still over the button, so the hover image must show while it is
    // held down. Moving the mouse away brings back the normal image.
    stage.pressAt (b, { 20, 5 });
    EXPECT_TRUE (hasColour (render (b), 1, 1, colour::comboHover));
    stage.moveMouseAway();
    EXPECT_TRUE (hasColour (render (b), 1, 1, colour::comboNormal));
}

TEST (TextButton, DrawsItsTextWhiteInTheImagesRows)
{
    VerazOrezarozuviTextButton b;
    b.setSize (120, 23);
    const auto empty = render (b);
    // The bare image stays below 0x60 in every channel, so a pixel at 0xf0 or more after the text
    // is set can only be the white text.
    EXPECT_LT (brightest (empty, { 0, 0, 120, 10 }), 0x60);

    b.setSelectedText (2);
    const auto withText = render (b);
    EXPECT_GE (brightest (withText, { 0, 0, 120, 10 }), 0xf0) << "white text over the image";
}

TEST (TextButton, OutlineOnlyWhenHighlightedVisibleAndColoured)
{
    VerazOrezarozuviTextButton b;
    b.setSize (40, 16);
    b.setVisible (true);

    b.highlighted = true;
    // With the default colour, which is fully transparent, a highlighted button draws no outline
    // in the clear rows.
    EXPECT_EQ (strongestCoverage (render (b), { 0, 10, 40, 6 }, highlightRed), 0) << "transparent colour";

    b.highlightColour = highlightRed;
    // (0, 0, w, h), corner 5, 2 pixels thick: the bottom edge lies in the clear rows.
    EXPECT_GT (strongestCoverage (render (b), { 10, 14, 20, 2 }, highlightRed), 200);

    // An invisible button draws no outline, even while it is highlighted and has a colour.
    b.setVisible (false);
    EXPECT_EQ (strongestCoverage (render (b), { 0, 10, 40, 6 }, highlightRed), 0);
    b.setVisible (true);
    b.highlighted = false;
    EXPECT_EQ (strongestCoverage (render (b), { 0, 10, 40, 6 }, highlightRed), 0);
}

//==============================================================================
const juce::Colour normalColour { 0xff3366cc }, overColour { 0xffcc6633 }, downColour { 0xff33cc66 };

// The images as the editor sets them: with overlays and opacities that these
// buttons ignore.
void setImages (juce::ImageButton& b, bool withOver, bool withDown)
{
    // The first images are drawn at half opacity with coloured overlays. The state tests still
    // expect the exact flat colours, which shows these buttons ignore both. A missing over or down
    // image is passed as a null image.
    b.setImages (false, true, true,
                 flat (6, 4, normalColour), 0.5f, juce::Colour (0x80ff0000),
                 withOver ? flat (6, 4, overColour) : juce::Image(), 0.5f, juce::Colour (0x8000ff00),
                 withDown ? flat (6, 4, downColour) : juce::Image(), 0.5f, juce::Colour (0x800000ff));
}

// One state of a button: its toggle state, whether the mouse hovers or presses, which optional
// images it was given, and the flat colour expected to show.
struct StateCase
{
    const char* name;
    bool on, hovered, pressed, hasOver, hasDown;
    juce::Colour expected;
};

// Google Test prints a failing parameter with this, so the case's name is shown instead of raw
// bytes.
void PrintTo (const StateCase& c, std::ostream* os) { *os << c.name; }

class ImageButtonStates : public ::testing::TestWithParam<StateCase> {};

// The toggle state is set before the button is placed. The press goes to the same point the mouse
// hovers on. Each 6 x 4 image must land unscaled at `imageAt`. For (1, 3) it covers x 1 to 6 and y
// 3 to 6, so columns 0 and 7 and rows 2 and 7 stay clear.
template <typename ButtonType>
void checkState (const StateCase& c, juce::Point<int> imageAt)
{
    MouseStage stage;
    ButtonType b;
    b.setSize (30, 20);
    setImages (b, c.hasOver, c.hasDown);
    b.setToggleState (c.on, juce::dontSendNotification);
    stage.place (b, { 10, 10 });

    if (c.hovered)
        stage.moveMouseTo (b, { 20, 15 });

    if (c.pressed)
        stage.pressAt (b, { 20, 15 });

    const auto image = render (b);
    EXPECT_TRUE (hasColour (image, imageAt.x, imageAt.y, c.expected));
    // This is the image's last pixel, 5 right of and 3 below its first.
    EXPECT_TRUE (hasColour (image, imageAt.x + 5, imageAt.y + 3, c.expected));
    EXPECT_TRUE (isClear (image, imageAt.x - 1, imageAt.y));
    EXPECT_TRUE (isClear (image, imageAt.x + 6, imageAt.y));
    EXPECT_TRUE (isClear (image, imageAt.x, imageAt.y + 4));
    EXPECT_TRUE (isClear (image, imageAt.x, imageAt.y - 1));

    // The mouse leaves the button before the button and the stage are destroyed.
    stage.moveMouseAway();
}

// The image sits at a fixed offset, not centred in the 30 x 20 button. The two button types use
// different offsets.
TEST_P (ImageButtonStates, ImageButtonDrawsAtOneThree) { checkState<TavrikImageButton> (GetParam(), { 1, 3 }); }
TEST_P (ImageButtonStates, SoloButtonDrawsAtFiveFive)  { checkState<TavrikSoloButton> (GetParam(), { 5, 5 }); }

// The cases give an order of preference. A pressed button shows the over image, never the down
// image. An on button shows the down image whether or not it is hovered. Without a down image it
// falls back to the over image, and without that to the normal image. A hovered button without an
// over image keeps the normal image.
INSTANTIATE_TEST_SUITE_P (States, ImageButtonStates, ::testing::Values (
    StateCase { "Normal", false, false, false, true, true, normalColour },
    StateCase { "Hovered", false, true, false, true, true, overColour },
    StateCase { "HoveredWithoutOverImage", false, true, false, false, true, normalColour },
    StateCase { "PressedShowsOverNotDown", false, true, true, true, true, overColour },
    StateCase { "On", true, false, false, true, true, downColour },
    StateCase { "OnAndHovered", true, true, false, true, true, downColour },
    StateCase { "OnWithoutDownImage", true, false, false, true, false, overColour },
    StateCase { "OnWithNeitherImage", true, false, false, false, false, normalColour }),
    [] (const auto& info) { return std::string (info.param.name); });

TEST (ImageButton, HoverShowsEvenWhenDisabled)
{
    MouseStage stage;
    TavrikImageButton b;
    b.setSize (30, 20);
    setImages (b, true, true);
    stage.place (b, { 10, 10 });
    stage.moveMouseTo (b, { 20, 15 });
    b.setEnabled (false);
    // (2, 4) lies inside the over image drawn at (1, 3), so the hover look survives disabling.
    EXPECT_TRUE (hasColour (render (b), 2, 4, overColour));
}

TEST (ImageButton, DrawsImagesUnscaledAndClippedByTheButton)
{
    TavrikSoloButton b;
    b.setSize (20, 20);
    // A 30 x 30 image in a 20 x 20 button starts at (5, 5) unscaled. It still fills the button's
    // last pixel at (19, 19), so the button clips it.
    b.setImages (false, true, true, flat (30, 30, normalColour), 1.0f, {}, {}, 1.0f, {}, {}, 1.0f, {});
    const auto image = render (b);
    EXPECT_TRUE (isClear (image, 4, 4));
    EXPECT_TRUE (hasColour (image, 5, 5, normalColour));
    EXPECT_TRUE (hasColour (image, 19, 19, normalColour));
}

TEST (ImageButton, ConstructionDefaults)
{
    TavrikImageButton b;
    TavrikSoloButton s;

    // Both types are cast to their common base so that one loop checks the defaults they share.
    for (juce::ImageButton* button : { (juce::ImageButton*) &b, (juce::ImageButton*) &s })
    {
        EXPECT_TRUE (button->getName().isEmpty());
        EXPECT_FALSE (button->getWantsKeyboardFocus());
        EXPECT_FALSE (button->getMouseClickGrabsKeyboardFocus());
        EXPECT_TRUE (button->getNormalImage().isNull());
    }

    EXPECT_FALSE (b.highlighted);
    EXPECT_EQ (b.highlightColour.getARGB(), 0u);
    EXPECT_FALSE (s.highlighted);
    EXPECT_EQ (s.highlightColour.getARGB(), 0u);
    // A button with no images and no highlight renders nothing.
    EXPECT_TRUE (isFullyClear (render (b))) << "no images: nothing";
}

// The outline runs round the button's whole bounds. The checks probe the top, the left and the
// bottom edges. An anti-aliased edge pixel needs only a coverage above 100.
template <typename ButtonType>
void checkOutline()
{
    ButtonType b;
    b.setSize (30, 20);

    b.highlighted = true;
    EXPECT_TRUE (isFullyClear (render (b))) << "transparent colour";

    b.highlightColour = highlightRed;
    EXPECT_GT (strongestCoverage (render (b), { 10, 0, 10, 1 }, highlightRed), 100);
    EXPECT_GT (strongestCoverage (render (b), { 0, 8, 1, 4 }, highlightRed), 100);

    // No visibility test for these buttons.
    b.setVisible (false);
    // Unlike the text button, these buttons keep drawing the bottom edge while invisible.
    EXPECT_GT (strongestCoverage (render (b), { 10, 19, 10, 1 }, highlightRed), 100);

    b.highlighted = false;
    EXPECT_TRUE (isFullyClear (render (b)));
}

TEST (ImageButton, OutlineRoundTheWholeButton) { checkOutline<TavrikImageButton>(); }
TEST (SoloButton, OutlineRoundTheWholeButton)  { checkOutline<TavrikSoloButton>(); }

//==============================================================================
TEST (HighlightBox, DrawsNothingButItsOutline)
{
    TavrikHighlightBox box;
    box.setSize (40, 30);
    EXPECT_FALSE (box.highlighted);
    EXPECT_EQ (box.highlightColour.getARGB(), 0u);

    // A colour alone draws nothing; the box must also be highlighted.
    box.highlightColour = highlightRed;
    EXPECT_TRUE (isFullyClear (render (box))) << "not highlighted: nothing at all";

    box.highlighted = true;
    const auto image = render (box);
    // The top edge and the right edge both carry the outline.
    EXPECT_GT (strongestCoverage (image, { 15, 0, 10, 1 }, highlightRed), 100);
    EXPECT_GT (strongestCoverage (image, { 39, 10, 1, 10 }, highlightRed), 100);
    EXPECT_TRUE (isClear (image, 20, 15)) << "whatever lies under the box stays visible";

    // A transparent colour draws nothing, even while the box is highlighted.
    box.highlightColour = juce::Colour (0x00000000);
    EXPECT_TRUE (isFullyClear (render (box)));
}

//==============================================================================
TEST (Grip, DrawsAGreyLineAtHalfTheGripImagesWidth)
{
    VerazOrezarozuviImageComponent grip;
    grip.setSize (40, 60); // wider than the grip image: the line follows the image (22 / 2 = 11)
    const auto image = render (grip);

    // From (11, 0) to (12, 60), 3 pixels thick.
    EXPECT_TRUE (hasColour (image, 11, 30, juce::Colours::grey));
    // Points near the top and the bottom show that the line spans the component's full height.
    EXPECT_TRUE (hasColour (image, 11, 2, juce::Colours::grey));
    EXPECT_TRUE (hasColour (image, 12, 58, juce::Colours::grey));
    // The line is 3 pixels thick around x 11, so x 8 and x 15 on either side stay clear.
    EXPECT_TRUE (isClear (image, 8, 30));
    EXPECT_TRUE (isClear (image, 15, 30));
    EXPECT_TRUE (isClear (image, 20, 30)) << "not at the component's middle";
    EXPECT_TRUE (isClear (image, 0, 0));
}

TEST (Grip, TurnsWhitesmokeAtTheNextRepaintAfterTheMouseMovedOnIt)
{
    MouseStage stage;
    VerazOrezarozuviImageComponent grip;
    grip.setSize (22, 60);
    stage.place (grip, { 10, 10 });

    // The grip is repainted after the mouse moves onto it, and then the line turns whitesmoke. It
    // returns to grey once the mouse leaves.
    stage.moveMouseTo (grip, { 11, 30 });
    EXPECT_TRUE (hasColour (render (grip), 11, 30, juce::Colours::whitesmoke));

    stage.moveMouseAway();
    EXPECT_TRUE (hasColour (render (grip), 11, 30, juce::Colours::grey));
}

TEST (Grip, UsesItsPictureAsTheMouseCursor)
{
    VerazOrezarozuviImageComponent grip;
    // The cursor is neither the default-constructed cursor nor the normal cursor, so the grip has
    // one of its own.
    EXPECT_NE (grip.getMouseCursor(), juce::MouseCursor());
    EXPECT_NE (grip.getMouseCursor(), juce::MouseCursor (juce::MouseCursor::NormalCursor));
}
} // namespace
