// Preset files: band edges in hertz, limits on loading, the 37-attribute rule,
// the snapshots, the files that cannot be read, and saving that never loses
// an existing preset.

#include "PersistenceTestSupport.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <limits>

using namespace tavrik_test;

namespace
{
// Quiet NaN and infinity, for writing non-finite values into a set before saving.
constexpr float fnan = std::numeric_limits<float>::quiet_NaN();
constexpr float finf = std::numeric_limits<float>::infinity();

// Builds a file with a UTF-8 declaration, a blank line and one empty element carrying the
// attribute text verbatim. This lets tests write duplicate, misspelled or malformed attributes
// that an XmlElement would not produce.
std::string presetText (const std::string& attributes, const std::string& root = "Preset")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n<" + root + " " + attributes + "/>\n";
}

// Reads one entry of a set by its index constant.
float value (const ABparameters& set, int index)
{
    return set.params[(size_t) index].value;
}

// Slot 0 means set A and any other slot means set B. Only preset-stored entries are compared, so
// entries such as Adapt may differ.
void expectSnapshotEqualsSet (const VerazOrezarozuviProcessor& p, int slot)
{
    const auto& set = slot == 0 ? *p.parameterSetA : *p.parameterSetB;

    for (size_t i = 0; i < (size_t) ABparameters::count; ++i)
    {
        if (set.params[i].isPresetStored)
        {
            EXPECT_EQ (p.presetSnapshot[(size_t) slot][i].value, set.params[i].value) << i;
        }
    }
}

// A set with every preset-stored value away from its default, in whole
// hundredths (which two decimals keep).
void changeEveryValue (ABparameters& set)
{
    // Band edges move up three bins from their current value. Every other stored value goes to the
    // middle of its range, rounded to hundredths.
    for (auto& r : set.params)
        if (r.isPresetStored)
            r.value = r.name.startsWith ("Band") ? r.value + 3.0f
                                                 : (float) (std::round ((r.minValue + 0.5 * r.range) * 100.0) / 100.0);
}
} // namespace

// A fresh processor runs at 44100 Hz with N = 2048, and its default edges are written as whole
// hertz with one decimal.
TEST (PresetFiles, BandEdgesInHertzAt44100)
{
    ScratchFolder scratch;
    VerazOrezarozuviProcessor p;
    const auto file = scratch.file ("Edges.xml");
    ASSERT_TRUE (p.savePresetFile (file.getFullPathName()));

    const auto xml = juce::parseXML (file);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getStringAttribute ("Band1"), juce::String ("198.0"));
    EXPECT_EQ (xml->getStringAttribute ("Band2"), juce::String ("1014.0"));
    EXPECT_EQ (xml->getStringAttribute ("Band3"), juce::String ("4057.0"));

    p.loadPresetFile (file.getFullPathName(), 0);
    const auto& a = *p.parameterSetA;
    // Loading converts hertz to bins with the formula in binsOf, for example 198 * 2050 / 44100 =
    // 9.20408.
    EXPECT_EQ (value (a, ABparameters::band1), binsOf (198.0f, 2048, 44100.0));
    EXPECT_EQ (value (a, ABparameters::band2), binsOf (1014.0f, 2048, 44100.0));
    EXPECT_EQ (value (a, ABparameters::band3), binsOf (4057.0f, 2048, 44100.0));
    EXPECT_NEAR (value (a, ABparameters::band1), 9.20408f, 1e-5f);
    EXPECT_NEAR (value (a, ABparameters::band2), 47.13605f, 1e-4f);
    EXPECT_NEAR (value (a, ABparameters::band3), 188.59070f, 1e-4f);
}

// A preset keeps its frequencies at another rate; the bins follow fs and N.
TEST (PresetFiles, SavedAt44100LoadedAt96000)
{
    ScratchFolder scratch;
    VerazOrezarozuviProcessor p;
    const auto file = scratch.file ("Rates.xml");
    ASSERT_TRUE (p.savePresetFile (file.getFullPathName()));

    // At 96000 Hz the hop is 1024, so N = 4096 and the factor in binsOf is 4098.
    auto q = makeProcessor (96000.0, 2);
    ASSERT_EQ (q->fftSize, 4096);
    q->loadPresetFile (file.getFullPathName(), 0);

    EXPECT_EQ (value (*q->parameterSetA, ABparameters::band1), binsOf (198.0f, 4096, 96000.0));
    EXPECT_EQ (value (*q->parameterSetA, ABparameters::band2), binsOf (1014.0f, 4096, 96000.0));
    EXPECT_EQ (value (*q->parameterSetA, ABparameters::band3), binsOf (4057.0f, 4096, 96000.0));
    // 198 * 4098 / 96000 = 8.45213 bins, fewer than the 9.20 bins the same frequency takes at
    // 44100 Hz.
    EXPECT_NEAR (value (*q->parameterSetA, ABparameters::band1), 8.45213f, 1e-4f);

    // Saved again at 96000 Hz: the same hertz.
    const auto again = scratch.file ("Again.xml");
    ASSERT_TRUE (q->savePresetFile (again.getFullPathName()));
    const auto xml = juce::parseXML (again);
    ASSERT_NE (xml, nullptr);
    // Converting the bins back gives exactly the saved hertz, so the preset moves between rates
    // without drift.
    EXPECT_EQ (xml->getStringAttribute ("Band1"), juce::String ("198.0"));
    EXPECT_EQ (xml->getStringAttribute ("Band2"), juce::String ("1014.0"));
    EXPECT_EQ (xml->getStringAttribute ("Band3"), juce::String ("4057.0"));
}

