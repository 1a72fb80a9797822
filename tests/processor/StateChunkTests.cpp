// The host's state chunk: its bytes for a known state (golden file), the
// round trip, and every reading rule, including the inputs that must be
// ignored as a whole.

#include "PersistenceTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tavrik_test;

namespace
{
constexpr float finf = std::numeric_limits<float>::infinity();
constexpr float fnan = std::numeric_limits<float>::quiet_NaN();

// The known state of data/golden_state_chunk.bin (see data/README.md).
void makeGoldenState (VerazOrezarozuviProcessor& p)
{
    auto& a = p.parameterSetA->params;
    auto& b = p.parameterSetB->params;

    p.abSelect = 1.0f;
    p.parameterSetA->presetName = "/home/user/Documents/Velmora/TAVRIK/PRESETS/Dialogue/Dialogue Light.xml";
    p.parameterSetB->presetName = juce::String::fromUTF8 ("/tmp/Tom & Jerry's <\"mix\"> Caf\xc3\xa9.xml");
    p.outputGainParam->value = 0.004f;
    p.byPassParam->value = 1.0f;
    p.outputSwitchParam->value = 3.0f;
    p.outputMonitorModeParam->value = 1.0f;
    p.linkParam->value = 1.0f;
    p.impulsiveSound = true;

    a[ABparameters::signalPath].value = 4.0f;
    a[ABparameters::parallelBalance].value = 0.355f;
    a[ABparameters::dereverb].value = 1e24f;
    a[ABparameters::artControlNorm].value = 1.0f / 24.0f;

    b[ABparameters::denoise].value = -0.001f;
    b[ABparameters::band2].value = 1234.5678f;
    b[ABparameters::rangeBand1].value = 0.995f;
    b[ABparameters::intensityBand4].value = 3e20f;
    b[ABparameters::artControlImp].value = 12345678.0f;
}

// A chunk holding one "Parameters" element with the given attribute text.
std::string chunkWithAttributes (const std::string& attributes)
{
    return chunkAround ("<Parameters " + attributes + "/>");
}

void expectSameSetsAndSettings (const VerazOrezarozuviProcessor& p, const VerazOrezarozuviProcessor& q)
{
    EXPECT_EQ (q.abSelect, p.abSelect);
    EXPECT_EQ (q.impulsiveSound, p.impulsiveSound);
    EXPECT_EQ (q.parameterSetA->presetName, p.parameterSetA->presetName);
    EXPECT_EQ (q.parameterSetB->presetName, p.parameterSetB->presetName);
    EXPECT_EQ (q.byPassParam->value, p.byPassParam->value);
    EXPECT_EQ (q.outputGainParam->value, p.outputGainParam->value);
    EXPECT_EQ (q.outputSwitchParam->value, p.outputSwitchParam->value);
    EXPECT_EQ (q.outputMonitorModeParam->value, p.outputMonitorModeParam->value);
    EXPECT_EQ (q.linkParam->value, p.linkParam->value);

    for (size_t i = 0; i < (size_t) ABparameters::count; ++i)
    {
        EXPECT_EQ (q.parameterSetA->params[i].value, p.parameterSetA->params[i].value) << i;
        EXPECT_EQ (q.parameterSetB->params[i].value, p.parameterSetB->params[i].value) << i;
    }
}
} // namespace

TEST (StateChunk, GoldenChunkByteForByte)
{
    VerazOrezarozuviProcessor p;
    makeGoldenState (p);

    const auto golden = readBytes (juce::File (TAVRIK_TEST_DATA_DIR "/golden_state_chunk.bin"));
    ASSERT_FALSE (golden.empty());
    EXPECT_EQ (bytesOf (stateOf (p)), golden);
}

