#pragma once

// Counts heap allocations, mutex locks and writes to standard streams or files
// made by the calling thread while counting is switched on (see
// RealtimeCounter.cpp for how they are caught).

namespace tavrik_test
{
struct RealtimeCounts
{
    long allocations = 0;
    long locks = 0;
    long outputs = 0;   // writes to std::cout, std::cerr, std::clog or through the C I/O calls
};

void startCounting();
RealtimeCounts stopCounting();
} // namespace tavrik_test
