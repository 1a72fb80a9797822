// Alerts made by the look-and-feel: how they are built (buttons, return
// values, shortcut keys, colours), and the answer they record when a button
// is clicked, so that the editor can read it on its timer instead of running
// a modal loop.

#include "ControlTestSupport.h"
#include "VerazOrezarozuviLookAndFeel.h"

namespace
{
using namespace tavrik::testing;

using AlertPtr = std::unique_ptr<TavrikAlertWindow>;

// Builds an alert through the look-and-feel's own factory with a fixed title and message and no
// associated component, handing ownership to the caller; numButtons picks how many of b1, b2 and
// b3 are used, and the table below expects no buttons for 0 and for 4.
AlertPtr makeAlert (VerazOrezarozuviLookAndFeel& lnf, int numButtons,
                    const char* b1 = "OK", const char* b2 = "Cancel", const char* b3 = "Later")
{
    return AlertPtr (lnf.createAlertWindow ("Restore Factory Bank", "Any modified presets of the same name will be overwritten!",
                                            b1, b2, b3, juce::MessageBoxIconType::NoIcon, numButtons, nullptr));
}

// Collects the alert's direct children that are text buttons, in child order, so the test can
// compare their number with getNumButtons().
std::vector<juce::TextButton*> buttonsOf (juce::AlertWindow& alert)
{
    std::vector<juce::TextButton*> buttons;

    for (auto* child : alert.getChildren())
        if (auto* b = dynamic_cast<juce::TextButton*> (child))
            buttons.push_back (b);

    return buttons;
}

// Returns the first button whose text matches exactly, or nullptr when none does.
juce::TextButton* buttonNamed (juce::AlertWindow& alert, const juce::String& text)
{
    for (auto* b : buttonsOf (alert))
        if (b->getButtonText() == text)
            return b;

    return nullptr;
}

// Escape and Return are the keys every alert size may bind; letter() gives a plain key code with
// no modifiers, as a shortcut registered from a button's first letter would be.
const juce::KeyPress escape { juce::KeyPress::escapeKey }, enter { juce::KeyPress::returnKey };

juce::KeyPress letter (char c) { return juce::KeyPress (c, 0, 0); }

// Presses a key on the alert as the keyboard would, and lets the click it
// triggers happen.
void pressKey (juce::AlertWindow& alert, const juce::KeyPress& key)
{
    // Goes through the Component base so the call reaches the alert's own key handling by virtual
    // dispatch, without needing real keyboard focus.
    static_cast<juce::Component&> (alert).keyPressed (key);
    // A shortcut ends in a button click, which is delivered asynchronously, so the loop runs
    // briefly before the test reads clicked and result.
    runMessageLoopFor (30);
}

void click (juce::Button& b)
{
    // triggerClick() only posts the click, so the message loop has to run before the answer is
    // recorded.
    b.triggerClick();
    runMessageLoopFor (30);
}

//==============================================================================
struct ButtonSpec
{
    // The text identifies the button; returnValue is compared with its command ID, and keys lists
    // exactly the keys from the test's key set that must be registered as its shortcuts.
    const char* text;
    int returnValue;
    std::vector<juce::KeyPress> keys;
};

struct ConstructionCase
{
    // The name doubles as the test's name, and an empty buttons list means the alert must have no
    // buttons at all.
    const char* name;
    int numButtons;
    const char *b1, *b2, *b3;
    std::vector<ButtonSpec> buttons;
};

// Lets the test framework print a failing case by its name instead of as raw bytes.
void PrintTo (const ConstructionCase& c, std::ostream* os) { *os << c.name; }

class AlertConstruction : public ::testing::TestWithParam<ConstructionCase> {};

TEST_P (AlertConstruction, ButtonsReturnValuesAndShortcutKeys)
{
    const auto& c = GetParam();
    VerazOrezarozuviLookAndFeel lnf;
    auto alert = makeAlert (lnf, c.numButtons, c.b1, c.b2, c.b3);

    ASSERT_EQ (alert->getNumButtons(), (int) c.buttons.size());
    ASSERT_EQ (buttonsOf (*alert).size(), c.buttons.size());

    // Every key bound anywhere in the table, plus 'l', which no button gets. Each key is checked
    // both ways on every button, so a shortcut on the wrong button fails too.
    const std::vector<juce::KeyPress> everyKey { escape, enter, letter ('o'), letter ('c'), letter ('y'), letter ('n'),
                                                 letter ('l'), letter ('s') };

    for (const auto& expected : c.buttons)
    {
        auto* button = buttonNamed (*alert, expected.text);
        ASSERT_NE (button, nullptr) << expected.text;
        EXPECT_EQ (button->getCommandID(), expected.returnValue) << expected.text;

        for (const auto& key : everyKey)
        {
            const bool wanted = std::find (expected.keys.begin(), expected.keys.end(), key) != expected.keys.end();
            EXPECT_EQ (button->isRegisteredForShortcut (key), wanted)
                << expected.text << " and key " << key.getTextDescription();
        }
    }
}

// With two buttons, the first returns 1 on Return and its initial, and the second returns 0 on
// Escape and its initial. With three, they return 1, 2 and 0, Return is bound to none of them, and
// Escape goes to the last. A single button returns 0 on both keys.
INSTANTIATE_TEST_SUITE_P (Table, AlertConstruction, ::testing::Values (
    ConstructionCase { "OneButton", 1, "OK", "", "",
                       { { "OK", 0, { escape, enter } } } },
    ConstructionCase { "TwoButtons", 2, "OK", "Cancel", "",
                       { { "OK", 1, { enter, letter ('o') } }, { "Cancel", 0, { escape, letter ('c') } } } },
    // Same first letter: only the first button gets it.
    ConstructionCase { "TwoButtonsSameFirstLetter", 2, "Cancel", "Close", "",
                       { { "Cancel", 1, { enter, letter ('c') } }, { "Close", 0, { escape } } } },
    ConstructionCase { "ThreeButtons", 3, "Yes", "No", "Cancel",
                       { { "Yes", 1, { letter ('y') } }, { "No", 2, { letter ('n') } }, { "Cancel", 0, { escape } } } },
    ConstructionCase { "ThreeButtonsSameFirstLetter", 3, "Save", "Skip", "Later",
                       { { "Save", 1, { letter ('s') } }, { "Skip", 2, {} }, { "Later", 0, { escape } } } },
    ConstructionCase { "NoButtons", 0, "OK", "Cancel", "Later", {} },
    ConstructionCase { "FourButtons", 4, "OK", "Cancel", "Later", {} }),
    [] (const auto& info) { return std::string (info.param.name); });

TEST (AlertConstruction, ColoursAlwaysOnTopAndItsOwnStyle)
{
    VerazOrezarozuviLookAndFeel lnf;
    auto alert = makeAlert (lnf, 2);

    EXPECT_EQ (alert->findColour (juce::AlertWindow::backgroundColourId).getARGB(), 0xffd7d7d7u);
    EXPECT_EQ (alert->findColour (juce::AlertWindow::textColourId).getARGB(), 0xff000000u);
    EXPECT_EQ (alert->findColour (juce::AlertWindow::outlineColourId).getARGB(), 0xff000000u);
    EXPECT_TRUE (alert->isAlwaysOnTop());
    EXPECT_EQ (&alert->getLookAndFeel(), static_cast<juce::LookAndFeel*> (&lnf));
    EXPECT_FALSE (alert->isVisible()) << "created hidden";
    EXPECT_FALSE (alert->clicked);
    EXPECT_EQ (alert->getName(), "Restore Factory Bank");

    // Its "OK" and "Cancel" buttons are drawn as grey alert buttons.
    auto* ok = buttonNamed (*alert, "OK");
    ASSERT_NE (ok, nullptr);
    ASSERT_GT (ok->getWidth(), 4);
    // Width above 4 keeps pixel (2, 2) inside the rendered button, where the grey of the
    // alert-button face is expected.
    EXPECT_TRUE (hasColour (render (*ok), 2, 2, 0xffaaaaaa));
}

//==============================================================================
// The persistent use: an alert kept as a hidden child of the window, shown on
// demand, read and cleared by the window's timer.
struct PersistentAlert : public ::testing::Test
{
    // Declared before alert, because members are built in declaration order and the alert is
    // created from this look-and-feel.
    VerazOrezarozuviLookAndFeel lnf;
    juce::Component window;
    AlertPtr alert = makeAlert (lnf, 2);

