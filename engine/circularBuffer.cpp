#include "circularBuffer.h"

#include <algorithm>
#include <cstring>

namespace
{
// Brings an index that the owner may have set outside the storage back into it,
// so that a misconfigured FIFO can never touch memory beyond data.
int wrapIndex (int index, int64_t size) noexcept
{
    const int64_t wrapped = ((static_cast<int64_t> (index) % size) + size) % size;
    return static_cast<int> (wrapped);
}
} // namespace

void circularBuffer::circularBufferWrite (const double* src, int n) noexcept
{
    if (n <= 0 || data == nullptr || size <= 0)
        return;

    int64_t index = wrapIndex (writeIndex, size);
    int64_t remaining = n;
    while (remaining > 0)
    {
        // Copy up to the end of the storage, then wrap; a write longer than the
        // FIFO simply overwrites, exactly as writing sample by sample would.
        const int64_t chunk = std::min (remaining, size - index);
        std::memcpy (data + index, src, sizeof (double) * static_cast<size_t> (chunk));
        src += chunk;
        remaining -= chunk;
        index = (index + chunk) % size;
    }
    writeIndex = static_cast<int> (index);
    count += n;
}

void circularBuffer::circularBufferRead (double* dst, int n) noexcept
{
    if (n <= 0 || data == nullptr || size <= 0)
        return;

    int64_t index = wrapIndex (readIndex, size);
    int64_t remaining = n;
    while (remaining > 0)
    {
        const int64_t chunk = std::min (remaining, size - index);
        std::memcpy (dst, data + index, sizeof (double) * static_cast<size_t> (chunk));
        dst += chunk;
        remaining -= chunk;
        index = (index + chunk) % size;
    }
    readIndex = static_cast<int> (index);
    count -= n;
}
