// A seeded random-mutation run over the two readers of untrusted bytes: the
// state chunk (setStateInformation) and the preset file reader
// (loadPresetFile, updatePresetParameters). Every input is a valid chunk or
// preset with a few mutations: bit flips, random bytes, truncation, insertion,
// deletion, splicing with another input, new length fields, and XML-aware
// changes of attribute values and names. Built with the whole suite under
// AddressSanitizer and UndefinedBehaviorSanitizer, a crash or an invalid
// memory access fails the run; the checks below catch broken invariants.
//
// Each test runs a fixed number of inputs from a fixed seed, so every machine
// tries the same inputs: TAVRIK_FUZZ_INPUTS (default 6000) sets the number,
// TAVRIK_FUZZ_SEED picks another sequence for exploratory runs, and
// TAVRIK_FUZZ_SECONDS (default 120) caps the time a test may take, so that a
// very slow machine stops early (and says so) instead of running into the
// test's timeout. A failing input is written to the test's working folder as
// fuzz-failure-<test>.bin.

#include "PersistenceTestSupport.h"
#include "VerazOrezarozuviUtilities.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>

using namespace tavrik_test;

namespace
{
// A positive number from the environment, or the fallback.
double positiveSetting (const char* name, double fallback)
{
    const char* text = std::getenv (name);
    const double value = text != nullptr ? std::atof (text) : 0.0;
    return value > 0.0 ? value : fallback;
}

// How far a fuzz test runs: a fixed number of inputs, with the time only as a
// cap. When the run ends, it prints how many inputs ran and records that
// count with the test.
class Budget
{
public:
    explicit Budget (const char* what) : name (what) {}

    bool spent (long long iterations) const
    {
        const double elapsed = std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
        const bool allDone = iterations >= inputs;
        const bool outOfTime = elapsed > seconds;

        if (! allDone && ! outOfTime)
            return false;

        std::cout << name << ": " << iterations << " of " << inputs << " inputs in " << elapsed << " s"
                  << (allDone ? "" : " (stopped by the time cap)") << std::endl;
        ::testing::Test::RecordProperty ("inputs", (int) iterations);
        return true;
    }

private:
    const char* name;
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    const long long inputs = (long long) positiveSetting ("TAVRIK_FUZZ_INPUTS", 6000.0);
    const double seconds = positiveSetting ("TAVRIK_FUZZ_SECONDS", 120.0);
};

std::uint64_t seed (std::uint64_t fallback)
{
    const char* text = std::getenv ("TAVRIK_FUZZ_SEED");
    return text != nullptr ? std::strtoull (text, nullptr, 10) : fallback;
}

const char* const interestingValues[] = {
    "", " ", "0", "-0", "1", "0.5", "-1", "3.00", "1e+24", "1e24", "1e39", "-1e39", "1e400", "-1e400", "1e-400",
    "nan", "-nan", "inf", "-inf", "Infinity", "0x1p3", "1,5", "  12  ", "+.5", ".", "-", "e5", "1e", "1e+",
    "99999999999999999999999999999", "0.0000000000000000000000000000000000000000000001", "2147483648",
    "-2147483649", "&amp;", "&lt;&gt;", "&#0;", "&#1;", "&#x10FFFF;", "&#xFFFFFFFF;", "&#99999999999;", "&unknown;",
    "&", "<", ">", "'", "\xc3\xa9", "\xff\xfe", "\xf0\x9f", "\xed\xa0\x80", "\x80", "\r\n",
};

const char* const interestingNames[] = {
    "AB", "PresetIDA", "PresetIDB", "OutputGain", "ByPass", "Link", "ImpulsiveSound", "Band1A", "Band2B",
    "Band3", "Band1", "Adapt", "AdaptA", "DenoiseA", "Denoise", "DereverbB", "Dereverb", "SignalPath",
    "WetB", "Wet", "denoise", "BAND1", "Band", "Band4", "x", "a:b", "_",
};

const std::string interestingTokens[] = {
    "<", ">", "/>", "</", "<!--", "-->", "<?", "?>", "<?x?>", "<![CDATA[", "]]>", "<a>", "</a>", "<a/>", "\"", "'",
    "=", "&", "<!DOCTYPE x>", "\xef\xbb\xbf", "\xff\xfe", std::string (1, '\0'), "\r\n", " ",
    "<Parameters", "<Preset", "Band1=\"", "AB=\"1\"",
};

class Mutator
{
public:
    explicit Mutator (std::uint64_t s) : random (s) {}

    size_t below (size_t n) { return n == 0 ? 0 : (size_t) (random() % n); }
    bool chance (int percent) { return (int) below (100) < percent; }

