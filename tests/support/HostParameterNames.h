#pragma once

// The 32 host parameters by name, in host index order, as every host and the
// processor's own interface must list them. The tests' single copy of the
// table.

namespace tavrik::testing
{
inline const char* const hostParameterNames[32] = {
    "Signal Path", "Parallel Balance", "Denoise Mode", "Denoise", "Denoise Dual", "Time Const Noise",
    "Time Const Proc", "Denoise Type", "Dereverb Mode", "Dereverb", "Time Const RevLF", "Time Const RevHF",
    "Dereverb Dual", "Artifact Control", "Art Control Norm", "Art Control Imp", "Process Intensity",
    "IntensityBand1", "IntensityBand2", "IntensityBand3", "IntensityBand4",
    "RangeBand1", "RangeBand2", "RangeBand3", "RangeBand4",
    "SoloBand1", "SoloBand2", "SoloBand3", "SoloBand4", "Adapt", "ByPass", "Output Gain",
};
} // namespace tavrik::testing
