// The menus behind the Denoise Type and help buttons, the web pages and the
// manual they open, the About box and the warnings, and closing the window
// while any of them is open.

#include "EditorMenuSupport.h"
#include "EditorTestSupport.h"
#include "TavrikMouseStage.h"
#include "TavrikWebLinks.h"

#include <gtest/gtest.h>

using namespace tavrik_test;
using Event = ParameterEvent;
using WebPage = VerazOrezarozuviProcessorEditor::WebPage;

namespace
{
void click (juce::Button& button)
{
    button.triggerClick();
    tavrik::testing::runMessageLoopFor (0);
}

struct Fixture
{
    std::unique_ptr<VerazOrezarozuviProcessor> p = makeProcessor();
    std::unique_ptr<VerazOrezarozuviProcessorEditor> e = makeEditor (*p);

    ~Fixture()
    {
        e.reset();
        tavrik::testing::runMessageLoopFor (20);
    }

    // Clicks `button` and returns the menu it opened, drawn in the window's
    // own style.
    juce::Component& openMenuWith (juce::Button& button)
    {
        click (button);
        auto* menu = modalOnShow();

        if (menu == nullptr)
        {
            ADD_FAILURE() << "no menu on show";
            static juce::Component none;
            return none;
        }

        EXPECT_TRUE (menu->isOnDesktop());
        EXPECT_EQ (&menu->getLookAndFeel(), &e->lookAndFeel);
        return *menu;
    }
};

const char* address (WebPage page)
{
    return TavrikWebLinks::pages[(size_t) page].address;
}

void expectWarning (VerazOrezarozuviProcessorEditor& e, const juce::String& message)
{
    auto* alert = e.warningWindow.get();
    ASSERT_NE (alert, nullptr);
    EXPECT_EQ (alert->getName(), "Warning");
    EXPECT_EQ (alert->getDescription(), "Warning. " + message);
    EXPECT_EQ (alert->getNumButtons(), 1);
    EXPECT_EQ (&alert->getLookAndFeel(), &e.lookAndFeel);
    EXPECT_TRUE (alert->isCurrentlyModal (false));
    EXPECT_EQ (modalOnShow(), alert);
}
// Clicks "OK" of the warning on show: the warning closes and is freed.
void answerWarning (VerazOrezarozuviProcessorEditor& e)
{
    ASSERT_NE (e.warningWindow, nullptr);
    auto* ok = alertButton (*e.warningWindow, "OK");
    ASSERT_NE (ok, nullptr);
    click (*ok);
    tavrik::testing::runMessageLoopFor (20);

    EXPECT_EQ (e.warningWindow, nullptr);
    EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
}
} // namespace

//==============================================================================
// The menu's choice arrives after the button's click is over, so the menu
// brackets its own write.
TEST (EditorHelpMenu, DenoiseTypeMenuWritesItsChoiceInsideItsOwnGesture)
{
    struct Case
    {
        int item;
        float written;
        const char* shown;
    };

    for (const auto& c : { Case { 1, 0.0f, "Type A" }, Case { 2, 0.5f, "Type B" }, Case { 3, 1.0f, "Type C" } })
    {
        Fixture f;
        ParameterRecorder recorder (*f.p);

        chooseFromMenu (f.openMenuWith (*f.e->denoiseTypeButton), c.item);

        EXPECT_EQ (recorder.events, (std::vector<Event> { { Event::begin, 7 }, { Event::value, 7, c.written }, { Event::end, 7 } }))
            << c.item;
        EXPECT_EQ (f.e->denoiseTypeButton->getButtonText(), c.shown);
    }
}

// Through real mouse events: the button's own press and release bracket
// nothing, so the host sees one gesture, around the menu's write.
TEST (EditorHelpMenu, AClickedDenoiseTypeMenuGivesTheHostOneGestureAroundItsWrite)
{
    Fixture f;
    auto& e = *f.e;
    tavrik::testing::MouseStage stage ({ 40, 40, 900, 600 });
    stage.place (e);

    auto clickAt = [&stage] (juce::Component& c)
    {
        stage.pressAt (c, c.getLocalBounds().getCentre());
        stage.release();
    };

    clickAt (*e.advancedButton);
    ASSERT_EQ (e.getWidth(), e.widenedWidth);
    ASSERT_TRUE (e.denoiseTypeButton->isShowing());
    ASSERT_TRUE (e.denoiseTypeButton->isEnabled());

    ParameterRecorder recorder (*f.p);
    clickAt (*e.denoiseTypeButton);

    auto* menu = modalOnShow();
    ASSERT_NE (menu, nullptr);
    EXPECT_TRUE (recorder.events.empty()) << "nothing before the choice";

    chooseFromMenu (*menu, 3);

    EXPECT_EQ (recorder.events, (std::vector<Event> { { Event::begin, 7 }, { Event::value, 7, 1.0f }, { Event::end, 7 } }));
    stage.getWindow().removeAllChildren();
}

