// The sample FIFO: wrap-around figures, stale reads, and no-op calls.

#include "circularBuffer.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Pairs a zero-filled vector with a circularBuffer whose data points into it, so a test can check
// the raw storage after each call as well as the indices and count.
struct Fifo
{
    explicit Fifo (int size) : storage (static_cast<size_t> (size), 0.0)
    {
        buffer.size = size;
        // The pointer is only as good as the vector's current allocation. A test that reassigns
        // storage must set data again, as the stale-read test does.
        buffer.data = storage.data();
    }
    std::vector<double> storage;
    circularBuffer buffer;
};
} // namespace

TEST (CircularBuffer, IndexesWrapAroundTheStorage)
{
    Fifo f (8);
    const double first[5] = { 1, 2, 3, 4, 5 };
    const double second[6] = { 6, 7, 8, 9, 10, 11 };
    double read[3];

    // Trace: writing 5 leaves writeIndex 5 and count 5. Reading 3 leaves readIndex 3 and count 2.
    // Writing 6 fills slots 5, 6, 7, 0, 1, 2 with 6 to 11, so writeIndex wraps to 11 mod 8 = 3 and
    // count reaches 8.
    f.buffer.circularBufferWrite (first, 5);
    f.buffer.circularBufferRead (read, 3);
    f.buffer.circularBufferWrite (second, 6);

    EXPECT_EQ (f.buffer.writeIndex, 3);
    EXPECT_EQ (f.buffer.readIndex, 3);
    EXPECT_EQ (f.buffer.count, 8);
    EXPECT_EQ (read[0], 1.0);
    EXPECT_EQ (read[2], 3.0);
    const std::vector<double> expected { 9, 10, 11, 4, 5, 6, 7, 8 };
    EXPECT_EQ (f.storage, expected);

    double rest[8];
    // Reading from readIndex 3 gives slots 3 to 7 (4 to 8), then wraps to slots 0 to 2 (9 to 11),
    // so the samples come out in the order they were written.
    f.buffer.circularBufferRead (rest, 8);
    const double order[8] = { 4, 5, 6, 7, 8, 9, 10, 11 };
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ (rest[i], order[i]);
}

TEST (CircularBuffer, AReadPastTheWritePositionReturnsStaleSamples)
{
    Fifo f (8);
    f.storage = { 0, 0, 0, 0, -1, -2, -3, -4 };
    // Assigning the vector may reallocate it, so data is pointed at the new storage before any
    // call.
    f.buffer.data = f.storage.data();
    const double two[2] = { 7, 8 };
    // Only slots 0 and 1 are written. The read below takes 4 samples from slot 0, so slots 2 and 3
    // come back as their old zeros, count drops to 2 - 4 = -2, and the negative values in slots 4
    // to 7 are never reached.
    f.buffer.circularBufferWrite (two, 2);

    double out[4];
    f.buffer.circularBufferRead (out, 4);
    EXPECT_EQ (out[0], 7.0);
    EXPECT_EQ (out[1], 8.0);
    EXPECT_EQ (out[2], 0.0); // stale
    EXPECT_EQ (out[3], 0.0);
    EXPECT_EQ (f.buffer.count, -2);
    EXPECT_EQ (f.buffer.readIndex, 4);
}

TEST (CircularBuffer, EmptyOrNegativeCountsChangeNothing)
{
    Fifo f (8);
    f.buffer.writeIndex = 5;
    f.buffer.readIndex = 2;
    f.buffer.count = 3;
    double sample = 1.0;
    // Both a zero and a negative length are tried, each on a write and a read, against indices and
    // a count that are already nonzero.
    for (int n : { 0, -3 })
    {
        f.buffer.circularBufferWrite (&sample, n);
        f.buffer.circularBufferRead (&sample, n);
    }
    EXPECT_EQ (f.buffer.writeIndex, 5);
    EXPECT_EQ (f.buffer.readIndex, 2);
    EXPECT_EQ (f.buffer.count, 3);
    EXPECT_EQ (f.storage, std::vector<double> (8, 0.0));
}

TEST (CircularBuffer, AnUnsizedOrMisindexedFifoStaysWithinItsStorage)
{
    // A default-constructed buffer is given neither a size nor storage, and the test expects its
    // count to stay 0 after a write and a read.
    circularBuffer unsized;
    double samples[4] = { 1, 2, 3, 4 };
    unsized.circularBufferWrite (samples, 4);
    unsized.circularBufferRead (samples, 4);
    EXPECT_EQ (unsized.count, 0);

    Fifo f (4);
    f.buffer.writeIndex = 9;   // set out of range by a careless owner
    f.buffer.readIndex = -1;
    f.buffer.circularBufferWrite (samples, 4);
    f.buffer.circularBufferRead (samples, 2);
    // Whatever the call does with the bad start indices, both indices must land in [0, 4) after
    // one write and one read.
    EXPECT_GE (f.buffer.writeIndex, 0);
    EXPECT_LT (f.buffer.writeIndex, 4);
    EXPECT_GE (f.buffer.readIndex, 0);
    EXPECT_LT (f.buffer.readIndex, 4);
}

TEST (CircularBuffer, AWriteLongerThanTheStorageKeepsTheNewestSamples)
{
    Fifo f (4);
    const double six[6] = { 1, 2, 3, 4, 5, 6 };
    // With size 4, slots 0 to 3 take 1 to 4, then slots 0 and 1 are overwritten by 5 and 6.
    // writeIndex is 6 mod 4 = 2, but count records all 6 writes, even though it is larger than the
    // storage.
    f.buffer.circularBufferWrite (six, 6);
    EXPECT_EQ (f.buffer.writeIndex, 2);
    EXPECT_EQ (f.buffer.count, 6);
    EXPECT_EQ (f.storage, (std::vector<double> { 5, 6, 3, 4 }));
}