TEST (PresetFiles, LoadingLimitsEveryValue)
{
    ScratchFolder scratch;
    const auto file = scratch.file ("Limits.xml");
    // Each attribute probes one kind of bad input: out of range, beyond float's range, not a
    // number, infinite, or a number with surrounding text.
    writeBytes (file, presetText ("DenoiseType=\"5\" RangeBand1=\"-1\" Denoise=\"1e39\" Dereverb=\"1e+30\" "
                                  "SignalPath=\"abc\" ProcessIntensity=\"nan\" ArtControlNorm=\"0.01\" "
                                  "TimeConstNoise=\"-inf\" Band1=\"10.0\" Band2=\"1e39\" Band3=\"-5\" "
                                  "IntensityBand2=\"  1.25 Hz\" Wet=\"0.30\""));

    VerazOrezarozuviProcessor p;
    p.loadPresetFile (file.getFullPathName(), 0);
    const auto& a = *p.parameterSetA;

    // Type 5 is cut to 3 and -1 is raised to RangeBand1's minimum of 0.01. 1e39, which exceeds
    // float, gives Denoise's maximum of 2, and 1e30 gives Dereverb's maximum of 1e24.
    EXPECT_EQ (value (a, ABparameters::denoiseType), 3.0f);
    EXPECT_EQ (value (a, ABparameters::rangeBand1), 0.01f);
    EXPECT_EQ (value (a, ABparameters::denoise), 2.0f);
    EXPECT_EQ (value (a, ABparameters::dereverb), 1e24f);
    EXPECT_EQ (value (a, ABparameters::signalPath), 1.0f);        // not a number: 0, then the minimum
    EXPECT_EQ (value (a, ABparameters::processIntensity), 0.0f);
    // ArtControlNorm's 0.01 is below its minimum of 1/24. The "nan" text gives 0, "-inf" lands on
    // 0.5, and text around a leading number is ignored.
    EXPECT_EQ (value (a, ABparameters::artControlNorm), 1.0f / 24.0f);
    EXPECT_EQ (value (a, ABparameters::timeConstNoise), 0.5f);
    EXPECT_EQ (value (a, ABparameters::intensityBand2), 1.25f);
    EXPECT_EQ (value (a, ABparameters::wet), 0.3f);               // display toggles are plain values too

    // 10 Hz is 0.4649 bins, below the lowest displayed bin.
    EXPECT_NEAR (binsOf (10.0f, 2048, 44100.0), 0.4649f, 1e-4f);
    // Each edge is limited to the displayed bins (10 Hz and -5 Hz to the
    // lowest, 1e39 Hz to the highest), and the three are then put in order.
    EXPECT_EQ (value (a, ABparameters::band1), (float) p.binLow);
    // Band2 read 1e39 Hz, yet after sorting it holds binLow, which came from Band3's -5 Hz. Band3
    // now holds the binHigh that Band2 was limited to.
    EXPECT_EQ (value (a, ABparameters::band2), (float) p.binLow);
    EXPECT_EQ (value (a, ABparameters::band3), (float) p.binHigh);

    // No NaN survives in the set, including the one from ProcessIntensity's "nan" text.
    for (const auto& r : a.params)
        EXPECT_FALSE (std::isnan (r.value)) << r.name;
}

