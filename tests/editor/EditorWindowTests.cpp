// The editor object: what opening the window does to the user's preset
// folder and to the host, the window's size, the order of its first entries
// in the presets list, and the header's texts.

#include "EditorTestSupport.h"
#include "IsolatedHome.h"
#include "TavrikAlertWindow.h"
#include "VerazOrezarozuviUtilities.h"

#include <gtest/gtest.h>

using namespace tavrik_test;

namespace
{
// The user preset folder as the utilities resolve it. The first test asserts it is absent before
// any editor opens, so every test here starts with no user presets unless it writes some itself.
juce::File presetFolder()
{
    return VerazOrezarozuviUtilities::UserPresetFolder();
}

// The factory bank shipped as a resource folder, the source against which each copy in the user
// folder is compared byte for byte.
juce::File factoryFolder()
{
    return VerazOrezarozuviUtilities::GetResourceFile ("./Resources/PRESETS");
}

// Writes a one-element preset file whose attributes are given as raw XML text. The parent folder
// is created first, so nested names such as "Speech/Voice.xml" work on an empty home.
void writePreset (const juce::File& file, const juce::String& attributes)
{
    file.getParentDirectory().createDirectory();
    // For attributes `Denoise="0.50"` the file body is `<Preset Denoise="0.50"/>` after the XML
    // declaration. In a void helper, a failed ASSERT returns from the helper only, and the test
    // goes on.
    ASSERT_TRUE (file.replaceWithText ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Preset " + attributes + "/>\n"));
}
} // namespace

// With no user folder at all, opening the editor copies the factory bank recursively, sub-folders
// included.
TEST (EditorWindow, OpeningCreatesThePresetFolderWithTheWholeFactoryBank)
{
    ASSERT_FALSE (presetFolder().exists());

    auto p = makeProcessor();
    auto editor = makeEditor (*p);

    ASSERT_TRUE (presetFolder().isDirectory());

    // Every file of the bank, in its own sub-folder, arrives with the same content.
    for (const auto& entry : juce::RangedDirectoryIterator (factoryFolder(), true, "*", juce::File::findFiles))
    {
        // Maps each factory file to the same relative path under the user folder. For example,
        // "Dialogue/Dialogue Light.xml" in the bank must appear at "Dialogue/Dialogue Light.xml"
        // in the user folder.
        const auto copy = presetFolder().getChildFile (entry.getFile().getRelativePathFrom (factoryFolder()));
        EXPECT_TRUE (copy.existsAsFile()) << copy.getFullPathName();
        EXPECT_EQ (copy.loadFileAsString(), entry.getFile().loadFileAsString());
    }

    // Checks one nested file by name, so the test fails if the factory folder could not be found
    // and the loop above ran zero times.
    EXPECT_TRUE (presetFolder().getChildFile ("Dialogue/Dialogue Light.xml").existsAsFile());
}

// When the folder already exists, only the two fixed presets are restored, and only when missing.
// A user's own copy of a fixed preset is left untouched, and the bank's sub-folders are not
// copied.
TEST (EditorWindow, AnExistingFolderGetsOnlyTheMissingFixedPresets)
{
    // A user folder with its own No Processing.xml but no Default.xml.
    writePreset (presetFolder().getChildFile ("No Processing.xml"), "Denoise=\"0.70\"");
    writePreset (presetFolder().getChildFile ("Mine.xml"), "Denoise=\"0.50\"");

    auto p = makeProcessor();
    auto editor = makeEditor (*p);

    EXPECT_EQ (presetFolder().getChildFile ("Default.xml").loadFileAsString(),
               factoryFolder().getChildFile ("Default.xml").loadFileAsString());
    // The user's No Processing.xml, written with 0.70, survives opening and is not replaced by the
    // factory file.
    EXPECT_TRUE (presetFolder().getChildFile ("No Processing.xml").loadFileAsString().contains ("0.70"));
    EXPECT_FALSE (presetFolder().getChildFile ("Dialogue").exists());
}

TEST (EditorWindow, AMissingNoProcessingPresetIsCopiedAlone)
{
    writePreset (presetFolder().getChildFile ("Default.xml"), "Denoise=\"0.70\"");

    auto p = makeProcessor();
    auto editor = makeEditor (*p);

    EXPECT_TRUE (presetFolder().getChildFile ("No Processing.xml").existsAsFile());
    EXPECT_TRUE (presetFolder().getChildFile ("Default.xml").loadFileAsString().contains ("0.70"));
    EXPECT_FALSE (presetFolder().getChildFile ("Room").exists());
}

// The menu's path list has five command entries at indices 0 to 4, then No Processing at 5 and
// Default at 6, then the folder's other presets.
TEST (EditorWindow, ThePresetListStartsWithTheCommandsAndTheTwoFixedPresets)
{
    writePreset (presetFolder().getChildFile ("Speech/Voice.xml"), "Denoise=\"0.50\"");

    auto p = makeProcessor();
    auto editor = makeEditor (*p);
    const auto& paths = editor->presetPaths;

    // At least eight entries: five commands, two fixed presets and the Voice preset written above.
    ASSERT_GE (paths.size(), 8);
    EXPECT_EQ (paths[0], " ");
    EXPECT_EQ (paths[1], "Load");
    EXPECT_EQ (paths[2], "Save");
    EXPECT_EQ (paths[3], "Save As");
    EXPECT_EQ (paths[4], "Restore Factory Bank");
    EXPECT_EQ (paths[5], presetFolder().getChildFile ("No Processing.xml").getFullPathName());
    EXPECT_EQ (paths[6], presetFolder().getChildFile ("Default.xml").getFullPathName());

    // Building the menu once at opening lists the presets of the folder.
    EXPECT_TRUE (paths.contains (presetFolder().getChildFile ("Speech/Voice.xml").getFullPathName()));
    // Neither set names a preset here, so both indices land on 6, the Default entry.
    EXPECT_EQ (editor->presetIndexA, 6);
    EXPECT_EQ (editor->presetIndexB, 6);
}

TEST (EditorWindow, BothSnapshotsAreReadFromTheSetsPresetFiles)
{
    // The processor starts with no preset folder (so with the defaults); the
    // window then installs the bank and compares each set with its file, set
    // B's being a preset of its own.
    auto p = makeProcessor();
    // Read before the editor opens, so the test can show that opening fills the snapshots from the
    // files while leaving set A's live values alone.
    const auto defaultDenoise = p->parameterSetA->params[ABparameters::denoise].value;

    writePreset (presetFolder().getChildFile ("Default.xml"), "Denoise=\"0.50\"");
    writePreset (presetFolder().getChildFile ("Speech/Voice.xml"), "Denoise=\"1.25\"");
    // Points set B at its own preset file, so its snapshot must come from Voice.xml (1.25) rather
    // than Default.xml (0.50).
    p->parameterSetB->presetName = presetFolder().getChildFile ("Speech/Voice.xml").getFullPathName();

    auto editor = makeEditor (*p);

    // Set A names no preset, so its snapshot is read from the Default.xml written above. Opening
    // keeps an existing Default.xml, so the value stays 0.50.
    EXPECT_FLOAT_EQ (p->presetSnapshot[0][ABparameters::denoise].value, 0.5f);
    EXPECT_FLOAT_EQ (p->presetSnapshot[1][ABparameters::denoise].value, 1.25f);
    // Snapshots are only read for comparison; set A's live denoise value keeps the processor's
    // default.
    EXPECT_FLOAT_EQ (p->parameterSetA->params[ABparameters::denoise].value, defaultDenoise);
    EXPECT_EQ (editor->presetPaths[editor->presetIndexB], p->parameterSetB->presetName);
}

// A set whose preset path is not in the list is shown on index 6, the Default entry, rather than
// on a command entry.
TEST (EditorWindow, ASetWhosePresetIsNotListedFallsBackToDefault)
{
    auto p = makeProcessor();
    p->parameterSetA->presetName = "/nowhere/Lost.xml";

    auto editor = makeEditor (*p);

    EXPECT_EQ (editor->presetIndexA, 6);
}

// With a mono input, both mode values start at 1 and the editor writes them to 0. Each write sits
// in its own begin, value, end sequence, one parameter after the other, never nested or merged.
TEST (EditorWindow, MonoInputForcesSingleModesEachWriteInItsOwnGesture)
{
    auto p = makeProcessor (1);
    p->parameterSetA->params[ABparameters::denoiseMode].value = 1.0f;
    p->parameterSetA->params[ABparameters::dereverbMode].value = 1.0f;

    ParameterRecorder recorder (*p);
    auto editor = makeEditor (*p);

    const std::vector<ParameterEvent> expected {
        { ParameterEvent::begin, 2 }, { ParameterEvent::value, 2, 0.0f }, { ParameterEvent::end, 2 },
        { ParameterEvent::begin, 8 }, { ParameterEvent::value, 8, 0.0f }, { ParameterEvent::end, 8 },
    };
    EXPECT_EQ (recorder.events, expected);

    EXPECT_EQ (p->parameterSetA->params[ABparameters::denoiseMode].value, 0.0f);
    EXPECT_EQ (p->parameterSetA->params[ABparameters::dereverbMode].value, 0.0f);
    EXPECT_TRUE (editor->denoiseSingleButton->getToggleState());
    EXPECT_TRUE (editor->dereverbSingleButton->getToggleState());
    EXPECT_FALSE (editor->denoiseDualButton->isEnabled());
    EXPECT_FALSE (editor->dereverbDualButton->isEnabled());
    EXPECT_FALSE (editor->denoiseDualKnob->isVisible());
    EXPECT_FALSE (editor->dereverbDualKnob->isVisible());
}

// With a stereo input nothing is written. Dual knob visibility follows each mode value: denoise at
// 1 shows its dual knob, while dereverb keeps its starting value and does not.
TEST (EditorWindow, StereoInputWritesNothingAndShowsTheDualKnobsOfDualModes)
{
    auto p = makeProcessor (2);
    p->parameterSetA->params[ABparameters::denoiseMode].value = 1.0f;

    ParameterRecorder recorder (*p);
    auto editor = makeEditor (*p);

    EXPECT_TRUE (recorder.events.empty());
    EXPECT_TRUE (editor->denoiseDualKnob->isVisible());
    EXPECT_FALSE (editor->dereverbDualKnob->isVisible());
    EXPECT_TRUE (editor->denoiseDualButton->isEnabled());
}

// The narrow window is 732 by 580. The advanced panel adds 162, giving 894, and the height does
// not change.
TEST (EditorWindow, TheWindowIsNarrowOrWidenedByTheAdvancedPanel)
{
    auto p = makeProcessor();

    {
        // The inner scope destroys the first editor before the second is made, so only one editor
        // is attached to the processor at a time.
        auto editor = makeEditor (*p);
        EXPECT_EQ (editor->getWidth(), 732);
        EXPECT_EQ (editor->getHeight(), 580);
        EXPECT_EQ (editor->widenedWidth, 732 + 162);
    }

    // The flag is read when the editor is built, so the second editor opens already widened.
    p->advancedWindowOpen = true;
    auto editor = makeEditor (*p);
    EXPECT_EQ (editor->getWidth(), 894);
    EXPECT_EQ (editor->getHeight(), 580);
}

// Opening adds no desktop component, and both alert pointers stay null until something asks for
// them.
TEST (EditorWindow, OpeningMakesNoWindowOfItsOwn)
{
    // Hosts and the LV2 bundle's build make editors where there may be no
    // display: nothing goes on the desktop until the user asks for it.
    auto p = makeProcessor();
    const int windowsBefore = juce::Desktop::getInstance().getNumComponents();
    auto editor = makeEditor (*p);

    EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), windowsBefore);
    EXPECT_EQ (editor->aboutWindow, nullptr);
    EXPECT_EQ (editor->restoreWindow, nullptr);
}