TEST (StateChunk, LayoutMagicLengthTextAndZero)
{
    VerazOrezarozuviProcessor p;
    juce::MemoryBlock chunk;
    chunk.setSize (100000);
    chunk.fillWith (0xaa); // replaced, not appended to
    p.getStateInformation (chunk);

    const auto bytes = bytesOf (chunk);
    ASSERT_GT (bytes.size(), (size_t) 9);
    EXPECT_EQ (bytes.substr (0, 4), std::string ("\x56\x43\x32\x21", 4));

    const auto length = juce::ByteOrder::littleEndianInt (bytes.data() + 4);
    EXPECT_EQ ((size_t) length + 9, bytes.size());
    EXPECT_EQ (bytes.back(), '\0');

    // One line, no declaration, the element name first and the empty-element end last.
    const auto text = xmlTextOf (chunk);
    EXPECT_EQ (text.rfind ("<Parameters AB=\"0\" PresetIDA=\"", 0), (size_t) 0);
    EXPECT_EQ (text.substr (text.size() - 13), "WetB=\"1.00\"/>");
    EXPECT_EQ (text.find ('\n'), std::string::npos);
    EXPECT_EQ (text.find ('\0'), std::string::npos);

    // 85 attributes in order.
    const auto xml = juce::parseXML (juce::String::fromUTF8 (text.data(), (int) text.size()));
    ASSERT_NE (xml, nullptr);
    ASSERT_EQ (xml->getNumAttributes(), 85);

    const char* const head[] = { "AB", "PresetIDA", "PresetIDB", "OutputGain", "ByPass", "OutputSwitch",
                                 "OutputMonitorMode", "Link", "ImpulsiveSound", "SignalPathA", "SignalPathB",
                                 "ParallelBalanceA", "ParallelBalanceB", "DenoiseModeA" };

    for (int i = 0; i < (int) std::size (head); ++i)
        EXPECT_EQ (xml->getAttributeName (i), juce::String (head[i]));

    EXPECT_EQ (xml->getAttributeName (9 + 2 * 10), juce::String ("TimeConstRevLFA"));
    EXPECT_EQ (xml->getAttributeName (9 + 2 * 30 + 1), juce::String ("Band1B"));
    EXPECT_EQ (xml->getAttributeName (84), juce::String ("WetB"));
}

TEST (StateChunk, WritingChangesNothingAndTwiceGivesIdenticalBytes)
{
    VerazOrezarozuviProcessor p;
    makeDistinctive (p);
    const StoredValues before (p);

    const auto first = stateOf (p);
    const auto second = stateOf (p);

    EXPECT_EQ (bytesOf (first), bytesOf (second));
    EXPECT_TRUE (StoredValues (p) == before);
}

TEST (StateChunk, RoundTripWithSetBActive)
{
    VerazOrezarozuviProcessor p;
    makeDistinctive (p);
    p.abSelect = 1.0f;

    VerazOrezarozuviProcessor q;
    const auto chunk = stateOf (p);
    q.setStateInformation (chunk.getData(), (int) chunk.getSize());

    EXPECT_EQ (q.abSelect, 1.0f);
    EXPECT_TRUE (q.impulsiveSound);
    EXPECT_EQ (q.parameterSetB->presetName, juce::String ("/presets/B & C.xml"));
    expectSameSetsAndSettings (p, q);
    EXPECT_EQ (bytesOf (stateOf (q)), bytesOf (chunk));
}

// Each of these is not a chunk: nothing changes, snapshots included.
TEST (StateChunk, DataThatIsNotAChunkIsIgnoredAsAWhole)
{
    const std::string valid = chunkWithAttributes ("AB=\"1\" OutputGainA=\"0.20\"");

    struct Case
    {
        const char* what;
        std::string data;
    };

    const Case cases[] = {
        { "empty", std::string() },
        { "eight bytes", valid.substr (0, 8) },
        { "another magic number", chunkWithAttributes ("AB=\"1\"").replace (0, 4, "\x57\x43\x32\x21", 4) },
        { "big-endian magic", chunkWithAttributes ("AB=\"1\"").replace (0, 4, "\x21\x32\x43\x56", 4) },
        { "length 0", chunkAround ("<Parameters AB=\"1\"/>", 0) },
        { "length -1", chunkAround ("<Parameters AB=\"1\"/>", 0xffffffffLL) },
        { "length of the lowest int", chunkAround ("<Parameters AB=\"1\"/>", 0x80000000LL) },
        { "text that is not XML", chunkAround ("AB=\"1\" this is not XML") },
        { "white space only", chunkAround ("   \n ") },
        { "unterminated element", chunkAround ("<Parameters AB=\"1\"") },
        { "unterminated element after a comment", chunkAround ("<!-- c --> <Parameters AB=\"1\" Link=\"1\"   ") },
        { "a length that cuts between two attributes",
          chunkAround ("<Parameters AB=\"1\" OutputGain=\"0.20\"/>", 18) },
        { "unterminated value", chunkAround ("<Parameters AB=\"1/>") },
        { "unmatched tags", chunkAround ("<Parameters AB=\"1\"><x></Parameters>") },
        { "a length that cuts the element", chunkAround ("<Parameters AB=\"1\" OutputGain=\"0.20\"/>", 20) },
        { "a byte order mark before the element", chunkAround ("\xef\xbb\xbf<Parameters AB=\"1\"/>") },
        { "UTF-16 text", chunkAround (std::string ("<\0P\0 \0A\0B\0=\0\"\0001\0\"\0/\0>\0", 22)) },
        { "a zero byte inside the element", chunkAround (std::string ("<Parameters AB=\"1\"\0/>", 21)) },
        { "a comment only", chunkAround ("<!-- <Parameters AB=\"1\"/> -->") },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        VerazOrezarozuviProcessor p;
        makeDistinctive (p);
        p.setPresetParameter (0);
        const StoredValues before (p);

        p.setStateInformation (c.data.data(), (int) c.data.size());
        EXPECT_TRUE (StoredValues (p) == before);
    }

    // No data at all, whatever size the host claims.
    VerazOrezarozuviProcessor p;
    const StoredValues before (p);
    p.setStateInformation (nullptr, 1000);
    EXPECT_TRUE (StoredValues (p) == before);
}

