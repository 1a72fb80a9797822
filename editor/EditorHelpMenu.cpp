#include "VerazOrezarozuviProcessorEditor.h"

#include "EditorControls.h"
#include "TavrikWebLinks.h"
#include "VerazOrezarozuviProcessor.h"
#include "VerazOrezarozuviUtilities.h"

#include <algorithm>
#include <iterator>

#include <unistd.h>

// The menus behind the Denoise Type button and the help button, the About
// box, the web pages, the manual and the warnings they may show.
//
// Nothing here runs a modal loop: a plug-in shares its message thread with
// the host, which may close the window at any moment. Menus are shown
// asynchronously and act in their callbacks, which first make sure that the
// window still exists; a warning is a modal child of the window with a
// callback of its own. Every menu and alert is drawn in the window's own
// look-and-feel, which is not the process default, and all of them are
// closed when the window closes (dismissMenusAndAlerts).

namespace
{
using Editor = VerazOrezarozuviProcessorEditor;

const char* const noBrowserMessage = "No suitable browser found.";
const char* const noManualOpenerMessage = "No application was found to open the velmora TAVRIK manual.";
const char* const manualMissingMessage = "velmora TAVRIK manual not found.";

// The manual ships in the bundle's own Resources folder.
const char* const manualPath = "./Resources/velmora TAVRIK manual.pdf";

// Help menu items.
enum HelpItem
{
    openManualItem = 1,
    productInfoItem,
    downloadUpdatesItem,
    distributorWebsiteItem,
    makerWebsiteItem
};

// The framework opens a web page or a document on Linux through a shell that
// tries these programs in this order, the desktop's opener first and then
// browsers, until one of them starts. It reports success as soon as that
// shell could be started, whether or not any of them exists. So they are
// looked for first, as the shell would look for them.
const char* const launcherPrograms[] = { "xdg-open", "/etc/alternatives/x-www-browser", "firefox", "mozilla",
                                         "google-chrome", "chromium-browser", "opera", "konqueror" };

bool isExecutableFile (const juce::File& file)
{
    return file.existsAsFile() && access (file.getFullPathName().toRawUTF8(), X_OK) == 0;
}

bool programAvailable (const juce::String& program)
{
    if (juce::File::isAbsolutePath (program))
        return isExecutableFile (juce::File (program));

    auto path = juce::SystemStats::getEnvironmentVariable ("PATH", {});

    if (path.isEmpty())
        path = "/usr/local/bin:/usr/bin:/bin";

    for (const auto& folder : juce::StringArray::fromTokens (path, ":", {}))
    {
        // An empty entry means the current folder, which a plug-in does not
        // choose: it is not searched.
        if (folder.isEmpty() || ! juce::File::isAbsolutePath (folder))
            continue;

        if (isExecutableFile (juce::File (folder).getChildFile (program)))
            return true;
    }

    return false;
}

bool launcherAvailable()
{
    return std::any_of (std::begin (launcherPrograms), std::end (launcherPrograms),
                        [] (const char* program) { return programAvailable (program); });
}

// A choice of the Denoise Type menu: the type's name on the button and the
// host parameter, inside a gesture of its own. The button's own press has
// long ended by the time the choice is made, so the menu brackets its write.
void applyDenoiseType (Editor& editor, int type)
{
    if (type < 1 || type > 3)
        return;

    editor.denoiseTypeButton->setSelectedText (type);

    editor.beginParameterChangeGesture (ABparameters::denoiseType);
    editor.setParameterNotifyingHost (ABparameters::denoiseType, (float) (type - 1) / editor.denoiseTypeScale);
    editor.endParameterChangeGesture (ABparameters::denoiseType);
}

void applyHelpChoice (Editor& editor, int item)
{
    switch (item)
    {
        case openManualItem:         editor.openManual(); break;
        case productInfoItem:        editor.openWebPage (Editor::WebPage::productInfo); break;
        case downloadUpdatesItem:    editor.openWebPage (Editor::WebPage::downloadUpdates); break;
        case distributorWebsiteItem: editor.openWebPage (Editor::WebPage::distributorHome); break;
        case makerWebsiteItem:       editor.openWebPage (Editor::WebPage::makerHome); break;
        default:                     break; // dismissed
    }
}

// Shows a menu of this window in its look-and-feel; the callback runs only
// while the window still exists. The window is also watched for deletion,
// so a menu left open closes itself even without dismissMenusAndAlerts.
void showMenu (Editor& editor, juce::PopupMenu& menu, juce::PopupMenu::Options options,
               std::function<void (Editor&, int)> onResult)
{
    menu.setLookAndFeel (&editor.lookAndFeel);

    juce::Component::SafePointer<Editor> safeEditor (&editor);

    menu.showMenuAsync (options.withDeletionCheck (editor),
                        [safeEditor, onResult = std::move (onResult)] (int result)
                        {
                            if (auto* e = safeEditor.getComponent())
                                onResult (*e, result);
                        });
}
} // namespace

