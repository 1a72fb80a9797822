#pragma once

// The engine's diagnostic line on standard output: "Dual 1", once for every
// hop that the noise estimator runs in two-channel denoise mode.
//
// The hop runs on the audio thread, which must never write to a stream (a
// host's standard output may be a pipe that nobody reads quickly, and the
// write would block the audio). So the hop only counts its line, with one
// lock-free atomic increment, and a writer thread shared by every engine of
// the process writes the counted lines every few tens of milliseconds.
//
// Every engine holds one Subscription for its lifetime. The first
// subscription starts the writer thread; the last one stops it and waits
// until it has written every counted line, so no thread outlives the last
// engine and nothing is written after it is gone. The counter is a plain
// process-wide atomic: an engine never holds a pointer into shared state.

#include <cstdint>

namespace tavrik::engine
{
class DiagnosticLines
{
public:
    // Keeps the writer thread running while it exists.
    class Subscription
    {
    public:
        Subscription();
        ~Subscription();

        Subscription (const Subscription&) = delete;
        Subscription& operator= (const Subscription&) = delete;
    };

    // Audio thread: counts one "Dual 1" line. Lock-free, never allocates.
    static void countDualModeLine() noexcept;

    // Writes every line counted so far, on the calling thread, and returns
    // how many it wrote. The writer thread calls it; a caller that must see
    // the lines at once (a test capturing standard output) may too.
    static std::uint64_t writeCountedLines();

    // How often the writer thread looks for counted lines.
    static constexpr int writeIntervalMilliseconds = 50;
};
} // namespace tavrik::engine
