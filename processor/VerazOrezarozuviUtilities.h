#pragma once

#include <juce_core/juce_core.h>

// Access to the files that ship inside the plug-in's own bundle.
namespace VerazOrezarozuviUtilities
{
// The file at relativePath under the bundle's Contents folder (the folder that
// holds Resources/). A leading "./" is dropped, each leading "../" climbs one
// folder, and an absolute path comes back unchanged. Never fails; the file need
// not exist.
//
// Layouts: VST3  <name>.vst3/Contents/x86_64-linux/<name>.so -> <name>.vst3/Contents
//          LV2   <name>.lv2/<name>.so                        -> <name>.lv2
//          Standalone and test programs: the folder of the executable.
juce::File GetResourceFile (const juce::String& relativePath);

// The user's preset folder: Documents/Velmora/TAVRIK/PRESETS, wherever the
// desktop puts the Documents folder (on Linux the XDG user-dirs setting).
juce::File UserPresetFolder();

// The Contents folder for a given module file (the rule GetResourceFile
// applies to the running module).
juce::File contentsFolderOf (const juce::File& module);

// Fills destination with exactly count doubles read raw (little-endian) from
// the file at path (resolved with GetResourceFile). Whatever the file does not
// supply is zero. Reports the outcome as one line on standard output. The last
// argument is not read.
void readHex (const char* path, void* destination, int count, int);
} // namespace VerazOrezarozuviUtilities
