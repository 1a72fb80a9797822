#pragma once

// Counts heap allocations and mutex locks made by the calling thread while
// counting is switched on (see RealtimeCounter.cpp for how they are caught).

namespace tavrik_test
{
struct RealtimeCounts
{
    long allocations = 0;
    long locks = 0;
};

void startCounting();
RealtimeCounts stopCounting();
} // namespace tavrik_test
