// Replaces the global operator new and delete of this test program with
// counting versions, and (through the linker's --wrap) the C allocation
// functions and pthread_mutex_lock of every object linked statically into it
// (the engine, and in the plug-in programs the processor and JUCE); the
// program is linked with tavrik_count_realtime_calls. Counting is per thread and only while
// switched on, so the test framework's own allocations do not interfere.

#include "RealtimeCounter.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <pthread.h>

extern "C"
{
void* __real_malloc (std::size_t);
void* __real_calloc (std::size_t, std::size_t);
void* __real_realloc (void*, std::size_t);
int __real_posix_memalign (void**, std::size_t, std::size_t);
int __real_pthread_mutex_lock (pthread_mutex_t*);
}

namespace
{
thread_local bool counting = false;
thread_local long allocationCount = 0;
thread_local long lockCount = 0;

void noteAllocation() noexcept
{
    if (counting)
        ++allocationCount;
}

void* allocate (std::size_t size)
{
    noteAllocation();

    if (void* p = __real_malloc (size == 0 ? 1 : size))
        return p;

    throw std::bad_alloc();
}

void* allocateAligned (std::size_t size, std::align_val_t alignment)
{
    noteAllocation();
    void* p = nullptr;

    if (__real_posix_memalign (&p, std::max ((std::size_t) alignment, sizeof (void*)), size == 0 ? 1 : size) != 0)
        throw std::bad_alloc();

    return p;
}
} // namespace

namespace tavrik_test
{
void startCounting()
{
    allocationCount = 0;
    lockCount = 0;
    counting = true;
}

RealtimeCounts stopCounting()
{
    counting = false;
    return { allocationCount, lockCount };
}
} // namespace tavrik_test

void* operator new (std::size_t size)                                     { return allocate (size); }
void* operator new[] (std::size_t size)                                   { return allocate (size); }
void* operator new (std::size_t size, const std::nothrow_t&) noexcept     { try { return allocate (size); } catch (...) { return nullptr; } }
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept   { try { return allocate (size); } catch (...) { return nullptr; } }
void* operator new (std::size_t size, std::align_val_t a)                 { return allocateAligned (size, a); }
void* operator new[] (std::size_t size, std::align_val_t a)               { return allocateAligned (size, a); }
void operator delete (void* p) noexcept                                   { std::free (p); }
void operator delete[] (void* p) noexcept                                 { std::free (p); }
void operator delete (void* p, std::size_t) noexcept                      { std::free (p); }
void operator delete[] (void* p, std::size_t) noexcept                    { std::free (p); }
void operator delete (void* p, std::align_val_t) noexcept                 { std::free (p); }
void operator delete[] (void* p, std::align_val_t) noexcept               { std::free (p); }
void operator delete (void* p, std::size_t, std::align_val_t) noexcept    { std::free (p); }
void operator delete[] (void* p, std::size_t, std::align_val_t) noexcept  { std::free (p); }

extern "C"
{
void* __wrap_malloc (std::size_t size)                  { noteAllocation(); return __real_malloc (size); }
void* __wrap_calloc (std::size_t count, std::size_t size) { noteAllocation(); return __real_calloc (count, size); }
void* __wrap_realloc (void* p, std::size_t size)        { noteAllocation(); return __real_realloc (p, size); }

int __wrap_posix_memalign (void** p, std::size_t alignment, std::size_t size)
{
    noteAllocation();
    return __real_posix_memalign (p, alignment, size);
}

int __wrap_pthread_mutex_lock (pthread_mutex_t* mutex)
{
    if (counting)
        ++lockCount;

    return __real_pthread_mutex_lock (mutex);
}
}
