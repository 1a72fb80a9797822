// The window's life in a host that is playing: opened and closed hundreds of
// times on the desktop while another thread processes audio and the host
// prepares the processor again at other sample rates, with the host's
// threading (each block and each preparation under the processor's callback
// lock, the preparation on the message thread); closed while one of its
// menus, alerts or choosers is open; and closed just after a menu choice,
// before the menu's answer arrives. The sanitizers and the leak check of the
// test run watch for the rest: no crash, no leak, no report.

#include "EditorMenuSupport.h"
#include "EditorTestSupport.h"
#include "TavrikMessageLoop.h"
#include "TavrikPlayingHost.h"
#include "TavrikWindowLifetime.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tavrik_test;
using tavrik::testing::PlayingHost;
using tavrik::testing::runMessageLoopFor;

namespace
{
using Editor = VerazOrezarozuviProcessorEditor;

// A window of the processor on the desktop, as a host shows it.
std::unique_ptr<Editor> openOnDesktop (VerazOrezarozuviProcessor& p, int x = 40)
{
    std::unique_ptr<Editor> window (static_cast<Editor*> (p.createEditorIfNeeded()));

    if (window != nullptr)
    {
        window->setTopLeftPosition (x, 40);
        window->addToDesktop (0);
        window->setVisible (true);
        window->toFront (true);
    }

    return window;
}

// Nothing of a closed window is left: no menu, alert or chooser on show, no
// window on the desktop.
void expectNothingLeftOnShow()
{
    runMessageLoopFor (100);
    EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
    EXPECT_FALSE (juce::PopupMenu::dismissAllActiveMenus());
    EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), 0);
}

// A menu, an alert or a chooser of the window is on show: modal, or one of the
// two alerts that stay beside the window without being modal.
bool somethingOnShow (const Editor& window)
{
    const auto shows = [] (const auto& alert) { return alert != nullptr && alert->isVisible(); };
    return modalOnShow() != nullptr || shows (window.aboutWindow) || shows (window.restoreWindow);
}

// What a user can leave open when the host closes the window: the three
// menus, the warning, the About box, the Restore Factory Bank confirmation,
// the Load chooser and Save As's question before replacing a preset.
struct LeftOpen
{
    const char* what;
    std::function<void (Editor&)> open;
};

const LeftOpen leftOpen[] = {
    { "the presets menu", [] (Editor& e) { e.showPresetsMenu(); } },
    { "the help menu", [] (Editor& e) { e.showHelpMenu(); } },
    { "the Denoise Type menu", [] (Editor& e) { e.showDenoiseTypeMenu(); } },
    { "a warning", [] (Editor& e) { e.showWarning ("velmora TAVRIK manual not found."); } },
    { "the About box", [] (Editor& e) { e.showAboutBox(); } },
    { "the Restore Factory Bank confirmation", [] (Editor& e) { e.presetMenuChosen (4); } },
    { "the Load chooser", [] (Editor& e) { e.presetMenuChosen (1); } },
    { "the question before Save As replaces a preset",
      [] (Editor& e) { e.saveChosenPresetAs (e.userPresetFolder.getChildFile ("Default")); } },
};
} // namespace

TEST (EditorLifetime, OpensAndClosesHundredsOfTimesWhileAudioPlaysAndTheHostPreparesAgain)
{
    auto p = makeProcessor();
    PlayingHost host (*p);
    host.prepareAgain (44100.0, 512);

    tavrik::testing::openAndCloseWindowsWhilePlaying (*p, host, 300, runMessageLoopFor);
}

// Closed with each of the things a user can leave open, again and again while
// audio plays: whatever is open goes with the window.
TEST (EditorLifetime, ClosesWhileAMenuAnAlertOrAChooserIsOpen)
{
    auto p = makeProcessor();
    PlayingHost host (*p);
    host.prepareAgain (44100.0, 512);
    tavrik_test::ScopedOpenerPath noOpener (false);

    for (int round = 0; round < 5; ++round)
    {
        for (const auto& open : leftOpen)
        {
            SCOPED_TRACE (open.what);
            auto window = openOnDesktop (*p);
            ASSERT_NE (window, nullptr);
            runMessageLoopFor (round * 40);

            open.open (*window);
            ASSERT_TRUE (somethingOnShow (*window));

            window.reset();
            expectNothingLeftOnShow();
        }
    }

    EXPECT_TRUE (host.everySampleFinite());
}

// A menu item chosen just before the host closes the window: the menu's
// answer arrives after the window has gone, and does nothing. Set A's
// Denoise stays where the user left it although "Default" was chosen; the
// Denoise Type stays although "Type C" was chosen; no web page opens.
TEST (EditorLifetime, AMenuAnswerArrivingAfterTheWindowClosedDoesNothing)
{
    struct Choice
    {
        const char* what;
        std::function<void (Editor&)> open;
        int position; // of the item in the menu
    };

    const Choice choices[] = {
        { "\"Default\" in the presets menu", [] (Editor& e) { e.showPresetsMenu(); }, 6 },
        { "\"Product Info...\" in the help menu", [] (Editor& e) { e.showHelpMenu(); }, 2 },
        { "\"Type C\" in the Denoise Type menu", [] (Editor& e) { e.showDenoiseTypeMenu(); }, 3 },
    };

    for (const auto& choice : choices)
    {
        SCOPED_TRACE (choice.what);
        tavrik_test::ScopedOpenerPath opener (true);
        auto p = makeProcessor();
        PlayingHost host (*p);
        host.prepareAgain (44100.0, 512);

        auto& denoise = *p->getParameters()[ABparameters::denoise];
        denoise.setValueNotifyingHost (0.3f);
        const auto denoiseType = p->getParameters()[ABparameters::denoiseType]->getValue();

        auto window = openOnDesktop (*p);
        ASSERT_NE (window, nullptr);
        ParameterRecorder recorder (*p);

        choice.open (*window);
        auto* menu = modalOnShow();
        ASSERT_NE (menu, nullptr);

        // The keys a user presses, without the message loop running in
        // between: the answer is still on its way when the window closes.
        for (int i = 0; i < choice.position; ++i)
            menu->keyPressed (juce::KeyPress (juce::KeyPress::downKey));

        menu->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
        window.reset();
        expectNothingLeftOnShow();

        EXPECT_TRUE (recorder.events.empty());
        EXPECT_FLOAT_EQ (denoise.getValue(), 0.3f);
        EXPECT_EQ (p->getParameters()[ABparameters::denoiseType]->getValue(), denoiseType);
        EXPECT_TRUE (opener.nothingOpened());
    }
}