    PersistentAlert()
    {
        // The editor's window size, so the alert sits in a parent of realistic bounds.
        window.setSize (732, 580);
        // Added as a hidden child. show() is the only thing that makes it visible.
        window.addChildComponent (*alert);
    }

    void show() { alert->setVisible (true); }
};

TEST_F (PersistentAlert, RecordsOkAndHides)
{
    show();
    click (*buttonNamed (*alert, "OK"));
    EXPECT_TRUE (alert->clicked);
    EXPECT_EQ (alert->result, 1);
    EXPECT_FALSE (alert->isVisible());
}

TEST_F (PersistentAlert, RecordsCancelAndHides)
{
    show();
    click (*buttonNamed (*alert, "Cancel"));
    EXPECT_TRUE (alert->clicked);
    EXPECT_EQ (alert->result, 0);
    EXPECT_FALSE (alert->isVisible());
}

// The same alert is reused across three answers, which shows that each click writes both clicked
// and result again.
TEST_F (PersistentAlert, CanBeShownAgainAndEveryClickOverwritesTheAnswer)
{
    // Cancel: the reader ignores a 0 and leaves the flag set.
    show();
    click (*buttonNamed (*alert, "Cancel"));
    ASSERT_TRUE (alert->clicked);
    ASSERT_EQ (alert->result, 0);

    // A later OK is still seen.
    show();
    EXPECT_TRUE (alert->isVisible());
    click (*buttonNamed (*alert, "OK"));
    EXPECT_TRUE (alert->clicked);
    EXPECT_EQ (alert->result, 1);
    EXPECT_FALSE (alert->isVisible());

    // The reader clears the flag once it has acted; the next answer sets it again.
    alert->clicked = false;
    show();
    click (*buttonNamed (*alert, "Cancel"));
    EXPECT_TRUE (alert->clicked);
    EXPECT_EQ (alert->result, 0);
}

TEST_F (PersistentAlert, KeysAnswerAsTheirButtons)
{
    struct Case { juce::KeyPress key; int result; };

    for (const auto& c : { Case { enter, 1 }, Case { escape, 0 }, Case { letter ('o'), 1 }, Case { letter ('c'), 0 } })
    {
        // Reset before each key so that an answer left over from the previous key cannot satisfy
        // the checks.
        alert->clicked = false;
        alert->result = -1;
        show();
        pressKey (*alert, c.key);
        EXPECT_TRUE (alert->clicked) << c.key.getTextDescription();
        EXPECT_EQ (alert->result, c.result) << c.key.getTextDescription();
        EXPECT_FALSE (alert->isVisible());
    }
}

TEST (AlertAnswers, OneButtonAlertAnswersZeroFromItsButtonEscapeAndReturn)
{
    VerazOrezarozuviLookAndFeel lnf;
    auto about = makeAlert (lnf, 1, "OK");

    // A one-button alert answers 0 however it is closed, matching the OneButton row of the
    // construction table.
    click (*buttonNamed (*about, "OK"));
    EXPECT_TRUE (about->clicked);
    EXPECT_EQ (about->result, 0);

    for (const auto& key : { escape, enter })
    {
        about->clicked = false;
        about->result = -1;
        pressKey (*about, key);
        EXPECT_TRUE (about->clicked);
        EXPECT_EQ (about->result, 0);
    }
}

TEST (AlertAnswers, ThreeButtonAlertAnswersOneTwoAndZero)
{
    VerazOrezarozuviLookAndFeel lnf;
    auto alert = makeAlert (lnf, 3, "Yes", "No", "Cancel");

    struct Case { const char* button; int result; };
    for (const auto& c : { Case { "Yes", 1 }, Case { "No", 2 }, Case { "Cancel", 0 } })
    {
        // The alert is reused without resetting anything, and result holds only the last click, so
        // each check reads just the button that was clicked.
        click (*buttonNamed (*alert, c.button));
        EXPECT_EQ (alert->result, c.result) << c.button;
    }

    // Reset first: otherwise the 0 left by the Cancel click would let the Escape check pass
    // without Escape doing anything.
    alert->result = -1;
    pressKey (*alert, escape);
    EXPECT_EQ (alert->result, 0);
}

TEST (AlertAnswers, AModalUseStillGetsTheReturnValueWithoutAModalLoop)
{
    // The framework's asynchronous modal state: the callback receives the
    // clicked button's return value, and the answer is recorded as well.
    VerazOrezarozuviLookAndFeel lnf;
    juce::Component window;
    window.setSize (732, 580);
    auto alert = makeAlert (lnf, 2);
    window.addChildComponent (*alert);
    int answer = -1;

    // No keyboard focus is taken, and the alert is not deleted when dismissed, because the
    // unique_ptr still owns it. The callback only writes the captured answer.
    alert->enterModalState (false, juce::ModalCallbackFunction::create ([&answer] (int r) { answer = r; }), false);
    ASSERT_TRUE (alert->isCurrentlyModal());

    // The modal callback and the recorded answer both come from this one click, and the alert
    // leaves its modal state and hides as a result.
    click (*buttonNamed (*alert, "OK"));
    EXPECT_EQ (answer, 1);
    EXPECT_TRUE (alert->clicked);
    EXPECT_EQ (alert->result, 1);
    EXPECT_FALSE (alert->isCurrentlyModal());
    EXPECT_FALSE (alert->isVisible());
}

TEST (AlertAnswers, ShownThroughTheFrameworksMessageBoxOptions)
{
    // An alert the framework builds for a component that uses the style
    // (juce::AlertWindow::showAsync with an associated component) is one of
    // ours, and answers through the callback.
    VerazOrezarozuviLookAndFeel lnf;
    juce::Component editor;
    editor.setLookAndFeel (&lnf);
    editor.setSize (732, 580);
    int answer = -1;

    juce::AlertWindow::showAsync (juce::MessageBoxOptions()
                                      .withTitle ("Warning")
                                      .withMessage ("velmora TAVRIK manual not found.")
                                      .withButton ("OK")
                                      .withAssociatedComponent (&editor),
                                  [&answer] (int r) { answer = r; });

    // The framework builds and shows the alert itself, so the test finds it as the current modal
    // component. The cast fails, and the assertion stops the test, if the look-and-feel's alert
    // type was not used.
    auto* alert = dynamic_cast<TavrikAlertWindow*> (juce::Component::getCurrentlyModalComponent());
    ASSERT_NE (alert, nullptr);
    EXPECT_EQ (alert->getName(), "Warning");
    click (*buttonNamed (*alert, "OK"));
    // The only button of a one-button alert answers 0, as in the construction table.
    EXPECT_EQ (answer, 0);

    runMessageLoopFor (30); // the framework deletes the dismissed alert
    editor.setLookAndFeel (nullptr);
}
} // namespace
