// The look-and-feel: text on text buttons, the artifact-control switches (and
// the fallback for other toggles), pop-up menus and combo boxes.

#include "ControlTestSupport.h"
#include "TavrikMouseStage.h"
#include "TavrikToggleButton.h"
#include "VerazOrezarozuviLookAndFeel.h"

namespace
{
using namespace tavrik::testing;
namespace colour = tavrik::synthetic::colour;

// The darkest pixel (by its strongest channel) of an area: black text
// reaches it in its glyphs' cores.
int darkest (const juce::Image& image, juce::Rectangle<int> area)
{
    // Starting at 255 means an area that lies wholly outside the image reports 255, which reads as
    // "nothing dark here" rather than failing.
    int best = 255;
    // Clipping first keeps every getPixelAt call inside the image; the areas used by the tests
    // (for example { 20, 4, 40, 16 } on an 80 x 24 button) already lie inside it.
    area = area.getIntersection (image.getBounds());

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            const auto p = image.getPixelAt (x, y);
            // A pixel counts by its strongest channel, so only near-black pixels score low: the
            // grey 0xaaaaaa scores 0xaa (170) and pure blue scores 255, both far above the 0x20
            // text threshold.
            best = juce::jmin (best, juce::jmax ((int) p.getRed(), (int) p.getGreen(), (int) p.getBlue()));
        }

    return best;
}

int connectedEdges (const juce::Button& b)
{
    // Packs the four connected-edge queries into one flag mask, so a single comparison covers all
    // sides; a button connected on no side gives 0.
    return (b.isConnectedOnLeft() ? juce::Button::ConnectedOnLeft : 0) | (b.isConnectedOnRight() ? juce::Button::ConnectedOnRight : 0)
         | (b.isConnectedOnTop() ? juce::Button::ConnectedOnTop : 0) | (b.isConnectedOnBottom() ? juce::Button::ConnectedOnBottom : 0);
}

// A component drawn with the look-and-feel for as long as it lives.
struct Styled
{
    // Declared after the look-and-feel and the component, so it is destroyed first and resets the
    // look-and-feel to nullptr while both still exist; the component must outlive it because only
    // a reference is held.
    Styled (juce::Component& c, juce::LookAndFeel& lnf) : component (c) { component.setLookAndFeel (&lnf); }
    ~Styled() { component.setLookAndFeel (nullptr); }
    juce::Component& component;
};

//==============================================================================
TEST (LookAndFeelButtonText, OkAndCancelAreGreyAlertButtons)
{
    VerazOrezarozuviLookAndFeel lnf;

    for (const char* text : { "OK", "Cancel" })
    {
        juce::TextButton b (text);
        Styled styled (b, lnf);
        b.setSize (80, 24);
        // Checked before drawing, so that the later check shows that drawing "OK" or "Cancel"
        // itself marks the button ConnectedOnBottom.
        EXPECT_EQ (connectedEdges (b), 0);

        const auto image = render (b);
        // Opposite corners of the 80 x 24 button both carry the grey fill, so it covers the whole
        // face.
        EXPECT_TRUE (hasColour (image, 1, 1, 0xffaaaaaa)) << text;
        EXPECT_TRUE (hasColour (image, 78, 22, 0xffaaaaaa)) << text;
        EXPECT_LT (darkest (image, { 20, 4, 40, 16 }), 0x20) << "black text: " << text;
        EXPECT_EQ (connectedEdges (b), juce::Button::ConnectedOnBottom) << text;
    }
}

TEST (LookAndFeelButtonText, EveryOtherTextIsWhiteOverTheComboBoxImages)
{
    VerazOrezarozuviLookAndFeel lnf;

    // Case-sensitive and exact: these are not alert buttons.
    for (const char* text : { "ok", "Ok", "Cancel ", "CANCEL", "Close", "Presets" })
    {
        juce::TextButton b (text);
        Styled styled (b, lnf);
        b.setSize (80, 24);

        const auto image = render (b);
        // normal.png (20 x 10) stretched over the whole button.
        EXPECT_TRUE (hasColour (image, 1, 1, colour::comboNormal)) << text;
        EXPECT_TRUE (hasColour (image, 78, 22, colour::comboNormal)) << text;
        EXPECT_GE (brightest (image, { 0, 0, 80, 24 }), 0xf0) << "white text: " << text;
        // Unlike the alert buttons, drawing any other text leaves the button connected on no side.
        EXPECT_EQ (connectedEdges (b), 0) << text;
    }
}

