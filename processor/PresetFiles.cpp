#include "VerazOrezarozuviProcessor.h"

#include "BandEdges.h"
#include "NumberText.h"
#include "XmlReader.h"

#include <cmath>

// Preset files: one XML element "Preset" with one attribute per preset-stored
// entry of a set (every entry but "Adapt"), keyed by the entry's name without
// spaces. Band edges are kept in whole hertz so that a preset means the same
// frequencies at every sample rate; everything else in plain units with two
// decimals. Presets are exchanged between users and machines, so loading
// limits every value to its entry's range (band edges to the displayed bins).
//
// Each set has a snapshot of its values as last loaded or saved, against
// which the editor tells whether the set has been modified.

namespace
{
// Below the minimum gives the minimum, otherwise the smaller of the value and
// the maximum. An undefined value counts as 0 before the limits, as a text
// that is not a number does.
float clampToRecord (float value, const pluginParameter& record)
{
    if (std::isnan (value))
        value = 0.0f;

    if (value < record.minValue)
        return record.minValue;

    return value < record.maxValue ? value : record.maxValue;
}

// The document element of the preset file at path, or null when there is no
// such file, it cannot be read, is larger than any preset, or is not XML.
std::unique_ptr<juce::XmlElement> readPresetElement (const juce::String& path)
{
    if (! juce::File::isAbsolutePath (path))
        return {};

    const juce::File file (path);

    // Only regular files with content: a device or a pipe could block or
    // never end.
    if (! file.existsAsFile() || file.getSize() <= 0
        || file.getSize() > VerazOrezarozuviProcessor::maximumPresetFileBytes)
        return {};

    juce::FileInputStream in (file);

    if (! in.openedOk())
        return {};

    juce::MemoryBlock data;
    in.readIntoMemoryBlock (data, (ssize_t) VerazOrezarozuviProcessor::maximumPresetFileBytes + 1);

    if (in.getStatus().failed() || data.getSize() == 0
        || data.getSize() > (size_t) VerazOrezarozuviProcessor::maximumPresetFileBytes)
        return {};

    return TavrikXmlReader::parse (TavrikXmlReader::textFromFileData (data.getData(), data.getSize()));
}

// Writes the bytes to a temporary file beside the target and moves it over
// the target only when every byte has reached the disk, so that a failed
// write (a missing or read-only folder, a full disk) leaves an existing file
// as it was and is reported as a failure.
//
// XmlElement::writeTo (File) is not used for this: its buffered stream drops
// the result of a short write (a disk that fills up during the write), and
// the truncated file would then replace the old one as if all went well. An
// unbuffered stream reports a short write as a failed write.
bool replaceFile (const juce::File& target, const void* data, size_t numBytes)
{
    juce::TemporaryFile temporary (target);

    {
        juce::FileOutputStream out (temporary.getFile(), 0);

        if (! out.openedOk() || ! out.write (data, numBytes))
            return false;

        out.flush(); // and sync to the disk

        if (out.getStatus().failed())
            return false;
    }

    if (temporary.getFile().getSize() != (juce::int64) numBytes)
        return false;

    return temporary.overwriteTargetFileWithTemporary();
}
} // namespace

void VerazOrezarozuviProcessor::applyPreset (const juce::XmlElement& preset, pluginParameter* records,
                                             size_t recordCount) const
{
    // Only the first presetParamCount attributes, in document order; a later
    // attribute of the same name overrides an earlier one.
    const int examined = juce::jmin (preset.getNumAttributes(), presetParamCount);

    for (int a = 0; a < examined; ++a)
    {
        const auto& name = preset.getAttributeName (a);

        for (size_t i = 0; i < recordCount; ++i)
        {
            auto& record = records[i];

            if (! record.isPresetStored || keyForName (record.name) != name)
                continue;

            const double number = TavrikNumberText::readNumber (preset.getAttributeValue (a));

            if (TavrikBandEdges::isBandEdge (record))
            {
                record.value = TavrikBandEdges::edgeForHertz (TavrikNumberText::narrowToFloat (number), fftSize,
                                                              currentSampleRate, binLow, binHigh);
            }
            else
            {
                record.value = clampToRecord (TavrikNumberText::narrowToFloat (number), record);
            }

            break;
        }
    }

    // A file may hold its edges in any order, or only some of them; the set
    // keeps them ascending whatever it holds.
    TavrikBandEdges::order (records, recordCount);
}

bool VerazOrezarozuviProcessor::loadPresetFile (const juce::String& path, int slot)
{
    auto& set = slot == 0 ? *parameterSetA : *parameterSetB;
    const auto preset = readPresetElement (path);

    if (preset != nullptr)
    {
        applyPreset (*preset, set.params.data(), set.params.size());
        keepBandEdges (slot);
    }

    // Also after a failed load: the set is then "as loaded". The window,
    // which must not lose the preset a set came from, is told of the
    // failure and puts the snapshot back.
    setPresetParameter (slot);
    return preset != nullptr;
}

bool VerazOrezarozuviProcessor::updatePresetParameters (const juce::String& path, int slot)
{
    auto& snapshot = presetSnapshot[slot == 0 ? 0 : 1];
    const auto preset = readPresetElement (path);

    if (preset != nullptr)
        applyPreset (*preset, snapshot.data(), snapshot.size());

    return preset != nullptr;
}

bool VerazOrezarozuviProcessor::savePresetFile (const juce::String& path)
{
    // The set written is the active one, and so is the snapshot refreshed.
    const int slot = activeSlot();
    const auto& set = activeSet();

    juce::XmlElement preset ("Preset");

    for (const auto& record : set.params)
    {
        if (! record.isPresetStored)
            continue;

        const auto key = keyForName (record.name);

        if (TavrikBandEdges::isBandEdge (record))
        {
            const float bins = TavrikBandEdges::clampToBinRange (record.value, binLow, binHigh);
            preset.setAttribute (key, TavrikNumberText::oneDecimal (
                                          TavrikBandEdges::binsToHertz (bins, fftSize, currentSampleRate)));
        }
        else
        {
            preset.setAttribute (key, TavrikNumberText::twoDecimals ((double) record.value));
        }
    }

    setPresetParameter (slot);

    if (! juce::File::isAbsolutePath (path))
        return false;

    juce::MemoryOutputStream text;
    preset.writeTo (text, juce::XmlElement::TextFormat());
    return replaceFile (juce::File (path), text.getData(), text.getDataSize());
}

void VerazOrezarozuviProcessor::setPresetParameter (int slot)
{
    const auto& set = slot == 0 ? *parameterSetA : *parameterSetB;
    auto& snapshot = presetSnapshot[slot == 0 ? 0 : 1];

    for (size_t i = 0; i < snapshot.size() && i < set.params.size(); ++i)
        if (snapshot[i].isPresetStored)
            snapshot[i].value = set.params[i].value;
}
