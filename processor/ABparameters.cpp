/*
 * Turns a static table of rows into one complete parameter set. Each row gives the name, default,
 * limits and flags of one entry. The constructor builds a pluginParameter from every row in table
 * order, so row i becomes params[i] and must describe the entry that ABparameters::Index numbers
 * i. Once the array is filled, it counts the entries flagged for preset files into
 * numPresetParams.
 */
#include "ABparameters.h"

namespace
{
// One table entry: the constructor arguments of a pluginParameter, in the order they are passed.
struct Row
{
    const char* name;
    // The default, then the lower and upper limit; the default is what a new set holds before any
    // preset or state changes it.
    float value, minimum, maximum;
    // Passed through unchanged; only the Dereverb row gives them values other than 0.
    float logBase, logOffset;
    // In the table, automatable is false for exactly the eight rows from Band1 to Wet, the entries
    // past the host indexes, and presetStored is false only for Adapt.
    bool switchLike, automatable, presetStored;
};

// The defaults, ranges and flags of one set, in index order.
const Row rows[ABparameters::count] = {
    { "Signal Path",       3.0f,    1.0f,           4.0f,          0.0f,  0.0f,  false, true,  true },
    { "Parallel Balance",  0.5f,    0.0f,           1.0f,          0.0f,  0.0f,  false, true,  true },
    { "Denoise Mode",      0.0f,    0.0f,           1.0f,          0.0f,  0.0f,  true,  true,  true },
    { "Denoise",           1.6f,    0.00001f,       2.0f,          0.0f,  0.0f,  false, true,  true },
    { "Denoise Dual",      1.36f,   0.1f,           1.5f,          0.0f,  0.0f,  false, true,  true },
    { "Time Const Noise",  0.95f,   0.5f,           0.95f,         0.0f,  0.0f,  false, true,  true },
    { "Time Const Proc",   0.74f,   0.5f,           0.95f,         0.0f,  0.0f,  false, true,  true },
    { "Denoise Type",      1.0f,    1.0f,           3.0f,          0.0f,  0.0f,  false, true,  true },
    { "Dereverb Mode",     0.0f,    0.0f,           1.0f,          0.0f,  0.0f,  true,  true,  true },
    { "Dereverb",          18.66f,  5.0f,           1e24f,         1.05f, 15.0f, false, true,  true },
    { "Time Const RevLF",  0.92f,   0.5f,           0.95f,         0.0f,  0.0f,  false, true,  true },
    { "Time Const RevHF",  0.77f,   0.5f,           0.95f,         0.0f,  0.0f,  false, true,  true },
    { "Dereverb Dual",     3.2f,    0.0f,           4.0f,          0.0f,  0.0f,  false, true,  true },
    { "Artifact Control",  1.0f,    0.0f,           2.0f,          0.0f,  0.0f,  true,  true,  true },
    { "Art Control Norm",  0.33f,   1.0f / 24.0f,   1.0f / 3.0f,   0.0f,  0.0f,  false, true,  true },
    { "Art Control Imp",   5.5f,    0.0f,           50.0f,         0.0f,  0.0f,  false, true,  true },
    { "Process Intensity", 1.0f,    0.0f,           1.0f,          0.0f,  0.0f,  false, true,  true },
    { "IntensityBand1",    1.0f,    0.0f,           2.0f,          0.0f,  0.0f,  false, true,  true },
    { "IntensityBand2",    1.0f,    0.0f,           2.0f,          0.0f,  0.0f,  false, true,  true },
    { "IntensityBand3",    1.0f,    0.0f,           2.0f,          0.0f,  0.0f,  false, true,  true },
    { "IntensityBand4",    1.0f,    0.0f,           2.0f,          0.0f,  0.0f,  false, true,  true },
    { "RangeBand1",        0.35f,   0.01f,          1.0f,          0.0f,  0.0f,  false, true,  true },
    { "RangeBand2",        0.35f,   0.01f,          1.0f,          0.0f,  0.0f,  false, true,  true },
    { "RangeBand3",        0.35f,   0.01f,          1.0f,          0.0f,  0.0f,  false, true,  true },
    { "RangeBand4",        0.35f,   0.01f,          1.0f,          0.0f,  0.0f,  false, true,  true },
    { "SoloBand1",         0.0f,    0.0f,           1.0f,          0.0f,  0.0f,  true,  true,  true },
    { "SoloBand2",         0.0f,    0.0f,           1.0f,          0.0f,  0.0f,  true,  true,  true },
    { "SoloBand3",         0.0f,    0.0f,           1.0f,          0.0f,  0.0f,  true,  true,  true },
    { "SoloBand4",         0.0f,    0.0f,           1.0f,          0.0f,  0.0f,  true,  true,  true },
    { "Adapt",             0.0f,    0.0f,           1.0f,          0.0f,  0.0f,  true,  true,  false },
    { "Band1",             9.2f,    0.0f,           1.0f,          0.0f,  0.0f,  false, false, true },
    { "Band2",             47.13f,  0.0f,           1.0f,          0.0f,  0.0f,  false, false, true },
    { "Band3",             188.59f, 0.0f,           1.0f,          0.0f,  0.0f,  false, false, true },
    { "Noise",             0.0f,    0.0f,           1.0f,          0.0f,  0.0f,  true,  false, true },
    { "Reverb",            0.0f,    0.0f,           1.0f,          0.0f,  0.0f,  true,  false, true },
    { "Diff",              1.0f,    0.0f,           1.0f,          0.0f,  0.0f,  true,  false, true },
    { "Dry",               1.0f,    0.0f,           1.0f,          0.0f,  0.0f,  true,  false, true },
    { "Wet",               1.0f,    0.0f,           1.0f,          0.0f,  0.0f,  true,  false, true },
};
} // namespace

ABparameters::ABparameters()
{
    // Indexes the table and the array alike, so both must hold count entries in the same order.
    for (int i = 0; i < count; ++i)
    {
        const auto& r = rows[i];
        // Arguments go in the order of the Row fields; reordering the struct's fields without this
        // call would shift every limit and flag.
        params[(size_t) i] = pluginParameter (r.name, r.value, r.minimum, r.maximum, r.logBase, r.logOffset,
                                              r.switchLike, r.automatable, r.presetStored);
    }

    // Adds one per preset-stored entry once every row is in place; since numPresetParams starts at
    // 0, the sum equals the number of true presetStored flags in the table.
    for (const auto& p : params)
        if (p.isPresetStored)
            ++numPresetParams;
}
