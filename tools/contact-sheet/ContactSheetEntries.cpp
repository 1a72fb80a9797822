// The table of the contact sheet: one row per control, one cell per state.
// Sizes are the editor's; images the editor sets on buttons are the bundle's.

#include "ContactSheet.h"
#include "PlainButtonRows.h"

#include "TavrikArtwork.h"
#include "TavrikHighlightBox.h"
#include "TavrikImageButton.h"
#include "TavrikToggleButton.h"
#include "VerazOrezarozuviImageComponent.h"
#include "VerazOrezarozuviSlider.h"
#include "VerazOrezarozuviSliderDual.h"
#include "VerazOrezarozuviTextButton.h"

namespace tavrik::contactsheet
{
namespace
{
// The "./Resources/" prefix is a relative path, so which image files are found depends on the
// working directory the tool is started from.
juce::Image art (const char* path)
{
    return TavrikArtwork::load (juce::String ("./Resources/") + path);
}

// A control made with its default constructor, at its editor size.
template <typename Control>
std::function<std::unique_ptr<Control>()> sized (int w, int h)
{
    // The factory captures the size by value and can be called any number of times, each call
    // giving a new control sized w by h, so no two cells share one instance.
    return [w, h]
    {
        auto c = std::make_unique<Control>();
        c->setSize (w, h);
        return c;
    };
}

// One row from the cells of several, for controls that differ in how they
// are made (text, size, kind) rather than in how they are posed.
Row joined (juce::String title, std::initializer_list<Row> parts)
{
    // Only the cells of the parts are kept, in the order the parts are listed; their own titles
    // are dropped and the new row carries the given title. For example, the preset and alert row
    // joins 3 + 2 + 1 = 6 cells.
    Row r { std::move (title), {} };

    // Cells are copied, so the parts can be temporaries that die when this returns.
    for (const auto& part : parts)
        r.cells.insert (r.cells.end(), part.cells.begin(), part.cells.end());

    return r;
}

//==============================================================================
// A slider row (the ordinary slider in each of its looks, or the dual ring):
// the editor's size and range, each of the values, then hover, disabled and
// highlighted at the middle value.
template <typename Knob = VerazOrezarozuviSlider>
Row sliderRow (const char* title, juce::Slider::SliderStyle style, int w, int h, std::initializer_list<double> values,
               double max = 1.0)
{
    // The range is fixed in the factory, before any pose sets a value, so values up to max are
    // taken as given. With a step of 0.01, the balance bar's 0.55 and 0.56 stay two distinct
    // cells.
    const std::function<std::unique_ptr<Knob>()> make = [=]
    {
        // Every knob gets the same name "Slider", whatever the row's title.
        auto s = std::make_unique<Knob> ("Slider");
        s->setSliderStyle (style);
        s->setRange (0.0, max, 0.01);
        s->setSize (w, h);
        return s;
    };

    // The label shows the value to two places: at (0.5, "hover", ...) gives "hover 0.50". The
    // value is set without notifying listeners, and before the state function runs, so hover,
    // disabled or highlight is applied to a control already at its value.
    const auto at = [] (double v, const char* what, void (*then) (Knob&, MouseStage&)) -> Pose<Knob>
    {
        return { juce::String (what) + " " + juce::String (v, 2),
                 [v, then] (Knob& s, MouseStage& stage) { s.setValue (v, juce::dontSendNotification); then (s, stage); } };
    };

    std::vector<Pose<Knob>> poses;

    // One plain cell for each listed value, in the listed order.
    for (double v : values)
        poses.push_back (at (v, "v", asMade<Knob>));

    // The last three poses all use 0.5 whatever the row's values are. That still lies within the
    // advanced bar's 0 to 0.99 range.
    poses.push_back (at (0.5, "hover", hover<Knob>));
    poses.push_back (at (0.5, "disabled+hover", disabledHover<Knob>));
    poses.push_back (at (0.5, "highlighted", highlight<Knob>));
    return row<Knob> (title, make, poses);
}

//==============================================================================
Row denoiseTypeRow()
{
    using Button = VerazOrezarozuviTextButton;
    // The button starts with selection 1; the last pose switches it to 3 so that a second label
    // can be seen.
    const std::function<std::unique_ptr<Button>()> make = []
    {
        auto b = std::make_unique<Button>();
        b->setSize (147, 23);
        b->setSelectedText (1);
        return b;
    };

    return row<Button> ("Denoise Type", make, {
        { "normal", asMade<Button> },
        { "hover", hover<Button> },
        { "pressed", press<Button> },
        { "disabled+hover", disabledHover<Button> },
        { "highlighted", highlight<Button> },
        { "Type C", [] (Button& b, MouseStage&) { b.setSelectedText (3); } },
    });
}

// A TavrikImageButton or TavrikSoloButton with the three images the editor
// gives it.
template <typename Button>
Row imageButtonRow (const char* title, int w, int h, const char* normal, const char* over, const char* down)
{
    // The three flags keep the button at its editor size rather than the image's size, rescale the
    // images to the button, and keep their proportions. Each image is drawn at full opacity with
    // no visible overlay.
    const std::function<std::unique_ptr<Button>()> make = [=]
    {
        auto b = std::make_unique<Button>();
        b->setSize (w, h);
        b->setImages (false, true, true, art (normal), 1.0f, juce::Colours::transparentBlack,
                      art (over), 1.0f, juce::Colours::transparentBlack, art (down), 1.0f, juce::Colours::transparentBlack);
        // Clicking toggles the state, so pressed and on are separate states of this button.
        b->setClickingTogglesState (true);
        return b;
    };

    // The toggle state is set without notification, so nothing is told of the change. "on+hover"
    // applies this first and then hovers, giving the lit image under the mouse.
    const auto on = [] (Button& b, MouseStage&) { b.setToggleState (true, juce::dontSendNotification); };

    return row<Button> (title, make, {
        { "normal", asMade<Button> },
        { "hover", hover<Button> },
        { "pressed", press<Button> },
        { "on", on },
        { "on+hover", [on] (Button& b, MouseStage& stage) { on (b, stage); hover (b, stage); } },
        { "disabled+hover", disabledHover<Button> },
        { "highlighted", highlight<Button> },
    });
}

Row toggleRow (const char* title, int w, int h, const char* off, const char* onImage)
{
    using Toggle = TavrikToggleButton;
    // The factory copies the two path pointers, which point to string literals from allRows and so
    // stay valid after this returns.
    const std::function<std::unique_ptr<Toggle>()> make = [=]
    {
        // The editor passes the on image as the over image too.
        auto t = std::make_unique<Toggle> (art (off), art (onImage), art (onImage), false);
        t->setSize (w, h);
        return t;
    };

    const auto on = [] (Toggle& t, MouseStage&) { t.setToggleState (true, juce::dontSendNotification); };

    // Unlike the other rows, disabled here is set directly with no hover, and there is no pressed
    // cell.
    return row<Toggle> (title, make, {
        { "off", asMade<Toggle> },
        { "hover", hover<Toggle> },
        { "on", on },
        { "on+hover", [on] (Toggle& t, MouseStage& stage) { on (t, stage); hover (t, stage); } },
        { "disabled", [] (Toggle& t, MouseStage&) { t.setEnabled (false); } },
        { "highlighted", highlight<Toggle> },
    });
}

Row highlightBoxRow()
{
    using Box = TavrikHighlightBox;

    // The box is shown only as made and highlighted, both at 143 by 68.
    return row<Box> ("Highlight box", sized<Box> (143, 68), {
        { "normal (nothing)", asMade<Box> },
        { "highlighted", highlight<Box> },
    });
}

Row gripRow()
{
    using Grip = VerazOrezarozuviImageComponent;

    return row<Grip> ("Band-edge grip", sized<Grip> (22, 100), {
        { "idle", asMade<Grip> },
        { "hovered", [] (Grip& g, MouseStage& stage) { stage.moveMouseTo (g, { 11, 50 }); } },
    });
}

//==============================================================================
// Text buttons drawn by the look-and-feel: the preset button and alert buttons.
Row lookAndFeelTextButtonRow()
{
    using Button = juce::TextButton;
    // Each call wraps the button in an explicit std::function of the exact type row<Button> takes.
    // The text pointer is copied, and it points at a literal.
    const auto make = [] (const char* text, int w, int h)
    {
        return std::function<std::unique_ptr<Button>()> ([=]
        {
            auto b = std::make_unique<Button> (text);
            b->setSize (w, h);
            return b;
        });
    };

    // Three unnamed rows with different texts and sizes are merged into one titled row of six
    // cells. Each cell's label names which button it shows.
    return joined ("Preset and alert buttons", {
        row<Button> ({}, make ("Default", 171, 23), {
            { "preset", asMade<Button> },
            { "preset hover", hover<Button> },
            { "preset pressed", press<Button> } }),
        row<Button> ({}, make ("OK", 80, 26), {
            { "OK", asMade<Button> },
            { "OK hover", hover<Button> } }),
        row<Button> ({}, make ("Cancel", 80, 26), {
            { "Cancel", asMade<Button> } }),
    });
}

// A pop-up menu item as the look-and-feel draws it, at the size it asks for.
class MenuItemPreview : public juce::Component
{
public:
    // The states are fixed when the preview is constructed, so each pose leaves the item as made.
    MenuItemPreview (juce::String itemText, bool separator, bool highlighted, bool subMenu)
        : text (std::move (itemText)), isSeparator (separator), isHighlighted (highlighted), hasSubMenu (subMenu)
    {
    }

