#include "VerazOrezarozuviProcessorEditor.h"

#include "TavrikAlertWindow.h"
#include "VerazOrezarozuviProcessor.h"

#include <vector>

// The presets menu of the preset button and what its choices do: Load, Save,
// Save As, Restore Factory Bank and the presets themselves. The menu, the
// file choosers and the replace confirmation are all asynchronous: a host may
// close the window while any of them is open, so every callback first checks
// that the window still exists.

namespace
{
using Editor = VerazOrezarozuviProcessorEditor;

// The ids of the menu's commands; every id from firstPresetId on is a preset
// (an index into presetPaths).
enum MenuId
{
    menuDismissed = 0,
    loadId = 1,
    saveId = 2,
    saveAsId = 3,
    restoreBankId = 4,
    firstPresetId = 5
};

// Only a file called "something.xml" (in any case) is read or written as a
// preset: a listed "Notesxml" is shown, but it is not a preset file.
bool hasPresetExtension (const juce::String& path)
{
    return juce::File::isAbsolutePath (path) && juce::File (path).hasFileExtension ("xml");
}

// Whether path lies somewhere inside folder. A ".." component could lead
// back out of it, so a path with one never counts as inside.
bool isInsideFolder (const juce::String& path, const juce::File& folder)
{
    if (folder == juce::File() || ! juce::File::isAbsolutePath (path))
        return false;

    if (juce::StringArray::fromTokens (path, "/", {}).contains (".."))
        return false;

    return juce::File (path).isAChildOf (folder);
}

// Save overwrites without asking only what is plainly a preset of this
// user's: a ".xml" file inside the user preset folder, or one the user picked
// in a chooser of this window. A path that came with a host project or
// names a file of another kind goes through Save As instead.
bool mayOverwriteWithoutAsking (const Editor& editor, const juce::String& path)
{
    if (path.isEmpty() || ! hasPresetExtension (path))
        return false;

    return isInsideFolder (path, editor.userPresetFolder) || editor.presetPathsChosenHere.contains (path);
}

int presetNameSlot (int abSelect)
{
    return abSelect == 0 ? VerazOrezarozuviProcessor::presetSlotA : VerazOrezarozuviProcessor::presetSlotB;
}

int activeSlot (const Editor& editor)
{
    return editor.ownerProcessor->activeSlot();
}

// Records path as the active set's preset: the button shows its name.
void selectPreset (Editor& editor, const juce::String& path)
{
    editor.selectedPresetPath = path;
    editor.presetButton->setButtonText (juce::File (path).getFileNameWithoutExtension());
    editor.abSelectCopy = activeSlot (editor);
    editor.ownerProcessor->setPresetName (presetNameSlot (editor.abSelectCopy), path);

    // The window's own change: the refresh has nothing to follow.
    editor.knownPresetNames[(size_t) editor.abSelectCopy] = path;

    // The set's values and its preset are part of the saved state.
    editor.tellHostStateChanged();
}

// Runs a preset file operation of the processor on the active set. The
// processor refreshes the set's snapshot whether or not the file could be
// read or written; when it could not, the snapshot's values are put back,
// so that the modified marker goes on comparing against the preset the set
// came from. Only the values: the records' names never change, and the
// host may be preparing the processor, which reads the snapshot, meanwhile.
template <typename FileOperation>
bool keepSnapshotOnFailure (Editor& editor, FileOperation&& operation)
{
    auto& snapshot = editor.ownerProcessor->presetSnapshot[(size_t) activeSlot (editor)];
    std::vector<float> valuesBefore;

    for (const auto& record : snapshot)
        valuesBefore.push_back (record.value);

    if (operation())
        return true;

    for (size_t i = 0; i < snapshot.size() && i < valuesBefore.size(); ++i)
        snapshot[i].value = valuesBefore[i];

    return false;
}

// Loads the preset file at path into the active set and makes it the set's
// preset. Only a file that is read changes anything: one that cannot be
// found (deleted after the menu was built, or a fixed preset whose file is
// gone) or read (not XML, truncated, unreadable) leaves the set's values,
// its preset path, its snapshot and the button as they were, so that the
// marker and Save go on aiming at the preset the user sees, and the user is
// told. A path that names no preset file at all (a listed "Notesxml")
// loads nothing either. A preset that was read restarts the noise estimate,
// which then starts from the new settings; one that was not leaves the
// estimate alone, since nothing changed.
bool loadPreset (Editor& editor, const juce::String& path)
{
    if (! hasPresetExtension (path))
        return false;

    const juce::File file (path);

    if (! file.existsAsFile())
    {
        editor.showWarning ("The preset file \"" + file.getFileName() + "\" could not be found.");
        return false;
    }

    auto& processor = *editor.ownerProcessor;
    const int slot = activeSlot (editor);

    if (! keepSnapshotOnFailure (editor, [&] { return processor.loadPresetFile (path, slot); }))
    {
        editor.showWarning ("The preset file \"" + file.getFileName() + "\" could not be read.");
        return false;
    }

    processor.setParameter (ABparameters::adapt, 1.0f);
    selectPreset (editor, path);
    editor.updateUI();
    return true;
}

// Writes the active set to target. Only a written file becomes the set's
// preset: when the write fails, the set keeps its old path and the snapshot
// it is compared against (so the modified marker stays), and the user is
// told.
bool writePreset (Editor& editor, const juce::File& target, bool listIgnoringCase)
{
    auto& processor = *editor.ownerProcessor;
    const auto path = target.getFullPathName();

    if (! keepSnapshotOnFailure (editor, [&] { return processor.savePresetFile (path); }))
    {
        editor.showWarning ("The preset \"" + target.getFileNameWithoutExtension() + "\" could not be saved.");
        return false;
    }

    editor.presetPaths.addIfNotAlreadyThere (path, listIgnoringCase);
    selectPreset (editor, path);
    return true;
}

void reanchorIfLinked (Editor& editor)
{
    if (editor.linkButton != nullptr && editor.linkButton->getToggleState())
        editor.reanchorLink (Editor::LinkAnchor::presetChosen);
}

// Opens a chooser on the user preset folder; its answer is handled by
// onChosen on the message thread, after the chooser has closed (an empty
// File when it was cancelled).
void launchPresetChooser (Editor& editor, const juce::String& title, int flags,
                          void (Editor::*onChosen) (const juce::File&))
{
    editor.presetChooser = std::make_unique<juce::FileChooser> (title, editor.userPresetFolder, "*.xml");

    juce::Component::SafePointer<Editor> safeEditor (&editor);

    editor.presetChooser->launchAsync (flags, [safeEditor, onChosen] (const juce::FileChooser& chooser)
    {
        if (auto* e = safeEditor.getComponent())
            (e->*onChosen) (chooser.getResult());
    });
}

void launchSaveAsChooser (Editor& editor)
{
    launchPresetChooser (editor, "Save As...",
                         juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                             | juce::FileBrowserComponent::warnAboutOverwriting,
                         &Editor::saveChosenPresetAs);
}

// The file Save As writes for a chosen file: its extension replaced by
// ".xml" (so "Voice 1.5" gives "Voice 1.xml" and "Speech" "Speech.xml"),
// and the two fixed presets under their own spelling.
juce::File saveAsTarget (const Editor& editor, const juce::File& chosen)
{
    const auto target = chosen.withFileExtension (".xml");

    for (const auto& fixed : { editor.defaultPresetFile, editor.noProcessingPresetFile })
        if (target.getFullPathName().equalsIgnoreCase (fixed.getFullPathName()))
            return fixed;

    return target;
}

// Save As writes another file than the one chosen (its extension is the
// preset's), and the chooser asked only about the chosen one: a file that
// the save would silently replace is asked about here, without a modal loop.
// Like the window's other alerts it has no icon: the framework's warning
// triangle is drawn larger than this small alert and behind its text.
void askBeforeReplacing (Editor& editor, const juce::File& target)
{
    editor.replacePresetWindow.reset (editor.lookAndFeel.createAlertWindow (
        "Save As...", "\"" + target.getFileName() + "\" already exists.\nDo you want to replace it?", "OK", "Cancel",
        {}, juce::MessageBoxIconType::NoIcon, 2, nullptr));

    auto* alert = editor.replacePresetWindow.get();

    if (alert == nullptr)
        return; // no display: nobody to ask, so nothing is replaced

    editor.addChildComponent (*alert);
    alert->setTopLeftPosition ((editor.backgroundWidth - alert->getWidth()) / 2,
                              (editor.backgroundHeight - alert->getHeight()) / 2);

    juce::Component::SafePointer<Editor> safeEditor (&editor);

    alert->enterModalState (true, juce::ModalCallbackFunction::create ([safeEditor, target] (int result)
    {
        auto* e = safeEditor.getComponent();

        if (e == nullptr || result != 1)
            return;

        // The set the processor holds when the user answers is the one saved.
        e->followProcessorSets();

        if (writePreset (*e, target, true))
            e->presetPathsChosenHere.addIfNotAlreadyThere (target.getFullPathName());
    }), false);
}
} // namespace