// Only the first 37 attributes are examined: three unknown ones in front push
// the last three of the file out.
TEST (PresetFiles, OnlyTheFirst37AttributesCount)
{
    // Changing every value makes any attribute that is read show up against a default processor.
    ScratchFolder scratch;
    VerazOrezarozuviProcessor source;
    changeEveryValue (*source.parameterSetA);
    const auto saved = scratch.file ("Full.xml");
    ASSERT_TRUE (source.savePresetFile (saved.getFullPathName()));

    auto xml = juce::parseXML (saved);
    ASSERT_NE (xml, nullptr);
    // A saved preset has exactly 37 attributes, one for each preset-stored parameter.
    ASSERT_EQ (xml->getNumAttributes(), 37);

    // The three unknown names come first, so the saved attributes take positions 4 to 40 and the
    // last three fall past the 37th.
    juce::XmlElement forty ("Preset");
    forty.setAttribute ("Unknown1", "1");
    forty.setAttribute ("Unknown2", "2");
    forty.setAttribute ("Unknown3", "3");

    for (int i = 0; i < xml->getNumAttributes(); ++i)
        forty.setAttribute (xml->getAttributeName (i), xml->getAttributeValue (i));

    const auto file = scratch.file ("Forty.xml");
    ASSERT_TRUE (forty.writeTo (file));

    VerazOrezarozuviProcessor p;
    VerazOrezarozuviProcessor defaults;
    p.loadPresetFile (file.getFullPathName(), 0);

    for (size_t i = 0; i < (size_t) ABparameters::count; ++i)
    {
        const auto& r = p.parameterSetA->params[i];
        // Diff, Dry and Wet are the last three attributes written, so they keep their defaults.
        const bool lastThree = i == ABparameters::diff || i == ABparameters::dry || i == ABparameters::wet;

        if (! r.isPresetStored || lastThree)
        {
            EXPECT_EQ (r.value, defaults.parameterSetA->params[i].value) << r.name;
        }
        else if (! r.name.startsWith ("Band"))
        {
            // Band edges are left out of this check; every other examined value must equal the
            // source exactly.
            EXPECT_EQ (r.value, source.parameterSetA->params[i].value) << r.name;
        }
    }
}

TEST (PresetFiles, RootOfAnyNameAndAnAdaptAttribute)
{
    ScratchFolder scratch;
    const auto file = scratch.file ("Other.xml");
    // The root is named SomethingElse and is still read. Adapt is ignored, so adapt keeps 0 and no
    // noise reset is requested.
    writeBytes (file, presetText ("Adapt=\"1\" Denoise=\"0.50\"", "SomethingElse"));

    VerazOrezarozuviProcessor p;
    p.loadPresetFile (file.getFullPathName(), 0);
    EXPECT_EQ (value (*p.parameterSetA, ABparameters::denoise), 0.5f);
    EXPECT_EQ (value (*p.parameterSetA, ABparameters::adapt), 0.0f);
    EXPECT_FALSE (p.dspParameters.resetNoise);
}

TEST (PresetFiles, LaterDuplicateOverridesAndNamesAreCaseSensitive)
{
    ScratchFolder scratch;
    const auto file = scratch.file ("Dup.xml");
    // Of the two Denoise attributes, the later 0.75 wins. Lower-case denoise and upper-case
    // SIGNALPATH match nothing, so SignalPath keeps its default of 3.
    writeBytes (file, presetText ("Denoise=\"0.50\" Denoise=\"0.75\" denoise=\"1.9\" SIGNALPATH=\"2\""));

    VerazOrezarozuviProcessor p;
    p.loadPresetFile (file.getFullPathName(), 0);
    EXPECT_EQ (value (*p.parameterSetA, ABparameters::denoise), 0.75f);
    EXPECT_EQ (value (*p.parameterSetA, ABparameters::signalPath), 3.0f);
}

TEST (PresetFiles, SlotChoosesTheSetWhateverIsActive)
{
    ScratchFolder scratch;
    const auto file = scratch.file ("Slot.xml");
    writeBytes (file, presetText ("Denoise=\"0.50\""));

    // Slots 7 and -1 act like 1, and with B active, slot 0 still loads A. The untouched set keeps
    // Denoise's default of 1.6.
    for (int slot : { 0, 1, 7, -1 })
    {
        VerazOrezarozuviProcessor p;
        p.abSelect = 1.0f; // set B active
        p.loadPresetFile (file.getFullPathName(), slot);
        EXPECT_EQ (value (*p.parameterSetA, ABparameters::denoise), slot == 0 ? 0.5f : 1.6f) << slot;
        EXPECT_EQ (value (*p.parameterSetB, ABparameters::denoise), slot == 0 ? 1.6f : 0.5f) << slot;
    }
}

TEST (PresetFiles, LoadingRefreshesTheSnapshotAlsoWhenItFails)
{
    ScratchFolder scratch;
    const auto file = scratch.file ("Snap.xml");
    writeBytes (file, presetText ("Denoise=\"0.50\""));

    VerazOrezarozuviProcessor p;
    // Changing Wet in set B makes its snapshot differ from the set before loading.
    p.parameterSetB->params[ABparameters::wet].value = 0.0f; // modified against its snapshot
    EXPECT_TRUE (p.loadPresetFile (file.getFullPathName(), 1));
    expectSnapshotEqualsSet (p, 1);
    EXPECT_EQ (p.presetSnapshot[1][ABparameters::denoise].value, 0.5f);

    // A missing file: the set keeps its values, the snapshot takes them.
    p.parameterSetB->params[ABparameters::denoise].value = 1.25f;
    const StoredValues before (p);
    // Loading a missing file still copies the set, with its 1.25, into the snapshot.
    p.loadPresetFile (scratch.file ("Missing.xml").getFullPathName(), 1);
    EXPECT_EQ (value (*p.parameterSetB, ABparameters::denoise), 1.25f);
    expectSnapshotEqualsSet (p, 1);

    // The snapshot's "Adapt" is not a preset value and stays as it was.
    EXPECT_EQ (p.presetSnapshot[1][ABparameters::adapt].value, 0.0f);
}