    template <typename T, size_t N>
    const T& pick (const T (&items)[N]) { return items[below (N)]; }

    std::string mutate (std::string data, const std::vector<std::string>& corpus, bool isChunk)
    {
        const int steps = 1 + (int) below (4);

        for (int s = 0; s < steps; ++s)
        {
            switch (below (isChunk ? 12 : 11))
            {
                case 0: // flip one bit
                    if (! data.empty())
                        data[below (data.size())] ^= (char) (1 << below (8));
                    break;

                case 1: // a random byte
                    if (! data.empty())
                        data[below (data.size())] = (char) below (256);
                    break;

                case 2: // truncate
                    data.resize (below (data.size() + 1));
                    break;

                case 3: // insert random bytes
                {
                    std::string bytes (1 + below (16), '\0');
                    for (auto& b : bytes)
                        b = (char) below (256);
                    data.insert (below (data.size() + 1), bytes);
                    break;
                }

                case 4: // delete a range
                    if (! data.empty())
                    {
                        const auto start = below (data.size());
                        data.erase (start, 1 + below (std::min<size_t> (64, data.size() - start)));
                    }
                    break;

                case 5: // splice a piece of another input in
                {
                    const auto& other = corpus[below (corpus.size())];
                    if (! other.empty())
                    {
                        const auto from = below (other.size());
                        const auto piece = other.substr (from, 1 + below (other.size() - from));
                        const auto at = below (data.size() + 1);
                        data = data.substr (0, at) + piece + (chance (50) ? data.substr (at) : std::string());
                    }
                    break;
                }

                case 6: // an interesting token
                    data.insert (below (data.size() + 1), pick (interestingTokens));
                    break;

                case 7: // an attribute value
                case 8:
                    replaceAttributeValue (data);
                    break;

                case 9: // an attribute name
                    replaceAttributeName (data);
                    break;

                case 10: // duplicate or drop an attribute
                    duplicateOrDropAttribute (data);
                    break;

                case 11: // a new length field (chunks only)
                    if (data.size() >= 8)
                    {
                        const auto textLength = (long long) data.size() - 9;
                        const long long choices[] = { 0, -1, 1, textLength, textLength + 1, textLength - 1,
                                                      textLength * 2, 0x7fffffffLL, (long long) INT32_MIN,
                                                      (long long) (random() & 0xffffffffu) };
                        const auto length = (std::uint32_t) pick (choices);
                        for (int i = 0; i < 4; ++i)
                            data[(size_t) (4 + i)] = (char) ((length >> (8 * i)) & 0xff);
                    }
                    break;

                default:
                    break;
            }
        }

        return data;
    }

private:
    // Positions of every `="` (the start of a double-quoted attribute value).
    static std::vector<size_t> valueStarts (const std::string& data)
    {
        std::vector<size_t> starts;

        for (size_t i = 0; i + 1 < data.size(); ++i)
            if (data[i] == '=' && data[i + 1] == '"')
                starts.push_back (i + 2);

        return starts;
    }

    void replaceAttributeValue (std::string& data)
    {
        const auto starts = valueStarts (data);
        if (starts.empty())
            return;

        const auto start = starts[below (starts.size())];
        const auto end = data.find ('"', start);
        if (end == std::string::npos)
            return;

        std::string value = pick (interestingValues);

        if (chance (15))
        {
            value = std::string (1 + below (400), '9');
            if (chance (50))
                value.insert (below (value.size()), ".");
        }

        data.replace (start, end - start, value);
    }

    void replaceAttributeName (std::string& data)
    {
        const auto starts = valueStarts (data);
        if (starts.empty())
            return;

        const auto equals = starts[below (starts.size())] - 2;
        auto nameStart = equals;
        while (nameStart > 0 && data[nameStart - 1] != ' ' && data[nameStart - 1] != '\n' && data[nameStart - 1] != '<')
            --nameStart;

        data.replace (nameStart, equals - nameStart, pick (interestingNames));
    }

    void duplicateOrDropAttribute (std::string& data)
    {
        const auto starts = valueStarts (data);
        if (starts.empty())
            return;

        const auto valueStart = starts[below (starts.size())];
        const auto end = data.find ('"', valueStart);
        auto nameStart = valueStart - 2;
        while (nameStart > 0 && data[nameStart - 1] != ' ' && data[nameStart - 1] != '\n')
            --nameStart;

        if (end == std::string::npos || nameStart == 0)
            return;

        const auto attribute = data.substr (nameStart, end + 1 - nameStart);

        if (chance (50))
            data.erase (nameStart, attribute.size());
        else
            data.insert (chance (50) ? nameStart : end + 1, (chance (50) ? " " : "") + attribute + " ");
    }

