// The presets menu at work: what it lists from a folder tree and with which
// ids, what each choice does to the sets, the path list and the noise
// estimate, when Save writes without asking, what Save As writes, what a
// failed save leaves behind, the factory bank copy, and that the menu and
// the choosers are asynchronous and safe when the window closes under them.

#include "EditorMenuSupport.h"
#include "EditorTestSupport.h"
#include "PresetTestSupport.h"
#include "TavrikAlertWindow.h"
#include "VerazOrezarozuviUtilities.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <map>
#include <sys/resource.h>

using namespace tavrik_test;

namespace
{
// An editor whose user preset folder is a scratch folder.
struct PresetMenuFixture : public ::testing::Test
{
    void SetUp() override
    {
        processor = makeProcessor();
        editor = makeEditor (*processor);
        editor->userPresetFolder = scratch.folder;
        adaptRequested (*processor); // clear
    }

    void TearDown() override
    {
        editor.reset();
        runMessageLoopFor (20);
    }

    juce::File file (const juce::String& relativePath) const { return scratch.folder.getChildFile (relativePath); }

    ScratchFolder scratch;
    std::unique_ptr<VerazOrezarozuviProcessor> processor;
    std::unique_ptr<VerazOrezarozuviProcessorEditor> editor;
};

using PresetMenu = PresetMenuFixture;
} // namespace

TEST_F (PresetMenu, ListsTheFolderTree)
{
    writePresetFile (file ("Speech/Voice.xml"));
    writePresetFile (file ("Speech/.Hidden.xml"));
    writePresetFile (file ("Speech/Default.xml"));       // only the top level's is a fixed preset
    writePresetFile (file ("Speech/Inner/Deep.xml"));    // one level only
    writePresetFile (file ("Hidden Only/.secret.xml"));
    writePresetFile (file ("Not Presets/readme.txt"));
    file ("Empty").createDirectory();
    writePresetFile (file ("Upper.XML"));
    writePresetFile (file ("Notesxml"));
    writePresetFile (file ("default.XML"));              // the "Default" item already
    writePresetFile (file ("NO PROCESSING.xml"));        // the "No Processing" item already
    writePresetFile (file (".Dotted.xml"));              // the top level lists hidden files
    writePresetFile (file ("notes.txt"));

    const auto items = itemsOf (editor->getPresetsPopUpMenu());
    const auto& paths = editor->presetPaths;
    auto idOf = [&] (const juce::String& relativePath) { return paths.indexOf (file (relativePath).getFullPathName()); };

    const std::map<juce::String, int> expected {
        { "Load", 1 }, { "Save", 2 }, { "Save As", 3 }, { "Restore Factory Bank", 4 },
        { "No Processing", 5 }, { "Default", 6 },
        { "Speech/", 1 }, { "Speech/Voice", idOf ("Speech/Voice.xml") }, { "Speech/Default", idOf ("Speech/Default.xml") },
        { "Hidden Only/", 0 },
        { "Upper", idOf ("Upper.XML") }, { "Notesxml", idOf ("Notesxml") }, { ".Dotted", idOf (".Dotted.xml") },
    };

    EXPECT_EQ (items, expected);

    for (const auto& [text, id] : expected)
    {
        if (! text.endsWith ("/"))
        {
            EXPECT_GT (id, 0) << text;
        }
    }

    // Hidden presets of sub-folders and files that are not presets are not
    // even put into the path list; the top level's fixed presets are.
    EXPECT_EQ (idOf ("Speech/.Hidden.xml"), -1);
    EXPECT_EQ (idOf ("notes.txt"), -1);
    EXPECT_EQ (idOf ("Speech/Inner/Deep.xml"), -1);
    EXPECT_GT (idOf ("default.XML"), 6);
}

TEST_F (PresetMenu, WithoutTheFolderOnlyTheFixedItemsAreShown)
{
    editor->userPresetFolder = scratch.folder.getChildFile ("missing");

    const auto items = itemsOf (editor->getPresetsPopUpMenu());
    const std::map<juce::String, int> expected { { "Load", 1 }, { "Save", 2 }, { "Save As", 3 },
                                                 { "Restore Factory Bank", 4 }, { "No Processing", 5 },
                                                 { "Default", 6 } };
    EXPECT_EQ (items, expected);
}

