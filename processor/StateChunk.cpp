#include "VerazOrezarozuviProcessor.h"

#include "BandEdges.h"
#include "NumberText.h"
#include "XmlReader.h"

#include <cmath>

// The host's state chunk: both parameter sets, the active set, each set's
// preset file, the processor-level parameters and the impulsive-sound switch.
//
//   offset 0   magic number 0x21324356, little-endian
//   offset 4   L, the byte length of the XML text, little-endian
//   offset 8   the XML text: one element "Parameters" on one line, UTF-8
//   offset 8+L a zero byte
//
// Values are the records' plain values (band edges as bin positions), written
// with two decimals and read back without any limit: the chunk restores a
// session exactly as it was, while preset files (PresetFiles.cpp) are what
// users exchange and are checked on loading.

namespace
{
constexpr juce::uint32 chunkMagic = 0x21324356;
constexpr int headerBytes = 8;
} // namespace

void VerazOrezarozuviProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    using namespace TavrikNumberText;

    juce::XmlElement xml ("Parameters");
    xml.setAttribute ("AB", generalNotation ((double) abSelect, 20));
    xml.setAttribute ("PresetIDA", presetNameOf (0));
    xml.setAttribute ("PresetIDB", presetNameOf (1));

    for (const auto* record : { outputGainParam.get(), byPassParam.get(), outputSwitchParam.get(),
                                outputMonitorModeParam.get(), linkParam.get() })
        xml.setAttribute (keyForName (record->name), twoDecimals ((double) record->value));

    xml.setAttribute ("ImpulsiveSound", juce::String (impulsiveSound ? 1 : 0));

    for (size_t i = 0; i < (size_t) ABparameters::count; ++i)
    {
        const auto key = keyForName (parameterSetA->params[i].name);
        xml.setAttribute (key + "A", twoDecimals ((double) parameterSetA->params[i].value));
        xml.setAttribute (key + "B", twoDecimals ((double) parameterSetB->params[i].value));
    }

    destData.reset();

    {
        juce::MemoryOutputStream out (destData, false);
        out.writeInt ((int) chunkMagic);
        out.writeInt (0); // L, filled in below
        xml.writeTo (out, juce::XmlElement::TextFormat().singleLine().withoutHeader());
        out.writeByte (0);
    }

    const auto length = (juce::uint32) (destData.getSize() - (headerBytes + 1));
    auto* bytes = static_cast<juce::uint8*> (destData.getData());

    for (int i = 0; i < 4; ++i)
        bytes[4 + i] = (juce::uint8) (length >> (8 * i));
}

void VerazOrezarozuviProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    using TavrikNumberText::narrowToFloat;
    using TavrikNumberText::readNumber;

    if (data == nullptr || sizeInBytes < headerBytes + 1)
        return;

    const auto* bytes = static_cast<const juce::uint8*> (data);

    if (juce::ByteOrder::littleEndianInt (bytes) != chunkMagic)
        return;

    const auto length = (juce::int32) juce::ByteOrder::littleEndianInt (bytes + 4);

    if (length <= 0)
        return;

    // A length beyond the data: only what is there is read.
    const auto textBytes = (size_t) juce::jmin (sizeInBytes - headerBytes, (int) length);
    const auto xml = TavrikXmlReader::parse (TavrikXmlReader::textFromUtf8 (bytes + headerBytes, textBytes));

    if (xml == nullptr)
        return;

    // An "Adapt" request that nobody has read yet is no part of the restored
    // state: left set, the host's read-back right after the restore would
    // report it and see "Adapt" at 1 where the state has 0. The engine's
    // pending noise reset stays: it is the user's command about the audio,
    // which a state neither holds nor cancels, and the next hop carries it out
    // as it would have without the restore.
    adaptTriggered = false;

    // Whatever the element is called, its attributes are read.
    auto numberOr = [&xml] (const char* key, float current)
    {
        return xml->hasAttribute (key) ? narrowToFloat (readNumber (xml->getStringAttribute (key))) : current;
    };

    abSelect = numberOr ("AB", 0.0f);

    {
        // The window may be reading the paths on the message thread.
        const juce::ScopedLock lock (presetPathLock);

        if (xml->hasAttribute ("PresetIDA"))
            parameterSetA->presetName = xml->getStringAttribute ("PresetIDA");

        if (xml->hasAttribute ("PresetIDB"))
            parameterSetB->presetName = xml->getStringAttribute ("PresetIDB");
    }

    outputGainParam->value = numberOr ("OutputGain", outputGainParam->value);
    byPassParam->value = numberOr ("ByPass", byPassParam->value);
    outputSwitchParam->value = numberOr ("OutputSwitch", outputSwitchParam->value);
    outputMonitorModeParam->value = numberOr ("OutputMonitorMode", outputMonitorModeParam->value);

    // "Link" is a whole number; a missing one keeps the current value's whole
    // part (an undefined value cannot be made whole and stays as it is).
    linkParam->value = xml->hasAttribute ("Link")
                           ? (float) TavrikNumberText::readInteger (xml->getStringAttribute ("Link"))
                           : std::trunc (linkParam->value);

    impulsiveSound = xml->hasAttribute ("ImpulsiveSound")
                     && TavrikNumberText::readInteger (xml->getStringAttribute ("ImpulsiveSound")) != 0;

    for (size_t i = 0; i < (size_t) ABparameters::count; ++i)
    {
        for (auto* set : { parameterSetA.get(), parameterSetB.get() })
        {
            auto& record = set->params[i];
            const auto key = keyForName (record.name) + (set == parameterSetA.get() ? "A" : "B");

            if (xml->hasAttribute (key))
            {
                record.value = narrowToFloat (readNumber (xml->getStringAttribute (key)));

                // The state's bins mean what they meant where it was saved.
                if (TavrikBandEdges::isBandEdge (record))
                    keepBandEdges (set == parameterSetA.get() ? 0 : 1);
            }
            else if (TavrikBandEdges::isBandEdge (record))
                record.value = TavrikBandEdges::clampToBinRange (record.value, binLow, binHigh);
        }
    }

    // The edges are restored as they were written, but a chunk that crosses
    // them (edited, or mixing present and missing edges) still gives
    // ascending edges.
    for (auto* set : { parameterSetA.get(), parameterSetB.get() })
        TavrikBandEdges::order (set->params.data(), set->params.size());

    ++restoredStates;
}