    std::mt19937_64 random;
};

void saveFailingInput (const std::string& name, const std::string& data)
{
    std::ofstream out ("fuzz-failure-" + name + ".bin", std::ios::binary);
    out.write (data.data(), (std::streamsize) data.size());
}

bool anyNaN (const VerazOrezarozuviProcessor& p)
{
    if (std::isnan (p.abSelect))
        return true;

    for (const auto* r : { p.byPassParam.get(), p.outputGainParam.get(), p.outputSwitchParam.get(),
                           p.outputMonitorModeParam.get(), p.linkParam.get() })
        if (std::isnan (r->value))
            return true;

    for (const auto* set : { p.parameterSetA.get(), p.parameterSetB.get() })
        for (const auto& r : set->params)
            if (std::isnan (r.value))
                return true;

    return false;
}

// Puts every value that the chunk touches back to those of the reference.
void resetTo (VerazOrezarozuviProcessor& p, const VerazOrezarozuviProcessor& reference)
{
    p.abSelect = reference.abSelect;
    p.impulsiveSound = reference.impulsiveSound;
    p.parameterSetA->presetName = reference.parameterSetA->presetName;
    p.parameterSetB->presetName = reference.parameterSetB->presetName;

    for (size_t i = 0; i < (size_t) ABparameters::count; ++i)
    {
        p.parameterSetA->params[i].value = reference.parameterSetA->params[i].value;
        p.parameterSetB->params[i].value = reference.parameterSetB->params[i].value;
    }

    p.byPassParam->value = reference.byPassParam->value;
    p.outputGainParam->value = reference.outputGainParam->value;
    p.outputSwitchParam->value = reference.outputSwitchParam->value;
    p.outputMonitorModeParam->value = reference.outputMonitorModeParam->value;
    p.linkParam->value = reference.linkParam->value;
}

bool wellFormedChunk (const juce::MemoryBlock& chunk)
{
    const auto bytes = bytesOf (chunk);

    if (bytes.size() < 9 || bytes.substr (0, 4) != std::string ("\x56\x43\x32\x21", 4) || bytes.back() != '\0')
        return false;

    if ((size_t) juce::ByteOrder::littleEndianInt (bytes.data() + 4) + 9 != bytes.size())
        return false;

    const auto text = xmlTextOf (chunk);
    const auto xml = juce::parseXML (juce::String::fromUTF8 (text.data(), (int) text.size()));
    return xml != nullptr && xml->getNumAttributes() == 85;
}
} // namespace

TEST (PersistenceFuzz, StateChunkReader)
{
    std::vector<std::string> corpus;
    {
        VerazOrezarozuviProcessor p;
        corpus.push_back (bytesOf (stateOf (p)));
        makeDistinctive (p);
        p.abSelect = 1.0f;
        corpus.push_back (bytesOf (stateOf (p)));
        p.parameterSetA->params[ABparameters::dereverb].value = 1e24f;
        p.parameterSetB->params[ABparameters::denoise].value = std::numeric_limits<float>::infinity();
        p.parameterSetA->presetName = juce::String::fromUTF8 ("/\xc3\xa9 & <x> \"q\" '\t'.xml");
        corpus.push_back (bytesOf (stateOf (p)));
        corpus.push_back (chunkAround ("<Parameters AB=\"1\" Band2A=\"3.00\"/>"));
        corpus.push_back (chunkAround ("<?xml version=\"1.0\"?><P Link=\"1\"><c/></P>"));
    }

    auto fuzzed = makeProcessor (44100.0, 2);
    VerazOrezarozuviProcessor reference;
    makeDistinctive (reference);
    resetTo (*fuzzed, reference);
    fuzzed->setPresetParameter (0);
    fuzzed->setPresetParameter (1);
    const auto snapshots = fuzzed->presetSnapshot;

    Mutator mutator (seed (0x7a56c0de));
    const Budget budget ("State chunk fuzz");
    juce::AudioBuffer<float> block (2, 512);
    juce::MidiBuffer midi;
    VerazOrezarozuviProcessor second, third;

    for (long long iterations = 0; ! budget.spent (iterations); ++iterations)
    {
        const auto input = mutator.mutate (corpus[mutator.below (corpus.size())], corpus, true);
        resetTo (*fuzzed, reference);
        const StoredValues before (*fuzzed);

        fuzzed->setStateInformation (input.data(), (int) input.size());

        // Not a chunk by its header: nothing may change.
        const bool headerRejects = input.size() < 9 || juce::ByteOrder::littleEndianInt (input.data()) != 0x21324356u
                                   || (juce::int32) juce::ByteOrder::littleEndianInt (input.data() + 4) <= 0;
        bool ok = ! headerRejects || StoredValues (*fuzzed) == before;

        // No reading ever produces NaN, and snapshots are never touched.
        ok = ok && ! anyNaN (*fuzzed);

        for (size_t s = 0; s < 2 && ok; ++s)
            for (size_t i = 0; i < snapshots[s].size() && ok; ++i)
                ok = fuzzed->presetSnapshot[s][i].value == snapshots[s][i].value;

        // Whatever was restored is written as a well-formed chunk, which
        // reads back to a state that writes itself unchanged.
        const auto written = stateOf (*fuzzed);
        ok = ok && wellFormedChunk (written);

        if (ok)
        {
            // The written chunk holds every attribute, so what these two held
            // before does not matter.
            second.setStateInformation (written.getData(), (int) written.getSize());
            const auto again = stateOf (second);
            third.setStateInformation (again.getData(), (int) again.getSize());
            ok = bytesOf (stateOf (third)) == bytesOf (again);
        }

        // Now and then, the restored state plays finite audio.
        if (ok && iterations % 64 == 0)
        {
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < 512; ++i)
                    block.setSample (ch, i, (float) std::sin (0.05 * (i + ch)) * 0.5f);

            fuzzed->processBlock (block, midi);

            for (int ch = 0; ch < 2 && ok; ++ch)
                for (int i = 0; i < 512 && ok; ++i)
                    ok = std::isfinite (block.getSample (ch, i));
        }

        if (! ok)
        {
            saveFailingInput ("state-chunk", input);
            FAIL() << "Input " << iterations << " broke an invariant (saved as fuzz-failure-state-chunk.bin)";
        }
    }
}