TEST (PresetFiles, SnapshotLoadTouchesOnlyTheSnapshot)
{
    ScratchFolder scratch;
    const auto file = scratch.file ("SnapOnly.xml");
    writeBytes (file, presetText ("Denoise=\"0.50\" DenoiseType=\"9\" Band1=\"10\""));

    VerazOrezarozuviProcessor p;
    const auto setBefore = p.parameterSetA->params;
    // updatePresetParameters reads the file into one snapshot only, applies the same limits as
    // loading, and reports success.
    EXPECT_TRUE (p.updatePresetParameters (file.getFullPathName(), 0));

    for (size_t i = 0; i < setBefore.size(); ++i)
        EXPECT_EQ (p.parameterSetA->params[i].value, setBefore[i].value);

    EXPECT_EQ (p.presetSnapshot[0][ABparameters::denoise].value, 0.5f);
    EXPECT_EQ (p.presetSnapshot[0][ABparameters::denoiseType].value, 3.0f);        // limited
    // Band1's 10 Hz is below binLow, so the snapshot holds binLow.
    EXPECT_EQ (p.presetSnapshot[0][ABparameters::band1].value, (float) p.binLow);  // limited
    // The other snapshot keeps Denoise's default of 1.6.
    EXPECT_EQ (p.presetSnapshot[1][ABparameters::denoise].value, 1.6f);

    // A file that cannot be read leaves the snapshot as it was.
    const auto snapshotBefore = p.presetSnapshot;
    // Unreadable text and a missing file both leave both snapshots as they were. loadPresetFile,
    // by contrast, refreshes the snapshot even when it fails.
    writeBytes (file, "not a preset");
    p.updatePresetParameters (file.getFullPathName(), 0);
    p.updatePresetParameters (scratch.file ("Missing.xml").getFullPathName(), 1);

    for (size_t s = 0; s < 2; ++s)
        for (size_t i = 0; i < snapshotBefore[s].size(); ++i)
            EXPECT_EQ (p.presetSnapshot[s][i].value, snapshotBefore[s][i].value);
}

// Whatever order a file holds the band edges in, or whichever of them it
// holds, the set (and the snapshot read from the same file) ends with the
// three in ascending order, each value as it was read.
TEST (PresetFiles, CrossedBandEdgesAreOrdered)
{
    // Bin positions at 44100 Hz with N = 2048 for each frequency used below.
    const float b198 = binsOf (198.0f, 2048, 44100.0), b1014 = binsOf (1014.0f, 2048, 44100.0),
                b4057 = binsOf (4057.0f, 2048, 44100.0), b8000 = binsOf (8000.0f, 2048, 44100.0),
                b20 = binsOf (20.0f, 2048, 44100.0);
    // 20 Hz is 0.93 bins, below 1.8594, the lowest displayed bin at this rate, so it is raised to
    // binLow.
    ASSERT_LT (b20, 1.8594f);

    // A fresh processor supplies the default edges that a lone edge in the file is sorted among.
    VerazOrezarozuviProcessor defaults;
    const float d1 = value (*defaults.parameterSetA, ABparameters::band1);
    const float d2 = value (*defaults.parameterSetA, ABparameters::band2);
    const float d3 = value (*defaults.parameterSetA, ABparameters::band3);

    // In the single-edge cases, the set's other two edges stay at their defaults and the three are
    // sorted together. For example, Band1 = 8000 Hz ends up as Band3, and the defaults move down
    // one place.
    const struct { const char* attributes; float band1, band2, band3; } cases[] = {
        { "Band1=\"4057.0\" Band2=\"1014.0\" Band3=\"198.0\"", b198, b1014, b4057 },
        { "Band1=\"1014.0\" Band2=\"198.0\" Band3=\"4057.0\"", b198, b1014, b4057 },
        { "Band1=\"198.0\" Band2=\"4057.0\" Band3=\"1014.0\"", b198, b1014, b4057 },
        { "Band1=\"198.0\" Band2=\"198.0\" Band3=\"198.0\"", b198, b198, b198 },
        // One edge over the set's other two (the defaults).
        { "Band1=\"8000.0\"", d2, d3, b8000 },
        { "Band3=\"20.0\"", (float) defaults.binLow, d1, d2 },
        // Already in order: as before.
        { "Band1=\"198.0\" Band2=\"1014.0\" Band3=\"4057.0\"", b198, b1014, b4057 },
    };

    ScratchFolder scratch;
    const auto file = scratch.file ("Crossed.xml");

    // Each case rewrites the same file and uses new processors, so no case sees another's state.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.attributes);
        writeBytes (file, presetText (c.attributes));

        VerazOrezarozuviProcessor p;
        // Slot 1 loads set B, whose snapshot must then match the set.
        p.loadPresetFile (file.getFullPathName(), 1);
        EXPECT_EQ (value (*p.parameterSetB, ABparameters::band1), c.band1);
        EXPECT_EQ (value (*p.parameterSetB, ABparameters::band2), c.band2);
        EXPECT_EQ (value (*p.parameterSetB, ABparameters::band3), c.band3);
        expectSnapshotEqualsSet (p, 1);

        // The snapshot read alone from the file agrees with a set loaded from it.
        VerazOrezarozuviProcessor q;
        // This processor reads only the slot 0 snapshot, so its set A keeps the default Band1.
        q.updatePresetParameters (file.getFullPathName(), 0);
        EXPECT_EQ (q.presetSnapshot[0][ABparameters::band1].value, c.band1);
        EXPECT_EQ (q.presetSnapshot[0][ABparameters::band2].value, c.band2);
        EXPECT_EQ (q.presetSnapshot[0][ABparameters::band3].value, c.band3);
        EXPECT_EQ (value (*q.parameterSetA, ABparameters::band1), d1);
    }
}