TEST (LookAndFeelButtonText, HoverImageWhileHoveredOrHeldDown)
{
    VerazOrezarozuviLookAndFeel lnf;
    MouseStage stage;
    juce::TextButton b ("Presets");
    Styled styled (b, lnf);
    b.setSize (80, 24);
    stage.place (b, { 10, 10 });

    // Three states are checked in order: hovered shows the hover image, held down still shows it,
    // and once the mouse is off the button the normal image returns.
    stage.moveMouseToCentreOf (b);
    EXPECT_TRUE (hasColour (render (b), 1, 1, colour::comboHover));
    stage.pressAt (b, { 40, 12 });
    EXPECT_TRUE (hasColour (render (b), 1, 1, colour::comboHover));
    stage.moveMouseAway();
    EXPECT_TRUE (hasColour (render (b), 1, 1, colour::comboNormal));
}

//==============================================================================
const juce::Colour offColour { 0xff3366cc }, overColour { 0xffcc6633 }, onColour { 0xff33cc66 };

TEST (LookAndFeelToggle, DrawsTheOnOrNormalImageAtTwoTwo)
{
    VerazOrezarozuviLookAndFeel lnf;
    MouseStage stage;
    TavrikToggleButton t (flat (10, 6, offColour), flat (10, 6, overColour), flat (10, 6, onColour), false);
    Styled styled (t, lnf);
    t.setSize (30, 20);
    stage.place (t, { 10, 10 });

    struct Case { bool on, hovered; juce::Colour expected; };
    // The over image is never drawn: hovering shows no change.
    for (const auto& c : { Case { false, false, offColour }, Case { false, true, offColour },
                           Case { true, false, onColour }, Case { true, true, onColour } })
    {
        t.setToggleState (c.on, juce::dontSendNotification);

        if (c.hovered)
            stage.moveMouseTo (t, { 20, 15 });
        else
            stage.moveMouseAway();

        const auto image = render (t);
        // A 10 x 6 image drawn at (2, 2) covers x 2 to 11 and y 2 to 7, so (11, 7) is its last
        // pixel, while (1, 1), (12, 4) and (4, 8) lie just outside it.
        EXPECT_TRUE (hasColour (image, 2, 2, c.expected)) << c.on << c.hovered;
        EXPECT_TRUE (hasColour (image, 11, 7, c.expected)) << c.on << c.hovered;
        EXPECT_TRUE (isClear (image, 1, 1));
        EXPECT_TRUE (isClear (image, 12, 4));
        EXPECT_TRUE (isClear (image, 4, 8));
    }
}

TEST (LookAndFeelToggle, SourceRectanglesMixTheTwoImagesSizes)
{
    // With an on image larger than the normal one: off and not hovered, the
    // normal image's own size is drawn from a source of the on image's size,
    // so it appears at half size; hovered, at its own size.
    VerazOrezarozuviLookAndFeel lnf;
    MouseStage stage;
    TavrikToggleButton t (flat (10, 6, offColour), flat (20, 12, overColour), flat (20, 12, onColour), true);
    Styled styled (t, lnf);
    t.setSize (30, 20);
    stage.place (t, { 10, 10 });

    auto image = render (t);
    // Half size: the 10 x 6 normal image lands in a 5 x 3 area at (2, 2), covering x 2 to 6 and y
    // 2 to 4, so (3, 3) is coloured and (9, 6) stays clear.
    EXPECT_TRUE (hasColour (image, 3, 3, offColour));
    EXPECT_TRUE (isClear (image, 9, 6));

    stage.moveMouseTo (t, { 20, 15 });
    image = render (t);
    // Hovered, the normal image is drawn at its own 10 x 6 size, reaching (11, 7), so (9, 6) is
    // now coloured and (12, 6) is clear.
    EXPECT_TRUE (hasColour (image, 9, 6, offColour));
    EXPECT_TRUE (isClear (image, 12, 6));

    // On: a 10 x 6 crop of the on image, unscaled.
    t.setToggleState (true, juce::dontSendNotification);
    image = render (t);
    EXPECT_TRUE (hasColour (image, 11, 7, onColour));
    EXPECT_TRUE (isClear (image, 12, 7));
}