TEST (PersistenceFuzz, PresetFileReader)
{
    std::vector<std::string> corpus;
    {
        const auto bank = VerazOrezarozuviUtilities::GetResourceFile ("./Resources/PRESETS");

        for (const auto& entry : juce::RangedDirectoryIterator (bank, true, "*.xml", juce::File::findFiles))
        {
            juce::MemoryBlock data;
            entry.getFile().loadFileAsData (data);
            corpus.push_back (bytesOf (data));
        }

        ASSERT_FALSE (corpus.empty());
        corpus.push_back ("<Preset Denoise=\"0.50\" Band1=\"10\" Band3=\"30000\"/>");
        corpus.push_back ("<?xml version=\"1.0\"?><!-- c --><X Adapt=\"1\" SignalPath='2'></X>");
    }

    ScratchFolder scratch;
    const auto file = scratch.file ("fuzz.xml");
    const auto path = file.getFullPathName();

    VerazOrezarozuviProcessor p;
    const auto setA = p.parameterSetA->params;
    const auto setB = p.parameterSetB->params;
    const auto snapshotB = p.presetSnapshot[1];
    const auto low = (float) p.binLow, high = (float) p.binHigh;

    Mutator mutator (seed (0x9e3779b9));
    const Budget budget ("Preset file fuzz");

    for (long long iterations = 0; ! budget.spent (iterations); ++iterations)
    {
        const auto input = mutator.mutate (corpus[mutator.below (corpus.size())], corpus, false);
        writeBytes (file, input);

        p.parameterSetA->params = setA;
        p.parameterSetB->params = setB;
        p.presetSnapshot[1] = snapshotB;

        p.loadPresetFile (path, 0);
        p.updatePresetParameters (path, 1);

        bool ok = true;

        // Set A: every value loaded or kept lies in its range (band edges in
        // the displayed bins), "Adapt" is never loaded, and its snapshot
        // equals it. Set B is untouched; its snapshot obeys the same limits.
        for (size_t i = 0; i < setA.size() && ok; ++i)
        {
            for (const auto* r : { &p.parameterSetA->params[i], &p.presetSnapshot[1][i] })
            {
                if (! r->isPresetStored)
                    ok = ok && r->value == (r == &p.parameterSetA->params[i] ? setA[i].value : snapshotB[i].value);
                else if (r->name.startsWith ("Band"))
                    ok = ok && r->value >= low && r->value <= high;
                else
                    ok = ok && r->value >= r->minValue && r->value <= r->maxValue;
            }

            ok = ok && p.parameterSetB->params[i].value == setB[i].value;

            if (p.parameterSetA->params[i].isPresetStored)
                ok = ok && p.presetSnapshot[0][i].value == p.parameterSetA->params[i].value;
        }

        if (! ok)
        {
            saveFailingInput ("preset-file", input);
            FAIL() << "Input " << iterations << " broke an invariant (saved as fuzz-failure-preset-file.bin)";
        }
    }
}
