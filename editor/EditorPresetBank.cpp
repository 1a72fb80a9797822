#include "VerazOrezarozuviProcessorEditor.h"

#include "VerazOrezarozuviProcessor.h"
#include "VerazOrezarozuviUtilities.h"

// The user preset folder, the factory bank copied into it from the bundle,
// and the path list behind the presets menu. A menu item's id is an index
// into presetPaths; a path, once listed, keeps its index for the life of the
// window, so ids stay stable while presets come and go on disk.

namespace
{
// The menu commands and the two fixed presets take the first ids; entry 0 is
// a placeholder because a dismissed menu reports id 0.
constexpr const char* fixedEntries[] = { " ", "Load", "Save", "Save As", "Restore Factory Bank" };

// Preset files end in "xml", with or without a dot before it. Linux file
// names are case-sensitive, but a preset called "Voice.XML" is still a
// preset, so the match ignores case.
bool isPresetFileName (const juce::String& fileName)
{
    return fileName.endsWithIgnoreCase ("xml");
}

// A folder's entries of one kind, in name order: the file system's own order
// is arbitrary on Linux, and a menu should read the same every time.
juce::Array<juce::File> entriesOf (const juce::File& folder, int whatToLookFor)
{
    auto entries = folder.findChildFiles (whatToLookFor, false, "*");
    entries.sort();
    return entries;
}
} // namespace

void VerazOrezarozuviProcessorEditor::initPresetFolder()
{
    userPresetFolder = VerazOrezarozuviUtilities::UserPresetFolder();

    if (! userPresetFolder.exists())
    {
        userPresetFolder.createDirectory();
        copyAllFactoryPresets();
    }

    defaultPresetFile = userPresetFolder.getChildFile ("Default.xml");

    if (! defaultPresetFile.existsAsFile())
        copyFactoryPreset (defaultPresetFile.getFileNameWithoutExtension());

    noProcessingPresetFile = userPresetFolder.getChildFile ("No Processing.xml");

    if (! noProcessingPresetFile.existsAsFile())
        copyFactoryPreset (noProcessingPresetFile.getFileNameWithoutExtension());
}

void VerazOrezarozuviProcessorEditor::initPresetBookkeeping()
{
    for (const auto* entry : fixedEntries)
        presetPaths.addIfNotAlreadyThere (entry);

    presetPaths.addIfNotAlreadyThere (noProcessingPresetFile.getFullPathName());
    presetPaths.add (defaultPresetFile.getFullPathName());

    // Building the menu once lists every preset of the folder.
    getPresetsPopUpMenu();

    // The count first: a state restored while the rest is read is then
    // still followed at the first tick.
    auto& processor = *ownerProcessor;
    restoresSeen = processor.stateRestoreCount();
    abSelectCopy = processor.activeSlot();
    knownPresetNames = { processor.presetNameOf (0), processor.presetNameOf (1) };
    selectedPresetPath = knownPresetNames[(size_t) abSelectCopy];

    // The modified-preset marker compares each set with its preset file as
    // stored on disk.
    readPresetSnapshot (0);
    readPresetSnapshot (1);
}

// The set's own preset file, wherever it lies (loaded from anywhere, or from
// deeper than the menu lists): compared with anything else, an unmodified
// set would show as modified. Only when that file cannot be read does the
// snapshot come from the listed preset of that path, or from the Default
// preset when the path is not listed; when neither can be read it stays.
void VerazOrezarozuviProcessorEditor::readPresetSnapshot (int slot)
{
    auto& processor = *ownerProcessor;
    const auto presetName = knownPresetNames[slot == 0 ? 0 : 1];

    const int listed = presetPaths.indexOf (presetName);
    const int index = listed >= 0 ? listed : presetPaths.indexOf (defaultPresetFile.getFullPathName());
    (slot == 0 ? presetIndexA : presetIndexB) = index;

    if (processor.updatePresetParameters (presetName, slot))
        return;

    if (presetPaths[index] != presetName)
        processor.updatePresetParameters (presetPaths[index], slot);
}

juce::PopupMenu VerazOrezarozuviProcessorEditor::getPresetsPopUpMenu()
{
    juce::PopupMenu menu;

    for (int id = 1; id < (int) std::size (fixedEntries); ++id)
        menu.addItem (id, fixedEntries[id]);

    menu.addItem (5, noProcessingPresetFile.getFileNameWithoutExtension());
    menu.addItem (6, defaultPresetFile.getFileNameWithoutExtension());

    // One sub-menu per sub-folder (one level deep) that holds preset files.
    for (const auto& folder : entriesOf (userPresetFolder, juce::File::findDirectories))
    {
        juce::Array<juce::File> presets;

        for (const auto& file : entriesOf (folder, juce::File::findFiles))
            if (isPresetFileName (file.getFileName()))
                presets.add (file);

        if (presets.isEmpty())
            continue;

        juce::PopupMenu subMenu;

        for (const auto& file : presets)
        {
            if (file.isHidden())
                continue;

            presetPaths.addIfNotAlreadyThere (file.getFullPathName());
            subMenu.addItem (presetPaths.indexOf (file.getFullPathName()), file.getFileNameWithoutExtension());
        }

        // A folder of hidden presets only is shown, but cannot be opened.
        const bool hasItems = subMenu.getNumItems() > 0;
        menu.addSubMenu (folder.getFileName(), subMenu, hasItems);
    }

    // The presets of the folder itself; the two fixed ones are already items
    // 5 and 6.
    for (const auto& file : entriesOf (userPresetFolder, juce::File::findFiles))
    {
        if (! isPresetFileName (file.getFileName()))
            continue;

        presetPaths.addIfNotAlreadyThere (file.getFullPathName());

        const auto name = file.getFileNameWithoutExtension();

        if (name.equalsIgnoreCase (defaultPresetFile.getFileNameWithoutExtension())
            || name.equalsIgnoreCase (noProcessingPresetFile.getFileNameWithoutExtension()))
            continue;

        menu.addItem (presetPaths.indexOf (file.getFullPathName()), name);
    }

    return menu;
}

void VerazOrezarozuviProcessorEditor::copyAllFactoryPresets()
{
    // The folder may have gone since the window opened (the user deleted
    // it): a file can only be copied into a folder that exists, and the
    // bank's files would otherwise arrive only where a sub-folder's copy
    // happened to create the folder first.
    userPresetFolder.createDirectory();

    for (const auto& entry : entriesOf (factoryPresetFolder, juce::File::findFilesAndDirectories))
    {
        if (entry.isHidden())
            continue;

        const auto target = userPresetFolder.getChildFile (entry.getFileName());

        if (entry.isDirectory())
            entry.copyDirectoryTo (target);
        else
            entry.copyFileTo (target);
    }
}

void VerazOrezarozuviProcessorEditor::copyFactoryPreset (juce::String name)
{
    const auto source = factoryPresetFolder.getChildFile (name).withFileExtension (".xml");
    source.copyFileTo (userPresetFolder.getChildFile (source.getFileName()));
}
