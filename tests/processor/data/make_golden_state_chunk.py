#!/usr/bin/env python3
"""Writes golden_state_chunk.bin: the state chunk of the known state described
in README.md, built here from the chunk's rules alone (no plug-in code), so
that StateChunk.GoldenChunkByteForByte compares the plug-in against an
independent writer.

Usage: python3 make_golden_state_chunk.py [output file]
"""
import math
import struct
import sys

# The parameter table of one set: name and default, in table order.
TABLE = [
    ("Signal Path", 3), ("Parallel Balance", 0.5), ("Denoise Mode", 0), ("Denoise", 1.6),
    ("Denoise Dual", 1.36), ("Time Const Noise", 0.95), ("Time Const Proc", 0.74),
    ("Denoise Type", 1), ("Dereverb Mode", 0), ("Dereverb", 18.66), ("Time Const RevLF", 0.92),
    ("Time Const RevHF", 0.77), ("Dereverb Dual", 3.2), ("Artifact Control", 1),
    ("Art Control Norm", 0.33), ("Art Control Imp", 5.5), ("Process Intensity", 1),
    ("IntensityBand1", 1), ("IntensityBand2", 1), ("IntensityBand3", 1), ("IntensityBand4", 1),
    ("RangeBand1", 0.35), ("RangeBand2", 0.35), ("RangeBand3", 0.35), ("RangeBand4", 0.35),
    ("SoloBand1", 0), ("SoloBand2", 0), ("SoloBand3", 0), ("SoloBand4", 0), ("Adapt", 0),
    ("Band1", 9.2), ("Band2", 47.13), ("Band3", 188.59),
    ("Noise", 0), ("Reverb", 0), ("Diff", 1), ("Dry", 1), ("Wet", 1),
]


def f32(x):
    """The nearest single-precision value, widened back to double."""
    return struct.unpack("<f", struct.pack("<f", x))[0]


def two_decimals(x):
    if math.isnan(x):
        return "nan"
    if abs(x) >= 1e20:
        return "%.2g" % x  # Python's % formatting never uses the locale
    digits = "%d" % math.floor(abs(x) * 100.0 + 0.5)
    digits = digits.rjust(3, "0")
    text = digits[:-2] + "." + digits[-2:]
    return ("-" if x < 0 else "") + text


def escape_attribute(text):
    legal = set("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
                " .,;:-()_+=?!$#@[]/|*%~{}'\\")
    named = {"&": "&amp;", '"': "&quot;", ">": "&gt;", "<": "&lt;"}
    out = []
    for ch in text:
        if ch in legal:
            out.append(ch)
        elif ch in named:
            out.append(named[ch])
        else:
            out.append("&#%d;" % ord(ch))
    return "".join(out)


def golden_state():
    set_a = {name: f32(value) for name, value in TABLE}
    set_b = dict(set_a)

    set_a["Signal Path"] = f32(4)
    set_a["Parallel Balance"] = f32(0.355)      # just below 0.355 as a float: 0.35
    set_a["Dereverb"] = f32(1e24)               # exponent form
    set_a["Art Control Norm"] = f32(1.0 / 24.0)  # 0.04

    set_b["Denoise"] = f32(-0.001)              # -0.00
    set_b["Band2"] = f32(1234.5678)
    set_b["RangeBand1"] = f32(0.995)            # just above 0.995 as a float: 1.00
    set_b["IntensityBand4"] = f32(3e20)
    set_b["Art Control Imp"] = f32(12345678.0)

    return {
        "ab": 1.0,
        "preset_a": "/home/user/Documents/Velmora/TAVRIK/PRESETS/Dialogue/Dialogue Light.xml",
        "preset_b": "/tmp/Tom & Jerry's <\"mix\"> Caf\u00e9.xml",
        "output_gain": f32(0.004),
        "bypass": 1.0,
        "output_switch": 3.0,
        "monitor_mode": 1.0,
        "link": 1.0,
        "impulsive": 1,
        "a": set_a,
        "b": set_b,
    }


def chunk(state):
    attributes = [
        ("AB", "%.20g" % state["ab"]),
        ("PresetIDA", state["preset_a"]),
        ("PresetIDB", state["preset_b"]),
        ("OutputGain", two_decimals(state["output_gain"])),
        ("ByPass", two_decimals(state["bypass"])),
        ("OutputSwitch", two_decimals(state["output_switch"])),
        ("OutputMonitorMode", two_decimals(state["monitor_mode"])),
        ("Link", two_decimals(state["link"])),
        ("ImpulsiveSound", "%d" % state["impulsive"]),
    ]
    for name, _ in TABLE:
        key = name.replace(" ", "")
        attributes.append((key + "A", two_decimals(state["a"][name])))
        attributes.append((key + "B", two_decimals(state["b"][name])))

    text = "<Parameters" + "".join(' %s="%s"' % (k, escape_attribute(v)) for k, v in attributes) + "/>"
    data = text.encode("utf-8")
    return struct.pack("<II", 0x21324356, len(data)) + data + b"\0"


if __name__ == "__main__":
    target = sys.argv[1] if len(sys.argv) > 1 else "golden_state_chunk.bin"
    with open(target, "wb") as out:
        out.write(chunk(golden_state()))