TEST (StateChunk, LengthBeyondTheDataReadsWhatIsThere)
{
    VerazOrezarozuviProcessor p;
    restore (p, chunkAround ("<Parameters AB=\"1\" OutputGain=\"0.20\"/>", 1000000));
    EXPECT_EQ (p.abSelect, 1.0f);
    EXPECT_EQ (p.outputGainParam->value, 0.2f);

    // A length that ends right after the element: what follows is not read.
    VerazOrezarozuviProcessor q;
    const std::string element = "<Parameters AB=\"1\"/>";
    restore (q, chunkAround (element + " garbage <<<", (long long) element.size()));
    EXPECT_EQ (q.abSelect, 1.0f);
}

TEST (StateChunk, ElementOfAnyNameIsRead)
{
    VerazOrezarozuviProcessor p;
    restore (p, chunkAround ("<SomethingElse AB=\"1\" DenoiseA=\"0.50\"/>"));
    EXPECT_EQ (p.abSelect, 1.0f);
    EXPECT_EQ (p.parameterSetA->params[ABparameters::denoise].value, 0.5f);

    // With an XML declaration, comments and children, the element's own
    // attributes are what counts.
    VerazOrezarozuviProcessor q;
    restore (q, chunkAround ("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><!-- x --><P DenoiseB=\"0.25\">"
                             "<child DenoiseB=\"9\"/>text</P>"));
    EXPECT_EQ (q.parameterSetB->params[ABparameters::denoise].value, 0.25f);
}

TEST (StateChunk, MissingAttributes)
{
    VerazOrezarozuviProcessor p;
    makeDistinctive (p);
    p.abSelect = 1.0f;
    p.linkParam->value = 1.75f;
    const StoredValues before (p);

    restore (p, chunkWithAttributes ("PresetIDA=\"/new/A.xml\""));

    EXPECT_EQ (p.abSelect, 0.0f);                  // no "AB": set A
    EXPECT_FALSE (p.impulsiveSound);               // no "ImpulsiveSound": off
    EXPECT_EQ (p.linkParam->value, 1.0f);          // no "Link": the current value's whole part
    EXPECT_EQ (p.parameterSetA->presetName, juce::String ("/new/A.xml"));
    EXPECT_EQ (p.parameterSetB->presetName, before.presetNameB);

    // Everything else keeps its value (the band edges of the distinctive state
    // lie inside the bin range).
    VerazOrezarozuviProcessor reference;
    makeDistinctive (reference);

    for (size_t i = 0; i < (size_t) ABparameters::count; ++i)
    {
        EXPECT_EQ (p.parameterSetA->params[i].value, reference.parameterSetA->params[i].value) << i;
        EXPECT_EQ (p.parameterSetB->params[i].value, reference.parameterSetB->params[i].value) << i;
    }

    EXPECT_EQ (p.outputGainParam->value, reference.outputGainParam->value);
    EXPECT_EQ (p.byPassParam->value, reference.byPassParam->value);
    EXPECT_EQ (p.outputSwitchParam->value, reference.outputSwitchParam->value);
    EXPECT_EQ (p.outputMonitorModeParam->value, reference.outputMonitorModeParam->value);
}