TEST (EditorHelpMenu, ADismissedDenoiseTypeMenuWritesNothing)
{
    Fixture f;
    const auto before = f.e->denoiseTypeButton->getButtonText();
    ParameterRecorder recorder (*f.p);

    f.openMenuWith (*f.e->denoiseTypeButton);
    juce::PopupMenu::dismissAllActiveMenus();
    tavrik::testing::runMessageLoopFor (50);

    EXPECT_TRUE (recorder.events.empty());
    EXPECT_EQ (f.e->denoiseTypeButton->getButtonText(), before);
}

//==============================================================================
// Each web item of the help menu opens its page through the desktop's
// opener; the help button is off again afterwards.
TEST (EditorHelpMenu, WebItemsOpenTheirPages)
{
    const std::pair<int, WebPage> cases[] { { 2, WebPage::productInfo }, { 3, WebPage::downloadUpdates },
                                            { 4, WebPage::distributorHome }, { 5, WebPage::makerHome } };

    for (const auto& [item, page] : cases)
    {
        ScopedOpenerPath opener (true);
        Fixture f;

        chooseFromMenu (f.openMenuWith (*f.e->helpButton), item);

        EXPECT_EQ (opener.opened(), address (page)) << item;
        EXPECT_FALSE (f.e->helpButton->getToggleState());
        EXPECT_EQ (f.e->warningWindow, nullptr);
    }
}

// The manual ships in the bundle's Resources folder and opens from the
// help menu.
TEST (EditorHelpMenu, OpenManualOpensTheBundlesManual)
{
    const auto manual = juce::File::getCurrentWorkingDirectory().getChildFile ("Resources/velmora TAVRIK manual.pdf");
    ASSERT_TRUE (manual.existsAsFile());

    juce::MemoryBlock head;
    manual.loadFileAsData (head);
    EXPECT_TRUE (head.toString().startsWith ("%PDF-"));

    ScopedOpenerPath opener (true);
    Fixture f;

    chooseFromMenu (f.openMenuWith (*f.e->helpButton), 1);

    EXPECT_EQ (juce::File (opener.opened()), manual);
    EXPECT_FALSE (f.e->helpButton->getToggleState());
    EXPECT_EQ (f.e->warningWindow, nullptr);
}

TEST (EditorHelpMenu, ADismissedHelpMenuOpensNothingAndTurnsTheButtonOff)
{
    ScopedOpenerPath opener (true);
    Fixture f;

    f.openMenuWith (*f.e->helpButton);
    EXPECT_TRUE (f.e->helpButton->getToggleState());

    juce::PopupMenu::dismissAllActiveMenus();
    tavrik::testing::runMessageLoopFor (50);

    EXPECT_FALSE (f.e->helpButton->getToggleState());
    EXPECT_TRUE (opener.nothingOpened());
    EXPECT_EQ (f.e->warningWindow, nullptr);
}

//==============================================================================
// Without the desktop's opener the framework falls back to a browser, for
// the web pages and for the manual alike.
TEST (EditorHelpMenu, WithoutTheDesktopsOpenerABrowserOpensPagesAndTheManual)
{
    if (ScopedOpenerPath::systemBrowserInstalled())
        GTEST_SKIP() << "the system's default browser would come before the test's";

    const auto manual = juce::File::getCurrentWorkingDirectory().getChildFile ("Resources/velmora TAVRIK manual.pdf");
    ASSERT_TRUE (manual.existsAsFile());

    const std::pair<int, juce::String> cases[] { { 2, address (WebPage::productInfo) },
                                                 { 5, address (WebPage::makerHome) },
                                                 { 1, manual.getFullPathName() } };

    for (const auto& [item, expected] : cases)
    {
        ScopedOpenerPath browser (true, "firefox");
        Fixture f;

        chooseFromMenu (f.openMenuWith (*f.e->helpButton), item);

        EXPECT_EQ (browser.opened(), expected) << item;
        EXPECT_EQ (f.e->warningWindow, nullptr) << item;
    }
}