TEST (LookAndFeelToggle, HighlightOutlineRoundTheButton)
{
    VerazOrezarozuviLookAndFeel lnf;
    TavrikToggleButton t (flat (10, 6, offColour), flat (10, 6, overColour), flat (10, 6, onColour), false);
    Styled styled (t, lnf);
    t.setSize (30, 20);
    // Defaults: no highlight, a fully transparent highlight colour, no keyboard focus, and a click
    // toggles the state.
    EXPECT_FALSE (t.highlighted);
    EXPECT_EQ (t.highlightColour.getARGB(), 0u);
    EXPECT_FALSE (t.getWantsKeyboardFocus());
    EXPECT_TRUE (t.getClickingTogglesState());

    t.highlighted = true;
    // With the transparent default colour, the highlight flag alone changes no pixel.
    EXPECT_EQ (strongestCoverage (render (t), { 0, 0, 30, 20 }, highlightRed), 0);

    t.highlightColour = highlightRed;
    // Samples the bottom row (y 19, x 10 to 19) of the 30 x 20 button for the outline.
    EXPECT_GT (strongestCoverage (render (t), { 10, 19, 10, 1 }, highlightRed), 100);
    t.setVisible (false); // no visibility test
    // The right edge column (x 29, y 8 to 11) still carries the outline after the button is
    // hidden.
    EXPECT_GT (strongestCoverage (render (t), { 29, 8, 1, 4 }, highlightRed), 100);
}

TEST (LookAndFeelToggle, OtherToggleButtonsKeepTheBaseDrawing)
{
    VerazOrezarozuviLookAndFeel lnf;
    juce::LookAndFeel_V2 base;

    // Each state is drawn with the base look-and-feel and then with this one, and the two images
    // must match pixel for pixel.
    for (bool on : { false, true })
    {
        juce::ToggleButton plain ("Mute audio input");
        plain.setSize (160, 24);
        plain.setToggleState (on, juce::dontSendNotification);

        plain.setLookAndFeel (&base);
        const auto expected = render (plain);
        plain.setLookAndFeel (&lnf);
        const auto actual = render (plain);
        // Resetting to nullptr before the button is destroyed keeps it from pointing at either
        // look-and-feel once they are gone.
        plain.setLookAndFeel (nullptr);

        // Guards against a trivial pass: two empty images would also be identical.
        EXPECT_FALSE (isFullyClear (actual));
        bool identical = true;
        for (int y = 0; y < expected.getHeight(); ++y)
            for (int x = 0; x < expected.getWidth(); ++x)
                identical = identical && expected.getPixelAt (x, y) == actual.getPixelAt (x, y);
        EXPECT_TRUE (identical) << "on " << on;
    }
}

//==============================================================================
struct MenuItemCase
{
    const char* name;
    bool separator, highlighted, subMenu;
    std::uint32_t background;
    bool fillsWholeItem;   // plain items draw middle.png at its own height only
    bool whiteText;
};

void PrintTo (const MenuItemCase& c, std::ostream* os) { *os << c.name; }

class PopupMenuItem : public ::testing::TestWithParam<MenuItemCase> {};