TEST (StateChunk, MissingBandEdgeIsPulledIntoTheBinRangePresentOneIsNot)
{
    VerazOrezarozuviProcessor p;
    auto& a = p.parameterSetA->params;
    auto& b = p.parameterSetB->params;
    const auto low = (float) p.binLow, high = (float) p.binHigh;

    a[ABparameters::band1].value = 0.5f;     // missing, below the range
    a[ABparameters::band2].value = 1.0f;     // missing, below the range
    a[ABparameters::band3].value = 5000.0f;  // missing, above the range
    b[ABparameters::band1].value = 200.0f;   // present below the range: stored as written
    b[ABparameters::band2].value = fnan;     // missing, undefined: the lowest bin
    b[ABparameters::band3].value = 100.0f;   // missing, inside: unchanged

    restore (p, chunkWithAttributes ("Band1B=\"0.50\" DenoiseA=\"9.00\""));

    EXPECT_EQ (a[ABparameters::band1].value, low);
    EXPECT_EQ (a[ABparameters::band2].value, low);
    EXPECT_EQ (a[ABparameters::band3].value, high);
    EXPECT_EQ (b[ABparameters::band1].value, 0.5f);
    EXPECT_EQ (b[ABparameters::band2].value, low);
    EXPECT_EQ (b[ABparameters::band3].value, 100.0f);
    EXPECT_EQ (a[ABparameters::denoise].value, 9.0f); // above the maximum 2: not limited
}

// A chunk whose band edges cross restores them in ascending order, in both
// sets, each value as it was written (present ones unlimited, missing ones
// pulled into the bin range first).
TEST (StateChunk, CrossedBandEdgesAreRestoredInOrder)
{
    VerazOrezarozuviProcessor p;
    auto& a = p.parameterSetA->params;
    auto& b = p.parameterSetB->params;
    const auto high = (float) p.binHigh;
    b[ABparameters::band1].value = 20.0f;     // missing, inside: unchanged
    b[ABparameters::band2].value = 5000.0f;   // missing, above the range: the highest bin

    restore (p, chunkWithAttributes ("Band1A=\"300.00\" Band2A=\"20.50\" Band3A=\"100.25\" "
                                     "Band3B=\"0.50\""));

    EXPECT_EQ (a[ABparameters::band1].value, 20.5f);
    EXPECT_EQ (a[ABparameters::band2].value, 100.25f);
    EXPECT_EQ (a[ABparameters::band3].value, 300.0f);
    EXPECT_EQ (b[ABparameters::band1].value, 0.5f);
    EXPECT_EQ (b[ABparameters::band2].value, 20.0f);
    EXPECT_EQ (b[ABparameters::band3].value, high);

    // Edges in order are restored where they were.
    VerazOrezarozuviProcessor q;
    makeDistinctive (q);
    VerazOrezarozuviProcessor r;
    const auto chunk = stateOf (q);
    r.setStateInformation (chunk.getData(), (int) chunk.getSize());

    for (const int edge : { (int) ABparameters::band1, (int) ABparameters::band2, (int) ABparameters::band3 })
    {
        EXPECT_EQ (r.parameterSetA->params[(size_t) edge].value, q.parameterSetA->params[(size_t) edge].value);
        EXPECT_EQ (r.parameterSetB->params[(size_t) edge].value, q.parameterSetB->params[(size_t) edge].value);
    }
}

TEST (StateChunk, NumbersAsWrittenAndRead)
{
    VerazOrezarozuviProcessor p;
    p.parameterSetA->params[ABparameters::dereverb].value = 1e24f;
    p.outputGainParam->value = 0.004f;
    p.parameterSetB->params[ABparameters::artControlNorm].value = 1.0f / 24.0f;

    const auto chunk = stateOf (p);
    const auto text = xmlTextOf (chunk);
    EXPECT_NE (text.find ("DereverbA=\"1e+24\""), std::string::npos);
    EXPECT_NE (text.find ("OutputGain=\"0.00\""), std::string::npos);
    EXPECT_NE (text.find ("ArtControlNormB=\"0.04\""), std::string::npos);

    VerazOrezarozuviProcessor q;
    q.setStateInformation (chunk.getData(), (int) chunk.getSize());
    EXPECT_EQ (q.parameterSetA->params[ABparameters::dereverb].value, 1e24f);
    EXPECT_EQ (q.outputGainParam->value, 0.0f);
    EXPECT_EQ (q.parameterSetB->params[ABparameters::artControlNorm].value, 0.04f);
}

