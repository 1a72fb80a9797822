#pragma once

// Runs fn(i) for i = 0 ... count-1 on a few worker threads. The generator
// uses it for the film-strip frames and the PNG encoding, which are
// independent of each other and dominate its run time.

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace tavrik::artwork
{

template <typename Fn>
void parallelFor (int count, Fn&& fn)
{
    // A few threads only: the generator runs inside an already parallel build.
    const int workers = std::max (1, std::min ({ count, 4, (int) std::thread::hardware_concurrency() }));
    std::atomic<int> next { 0 };

    auto work = [&]
    {
        for (int i = next++; i < count; i = next++)
            fn (i);
    };

    std::vector<std::thread> threads;

    for (int t = 1; t < workers; ++t)
        threads.emplace_back (work);

    work();

    for (auto& t : threads)
        t.join();
}

} // namespace tavrik::artwork