TEST_F (PresetMenu, IdsStayStableWhenPresetsComeAndGo)
{
    writePresetFile (file ("Alpha.xml"));
    writePresetFile (file ("Room/Beta.xml"));

    auto items = itemsOf (editor->getPresetsPopUpMenu());
    const int alpha = items["Alpha"], beta = items["Room/Beta"];
    const int listed = editor->presetPaths.size();

    ASSERT_TRUE (file ("Alpha.xml").deleteFile());
    ASSERT_TRUE (file ("Room/Beta.xml").deleteFile());
    items = itemsOf (editor->getPresetsPopUpMenu());
    EXPECT_EQ (items.count ("Alpha"), 0u);
    EXPECT_EQ (items.count ("Room/"), 0u); // an emptied sub-folder vanishes

    writePresetFile (file ("Gamma.xml"));
    writePresetFile (file ("Room/Beta.xml"));
    writePresetFile (file ("Alpha.xml"));
    items = itemsOf (editor->getPresetsPopUpMenu());

    EXPECT_EQ (items["Alpha"], alpha);
    EXPECT_EQ (items["Room/Beta"], beta);
    EXPECT_EQ (items["Gamma"], listed);
    EXPECT_EQ (editor->presetPaths.size(), listed + 1);
}

TEST_F (PresetMenu, ChoosingAPresetLoadsItIntoTheActiveSet)
{
    writePresetFile (file ("Speech/Voice.xml"), "Denoise=\"0.25\" Wet=\"0.75\"");
    const int id = itemsOf (editor->getPresetsPopUpMenu())["Speech/Voice"];
    const auto path = file ("Speech/Voice.xml").getFullPathName();

    processor->abSelect = 1.0f;
    const float setADenoise = valueOf (*processor->parameterSetA, ABparameters::denoise);

    editor->presetMenuChosen (id);

    EXPECT_TRUE (adaptRequested (*processor));
    EXPECT_EQ (editor->presetMenuChoice, id);
    EXPECT_EQ (editor->selectedPresetPath, path);
    EXPECT_EQ (editor->abSelectCopy, 1);
    EXPECT_EQ (editor->presetButton->getButtonText(), juce::String ("Voice"));
    EXPECT_EQ (valueOf (*processor->parameterSetB, ABparameters::denoise), 0.25f);
    EXPECT_EQ (valueOf (*processor->parameterSetB, ABparameters::wet), 0.75f);
    EXPECT_EQ (valueOf (*processor->parameterSetA, ABparameters::denoise), setADenoise);
    EXPECT_EQ (processor->parameterSetB->presetName, path);
    EXPECT_TRUE (snapshotEqualsSet (*processor, 1));
}