void VerazOrezarozuviProcessorEditor::showPresetsMenu()
{
    auto menu = getPresetsPopUpMenu();

    // The menu is a window of its own: without this it would be drawn in the
    // framework's style. Its sub-menus take the look of their parent.
    menu.setLookAndFeel (&lookAndFeel);

    juce::Component::SafePointer<VerazOrezarozuviProcessorEditor> safeEditor (this);

    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (presetButton.get()), [safeEditor] (int itemId)
    {
        if (auto* editor = safeEditor.getComponent())
            editor->presetMenuChosen (itemId);
    });
}

void VerazOrezarozuviProcessorEditor::presetMenuChosen (int itemId)
{
    // A state restored while the menu was open decides the set acted on.
    followProcessorSets();
    presetMenuChoice = itemId;

    switch (itemId)
    {
        case menuDismissed:
            break;

        case loadId:
            // The noise estimate restarts once a file has been read.
            launchPresetChooser (*this, "Load file...",
                                 juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                                 &VerazOrezarozuviProcessorEditor::loadChosenPreset);
            return; // the re-anchoring follows the chooser's answer

        case saveId:
            if (! mayOverwriteWithoutAsking (*this, selectedPresetPath))
            {
                launchSaveAsChooser (*this);
                return;
            }

            writePreset (*this, juce::File (selectedPresetPath), false);
            break;

        case saveAsId:
            launchSaveAsChooser (*this);
            return;

        case restoreBankId:
            // The refresh timer copies the bank once the alert is answered "OK".
            if (auto* alert = restoreAlert())
            {
                ownerProcessor->setParameter (ABparameters::adapt, 1.0f);
                alert->setVisible (true);
                alert->toFront (false);
            }
            break;

        default:
            loadPreset (*this, presetPaths[itemId]); // beyond the list: an empty path, no preset
            break;
    }

    reanchorIfLinked (*this);
}

void VerazOrezarozuviProcessorEditor::loadChosenPreset (const juce::File& chosen)
{
    followProcessorSets();
    const auto path = chosen.getFullPathName();

    if (chosen != juce::File() && loadPreset (*this, path))
    {
        presetPaths.addIfNotAlreadyThere (path);
        presetPathsChosenHere.addIfNotAlreadyThere (path);
    }

    reanchorIfLinked (*this);
}

void VerazOrezarozuviProcessorEditor::saveChosenPresetAs (const juce::File& chosen)
{
    followProcessorSets();

    if (chosen != juce::File())
    {
        const auto target = saveAsTarget (*this, chosen);

        if (target != chosen && target.exists())
            askBeforeReplacing (*this, target);
        else if (writePreset (*this, target, true))
            presetPathsChosenHere.addIfNotAlreadyThere (target.getFullPathName());
    }

    reanchorIfLinked (*this);
}