    void paint (juce::Graphics& g) override
    {
        g.fillAll (juce::Colours::black); // the menu's own background
        // The arguments passed are the separator flag, active true, the highlight flag, ticked
        // false, the sub-menu flag and the text. No shortcut text, icon or text colour is given.
        getLookAndFeel().drawPopupMenuItem (g, getLocalBounds(), isSeparator, true, isHighlighted, false, hasSubMenu,
                                            text, {}, nullptr, nullptr);
    }

private:
    juce::String text;
    bool isSeparator, isHighlighted, hasSubMenu;
};

Row menuRow (juce::LookAndFeel& lnf)
{
    // The look-and-feel is captured by reference, so it must outlive every factory in the returned
    // row, not just this call.
    const auto item = [&lnf] (const char* text, bool separator, bool highlighted, bool subMenu)
    {
        return std::function<std::unique_ptr<MenuItemPreview>()> ([=, &lnf]
        {
            auto m = std::make_unique<MenuItemPreview> (text, separator, highlighted, subMenu);
            int w = 0, h = 0;
            // The item takes the size the look-and-feel reports for a standard item height of 25.
            // jmax keeps it at least 1 by 1 even when a zero width or height is reported.
            lnf.getIdealPopupMenuItemSize (text, separator, 25, w, h);
            m->setSize (juce::jmax (1, w), juce::jmax (1, h));
            return m;
        });
    };

    // The pose does nothing; the state lives in the component's constructor arguments.
    const auto none = asMade<MenuItemPreview>;

    // Six one-cell rows are merged; the highlighted and sub-menu variants differ only in the flags
    // given to item.
    return joined ("Pop-up menu items", {
        row<MenuItemPreview> ({}, item ("Default", false, false, false), { { "item", none } }),
        row<MenuItemPreview> ({}, item ("Default", false, true, false), { { "highlighted", none } }),
        row<MenuItemPreview> ({}, item ("Dialogue", false, false, true), { { "sub-menu", none } }),
        row<MenuItemPreview> ({}, item ("Dialogue", false, true, true), { { "sub-menu highlighted", none } }),
        row<MenuItemPreview> ({}, item ("", true, false, false), { { "separator", none } }),
        row<MenuItemPreview> ({}, item ("Type B", false, true, false), { { "Denoise Type", none } }),
    });
}

Row alertRow (VerazOrezarozuviLookAndFeel& lnf)
{
    // createAlertWindow returns a plain pointer, which the unique_ptr takes ownership of. The
    // empty third button text and the button count (2 or 1) decide how many buttons are laid out.
    const auto alert = [&lnf] (const char* title, const char* message, const char* b1, const char* b2, int buttons)
    {
        return std::function<std::unique_ptr<TavrikAlertWindow>()> ([=, &lnf]
        {
            return std::unique_ptr<TavrikAlertWindow> (lnf.createAlertWindow (title, message, b1, b2, {},
                                                                              juce::MessageBoxIconType::NoIcon, buttons, nullptr));
        });
    };

    // As with the menu items, each window is fully defined by its factory, so its pose is a no-op.
    const auto none = asMade<TavrikAlertWindow>;

    return joined ("Alert windows", {
        row<TavrikAlertWindow> ({}, alert ("Restore Factory Bank",
                                           "Selecting this option will re-install the Velmora TAVRIK factory preset bank.\n \n Any modified presets of the same name will be overwritten!",
                                           "OK", "Cancel", 2),
                                { { "two buttons", none } }),
        row<TavrikAlertWindow> ({}, alert ("Warning", "velmora TAVRIK manual not found.", "OK", "", 1),
                                { { "one button", none } }),
    });
}
} // namespace

// Every row is built on each call. This includes the spectrum row, whose fed processor runs the
// whole recording before returning, so a call is not cheap.
std::vector<Row> allRows (VerazOrezarozuviLookAndFeel& lnf)
{
    // The dual knob reuses the rotary style at its own size. The advanced bar passes 0.99 as its
    // maximum, so its highest value cell sits exactly at the top.
    return {
        sliderRow ("Knob (rotary)", juce::Slider::RotaryVerticalDrag, 108, 108, { 0.0, 0.5, 1.0 }),
        sliderRow<VerazOrezarozuviSliderDual> ("Dual knob", juce::Slider::RotaryVerticalDrag, 164, 162, { 0.0, 0.5, 1.0 }),
        sliderRow ("Balance bar", juce::Slider::LinearBar, 102, 26, { 0.0, 0.5, 0.55, 0.56, 1.0 }),
        sliderRow ("Advanced bar", juce::Slider::LinearHorizontal, 101, 17, { 0.0, 0.5, 0.99 }, 0.99),
        sliderRow ("Output fader", juce::Slider::LinearVertical, 18, 123, { 0.0, 0.5, 1.0 }),
        levelMeterRow(),
        denoiseTypeRow(),
        imageButtonRow<TavrikImageButton> ("Bypass", 88, 29, "header/byPassNormal.png", "header/byPassHover.png", "header/byPassActive.png"),
        imageButtonRow<TavrikImageButton> ("Adapt", 64, 29, "denoise/adaptNrml.png", "denoise/adaptHvr.png", "denoise/adaptActv.png"),
        imageButtonRow<TavrikSoloButton> ("Solo", 20, 20, "spectrum/normal.png", "spectrum/hover.png", "spectrum/active.png"),
        signalPathButtonsRow(),
        outputSelectorButtonsRow(),
        monitorSelectorButtonsRow(),
        modeButtonsRow(),
        displayToggleButtonsRow(),
        graphButtonsRow(),
        headerButtonsRow(),
        stripButtonsAndClipLightsRow(),
        toggleRow ("Artifact switch", 72, 24, "artifactControl/artifactOff.png", "artifactControl/artifactOn.png"),
        toggleRow ("Impulsive switch", 76, 21, "artifactControl/advanced/offActive.png", "artifactControl/advanced/onActive.png"),
        highlightBoxRow(),
        gripRow(),
        intensityKnobRow(),
        rangeControlRow(),
        spectrumDisplayRow(),
        lookAndFeelTextButtonRow(),
        menuRow (lnf),
        alertRow (lnf),
        sliderBubbleRow(),
        advancedBubbleRow(),
        parallelBubbleRow(),
    };
}
} // namespace tavrik::contactsheet