// None of these is a preset: the set keeps every value and the snapshot is
// set equal to it.
TEST (PresetFiles, FilesThatCannotBeReadChangeNothing)
{
    ScratchFolder scratch;
    // A valid preset's text, reused to build the truncated and the oversized files.
    const auto valid = presetText ("Denoise=\"0.50\"");

    struct Case
    {
        const char* what;
        std::string path;
    };

    writeBytes (scratch.file ("empty.xml"), "");
    writeBytes (scratch.file ("text.xml"), "Denoise=0.5");
    // Removing the last twelve characters cuts off the end of the attribute and the element's
    // close.
    writeBytes (scratch.file ("truncated.xml"), valid.substr (0, valid.size() - 12));
    writeBytes (scratch.file ("cut between attributes.xml"),
                "<?xml version=\"1.0\"?><Preset Denoise=\"0.50\" Wet=\"0.00\"");
    // Twelve bytes including a zero byte; the explicit length stops the NUL from ending the string
    // early.
    writeBytes (scratch.file ("binary.xml"), std::string ("\x00\x01\xff\xfe\x80<Preset", 12));
    // An entity that refers to itself, declared in a DOCTYPE.
    writeBytes (scratch.file ("entity.xml"),
                "<!DOCTYPE Preset [<!ENTITY a \"&a;\">]><Preset Denoise=\"0.50\" Wet=\"&a;\"/>");
    writeBytes (scratch.file ("instruction.xml"), "<Preset Denoise=\"0.50\"><?x?>text</Preset>");
    // A folder that carries a preset file's name.
    scratch.file ("a folder.xml").createDirectory();

    // Larger than any preset: a valid one followed by a long comment.
    writeBytes (scratch.file ("huge.xml"),
                valid + "<!--" + std::string ((size_t) VerazOrezarozuviProcessor::maximumPresetFileBytes, 'x') + "-->");

    // Paths that do not name a readable preset: missing, unparseable, oversized, not a regular
    // file, relative or empty.
    const Case cases[] = {
        { "missing", scratch.file ("missing.xml").getFullPathName().toStdString() },
        { "in a missing folder", scratch.file ("no/such/folder.xml").getFullPathName().toStdString() },
        { "empty", scratch.file ("empty.xml").getFullPathName().toStdString() },
        { "not XML", scratch.file ("text.xml").getFullPathName().toStdString() },
        { "truncated", scratch.file ("truncated.xml").getFullPathName().toStdString() },
        { "cut between attributes", scratch.file ("cut between attributes.xml").getFullPathName().toStdString() },
        { "binary", scratch.file ("binary.xml").getFullPathName().toStdString() },
        { "entity definitions", scratch.file ("entity.xml").getFullPathName().toStdString() },
        { "a processing instruction before text", scratch.file ("instruction.xml").getFullPathName().toStdString() },
        { "a folder", scratch.file ("a folder.xml").getFullPathName().toStdString() },
        { "too large", scratch.file ("huge.xml").getFullPathName().toStdString() },
        { "a device", "/dev/zero" },
        { "a relative path", "Default.xml" },
        { "an empty path", "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        VerazOrezarozuviProcessor p;
        // Every value is changed first, so a load that altered anything would show.
        changeEveryValue (*p.parameterSetA);
        const auto before = p.parameterSetA->params;

        // The caller is told the file was not read; nor can a snapshot be
        // read from it.
        EXPECT_FALSE (p.loadPresetFile (c.path, 0));

        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ (p.parameterSetA->params[i].value, before[i].value) << i;

        // Even a failed load refreshes slot 0's snapshot from the unchanged set.
        expectSnapshotEqualsSet (p, 0);
        EXPECT_FALSE (p.updatePresetParameters (c.path, 1));
    }
}

// Any XML layout and the encodings JUCE's file reader knows load alike.
TEST (PresetFiles, LayoutsAndEncodings)
{
    ScratchFolder scratch;
    // Three values, one of them a band edge, are enough to tell that the attributes were found in
    // each layout.
    const std::string attributes = "Denoise=\"0.50\" Band2=\"500.0\" Wet=\"0.00\"";

    // Builds UTF-16 from ASCII text: a byte order mark, then each character paired with a zero
    // byte, with the zero first when big-endian.
    auto utf16 = [] (const std::string& ascii, bool bigEndian)
    {
        std::string out = bigEndian ? std::string ("\xfe\xff") : std::string ("\xff\xfe");

        for (char c : ascii)
        {
            out.push_back (bigEndian ? '\0' : c);
            out.push_back (bigEndian ? c : '\0');
        }

        return out;
    };

    const std::string oneLine = "<Preset " + attributes + "/>";
    // Whitespace or single quotes around attributes, comments, and a declared ISO-8859-1 encoding
    // must not change the values read.
    const struct { const char* what; std::string bytes; } cases[] = {
        { "one line, no declaration", oneLine },
        { "declaration and CRLF", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<Preset\r\n  Denoise=\"0.50\"\r\n"
                                   "  Band2=\"500.0\" Wet=\"0.00\"/>\r\n" },
        { "attributes on their own lines", "<Preset\n\tDenoise = '0.50'\n\tBand2=\"500.0\"\n\tWet=\"0.00\"\n></Preset>" },
        { "comments and another encoding declared",
          "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><!-- factory --><Preset " + attributes + "><!-- x --></Preset>" },
        { "UTF-8 byte order mark", "\xef\xbb\xbf" + oneLine },
        { "UTF-16 little-endian", utf16 (oneLine, false) },
        { "UTF-16 big-endian", utf16 (oneLine, true) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto file = scratch.file ("Layout.xml");
        writeBytes (file, c.bytes);

        VerazOrezarozuviProcessor p;
        p.loadPresetFile (file.getFullPathName(), 0);
        EXPECT_EQ (value (*p.parameterSetA, ABparameters::denoise), 0.5f);
        // 500 Hz becomes 500 * 2050 / 44100 = 23.24 bins.
        EXPECT_EQ (value (*p.parameterSetA, ABparameters::band2), binsOf (500.0f, 2048, 44100.0));
        EXPECT_EQ (value (*p.parameterSetA, ABparameters::wet), 0.0f);
    }
}

TEST (PresetFiles, SaveWritesTheActiveSet)
{
    ScratchFolder scratch;
    VerazOrezarozuviProcessor p;
    // Set B is changed and made active, and A's snapshot is kept to show that saving leaves it
    // alone.
    changeEveryValue (*p.parameterSetB);
    p.parameterSetB->params[ABparameters::dereverb].value = 1e24f;
    // A small negative value, to show how two-decimal printing handles its sign.
    p.parameterSetB->params[ABparameters::denoise].value = -0.001f;
    p.abSelect = 1.0f;
    const auto snapshotA = p.presetSnapshot[0];

    const auto file = scratch.file ("B.xml");
    ASSERT_TRUE (p.savePresetFile (file.getFullPathName()));

    const auto text = file.loadFileAsString();
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));

    const auto xml = juce::parseXML (file);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), juce::String ("Preset"));
    ASSERT_EQ (xml->getNumAttributes(), 37);
    // The element carries attributes only, with no children.
    EXPECT_EQ (xml->getNumChildElements(), 0);

    int a = 0;
    // Attributes follow the parameter order, each named after a stored parameter with its spaces
    // removed.
    for (const auto& r : p.parameterSetB->params)
    {
        if (! r.isPresetStored)
            continue;

        EXPECT_EQ (xml->getAttributeName (a), r.name.removeCharacters (" "));
        ++a;
    }

    EXPECT_FALSE (xml->hasAttribute ("Adapt"));
    // Very large values switch to exponent notation, while others print with two decimals. -0.001
    // keeps its sign as -0.00, and SignalPath's midpoint prints as 2.50.
    EXPECT_EQ (xml->getStringAttribute ("Dereverb"), juce::String ("1e+24"));
    EXPECT_EQ (xml->getStringAttribute ("Denoise"), juce::String ("-0.00"));
    EXPECT_EQ (xml->getStringAttribute ("SignalPath"), juce::String ("2.50"));

    // The written set's snapshot is refreshed; the other one is not.
    expectSnapshotEqualsSet (p, 1);
    for (size_t i = 0; i < snapshotA.size(); ++i)
        EXPECT_EQ (p.presetSnapshot[0][i].value, snapshotA[i].value);
}