// The accessors create the alerts on demand, although both are null right after opening. Each is
// centred on the 732 by 580 background; an alert 300 wide would sit at x = 366 - 150 = 216.
TEST (EditorWindow, AlertsAreCentredOnTheBackground)
{
    auto p = makeProcessor();
    auto editor = makeEditor (*p);
    const int windowsBefore = juce::Desktop::getInstance().getNumComponents();

    // The window count was taken after opening, so an alert created here must not add a desktop
    // window.
    for (auto* alert : { editor->aboutAlert(), editor->restoreAlert() })
    {
        ASSERT_NE (alert, nullptr);
        EXPECT_FALSE (alert->isVisible());
        EXPECT_EQ (alert->getX(), 732 / 2 - alert->getWidth() / 2);
        EXPECT_EQ (alert->getY(), 580 / 2 - alert->getHeight() / 2);
        EXPECT_GT (alert->getWidth(), 0);
    }

    // Asking again gives the same alert; both are the editor's children.
    EXPECT_EQ (editor->aboutAlert(), editor->aboutWindow.get());
    EXPECT_EQ (editor->aboutWindow->getParentComponent(), editor.get());
    EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), windowsBefore);

    // Laying out again changes nothing.
    const auto bounds = editor->aboutWindow->getBounds();
    // A second layout pass must leave an existing alert's bounds unchanged.
    editor->resized();
    EXPECT_EQ (editor->aboutWindow->getBounds(), bounds);
}