TEST (StateChunk, LinkAndImpulsiveSoundAreWholeNumbers)
{
    const struct { const char* attributes; float link; bool impulsive; } cases[] = {
        { "Link=\"1.00\" ImpulsiveSound=\"1\"", 1.0f, true },
        { "Link=\"2.70\" ImpulsiveSound=\"2\"", 2.0f, true },
        { "Link=\"-1.50\" ImpulsiveSound=\"0.90\"", -1.0f, false },
        { "Link=\"x\" ImpulsiveSound=\"0\"", 0.0f, false },
    };

    for (const auto& c : cases)
    {
        VerazOrezarozuviProcessor p;
        p.impulsiveSound = ! c.impulsive;
        restore (p, chunkWithAttributes (c.attributes));
        EXPECT_EQ (p.linkParam->value, c.link) << c.attributes;
        EXPECT_EQ (p.impulsiveSound, c.impulsive) << c.attributes;
    }
}

TEST (StateChunk, PresentValuesAreStoredWithoutLimits)
{
    VerazOrezarozuviProcessor p;
    restore (p, chunkWithAttributes ("AB=\"0.5\" OutputGain=\"5.00\" OutputSwitch=\"-2.00\" "
                                     "DenoiseTypeA=\"7.50\" RangeBand2B=\"-3.00\" AdaptA=\"1.00\""));
    EXPECT_EQ (p.abSelect, 0.5f); // any value but 0 selects set B
    EXPECT_EQ (p.outputGainParam->value, 5.0f);
    EXPECT_EQ (p.outputSwitchParam->value, -2.0f);
    EXPECT_EQ (p.parameterSetA->params[ABparameters::denoiseType].value, 7.5f);
    EXPECT_EQ (p.parameterSetB->params[ABparameters::rangeBand2].value, -3.0f);
    EXPECT_EQ (p.parameterSetA->params[ABparameters::adapt].value, 1.0f);
    EXPECT_EQ (&p.activeSet(), p.parameterSetB.get());
}

// Values that are not finite still give a well-formed chunk; their texts read
// back as 0. Numbers too large for a float read as infinities, never as NaN.
TEST (StateChunk, NonFiniteAndHugeValues)
{
    VerazOrezarozuviProcessor p;
    p.parameterSetA->params[ABparameters::denoise].value = fnan;
    p.parameterSetA->params[ABparameters::band1].value = fnan;
    p.parameterSetB->params[ABparameters::dereverb].value = finf;
    p.outputGainParam->value = -finf;
    p.abSelect = fnan;

    const auto chunk = stateOf (p);
    const auto text = xmlTextOf (chunk);
    EXPECT_NE (text.find ("AB=\"nan\""), std::string::npos);
    EXPECT_NE (text.find ("DenoiseA=\"nan\""), std::string::npos);
    EXPECT_NE (text.find ("DereverbB=\"inf\""), std::string::npos);
    EXPECT_NE (text.find ("OutputGain=\"-inf\""), std::string::npos);
    ASSERT_NE (juce::parseXML (juce::String::fromUTF8 (text.data(), (int) text.size())), nullptr);

    VerazOrezarozuviProcessor q;
    q.setStateInformation (chunk.getData(), (int) chunk.getSize());
    EXPECT_EQ (q.abSelect, 0.0f);
    EXPECT_EQ (q.parameterSetA->params[ABparameters::denoise].value, 0.0f);
    EXPECT_EQ (q.parameterSetA->params[ABparameters::band1].value, 0.0f); // present: as read
    EXPECT_EQ (q.parameterSetB->params[ABparameters::dereverb].value, 0.0f);
    EXPECT_EQ (q.outputGainParam->value, 0.0f);

    VerazOrezarozuviProcessor r;
    restore (r, chunkWithAttributes ("DenoiseA=\"1e39\" DenoiseB=\"-1e400\" DereverbA=\"1e-50\" "
                                     "DereverbB=\"NaN\" WetA=\"Infinity\" WetB=\"  +3.5e+1 dB\""));
    EXPECT_EQ (r.parameterSetA->params[ABparameters::denoise].value, finf);
    EXPECT_EQ (r.parameterSetB->params[ABparameters::denoise].value, -finf);
    EXPECT_EQ (r.parameterSetA->params[ABparameters::dereverb].value, 0.0f);
    EXPECT_EQ (r.parameterSetB->params[ABparameters::dereverb].value, 0.0f);
    EXPECT_EQ (r.parameterSetA->params[ABparameters::wet].value, 0.0f);
    EXPECT_EQ (r.parameterSetB->params[ABparameters::wet].value, 35.0f);
}