// An active-set value other than 0 and 1 still writes set B, and refreshes
// the snapshot of the set that was written.
TEST (PresetFiles, SaveWithAFractionalActiveSetRefreshesTheWrittenSetsSnapshot)
{
    ScratchFolder scratch;
    VerazOrezarozuviProcessor p;
    changeEveryValue (*p.parameterSetB);
    const auto snapshotA = p.presetSnapshot[0];
    // 0.5 names neither set exactly; the save writes B and refreshes B's snapshot.
    p.abSelect = 0.5f;

    ASSERT_TRUE (p.savePresetFile (scratch.file ("Half.xml").getFullPathName()));
    expectSnapshotEqualsSet (p, 1);

    for (size_t i = 0; i < snapshotA.size(); ++i)
        EXPECT_EQ (p.presetSnapshot[0][i].value, snapshotA[i].value);

    // Loading the file into A gives set B's Denoise value, which shows which set was written.
    VerazOrezarozuviProcessor q;
    q.loadPresetFile (scratch.file ("Half.xml").getFullPathName(), 0);
    EXPECT_EQ (value (*q.parameterSetA, ABparameters::denoise), value (*p.parameterSetB, ABparameters::denoise));
}

TEST (PresetFiles, SaveThenLoadRestoresEveryValue)
{
    ScratchFolder scratch;
    VerazOrezarozuviProcessor p;
    // makeDistinctive uses whole hundredths for ordinary values, so those survive the two-decimal
    // text exactly; only band edges go through hertz.
    makeDistinctive (p);
    const auto file = scratch.file ("Round trip.xml");
    ASSERT_TRUE (p.savePresetFile (file.getFullPathName()));

    VerazOrezarozuviProcessor q;
    q.loadPresetFile (file.getFullPathName(), 0);

    for (size_t i = 0; i < (size_t) ABparameters::count; ++i)
    {
        const auto& r = q.parameterSetA->params[i];

        if (! r.isPresetStored)
            continue;

        if (r.name.startsWith ("Band"))
        {
            // Band edges pass through whole hertz. One hertz is 2050 / 44100 = 0.0465 bins, so
            // rounding to the nearest hertz moves an edge by at most 0.0233 bins.
            EXPECT_NEAR (r.value, p.parameterSetA->params[i].value, 0.025f) << r.name; // whole hertz
        }
        else
        {
            // Other values come back as saved, except any outside its range, which loading limits.
            EXPECT_EQ (r.value, juce::jlimit (r.minValue, r.maxValue, p.parameterSetA->params[i].value)) << r.name;
        }
    }
}

