#pragma once

#include "TavrikAlertWindow.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The drawing style of the plug-in window. It replaces only what the window's
// own artwork needs: the text (and face) of text buttons, the artifact-control
// switches, pop-up menus, combo boxes (drawn as nothing) and the creation of
// alert windows, which are all TavrikAlertWindow.
//
// It is not installed as the process-wide default look-and-feel: in a plug-in
// that would restyle every window of the process (a Standalone window's own
// controls, other plug-ins' editors sharing the process) and outlive the
// editor that owns it. The editor applies it explicitly instead:
//   - on itself, with setLookAndFeel (its children inherit it), and back to
//     nullptr before the look-and-feel is destroyed;
//   - on each pop-up menu, with juce::PopupMenu::setLookAndFeel before the
//     menu is shown (sub-menus follow their parent menu);
//   - alerts made by createAlertWindow carry it themselves, and alerts shown
//     through juce::AlertWindow::showAsync pick it up from the associated
//     component given in the juce::MessageBoxOptions.
// Every component that uses it must be destroyed (or released from it) before
// it: declare it before the components in the owning class.
class VerazOrezarozuviLookAndFeel : public juce::LookAndFeel_V2
{
public:
    VerazOrezarozuviLookAndFeel();
    ~VerazOrezarozuviLookAndFeel() override;

    // "OK" and "Cancel" (exactly, case-sensitive) become grey alert buttons
    // with black text; every other text is drawn white over the combo box
    // images.
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOverButton, bool isButtonDown) override;

    // A TavrikToggleButton shows its on or normal image at (2, 2); any other
    // toggle button is drawn as the base look-and-feel draws it.
    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool isMouseOverButton, bool isButtonDown) override;

    // A new TavrikAlertWindow, owned by the caller, using this look-and-feel;
    // null in a process without any display, where there is nobody to show
    // an alert to and nothing to lay it out against.
    TavrikAlertWindow* createAlertWindow (const juce::String& title, const juce::String& message,
                                          const juce::String& button1, const juce::String& button2,
                                          const juce::String& button3, juce::MessageBoxIconType iconType,
                                          int numButtons, juce::Component* associatedComponent) override;

    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutKeyText, const juce::Drawable* icon,
                            const juce::Colour* textColour) override;

    // Every item (and separator) is the size of middle.png, except the three
    // Denoise Type items, which are 143 wide.
    void getIdealPopupMenuItemSize (const juce::String& text, bool isSeparator, int standardMenuItemHeight,
                                    int& idealWidth, int& idealHeight) override;

    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY,
                       int buttonW, int buttonH, juce::ComboBox&) override;

private:
    juce::Image normal, hover, middle, hoverItem, subMenu, middleSubF;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VerazOrezarozuviLookAndFeel)
};