// With neither the desktop's opener nor a browser nothing can show a page
// or the manual, although the framework would report success: the alerts
// say so, the manual's naming what could not be opened.
TEST (EditorHelpMenu, WithoutAnOpenerTheBrowserAlertIsShown)
{
    if (ScopedOpenerPath::systemBrowserInstalled())
        GTEST_SKIP() << "the system's default browser would open the pages";

    for (auto* which : { "company", "logo", "help" })
    {
        SCOPED_TRACE (which);
        ScopedOpenerPath noOpener (false);
        Fixture f;
        auto& e = *f.e;

        if (juce::String (which) == "company")
            click (*e.companyButton);
        else if (juce::String (which) == "logo")
            click (*e.logoButton);
        else
            chooseFromMenu (f.openMenuWith (*e.helpButton), 5);

        expectWarning (e, "No suitable browser found.");
        EXPECT_FALSE (e.logoButton->getToggleState());

        // "OK" closes and frees it.
        answerWarning (e);
    }

    ScopedOpenerPath noOpener (false);
    Fixture f;
    chooseFromMenu (f.openMenuWith (*f.e->helpButton), 1);
    expectWarning (*f.e, "No application was found to open the velmora TAVRIK manual.");
    answerWarning (*f.e);
}

TEST (EditorHelpMenu, AboutShowsItsAlert)
{
    Fixture f;
    auto& e = *f.e;
    // Made when first asked for.
    ASSERT_TRUE (e.aboutWindow == nullptr || ! e.aboutWindow->isVisible());

    click (*e.aboutButton);

    ASSERT_NE (e.aboutWindow, nullptr);
    EXPECT_TRUE (e.aboutWindow->isVisible());
    EXPECT_EQ (e.aboutWindow->getParentComponent(), &e);
    EXPECT_TRUE (e.aboutWindow->getName().startsWith ("About TAVRIK"));
}

//==============================================================================
// A host may close the window while one of its menus or alerts is open:
// whatever is open goes with it, and no callback reaches the closed window.
TEST (EditorHelpMenu, ClosingTheWindowClosesItsOpenMenusAndAlerts)
{
    enum Open { denoiseTypeMenu, helpMenu, warning, about, restoreQuestion };

    for (auto open : { denoiseTypeMenu, helpMenu, warning, about, restoreQuestion })
    {
        SCOPED_TRACE (open);
        ScopedOpenerPath noOpener (false);
        auto p = makeProcessor();
        auto e = makeEditor (*p);
        ParameterRecorder recorder (*p);

        switch (open)
        {
            case denoiseTypeMenu: click (*e->denoiseTypeButton); break;
            case helpMenu:        click (*e->helpButton); break;
            case warning:         e->showWarning ("Something"); break;
            case about:           click (*e->aboutButton); break;
            case restoreQuestion:
                if (auto* question = e->restoreAlert())
                {
                    question->setVisible (true);
                    question->enterModalState (true, nullptr, false);
                }
                break;
        }

        if (open != about)
        {
            ASSERT_NE (modalOnShow(), nullptr);
        }

        e.reset();
        tavrik::testing::runMessageLoopFor (100);

        EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
        EXPECT_EQ (juce::PopupMenu::dismissAllActiveMenus(), false);
        EXPECT_TRUE (recorder.events.empty());
    }
}

// Warnings shown back to back: each replaced one's answer arrives after the
// newer one is on show, and must leave it there; the newer one's own answer
// closes and frees it.
TEST (EditorHelpMenu, WarningsShownBackToBackAreAnsweredOneByOne)
{
    Fixture f;
    auto& e = *f.e;

    for (int round = 0; round < 3; ++round)
    {
        SCOPED_TRACE (round);
        e.showWarning ("First");
        e.showWarning ("Second");
        e.showWarning ("Third");
        tavrik::testing::runMessageLoopFor (20); // the replaced warnings' answers

        expectWarning (e, "Third");
        EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 1);

        answerWarning (e);
    }
}

// A newer warning takes the place of one still open.
TEST (EditorHelpMenu, ANewerWarningReplacesTheOneOnShow)
{
    Fixture f;
    f.e->showWarning ("First");
    f.e->showWarning ("Second");

    expectWarning (*f.e, "Second");
    EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 1);
}