// A NaN in the set is written as text that loads as 0, then limited.
TEST (PresetFiles, NonFiniteValuesSaveAndLoadIntoTheRanges)
{
    ScratchFolder scratch;
    VerazOrezarozuviProcessor p;
    // NaN and infinity are written into set A, and the save must still produce XML that parses.
    p.parameterSetA->params[ABparameters::denoise].value = fnan;
    p.parameterSetA->params[ABparameters::parallelBalance].value = finf;
    p.parameterSetA->params[ABparameters::band2].value = fnan;
    const auto file = scratch.file ("NaN.xml");
    ASSERT_TRUE (p.savePresetFile (file.getFullPathName()));
    ASSERT_NE (juce::parseXML (file), nullptr);

    VerazOrezarozuviProcessor q;
    q.loadPresetFile (file.getFullPathName(), 0);
    // The NaN Denoise is raised from 0 to its minimum of 0.00001, and the infinite ParallelBalance
    // comes back as 0.
    EXPECT_EQ (value (*q.parameterSetA, ABparameters::denoise), 0.00001f);
    EXPECT_EQ (value (*q.parameterSetA, ABparameters::parallelBalance), 0.0f);
    // A NaN edge only has to land somewhere within the displayed bins.
    EXPECT_GE (value (*q.parameterSetA, ABparameters::band2), (float) q.binLow);
    EXPECT_LE (value (*q.parameterSetA, ABparameters::band2), (float) q.binHigh);
}