// Draws one item into a fresh transparent 60 x 22 image. By default the item is active, not ticked
// and has no text colour, and every item carries the shortcut text "Ctrl+S".
juce::Image drawItem (VerazOrezarozuviLookAndFeel& lnf, const MenuItemCase& c, const juce::String& text,
                      bool active = true, bool ticked = false, const juce::Colour* textColour = nullptr)
{
    juce::Image image (juce::Image::ARGB, 60, 22, true);
    juce::Graphics g (image);
    lnf.drawPopupMenuItem (g, { 0, 0, 60, 22 }, c.separator, active, c.highlighted, ticked, c.subMenu, text,
                           "Ctrl+S", nullptr, textColour);
    return image;
}

TEST_P (PopupMenuItem, BackgroundAndTextColour)
{
    const auto& c = GetParam();
    VerazOrezarozuviLookAndFeel lnf;

    // A separator is given non-empty text so that the comparison below can show that its text
    // plays no part in its drawing.
    const auto image = drawItem (lnf, c, c.separator ? juce::String ("ignored") : juce::String ("MMMM"));
    EXPECT_TRUE (hasColour (image, 1, 1, c.background));

    if (c.fillsWholeItem)
        EXPECT_TRUE (hasColour (image, 1, 20, c.background));
    else
        EXPECT_TRUE (isClear (image, 1, 20)) << "middle.png is 12 high";

    if (c.separator)
    {
        // A "-" in the menu text colour, centred.
        const int b = brightest (image, { 20, 5, 20, 12 });
        EXPECT_GE (b, 0x90);
        EXPECT_LE (b, 0xb5);
        // The left strip must be identical to a separator drawn with empty text, so "ignored"
        // leaves no trace there.
        EXPECT_EQ (brightest (image, { 0, 0, 15, 22 }), brightest (drawItem (lnf, c, {}), { 0, 0, 15, 22 }));
        return;
    }

    const int b = brightest (image, { 0, 0, 60, 22 });

    if (c.whiteText)
        EXPECT_GE (b, 0xf0);
    else
    {
        EXPECT_GE (b, 0x90);
        EXPECT_LE (b, 0xb5) << "0xffb3b3b3 text";
    }
}

// In this table only the highlighted rows expect white text, and only the plain row leaves the
// bottom of the 22-pixel item clear.
INSTANTIATE_TEST_SUITE_P (Table, PopupMenuItem, ::testing::Values (
    MenuItemCase { "Separator", true, false, false, colour::menuMiddle, true, false },
    MenuItemCase { "Plain", false, false, false, colour::menuMiddle, false, false },
    MenuItemCase { "PlainHighlighted", false, true, false, colour::menuHoverItem, true, true },
    MenuItemCase { "SubMenu", false, false, true, colour::menuMiddleSubF, true, false },
    MenuItemCase { "SubMenuHighlighted", false, true, true, colour::menuSubMenu, true, true }),
    [] (const auto& info) { return std::string (info.param.name); });

TEST (PopupMenuItems, InactiveTickedAndColouredItemsLookLikeOthers)
{
    VerazOrezarozuviLookAndFeel lnf;
    const MenuItemCase plain { "Plain", false, false, false, colour::menuMiddle, false, false };
    const auto reference = drawItem (lnf, plain, "Default");
    const juce::Colour red (0xffff0000);

    // Inactive, ticked and red-coloured items must equal the plain reference pixel for pixel, so
    // those three arguments change nothing; ASSERT_EQ stops at the first differing pixel instead
    // of reporting every one.
    for (const auto& other : { drawItem (lnf, plain, "Default", false), drawItem (lnf, plain, "Default", true, true),
                               drawItem (lnf, plain, "Default", true, false, &red) })
        for (int y = 0; y < reference.getHeight(); ++y)
            for (int x = 0; x < reference.getWidth(); ++x)
                ASSERT_EQ (reference.getPixelAt (x, y), other.getPixelAt (x, y)) << x << ", " << y;
}