void VerazOrezarozuviProcessorEditor::showDenoiseTypeMenu()
{
    juce::PopupMenu menu;
    menu.addItem (1, "Type A");
    menu.addItem (2, "Type B");
    menu.addItem (3, "Type C");

    showMenu (*this, menu, juce::PopupMenu::Options().withTargetComponent (denoiseTypeButton.get()), applyDenoiseType);
}

void VerazOrezarozuviProcessorEditor::showHelpMenu()
{
    juce::PopupMenu menu;
    menu.addItem (openManualItem, "Open Manual...");
    menu.addSeparator();
    menu.addItem (productInfoItem, "Product Info...");
    menu.addItem (downloadUpdatesItem, "Download Updates...");
    menu.addItem (distributorWebsiteItem, "Quenlor Website...");
    menu.addItem (makerWebsiteItem, "Velmora Website...");

    // At the mouse position. The help button shows its pressed image while
    // the menu is open and goes back to normal whatever was chosen.
    showMenu (*this, menu, juce::PopupMenu::Options().withStandardItemHeight (25),
              [] (Editor& editor, int item)
              {
                  applyHelpChoice (editor, item);
                  editor.helpButton->setToggleState (false, juce::dontSendNotification);
              });
}

void VerazOrezarozuviProcessorEditor::showAboutBox()
{
    // Its OK button hides it again.
    if (auto* about = aboutAlert())
    {
        about->setVisible (true);
        about->toFront (false);
    }
}

void VerazOrezarozuviProcessorEditor::openWebPage (WebPage page)
{
    const juce::URL address (TavrikWebLinks::pages[(size_t) page].address);

    if (! launcherAvailable() || ! address.launchInDefaultBrowser())
        showWarning (noBrowserMessage);
}

void VerazOrezarozuviProcessorEditor::openManual()
{
    const auto manual = VerazOrezarozuviUtilities::GetResourceFile (manualPath);

    if (manual.getFullPathName().isEmpty() || ! manual.exists())
    {
        showWarning (manualMissingMessage);
        return;
    }

    // The PDF is opened by the desktop's default application for it, or
    // else by a browser.
    if (! launcherAvailable() || ! manual.startAsProcess())
        showWarning (noManualOpenerMessage);
}

void VerazOrezarozuviProcessorEditor::showWarning (const juce::String& message)
{
    // One warning at a time: a newer one replaces one still open.
    if (warningWindow != nullptr && warningWindow->isCurrentlyModal (false))
        warningWindow->exitModalState (0);

    warningWindow.reset (lookAndFeel.createAlertWindow ("Warning", message, "OK", {}, {},
                                                        juce::MessageBoxIconType::NoIcon, 1, nullptr));

    // Without a display there is nobody to warn.
    if (warningWindow == nullptr)
        return;

    // A child of the window, centred on the background like the other
    // alerts, and modal so that the window waits for "OK" as it would for
    // a message box, without a nested loop.
    addChildComponent (*warningWindow);
    centreOnBackground (*warningWindow);

    // The answer of a replaced warning arrives after the newer one has taken
    // its place, possibly at the very address the old one was freed from: the
    // callback knows its own alert through a safe pointer, which a deleted
    // alert clears, rather than by its address.
    juce::Component::SafePointer<VerazOrezarozuviProcessorEditor> safeEditor (this);
    juce::Component::SafePointer<juce::Component> shown (warningWindow.get());

    warningWindow->enterModalState (true,
                                    juce::ModalCallbackFunction::create ([safeEditor, shown] (int)
                                    {
                                        // Answered: the alert has hidden itself; free it unless a
                                        // newer warning has taken its place.
                                        auto* e = safeEditor.getComponent();
                                        auto* alert = shown.getComponent();

                                        if (e != nullptr && alert != nullptr && e->warningWindow.get() == alert)
                                            e->warningWindow.reset();
                                    }),
                                    false);
}

void VerazOrezarozuviProcessorEditor::dismissMenusAndAlerts()
{
    // The open menus are windows of their own, drawn with this window's
    // look-and-feel. The framework can only close all open menus at once;
    // it does so only when one of them is this window's.
    if (auto* modal = juce::ModalComponentManager::getInstanceWithoutCreating())
    {
        for (int i = 0; i < modal->getNumModalComponents(); ++i)
        {
            auto* c = modal->getModalComponent (i);

            if (c != nullptr && c->isOnDesktop() && &c->getLookAndFeel() == &lookAndFeel)
            {
                juce::PopupMenu::dismissAllActiveMenus();
                break;
            }
        }
    }

    if (warningWindow != nullptr)
    {
        if (warningWindow->isCurrentlyModal (false))
            warningWindow->exitModalState (0);

        warningWindow.reset();
    }

    // The About box, the factory-bank question and Save As's replace question
    // stay children of the window; one still waiting for its answer is
    // answered "no" first (its callback finds the window gone and does
    // nothing).
    for (auto* alert : { aboutWindow.get(), restoreWindow.get(), replacePresetWindow.get() })
    {
        if (alert == nullptr)
            continue;

        if (alert->isCurrentlyModal (false))
            alert->exitModalState (0);

        alert->setVisible (false);
    }
}