// A choice that loads nothing leaves everything as it was: the set's values,
// the preset it came from (the button's text and marker, the set's preset
// path and the path Save writes to) and the snapshot the marker compares
// against. A preset file that cannot be found or read is named in a warning;
// what is no preset file at all (a listed "Notesxml", an id beyond the list)
// loads nothing silently. Nothing was loaded, so the noise estimate does
// not restart either.
TEST_F (PresetMenu, APresetThatCannotBeLoadedChangesNothing)
{
    ScratchFolder elsewhere;
    const auto kept = file ("Kept.xml");
    writePresetFile (kept, "Denoise=\"0.50\"");
    writePresetFile (file ("Gone.xml"));
    writePresetFile (file ("Garbage.xml"));
    writePresetFile (file ("Truncated.xml"));
    writePresetFile (file ("Notesxml"), "Denoise=\"0.25\"");
    auto items = itemsOf (editor->getPresetsPopUpMenu());

    // Deleted after the menu was built; not XML; a whole preset cut off half
    // way; and one from anywhere that is not XML either.
    ASSERT_TRUE (file ("Gone.xml").deleteFile());
    ASSERT_TRUE (file ("Garbage.xml").replaceWithText ("Denoise 0.25, Wet 0.75"));
    const auto whole = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Preset Denoise=\"0.25\" Wet=\"0.75\" Dry=\"0.00\"/>\n";
    ASSERT_TRUE (file ("Truncated.xml").replaceWithText (juce::String (whole).substring (0, 60)));
    const auto foreign = elsewhere.folder.getChildFile ("Foreign.xml");
    ASSERT_TRUE (foreign.replaceWithText ("not a preset"));

    const auto unreadable = std::map<juce::File, juce::String> {
        { file ("Garbage.xml"), file ("Garbage.xml").loadFileAsString() },
        { file ("Truncated.xml"), file ("Truncated.xml").loadFileAsString() },
        { foreign, foreign.loadFileAsString() },
    };

    // The fixed presets keep the paths of the real user folder; make sure
    // that one is missing.
    editor->noProcessingPresetFile.deleteFile();

    struct Case
    {
        const char* what;
        std::function<void()> choose;
        juce::String warning;
    };

    const Case cases[] = {
        { "deleted after the menu was built", [&] { editor->presetMenuChosen (items["Gone"]); },
          "The preset file \"Gone.xml\" could not be found." },
        { "a fixed preset whose file is gone", [&] { editor->presetMenuChosen (5); },
          "The preset file \"No Processing.xml\" could not be found." },
        { "not XML", [&] { editor->presetMenuChosen (items["Garbage"]); },
          "The preset file \"Garbage.xml\" could not be read." },
        { "truncated", [&] { editor->presetMenuChosen (items["Truncated"]); },
          "The preset file \"Truncated.xml\" could not be read." },
        { "loaded from anywhere, not XML", [&] { editor->loadChosenPreset (foreign); },
          "The preset file \"Foreign.xml\" could not be read." },
        { "not a preset file", [&] { editor->presetMenuChosen (items["Notesxml"]); }, {} },
        { "beyond the list", [&] { editor->presetMenuChosen (editor->presetPaths.size() + 3); }, {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);

        // The set comes from Kept.xml and has been changed since.
        editor->presetMenuChosen (items["Kept"]);
        processor->parameterSetA->params[ABparameters::denoise].value = 1.5f;
        editor->timerCallback();
        ASSERT_EQ (editor->presetButton->getButtonText(), juce::String ("Kept*"));

        const auto values = processor->parameterSetA->params;
        const auto snapshot = processor->presetSnapshot[0];
        const int listed = editor->presetPaths.size();
        adaptRequested (*processor);

        c.choose();
        EXPECT_FALSE (adaptRequested (*processor));
        editor->timerCallback();

        EXPECT_EQ (editor->presetButton->getButtonText(), juce::String ("Kept*"));
        EXPECT_EQ (editor->selectedPresetPath, kept.getFullPathName());
        EXPECT_EQ (processor->parameterSetA->presetName, kept.getFullPathName());
        EXPECT_EQ (editor->presetPaths.size(), listed);
        EXPECT_FALSE (editor->presetPathsChosenHere.contains (foreign.getFullPathName()));

        for (size_t i = 0; i < values.size(); ++i)
        {
            EXPECT_EQ (processor->parameterSetA->params[i].value, values[i].value) << i;
            EXPECT_EQ (processor->presetSnapshot[0][i].value, snapshot[i].value) << i;
        }

        if (c.warning.isEmpty())
        {
            EXPECT_EQ (editor->warningWindow, nullptr);
        }
        else
        {
            ASSERT_NE (editor->warningWindow, nullptr);
            EXPECT_EQ (editor->warningWindow->getDescription(), "Warning. " + c.warning);
            EXPECT_TRUE (editor->warningWindow->isCurrentlyModal (false));
            editor->dismissMenusAndAlerts();
        }

        // Save writes where it did before: into the preset the user sees.
        editor->presetMenuChosen (2);
        EXPECT_EQ (editor->presetChooser, nullptr);
        EXPECT_EQ (juce::parseXML (kept)->getStringAttribute ("Denoise"), juce::String ("1.50"));
        EXPECT_EQ (editor->presetButton->getButtonText(), juce::String ("Kept"));
        writePresetFile (kept, "Denoise=\"0.50\"");
    }

    EXPECT_FALSE (file ("Gone.xml").exists());

    for (const auto& [unread, text] : unreadable)
        EXPECT_EQ (unread.loadFileAsString(), text) << unread.getFullPathName();
}

TEST_F (PresetMenu, SaveWritesWithoutAskingToAPresetOfTheUserFolder)
{
    const auto target = file ("Room/Hall.xml");
    writePresetFile (target, "Denoise=\"0.25\"");
    itemsOf (editor->getPresetsPopUpMenu());
    editor->presetMenuChosen (editor->presetPaths.indexOf (target.getFullPathName()));
    adaptRequested (*processor);

    processor->parameterSetA->params[ABparameters::denoise].value = 1.5f;
    ASSERT_FALSE (snapshotEqualsSet (*processor, 0));
    const int listed = editor->presetPaths.size();

    editor->presetMenuChosen (2);

    EXPECT_EQ (editor->presetChooser, nullptr);
    EXPECT_FALSE (adaptRequested (*processor));
    EXPECT_TRUE (snapshotEqualsSet (*processor, 0));
    EXPECT_EQ (juce::parseXML (target)->getStringAttribute ("Denoise"), juce::String ("1.50"));
    EXPECT_EQ (editor->selectedPresetPath, target.getFullPathName());
    EXPECT_EQ (editor->presetPaths.size(), listed);
    EXPECT_EQ (processor->parameterSetA->presetName, target.getFullPathName());
}

// Paths Save must not overwrite without asking: one that came with a host
// project outside the user folder, a listed file that is not a ".xml" file,
// a path that leads out of the folder, and none at all. Each opens the Save
// As chooser instead and writes nothing.
TEST_F (PresetMenu, SaveFallsBackToSaveAsForAnyOtherPath)
{
    ScratchFolder elsewhere;
    const auto project = elsewhere.folder.getChildFile ("Project.xml");
    writePresetFile (project, "Denoise=\"0.25\"");
    writePresetFile (file ("Notesxml"), "Denoise=\"0.25\"");

    const juce::String paths[] = {
        project.getFullPathName(),
        file ("Notesxml").getFullPathName(),
        scratch.folder.getFullPathName() + "/../" + scratch.folder.getFileName() + "-out.xml",
        {},
    };

    processor->parameterSetA->params[ABparameters::denoise].value = 1.5f;

    for (const auto& path : paths)
    {
        SCOPED_TRACE (path);
        editor->selectedPresetPath = path;
        editor->presetChooser.reset();

        editor->presetMenuChosen (2);

        ASSERT_NE (editor->presetChooser, nullptr);
        EXPECT_EQ (editor->presetChooser->getResult(), juce::File());
        EXPECT_EQ (editor->selectedPresetPath, path);
        EXPECT_FALSE (snapshotEqualsSet (*processor, 0));
        runMessageLoopFor (10);
    }

    EXPECT_EQ (juce::parseXML (project)->getStringAttribute ("Denoise"), juce::String ("0.25"));
    EXPECT_EQ (juce::parseXML (file ("Notesxml"))->getStringAttribute ("Denoise"), juce::String ("0.25"));
    EXPECT_FALSE (scratch.folder.getSiblingFile (scratch.folder.getFileName() + "-out.xml").exists());

    // Once the user has picked the project's preset in this window, Save
    // writes it.
    editor->loadChosenPreset (project);
    processor->parameterSetA->params[ABparameters::denoise].value = 1.5f;
    editor->presetChooser.reset();
    editor->presetMenuChosen (2);

    EXPECT_EQ (editor->presetChooser, nullptr);
    EXPECT_EQ (juce::parseXML (project)->getStringAttribute ("Denoise"), juce::String ("1.50"));
}

TEST_F (PresetMenu, SaveAsWritesThePresetNameOfTheChosenFile)
{
    struct Case { juce::String chosen, written; };
    const Case cases[] = {
        { "Voice 1.5", "Voice 1.xml" },
        { "Speech", "Speech.xml" },
        { "Upper.XML", "Upper.xml" },
        { "Room/Wide.xml", "Room/Wide.xml" },
    };

    file ("Room").createDirectory();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.chosen);
        processor->parameterSetA->params[ABparameters::wet].value = 0.5f;
        editor->saveChosenPresetAs (file (c.chosen));

        const auto written = file (c.written);
        ASSERT_TRUE (written.existsAsFile());
        EXPECT_EQ (juce::parseXML (written)->getStringAttribute ("Wet"), juce::String ("0.50"));
        EXPECT_EQ (editor->selectedPresetPath, written.getFullPathName());
        EXPECT_EQ (editor->presetButton->getButtonText(), written.getFileNameWithoutExtension());
        EXPECT_EQ (processor->parameterSetA->presetName, written.getFullPathName());
        EXPECT_TRUE (editor->presetPaths.contains (written.getFullPathName()));
        EXPECT_TRUE (snapshotEqualsSet (*processor, 0));
        EXPECT_FALSE (adaptRequested (*processor));
    }

    EXPECT_FALSE (file ("Voice 1.5").exists());
    EXPECT_FALSE (file ("Speech").exists());
    EXPECT_FALSE (file ("Upper.XML").exists());
}