TEST (PopupMenuItems, IdealSizeIsMiddlePngExceptForTheDenoiseTypes)
{
    VerazOrezarozuviLookAndFeel lnf;

    struct Case { const char* text; bool separator; int width; };
    // Only the exact texts "Type A", "Type B" and "Type C" are 143 wide; a case change, a trailing
    // blank, any other text, a long name and a separator all take the 30-pixel width.
    const Case cases[] = {
        { "Type A", false, 143 }, { "Type B", false, 143 }, { "Type C", false, 143 },
        { "Type D", false, 30 }, { "type A", false, 30 }, { "Type A ", false, 30 },
        { "Load", false, 30 }, { "A very long preset name that would not fit", false, 30 },
        { "", true, 30 },
    };

    for (const auto& c : cases)
    {
        int w = -1, h = -1;
        lnf.getIdealPopupMenuItemSize (c.text, c.separator, 25, w, h);
        EXPECT_EQ (w, c.width) << c.text;
        // The 25 passed as the standard height never reaches the result; every item is 12 high.
        EXPECT_EQ (h, 12) << c.text << ": the standard height is ignored";
    }
}

TEST (PopupMenus, BlackBackgroundAndNoComboBox)
{
    VerazOrezarozuviLookAndFeel lnf;
    juce::Image image (juce::Image::ARGB, 30, 20, true);
    {
        juce::Graphics g (image);
        lnf.drawPopupMenuBackground (g, 30, 20);
    }
    EXPECT_TRUE (hasColour (image, 0, 0, 0xff000000));
    EXPECT_TRUE (hasColour (image, 29, 19, 0xff000000));

    juce::ComboBox box;
    box.setSize (60, 20);
    box.addItem ("One", 1);
    box.setSelectedId (1);
    juce::Image combo (juce::Image::ARGB, 60, 20, true);
    {
        juce::Graphics g (combo);
        // Even with an item selected, the combo box draws nothing at all.
        lnf.drawComboBox (g, 60, 20, false, 40, 0, 20, 20, box);
    }
    EXPECT_TRUE (isFullyClear (combo));
}

TEST (PopupMenus, AMenuGivenTheStyleIsSizedAndDrawnByIt)
{
    // What the editor does before showing a menu (the style is not the
    // process default): the menu window and its sub-menus use it, and every
    // item is middle.png's height.
    VerazOrezarozuviLookAndFeel lnf;
    // Because the style is not the process default, it can reach the menu window only through the
    // menu's own setLookAndFeel.
    ASSERT_NE (&juce::LookAndFeel::getDefaultLookAndFeel(), static_cast<juce::LookAndFeel*> (&lnf));

    juce::PopupMenu types;
    types.addItem (11, "Type A");
    juce::PopupMenu menu;
    menu.setLookAndFeel (&lnf);
    menu.addItem (1, "Load");
    menu.addSeparator();
    menu.addSubMenu ("Denoise Type", types);
    // The menu window is made and laid out at once; it is inspected before
    // the message loop runs (a menu of an application that is not in front
    // may dismiss itself on its timer).
    menu.showMenuAsync (juce::PopupMenu::Options().withTargetScreenArea ({ 100, 100, 1, 1 }));

    juce::Component* window = nullptr;
    // The window is found as the desktop component drawn with this look-and-feel; if several
    // match, the last one is kept.
    for (int i = 0; i < juce::Desktop::getInstance().getNumComponents(); ++i)
        if (auto* c = juce::Desktop::getInstance().getComponent (i); c != nullptr && &c->getLookAndFeel() == &lnf)
            window = c;

    ASSERT_NE (window, nullptr);
    const int border = lnf.getPopupMenuBorderSize();
    // Three rows (Load, the separator and the sub-menu item) of 12 each, for example 36 plus a
    // border above and below; the separator is as tall as any item.
    EXPECT_EQ (window->getHeight(), 3 * 12 + 2 * border);
    // The width is 30 because no item's text is exactly one of the three type names ("Denoise
    // Type" is not).
    EXPECT_EQ (window->getWidth(), 30 + 2 * border);

    // The menu is dismissed and the loop is run so that its window can close while lnf still
    // exists.
    juce::PopupMenu::dismissAllActiveMenus();
    runMessageLoopFor (50);
}
} // namespace
