#pragma once

// The processor that every editor benchmark opens its windows for: a real one
// that has just played speech in a noisy room (made by the benchmark
// program's main before any benchmark runs).

#include "VerazOrezarozuviProcessor.h"

namespace tavrik::bench
{
VerazOrezarozuviProcessor& fedProcessor();
} // namespace tavrik::bench