// "default" in the user folder is the fixed preset, spelt as the window
// lists it.
TEST_F (PresetMenu, SaveAsUnderAFixedPresetsNameKeepsItsPath)
{
    editor->userPresetFolder = editor->defaultPresetFile.getParentDirectory();
    editor->saveChosenPresetAs (editor->userPresetFolder.getChildFile ("default"));

    EXPECT_EQ (editor->selectedPresetPath, editor->defaultPresetFile.getFullPathName());
    EXPECT_EQ (editor->presetPaths.indexOf (editor->selectedPresetPath), 6);
    EXPECT_EQ (editor->presetButton->getButtonText(), juce::String ("Default"));
}

// The chosen name differs from the file the save would write, and that
// file exists: nothing is written until the user agrees.
TEST_F (PresetMenu, SaveAsAsksBeforeReplacingAnotherFile)
{
    for (const int answer : { 0, 1 })
    {
        SCOPED_TRACE (answer);
        writePresetFile (file ("Speech.xml"), "Wet=\"0.25\"");
        processor->parameterSetA->params[ABparameters::wet].value = 0.5f;
        const auto pathBefore = editor->selectedPresetPath;

        editor->saveChosenPresetAs (file ("Speech"));

        auto* alert = editor->replacePresetWindow.get();
        ASSERT_NE (alert, nullptr);
        EXPECT_TRUE (alert->isVisible());
        EXPECT_TRUE (alert->isCurrentlyModal());
        EXPECT_EQ (alert->getParentComponent(), editor.get());
        EXPECT_EQ (&alert->getLookAndFeel(), &editor->lookAndFeel);
        EXPECT_EQ (alert->getAlertType(), juce::MessageBoxIconType::NoIcon) << "the framework's triangle outgrows it";
        EXPECT_EQ (juce::parseXML (file ("Speech.xml"))->getStringAttribute ("Wet"), juce::String ("0.25"));

        alert->exitModalState (answer);
        runMessageLoopFor (20);

        EXPECT_EQ (juce::parseXML (file ("Speech.xml"))->getStringAttribute ("Wet"),
                   juce::String (answer == 1 ? "0.50" : "0.25"));
        EXPECT_EQ (editor->selectedPresetPath, answer == 1 ? file ("Speech.xml").getFullPathName() : pathBefore);
        EXPECT_EQ (snapshotEqualsSet (*processor, 0), answer == 1);
        EXPECT_FALSE (file ("Speech").exists());
    }
}

