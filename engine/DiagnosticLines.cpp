#include "DiagnosticLines.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

namespace tavrik::engine
{
namespace
{
// Lines counted by the audio threads and not yet written. A 64-bit counter
// never wraps, and on every platform we build for it is a single lock-free
// instruction.
std::atomic<std::uint64_t> countedLines { 0 };
static_assert (std::atomic<std::uint64_t>::is_always_lock_free);

// The writer thread with its stop request. It lives on the heap, created by
// the first subscription and deleted by the last, so that no static object
// owns a running thread when the process exits with an engine still alive.
struct Writer
{
    std::mutex mutex;                 // guards stopRequested
    std::condition_variable wake;
    bool stopRequested = false;
    std::thread thread;

    void run()
    {
        std::unique_lock<std::mutex> lock (mutex);

        for (;;)
        {
            const bool stopping = wake.wait_for (lock, std::chrono::milliseconds (DiagnosticLines::writeIntervalMilliseconds),
                                                 [this] { return stopRequested; });
            lock.unlock();
            DiagnosticLines::writeCountedLines(); // the last pass writes what the last hops counted
            lock.lock();

            if (stopping)
                return;
        }
    }
};

// std::mutex has a constant initialiser and nothing to release, so these are
// usable from any constructor and stay valid until the very end.
std::mutex lifecycleMutex;       // guards subscribers and writer
int subscribers = 0;
Writer* writer = nullptr;        // exists while subscribers > 0

std::mutex outputMutex;          // one batch of lines at a time

constexpr char dualModeLine[] = "Dual 1\n";
constexpr std::uint64_t linesPerBatch = 512;
} // namespace

void DiagnosticLines::countDualModeLine() noexcept
{
    countedLines.fetch_add (1, std::memory_order_relaxed);
}

std::uint64_t DiagnosticLines::writeCountedLines()
{
    // Taking the count under the output lock means that once a caller holds
    // the lock, every line counted before has been written or is its own.
    const std::lock_guard<std::mutex> lock (outputMutex);
    const std::uint64_t count = countedLines.exchange (0, std::memory_order_relaxed);

    if (count == 0)
        return 0;

    std::string batch;
    const auto lineLength = sizeof (dualModeLine) - 1;

    for (std::uint64_t written = 0; written < count;)
    {
        const auto lines = std::min (linesPerBatch, count - written);
        batch.clear();

        for (std::uint64_t i = 0; i < lines; ++i)
            batch.append (dualModeLine, lineLength);

        // One write per batch, so that the lines never interleave with other
        // output of the process character by character.
        std::cout.write (batch.data(), static_cast<std::streamsize> (batch.size()));
        written += lines;
    }

    std::cout.flush();
    return count;
}

DiagnosticLines::Subscription::Subscription()
{
    const std::lock_guard<std::mutex> lock (lifecycleMutex);

    if (subscribers > 0)
    {
        ++subscribers;
        return;
    }

    // Counted only once the writer exists, so that a failed allocation
    // leaves no subscription behind that would keep the writer from ever
    // starting again.
    writer = new Writer();
    ++subscribers;

    try
    {
        writer->thread = std::thread ([w = writer] { w->run(); });
    }
    catch (const std::system_error&)
    {
        // No thread could be started: the lines stay counted and the last
        // subscription writes them when it leaves.
    }
}

DiagnosticLines::Subscription::~Subscription()
{
    Writer* finished = nullptr;

    {
        const std::lock_guard<std::mutex> lock (lifecycleMutex);

        if (--subscribers == 0)
            std::swap (finished, writer);
    }

    if (finished == nullptr)
        return;

    if (finished->thread.joinable())
    {
        {
            const std::lock_guard<std::mutex> lock (finished->mutex);
            finished->stopRequested = true;
        }

        finished->wake.notify_one();
        finished->thread.join(); // its last pass writes what the last hops counted
    }
    else
    {
        writeCountedLines();
    }

    delete finished;
}
} // namespace tavrik::engine