// Whatever numbers a chunk restores, the audio stays finite.
TEST (StateChunk, ExtremeRestoredValuesKeepTheAudioFinite)
{
    for (const char* value : { "1e39", "-1e39", "1e30", "-1e30", "0", "-1", "nan", "0.5" })
    {
        SCOPED_TRACE (value);
        std::string attributes;

        VerazOrezarozuviProcessor names;
        for (const auto& r : names.parameterSetA->params)
            for (const char* set : { "A", "B" })
                attributes += (r.name.removeCharacters (" ") + set).toStdString() + "=\"" + value + "\" ";

        for (const char* key : { "OutputGain", "ByPass", "OutputSwitch", "OutputMonitorMode", "Link" })
            attributes += std::string (key) + "=\"" + value + "\" ";

        auto p = makeProcessor (44100.0, 2);
        restore (*p, chunkWithAttributes (attributes));

        const Signal input { whiteNoise (0.1, 8192, 1), whiteNoise (0.1, 8192, 2) };
        const auto output = process (*p, input, 512);

        for (const auto& channel : output)
            for (float x : channel)
                ASSERT_TRUE (std::isfinite (x));
    }
}

TEST (StateChunk, DuplicateAttributesTheFirstOneCounts)
{
    VerazOrezarozuviProcessor p;
    restore (p, chunkWithAttributes ("DenoiseA=\"0.50\" DenoiseA=\"1.50\" AB=\"1\" AB=\"0\""));
    EXPECT_EQ (p.parameterSetA->params[ABparameters::denoise].value, 0.5f);
    EXPECT_EQ (p.abSelect, 1.0f);
}

TEST (StateChunk, PresetNamesSurviveAnyCharacters)
{
    VerazOrezarozuviProcessor p;
    const auto name = juce::String::fromUTF8 ("/a&b/<c> \"d\" 'e'\t\n\r\x01 \xc3\xa9 \xf0\x9f\x98\x80 end.xml");
    p.parameterSetA->presetName = name;
    p.parameterSetB->presetName = "";

    VerazOrezarozuviProcessor q;
    q.parameterSetB->presetName = "/was/here.xml";
    const auto chunk = stateOf (p);
    q.setStateInformation (chunk.getData(), (int) chunk.getSize());
    EXPECT_EQ (q.parameterSetA->presetName, name);
    EXPECT_EQ (q.parameterSetB->presetName, juce::String()); // present and empty
}

TEST (StateChunk, MalformedUtf8IsReplacedNotReadPastTheData)
{
    VerazOrezarozuviProcessor p;

    // A lone continuation byte, an overlong encoding, a surrogate, a truncated
    // four-byte sequence right before the end of the text.
    restore (p, chunkAround ("<Parameters PresetIDA=\"x\x80y\xc0\xafz\xed\xa0\x80w\" DenoiseA=\"0.25\"/>\xf0\x9f"));
    EXPECT_EQ (p.parameterSetA->presetName,
               juce::String::fromUTF8 ("x\xef\xbf\xbdy\xef\xbf\xbd\xef\xbf\xbdz\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbdw"));
    EXPECT_EQ (p.parameterSetA->params[ABparameters::denoise].value, 0.25f);

    // A chunk whose text ends in the middle of a character (length cut).
    VerazOrezarozuviProcessor q;
    const std::string text = "<Parameters AB=\"1\"/>\xf0";
    restore (q, chunkAround (text, (long long) text.size()));
    EXPECT_EQ (q.abSelect, 1.0f);
}