TEST (PresetFiles, SaveReplacesAnExistingFileAndLeavesNoTemporaryFile)
{
    ScratchFolder scratch;
    const auto file = scratch.file ("Existing.xml");
    // An existing file with other content must be replaced as a whole.
    writeBytes (file, "old contents");

    VerazOrezarozuviProcessor p;
    ASSERT_TRUE (p.savePresetFile (file.getFullPathName()));
    EXPECT_TRUE (file.loadFileAsString().contains ("<Preset"));
    // Counting with and without hidden files both give one, so no temporary file remains, hidden
    // or visible.
    EXPECT_EQ (scratch.get().getNumberOfChildFiles (juce::File::findFilesAndDirectories | juce::File::ignoreHiddenFiles), 1);
    EXPECT_EQ (scratch.get().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
}

// A target that cannot be written: false, nothing created, an existing file
// untouched; the snapshot has been refreshed all the same.
TEST (PresetFiles, SaveFailuresAreReportedAndLoseNothing)
{
    ScratchFolder scratch;
    writeBytes (scratch.file ("plain file"), "a file, not a folder");
    scratch.file ("a folder.xml").createDirectory();
    writeBytes (scratch.file ("a folder.xml").getChildFile ("inside"), "keep");

    // Each target fails in a different way: a folder that does not exist, a path through a plain
    // file, an existing folder, a relative path, and an empty path.
    const juce::String targets[] = {
        scratch.file ("missing folder").getChildFile ("P.xml").getFullPathName(),
        scratch.file ("plain file").getChildFile ("P.xml").getFullPathName(),
        scratch.file ("a folder.xml").getFullPathName(),
        "relative.xml",
        "",
    };

    for (const auto& target : targets)
    {
        SCOPED_TRACE (target);
        VerazOrezarozuviProcessor p;
        changeEveryValue (*p.parameterSetA);

        // The save reports false, yet the snapshot of set A, the active set, is refreshed.
        EXPECT_FALSE (p.savePresetFile (target));
        expectSnapshotEqualsSet (p, 0);
    }

    EXPECT_FALSE (scratch.file ("missing folder").exists());
    EXPECT_EQ (readBytes (scratch.file ("plain file")), "a file, not a folder");
    EXPECT_EQ (readBytes (scratch.file ("a folder.xml").getChildFile ("inside")), "keep");
    // Only the two entries made above remain, so the missing folder was never created.
    EXPECT_EQ (scratch.get().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 2);
}

// A write that fails part-way (here: a file size limit, as a full disk would)
// leaves the existing preset exactly as it was and is reported as a failure.
// Tests run as root in CI, where permission bits do not stop a write.
TEST (PresetFiles, AWriteThatFailsPartWayKeepsTheExistingFile)
{
    ScratchFolder scratch;
    const auto file = scratch.file ("Keep me.xml");
    const std::string original = presetText ("Denoise=\"0.50\"");
    writeBytes (file, original);

    VerazOrezarozuviProcessor p;

    rlimit previous {};
    // The current file size limit is saved so it can be restored right after the save.
    ASSERT_EQ (getrlimit (RLIMIT_FSIZE, &previous), 0);
    // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. Ignoring it makes
    // the write fail with an error instead.
    const auto previousHandler = std::signal (SIGXFSZ, SIG_IGN);

    rlimit small = previous;
    small.rlim_cur = 300; // the preset is about 1.5 kB
    ASSERT_EQ (setrlimit (RLIMIT_FSIZE, &small), 0);

    const bool written = p.savePresetFile (file.getFullPathName());

    // The limit and the signal handler are restored before any expectation, so a failing check
    // cannot leave the test program limited.
    setrlimit (RLIMIT_FSIZE, &previous);
    std::signal (SIGXFSZ, previousHandler);

    EXPECT_FALSE (written);
    EXPECT_EQ (readBytes (file), original);
    // One file remains, so no partial temporary file is left beside the preset.
    EXPECT_EQ (scratch.get().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
}

// Construction loads "Default.xml" from the user preset folder into both sets.
TEST (PresetFiles, ConstructionLoadsTheUsersDefaultIntoBothSets)
{
    const auto folder = userPresetFolder();
    // The folder must lie under the isolated home before anything is written into it.
    ASSERT_TRUE (folder.getFullPathName().startsWith (juce::String (isolatedHomeFolder())));
    ASSERT_TRUE (folder.createDirectory());
    writeBytes (folder.getChildFile ("Default.xml"), presetText ("Denoise=\"0.50\" Band1=\"300.0\""));

    VerazOrezarozuviProcessor p;
    // The constructor has already read the file, so the folder two levels above the preset folder
    // can be removed at once.
    folder.getParentDirectory().getParentDirectory().deleteRecursively();

    for (const auto* set : { p.parameterSetA.get(), p.parameterSetB.get() })
    {
        EXPECT_EQ (value (*set, ABparameters::denoise), 0.5f);
        EXPECT_EQ (value (*set, ABparameters::band1), binsOf (300.0f, 2048, 44100.0));
        // SignalPath is absent from the file, so it keeps its default of 3.
        EXPECT_EQ (value (*set, ABparameters::signalPath), 3.0f);
    }

    expectSnapshotEqualsSet (p, 0);
    expectSnapshotEqualsSet (p, 1);
    // Set A's preset name records the full path of the file that was loaded.
    EXPECT_EQ (p.parameterSetA->presetName, folder.getChildFile ("Default.xml").getFullPathName());
}

// Tests never see the real user's folders.
TEST (PresetFiles, TheUserFolderIsTheTestProgramsOwn)
{
    // An empty home path would make the comparisons below meaningless.
    ASSERT_FALSE (isolatedHomeFolder().empty());
    // JUCE's home directory must resolve to the isolated folder, which places the preset folder
    // inside it.
    EXPECT_EQ (juce::File::getSpecialLocation (juce::File::userHomeDirectory).getFullPathName(),
               juce::String (isolatedHomeFolder()));
    EXPECT_TRUE (userPresetFolder().isAChildOf (juce::File (juce::String (isolatedHomeFolder()))));
}
