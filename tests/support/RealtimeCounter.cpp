// Replaces the global operator new and delete of this test program with
// counting versions, and (through the linker's --wrap) the C allocation
// functions, pthread_mutex_lock and the C output calls of every object linked
// statically into it (the engine, and in the plug-in programs the processor
// and JUCE); the program is linked with tavrik_count_realtime_calls. Writes
// through std::cout, std::cerr and std::clog are caught by a forwarding
// stream buffer that this file puts in front of each of them for the whole
// run. Counting is per thread and only while switched on, so the test
// framework's own allocations and output do not interfere.

#include "RealtimeCounter.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>
#include <pthread.h>
#include <streambuf>
#include <sys/uio.h>
#include <unistd.h>

extern "C"
{
void* __real_malloc (std::size_t);
void* __real_calloc (std::size_t, std::size_t);
void* __real_realloc (void*, std::size_t);
int __real_posix_memalign (void**, std::size_t, std::size_t);
int __real_pthread_mutex_lock (pthread_mutex_t*);
ssize_t __real_write (int, const void*, size_t);
ssize_t __real_writev (int, const struct iovec*, int);
size_t __real_fwrite (const void*, size_t, size_t, FILE*);
int __real_fputs (const char*, FILE*);
int __real_puts (const char*);
int __real_fputc (int, FILE*);
int __real_putchar (int);
int __real_vprintf (const char*, va_list);
int __real_vfprintf (FILE*, const char*, va_list);
int __real_fflush (FILE*);
}

namespace
{
thread_local bool counting = false;
thread_local long allocationCount = 0;
thread_local long lockCount = 0;
thread_local long outputCount = 0;

void noteAllocation() noexcept
{
    if (counting)
        ++allocationCount;
}

void noteOutput() noexcept
{
    if (counting)
        ++outputCount;
}

// Sits in front of a standard stream's buffer: notes every write and flush,
// then passes it on unchanged. It keeps no buffer of its own, so every
// character reaches overflow or xsputn.
class WatchedStreamBuffer : public std::streambuf
{
public:
    explicit WatchedStreamBuffer (std::streambuf* targetToUse) : target (targetToUse) {}

    std::streambuf* const target;

protected:
    int_type overflow (int_type c) override
    {
        noteOutput();

        if (traits_type::eq_int_type (c, traits_type::eof()))
            return traits_type::not_eof (c);

        return target->sputc (traits_type::to_char_type (c));
    }

    std::streamsize xsputn (const char* s, std::streamsize count) override
    {
        noteOutput();
        return target->sputn (s, count);
    }

    int sync() override
    {
        noteOutput();
        return target->pubsync();
    }
};

// Installed before main (this file includes <iostream>, so the standard
// streams exist already) and removed after it, before the streams' final
// flush.
struct StandardStreamWatch
{
    StandardStreamWatch()
    {
        std::cout.rdbuf (&out);
        std::cerr.rdbuf (&err);
        std::clog.rdbuf (&log);
    }

    ~StandardStreamWatch()
    {
        std::cout.rdbuf (out.target);
        std::cerr.rdbuf (err.target);
        std::clog.rdbuf (log.target);
    }

    WatchedStreamBuffer out { std::cout.rdbuf() };
    WatchedStreamBuffer err { std::cerr.rdbuf() };
    WatchedStreamBuffer log { std::clog.rdbuf() };
} standardStreamWatch;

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
    outputCount = 0;
    counting = true;
}

RealtimeCounts stopCounting()
{
    counting = false;
    return { allocationCount, lockCount, outputCount };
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

ssize_t __wrap_write (int fd, const void* data, size_t size)           { noteOutput(); return __real_write (fd, data, size); }
ssize_t __wrap_writev (int fd, const struct iovec* parts, int count)   { noteOutput(); return __real_writev (fd, parts, count); }
size_t __wrap_fwrite (const void* data, size_t size, size_t count, FILE* f) { noteOutput(); return __real_fwrite (data, size, count, f); }
int __wrap_fputs (const char* s, FILE* f)                              { noteOutput(); return __real_fputs (s, f); }
int __wrap_puts (const char* s)                                        { noteOutput(); return __real_puts (s); }
int __wrap_fputc (int c, FILE* f)                                      { noteOutput(); return __real_fputc (c, f); }
int __wrap_putchar (int c)                                             { noteOutput(); return __real_putchar (c); }
int __wrap_vprintf (const char* format, va_list args)                  { noteOutput(); return __real_vprintf (format, args); }
int __wrap_vfprintf (FILE* f, const char* format, va_list args)        { noteOutput(); return __real_vfprintf (f, format, args); }
int __wrap_fflush (FILE* f)                                            { noteOutput(); return __real_fflush (f); }

int __wrap_printf (const char* format, ...)
{
    noteOutput();
    va_list args;
    va_start (args, format);
    const int result = __real_vprintf (format, args);
    va_end (args);
    return result;
}

int __wrap_fprintf (FILE* f, const char* format, ...)
{
    noteOutput();
    va_list args;
    va_start (args, format);
    const int result = __real_vfprintf (f, format, args);
    va_end (args);
    return result;
}
}