// abSelect of 1 makes set B the active set, and the header then shows set B's preset. The file
// does not need to exist for its name to be shown.
TEST (EditorWindow, HeaderTextsAndTheAbSwitch)
{
    auto p = makeProcessor();
    p->abSelect = 1.0f;
    p->parameterSetB->presetName = presetFolder().getChildFile ("Speech/Voice 1.xml").getFullPathName();

    auto editor = makeEditor (*p);

    // The preset of the active set, by file name alone.
    EXPECT_EQ (editor->presetButton->getButtonText(), "Voice 1");
    // The header shows the file name alone, without folder or extension, while the editor keeps
    // the full path.
    EXPECT_EQ (editor->selectedPresetPath, p->parameterSetB->presetName);
    EXPECT_TRUE (editor->abButton->getToggleState());
    EXPECT_EQ (editor->abSelectCopy, 1);

    ASSERT_NE (editor->aboutAlert(), nullptr);
    ASSERT_NE (editor->restoreAlert(), nullptr);
    EXPECT_EQ (editor->aboutWindow->getName(), "About TAVRIK (AAX/AU/VST2.4/VST3/RTAS)");
    // The framework keeps an alert's title and message as its description.
    const auto about = editor->aboutWindow->getDescription();
    // The description starts with the title followed by the version and an opening revision part.
    EXPECT_TRUE (about.startsWith ("About TAVRIK (AAX/AU/VST2.4/VST3/RTAS). \n Version: 1.1 (rev: ")) << about;
    EXPECT_TRUE (about.endsWith (")"));
    // The revision text between the brackets must not be empty.
    EXPECT_FALSE (about.contains ("(rev: )"));
    EXPECT_EQ (editor->restoreWindow->getName(), "Restore Factory Bank");
    EXPECT_EQ (editor->restoreWindow->getNumButtons(), 2);
}

// The processor's own editor factory returns this editor class and registers it as the active
// editor. The unique_ptr deletes it at the end of the test.
TEST (EditorWindow, TheProcessorOpensThisWindow)
{
    auto p = makeProcessor();
    std::unique_ptr<juce::AudioProcessorEditor> editor (p->createEditorIfNeeded());

    ASSERT_NE (dynamic_cast<VerazOrezarozuviProcessorEditor*> (editor.get()), nullptr);
    EXPECT_EQ (p->getActiveEditor(), editor.get());
}
