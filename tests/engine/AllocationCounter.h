#pragma once

// Counts the calls of the global operator new made by this thread while
// counting is switched on, so a test can prove that a stretch of code
// allocates nothing.

namespace allocationcounter
{
void start();
long stop(); // returns the number of allocations since start()
} // namespace allocationcounter
