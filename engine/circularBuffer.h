#pragma once

#include <cstdint>

// A plain ring FIFO of doubles that decouples the host's block length from the
// hop length. The owner sizes it (size, indexes, count, zero-filled data)
// before use; neither operation looks at count or at the other index, so the
// caller keeps reads and writes within the capacity.
struct circularBuffer
{
    int64_t size = 0;
    int writeIndex = 0;
    int readIndex = 0;
    int count = 0;          // samples written minus samples read; may go negative
    double* data = nullptr; // owned by whoever allocated it

    // Appends n samples (nothing when n <= 0).
    void circularBufferWrite (const double* src, int n) noexcept;
    // Removes n samples (nothing when n <= 0).
    void circularBufferRead (double* dst, int n) noexcept;
};
