#include "VerazOrezarozuviLookAndFeel.h"

#include "TavrikArtwork.h"
#include "TavrikToggleButton.h"

namespace
{
const juce::Colour alertButtonFace { 0xFFAAAAAA };
const juce::Colour menuText { 0xFFB3B3B3 };
const juce::Colour alertBackground { 0xFFD7D7D7 };

// The whole image stretched into (0, 0, w, h).
void drawStretched (juce::Graphics& g, const juce::Image& image, int w, int h)
{
    g.drawImage (image, 0, 0, w, h, 0, 0, image.getWidth(), image.getHeight());
}

// A button's shortcut from the first character of its text, in lower case;
// none for an empty text.
juce::KeyPress firstLetterKey (const juce::String& text)
{
    return juce::KeyPress ((int) juce::CharacterFunctions::toLowerCase (text[0]), 0, 0);
}
} // namespace

VerazOrezarozuviLookAndFeel::VerazOrezarozuviLookAndFeel()
{
    normal = TavrikArtwork::load ("./Resources/combo box/normal.png");
    hover = TavrikArtwork::load ("./Resources/combo box/hover.png");
    middle = TavrikArtwork::load ("./Resources/combo box/middle.png");
    hoverItem = TavrikArtwork::load ("./Resources/combo box/hoverItem.png");
    subMenu = TavrikArtwork::load ("./Resources/combo box/subMenu.png");
    middleSubF = TavrikArtwork::load ("./Resources/combo box/middleSubF.png");
}

VerazOrezarozuviLookAndFeel::~VerazOrezarozuviLookAndFeel() = default;

void VerazOrezarozuviLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button,
                                                  bool isMouseOverButton, bool isButtonDown)
{
    const auto text = button.getButtonText();
    const int w = button.getWidth(), h = button.getHeight();

    if (text == "OK" || text == "Cancel")
    {
        g.setFont (15.0f);
        g.setColour (alertButtonFace);
        g.fillRect (0, 0, w, h); // covers the base class's background
        g.setColour (juce::Colours::black);
        button.setConnectedEdges (juce::Button::ConnectedOnBottom); // repaints only on a change
        g.drawText (text, 0, 0, w, h, juce::Justification::centred, false);
        return;
    }

    drawStretched (g, (isMouseOverButton || isButtonDown) ? hover : normal, w, h);
    g.setColour (juce::Colours::white);
    g.drawText (text, 0, 0, w, h, juce::Justification::centred, false);
}

void VerazOrezarozuviLookAndFeel::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button,
                                                    bool isMouseOverButton, bool isButtonDown)
{
    auto* toggle = dynamic_cast<TavrikToggleButton*> (&button);

    // Toggles of other classes (a Standalone window's own options, say) keep
    // the base drawing.
    if (toggle == nullptr)
    {
        juce::LookAndFeel_V2::drawToggleButton (g, button, isMouseOverButton, isButtonDown);
        return;
    }

    const auto& off = toggle->getNormalImage();
    const auto& on = toggle->getOnImage();
    const int offW = off.getWidth(), offH = off.getHeight();

    // Always into (2, 2, normal size). The over image is never drawn: hovering
    // shows no change. The source rectangles mix the two images' sizes, which
    // is invisible while both images have one size, as the switches' do.
    if (toggle->getToggleState())
        g.drawImage (on, 2, 2, offW, offH, 0, 0, offW, offH);
    else if (isMouseOverButton)
        g.drawImage (off, 2, 2, offW, offH, 0, 0, offW, offH);
    else
        g.drawImage (off, 2, 2, offW, offH, 0, 0, on.getWidth(), on.getHeight());

    if (toggle->highlighted)
        TavrikArtwork::drawHighlightOutline (g, toggle->highlightColour, toggle->getLocalBounds().toFloat(), 5.0f, 1.0f);
}

TavrikAlertWindow* VerazOrezarozuviLookAndFeel::createAlertWindow (const juce::String& title, const juce::String& message,
                                                                   const juce::String& button1, const juce::String& button2,
                                                                   const juce::String& button3, juce::MessageBoxIconType iconType,
                                                                   int numButtons, juce::Component* associatedComponent)
{
    // An alert sizes itself against the screen it will appear on, and the
    // framework's layout reads through a missing display. A process without
    // any (a build step that opens the window only to ask it about itself,
    // a headless validator) gets no alert: callers keep a null alert and
    // show nothing.
    if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
        return nullptr;

    auto* alert = new TavrikAlertWindow (title, message, iconType, associatedComponent);

    // Explicitly this style (it is not the process default), set before the
    // buttons so that they are sized by it too.
    alert->setLookAndFeel (this);

    alert->setColour (juce::AlertWindow::backgroundColourId, alertBackground);
    alert->setColour (juce::AlertWindow::outlineColourId, juce::Colours::black);
    alert->setColour (juce::AlertWindow::textColourId, juce::Colours::black);
    alert->setAlwaysOnTop (true);

    const juce::KeyPress escape (juce::KeyPress::escapeKey), enter (juce::KeyPress::returnKey);
    const auto firstKey = firstLetterKey (button1);
    auto secondKey = firstLetterKey (button2);

    if (secondKey == firstKey)
        secondKey = juce::KeyPress();

    switch (numButtons)
    {
        case 1:
            alert->addButton (button1, 0, escape, enter);
            break;

        case 2:
            alert->addButton (button1, 1, enter, firstKey);
            alert->addButton (button2, 0, escape, secondKey);
            break;

        case 3:
            alert->addButton (button1, 1, firstKey);
            alert->addButton (button2, 2, secondKey);
            alert->addButton (button3, 0, escape);
            break;

        default:
            break;
    }

    return alert;
}

void VerazOrezarozuviLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int, int)
{
    g.fillAll (juce::Colours::black);
}

void VerazOrezarozuviLookAndFeel::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area,
                                                     bool isSeparator, bool /*isActive*/, bool isHighlighted,
                                                     bool /*isTicked*/, bool hasSubMenu, const juce::String& text,
                                                     const juce::String& /*shortcutKeyText*/,
                                                     const juce::Drawable* /*icon*/, const juce::Colour* /*textColour*/)
{
    // Inactive items look like active ones and ticked items show no tick;
    // the sub-menu arrow is part of the sub-menu item images.
    const int w = area.getWidth(), h = area.getHeight();

    g.setColour (menuText);

    if (isSeparator)
    {
        drawStretched (g, middle, w, h);
        g.drawText ("-", 0, 0, w, h, juce::Justification::centred, true);
        return;
    }

    if (! hasSubMenu && ! isHighlighted)
        g.drawImage (middle, 0, 0, w, middle.getHeight(), 0, 0, middle.getWidth(), middle.getHeight());
    else
        drawStretched (g, hasSubMenu ? (isHighlighted ? subMenu : middleSubF) : hoverItem, w, h);

    g.setColour (isHighlighted ? juce::Colours::white : menuText);
    g.drawText (text, 0, 0, w, h, juce::Justification::centred, true);
}

void VerazOrezarozuviLookAndFeel::getIdealPopupMenuItemSize (const juce::String& text, bool, int,
                                                             int& idealWidth, int& idealHeight)
{
    const bool denoiseType = text == "Type A" || text == "Type B" || text == "Type C";

    idealWidth = denoiseType ? 143 : middle.getWidth();
    idealHeight = middle.getHeight();
}

void VerazOrezarozuviLookAndFeel::drawComboBox (juce::Graphics&, int, int, bool, int, int, int, int, juce::ComboBox&)
{
}