// Inputs that JUCE's parser could not survive are refused as a whole.
TEST (StateChunk, InputsThatTheXmlParserCannotSurviveAreIgnored)
{
    const std::string selfReferringEntity =
        "<!DOCTYPE Parameters [<!ENTITY a \"&a;&a;\">]><Parameters AB=\"1\" PresetIDA=\"&a;\"/>";
    const std::string laughs =
        "<!DOCTYPE P [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
        "<P AB=\"1\" PresetIDA=\"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\"/>";

    std::string deep = "<Parameters AB=\"1\">";
    for (int i = 0; i < 200000; ++i)
        deep += "<a>";

    const std::string* texts[] = { &selfReferringEntity, &laughs, &deep };

    for (const auto* text : texts)
    {
        VerazOrezarozuviProcessor p;
        const StoredValues before (p);
        restore (p, chunkAround (*text));
        EXPECT_TRUE (StoredValues (p) == before);
    }

    // A hexadecimal character reference that runs up to the end of the text
    // (the parser would step over the end of the string).
    for (const char* text : { "<Parameters AB=\"1\" PresetIDA=\"&#x41", "<Parameters AB=\"1\">&#x4142",
                              "<Parameters AB=\"1\" PresetIDA=\"&#x" })
    {
        VerazOrezarozuviProcessor p;
        const StoredValues before (p);
        restore (p, chunkAround (text));
        EXPECT_TRUE (StoredValues (p) == before) << text;
    }

    // A processing instruction followed by text inside the element (the
    // parser would loop forever).
    for (const char* text : { "<Parameters AB=\"1\"><?x?>text</Parameters>", "<P AB=\"1\">a<?x y?> b</P>" })
    {
        VerazOrezarozuviProcessor p;
        const StoredValues before (p);
        restore (p, chunkAround (text));
        EXPECT_TRUE (StoredValues (p) == before) << text;
    }

    // Moderate nesting is ordinary XML.
    VerazOrezarozuviProcessor q;
    restore (q, chunkAround ("<Parameters AB=\"1\"><a><b><c/></b></a></Parameters>"));
    EXPECT_EQ (q.abSelect, 1.0f);
}

// Restoring does not touch the snapshots, so an editor shows a restored set as
// modified against its preset file.
TEST (StateChunk, SnapshotsAreNotRefreshed)
{
    VerazOrezarozuviProcessor p;
    const auto snapshots = p.presetSnapshot;

    restore (p, chunkWithAttributes ("DenoiseA=\"0.50\" DenoiseB=\"0.75\""));

    for (size_t s = 0; s < 2; ++s)
        for (size_t i = 0; i < snapshots[s].size(); ++i)
            EXPECT_EQ (p.presetSnapshot[s][i].value, snapshots[s][i].value);

    EXPECT_NE (p.presetSnapshot[0][ABparameters::denoise].value, 0.5f);
}

// An "Adapt" request that the host has not read yet ends with a restore: the
// host's read-back after restoring a state sees the state's 0, not the
// request. The noise reset it asked of the engine still happens at the next
// hop, and a later request is reported as before. Data that is not a chunk
// restores nothing and leaves the request waiting.
TEST (StateChunk, RestoringEndsAnUnreadAdaptRequestButNotTheNoiseReset)
{
    VerazOrezarozuviProcessor p;
    const auto saved = bytesOf (stateOf (p));

    p.setParameter (ABparameters::adapt, 1.0f);
    restore (p, saved);

    EXPECT_EQ (p.getParameter (ABparameters::adapt), 0.0f);
    EXPECT_EQ (p.getParameterText (ABparameters::adapt), juce::String ("0.00"));
    EXPECT_TRUE (p.dspParameters.resetNoise);

    p.setParameter (ABparameters::adapt, 1.0f);
    EXPECT_EQ (p.getParameter (ABparameters::adapt), 1.0f);
    EXPECT_EQ (p.getParameter (ABparameters::adapt), 0.0f);

    p.setParameter (ABparameters::adapt, 1.0f);
    restore (p, saved.substr (0, 8));
    EXPECT_EQ (p.getParameter (ABparameters::adapt), 1.0f);

    // The engine takes the reset at the next hop.
    auto q = makeProcessor (44100.0, 2);
    const auto savedQ = bytesOf (stateOf (*q));
    q->setParameter (ABparameters::adapt, 1.0f);
    restore (*q, savedQ);
    process (*q, Signal { whiteNoise (0.1, 512, 1), whiteNoise (0.1, 512, 2) }, 512);
    EXPECT_FALSE (q->dspParameters.resetNoise);
    EXPECT_EQ (q->getParameter (ABparameters::adapt), 0.0f);
}