// A target whose write fails (a read-only folder; the file size limit makes
// the write fail also for a user that permission bits do not stop): the set
// keeps its path, its modified state and its snapshot.
TEST_F (PresetMenu, AFailedSaveKeepsThePathAndTheModifiedState)
{
    const auto target = file ("Locked/Kept.xml");
    writePresetFile (target, "Wet=\"0.25\"");
    editor->loadChosenPreset (target);
    const auto snapshotBefore = processor->presetSnapshot[0];
    processor->parameterSetA->params[ABparameters::wet].value = 0.5f;

    ASSERT_TRUE (target.getParentDirectory().setReadOnly (true));

    rlimit previous {};
    ASSERT_EQ (getrlimit (RLIMIT_FSIZE, &previous), 0);
    const auto previousHandler = std::signal (SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    small.rlim_cur = 100;
    ASSERT_EQ (setrlimit (RLIMIT_FSIZE, &small), 0);

    editor->presetMenuChosen (2);                          // Save
    editor->saveChosenPresetAs (file ("Locked/Other"));   // Save As

    setrlimit (RLIMIT_FSIZE, &previous);
    std::signal (SIGXFSZ, previousHandler);
    target.getParentDirectory().setReadOnly (false);

    EXPECT_EQ (editor->selectedPresetPath, target.getFullPathName());
    EXPECT_EQ (editor->presetButton->getButtonText(), juce::String ("Kept"));
    EXPECT_EQ (processor->parameterSetA->presetName, target.getFullPathName());
    EXPECT_FALSE (editor->presetPaths.contains (file ("Locked/Other.xml").getFullPathName()));
    EXPECT_FALSE (file ("Locked/Other.xml").exists());
    EXPECT_EQ (juce::parseXML (target)->getStringAttribute ("Wet"), juce::String ("0.25"));

    for (size_t i = 0; i < snapshotBefore.size(); ++i)
        EXPECT_EQ (processor->presetSnapshot[0][i].value, snapshotBefore[i].value) << i;

    EXPECT_FALSE (snapshotEqualsSet (*processor, 0));
}

// Load opens its chooser at once; the noise estimate restarts only for a
// file that is read, and then starts from the loaded settings.
TEST_F (PresetMenu, LoadOpensAChooserWithoutWaitingAndRestartsTheNoiseEstimateForAFileRead)
{
    editor->presetMenuChosen (1);

    EXPECT_FALSE (adaptRequested (*processor));
    ASSERT_NE (editor->presetChooser, nullptr);
    EXPECT_EQ (editor->presetChooser->getResult(), juce::File());

    const auto preset = file ("Voice.xml");
    writePresetFile (preset, "Denoise=\"0.25\"");

    editor->loadChosenPreset ({}); // cancelled
    EXPECT_FALSE (adaptRequested (*processor));

    editor->loadChosenPreset (file ("Missing.xml"));
    EXPECT_FALSE (adaptRequested (*processor));
    editor->dismissMenusAndAlerts();

    editor->loadChosenPreset (preset);
    EXPECT_TRUE (adaptRequested (*processor));
    EXPECT_EQ (valueOf (*processor->parameterSetA, ABparameters::denoise), 0.25f);

    // The window closes while the chooser is open: its answer goes nowhere.
    editor.reset();
    runMessageLoopFor (50);
}

TEST_F (PresetMenu, AChosenFileIsLoadedOnlyWhenItIsAPresetFile)
{
    ScratchFolder elsewhere;
    const auto preset = elsewhere.folder.getChildFile ("Imported.XML");
    writePresetFile (preset, "Denoise=\"0.25\"");
    const auto other = elsewhere.folder.getChildFile ("Imported.txt");
    writePresetFile (other, "Denoise=\"1.25\"");

    const auto buttonText = editor->presetButton->getButtonText();
    editor->loadChosenPreset (juce::File());
    editor->loadChosenPreset (other);

    EXPECT_EQ (editor->presetButton->getButtonText(), buttonText);
    EXPECT_FALSE (editor->presetPaths.contains (other.getFullPathName()));
    EXPECT_NE (valueOf (*processor->parameterSetA, ABparameters::denoise), 1.25f);

    editor->loadChosenPreset (preset);

    EXPECT_EQ (valueOf (*processor->parameterSetA, ABparameters::denoise), 0.25f);
    EXPECT_EQ (editor->selectedPresetPath, preset.getFullPathName());
    EXPECT_EQ (editor->presetButton->getButtonText(), juce::String ("Imported"));
    EXPECT_EQ (processor->parameterSetA->presetName, preset.getFullPathName());
    EXPECT_TRUE (editor->presetPaths.contains (preset.getFullPathName()));
}

TEST_F (PresetMenu, TheMenuIsShownAsynchronouslyInTheWindowsStyle)
{
    editor->presetMenuChoice = -1;
    editor->showPresetsMenu();

    bool styled = false;

    for (int i = 0; i < juce::Desktop::getInstance().getNumComponents(); ++i)
        if (auto* c = juce::Desktop::getInstance().getComponent (i); c != editor.get() && c->isVisible())
            styled = styled || &c->getLookAndFeel() == &editor->lookAndFeel;

    EXPECT_TRUE (styled);
    EXPECT_EQ (editor->presetMenuChoice, -1);

    // Dismissed: the callback runs later, with id 0.
    EXPECT_TRUE (juce::PopupMenu::dismissAllActiveMenus());
    runMessageLoopFor (50);
    EXPECT_EQ (editor->presetMenuChoice, 0);
}

TEST_F (PresetMenu, AMenuOpenWhenTheWindowClosesCallsNoOne)
{
    editor->showPresetsMenu();
    editor.reset();
    juce::PopupMenu::dismissAllActiveMenus();
    runMessageLoopFor (50);
}

// The bank replaces presets of its own names and leaves the user's others.
TEST_F (PresetMenu, TheFactoryBankOverwritesItsNamesAndKeepsOthers)
{
    const auto factory = editor->factoryPresetFolder;
    ASSERT_TRUE (factory.getChildFile ("Default.xml").existsAsFile());

    writePresetFile (file ("Default.xml"), "Denoise=\"1.99\"");
    writePresetFile (file ("Mine.xml"), "Denoise=\"1.99\"");

    juce::File factorySubFolder;

    for (const auto& entry : factory.findChildFiles (juce::File::findDirectories, false))
        factorySubFolder = entry;

    ASSERT_NE (factorySubFolder, juce::File());
    const auto mineInside = file (factorySubFolder.getFileName()).getChildFile ("Mine too.xml");
    writePresetFile (mineInside);

    editor->copyAllFactoryPresets();

    EXPECT_EQ (file ("Default.xml").loadFileAsString(), factory.getChildFile ("Default.xml").loadFileAsString());
    EXPECT_TRUE (file ("No Processing.xml").existsAsFile());
    EXPECT_TRUE (file ("Mine.xml").existsAsFile());
    EXPECT_TRUE (mineInside.existsAsFile());

    for (const auto& preset : factorySubFolder.findChildFiles (juce::File::findFiles, false))
        EXPECT_EQ (file (factorySubFolder.getFileName()).getChildFile (preset.getFileName()).loadFileAsString(),
                   preset.loadFileAsString());
}

// The user folder deleted while the window is open: an answered Restore
// Factory Bank brings the whole bank back, the fixed presets included.
TEST_F (PresetMenu, RestoreFactoryBankIntoAMissingFolderGivesTheWholeBank)
{
    editor->stopTimer();
    editor->userPresetFolder = file ("Deleted/PRESETS");
    ASSERT_FALSE (editor->userPresetFolder.exists());

    editor->presetMenuChosen (4);
    auto* alert = editor->restoreWindow.get();
    ASSERT_NE (alert, nullptr);

    auto* ok = alertButton (*alert, "OK");
    ASSERT_NE (ok, nullptr);
    ok->triggerClick();
    runMessageLoopFor (20);
    editor->timerCallback();

    const auto factory = editor->factoryPresetFolder;
    int copied = 0;

    for (const auto& entry : juce::RangedDirectoryIterator (factory, true, "*", juce::File::findFiles))
    {
        const auto copy = editor->userPresetFolder.getChildFile (entry.getFile().getRelativePathFrom (factory));
        EXPECT_EQ (copy.loadFileAsString(), entry.getFile().loadFileAsString()) << copy.getFullPathName();
        ++copied;
    }

    EXPECT_GT (copied, 2);
    EXPECT_TRUE (editor->userPresetFolder.getChildFile ("Default.xml").existsAsFile());
    EXPECT_TRUE (editor->userPresetFolder.getChildFile ("No Processing.xml").existsAsFile());
}

// Restore Factory Bank only asks: the confirmation is shown without a modal
// loop, in the window's style, and nothing is copied before it is answered.
TEST_F (PresetMenu, RestoreFactoryBankShowsTheConfirmation)
{
    writePresetFile (file ("Default.xml"), "Denoise=\"1.99\"");
    const auto before = file ("Default.xml").loadFileAsString();

    editor->presetMenuChosen (4);

    EXPECT_TRUE (adaptRequested (*processor));
    auto* alert = editor->restoreWindow.get();
    ASSERT_NE (alert, nullptr);
    EXPECT_TRUE (alert->isVisible());
    EXPECT_FALSE (alert->isCurrentlyModal());
    EXPECT_EQ (alert->getParentComponent(), editor.get());
    EXPECT_EQ (&alert->getLookAndFeel(), &editor->lookAndFeel);
    EXPECT_EQ (file ("Default.xml").loadFileAsString(), before);
}

TEST_F (PresetMenu, ADismissedMenuChangesNothing)
{
    const auto path = editor->selectedPresetPath;
    const auto text = editor->presetButton->getButtonText();
    const int listed = editor->presetPaths.size();

    editor->presetMenuChosen (0);

    EXPECT_FALSE (adaptRequested (*processor));
    EXPECT_EQ (editor->presetChooser, nullptr);
    EXPECT_EQ (editor->selectedPresetPath, path);
    EXPECT_EQ (editor->presetButton->getButtonText(), text);
    EXPECT_EQ (editor->presetPaths.size(), listed);
}

//==============================================================================
// A state that the host restores while the window is open (a project reload,
// an undo, a host preset) brings its own active set and preset paths: within
// one tick the A/B button, the preset button with its marker and the path
// that Save writes to follow the processor, and Save writes the active set
// into that set's own preset file only.
TEST_F (PresetMenu, AStateRestoredWhileTheWindowIsOpenIsShownWhole)
{
    const auto presetA = file ("Voice A.xml"), presetB = file ("Voice B.xml");

    const struct
    {
        const char* what;
        float restoredSet;   // the state's active set
        bool edited;         // its values changed since its preset was loaded
        const char* text;
    } cases[] = {
        { "B active as its preset holds it", 1.0f, false, "Voice B" },
        { "B active and edited", 1.0f, true, "Voice B*" },
        { "A active and edited, over a window showing B", 0.0f, true, "Voice A*" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        writePresetFile (presetA, "Denoise=\"0.50\" Wet=\"1.00\"");
        writePresetFile (presetB, "Denoise=\"1.25\" Wet=\"1.00\"");

        // The state of another session: each set from its own preset.
        auto session = makeProcessor();
        session->loadPresetFile (presetA.getFullPathName(), 0);
        session->setPresetName (VerazOrezarozuviProcessor::presetSlotA, presetA.getFullPathName());
        session->loadPresetFile (presetB.getFullPathName(), 1);
        session->setPresetName (VerazOrezarozuviProcessor::presetSlotB, presetB.getFullPathName());
        session->abSelect = c.restoredSet;

        if (c.edited)
            session->activeSet().params[ABparameters::wet].value = 0.0f;

        juce::MemoryBlock state;
        session->getStateInformation (state);

        // The window shows the other set, from the Default preset.
        auto p = makeProcessor();
        p->abSelect = 1.0f - c.restoredSet;
        auto e = makeEditor (*p);
        e->stopTimer();
        e->userPresetFolder = scratch.folder;
        e->timerCallback();

        p->setStateInformation (state.getData(), (int) state.getSize());
        e->timerCallback();

        const auto& own = c.restoredSet == 0.0f ? presetA : presetB;
        const auto& other = c.restoredSet == 0.0f ? presetB : presetA;
        EXPECT_EQ (e->abButton->getToggleState(), c.restoredSet != 0.0f);
        EXPECT_EQ (e->abSelectCopy, c.restoredSet == 0.0f ? 0 : 1);
        EXPECT_EQ (e->selectedPresetPath, own.getFullPathName());
        EXPECT_EQ (e->presetButton->getButtonText(), juce::String (c.text));

        const auto otherBefore = other.loadFileAsString();
        e->presetMenuChosen (2);

        EXPECT_EQ (e->presetChooser, nullptr);
        EXPECT_EQ (juce::parseXML (own)->getStringAttribute ("Denoise"), juce::String (c.restoredSet == 0.0f ? "0.50" : "1.25"));
        EXPECT_EQ (juce::parseXML (own)->getStringAttribute ("Wet"), juce::String (c.edited ? "0.00" : "1.00"));
        EXPECT_EQ (other.loadFileAsString(), otherBefore);
        EXPECT_EQ (e->presetButton->getButtonText(), own.getFileNameWithoutExtension());
    }
}

// A set whose preset lies outside the user folder (loaded from anywhere) or
// deeper than the menu lists: a reopened window compares the set with that
// very file, so it shows no marker until the set is edited.
TEST_F (PresetMenu, AReopenedWindowComparesASetWithItsOwnPresetFile)
{
    ScratchFolder elsewhere;
    const auto userFolder = VerazOrezarozuviUtilities::UserPresetFolder();
    const juce::File presets[] = { elsewhere.folder.getChildFile ("Outside.xml"),
                                   userFolder.getChildFile ("Speech/Inner/Deep.xml") };

    for (const auto& preset : presets)
    {
        SCOPED_TRACE (preset.getFullPathName());
        writePresetFile (preset, "Denoise=\"0.25\" Wet=\"0.00\" TimeConstNoise=\"0.60\"");
        editor->loadChosenPreset (preset);
        ASSERT_EQ (processor->parameterSetA->presetName, preset.getFullPathName());

        editor.reset();
        editor = makeEditor (*processor);
        editor->stopTimer();
        editor->timerCallback();
        EXPECT_EQ (editor->presetButton->getButtonText(), preset.getFileNameWithoutExtension());

        processor->parameterSetA->params[ABparameters::denoise].value = 1.5f;
        editor->timerCallback();
        EXPECT_EQ (editor->presetButton->getButtonText(), preset.getFileNameWithoutExtension() + "*");
    }

    userFolder.getChildFile ("Speech/Inner").deleteRecursively();
}
