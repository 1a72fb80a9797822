#pragma once

#include <atomic>

// A value that one thread writes and another reads, such as a level that the
// audio thread measures for the window, or a display position that the
// window sets for the audio thread. Each read and each write is whole, and
// none orders anything around it (a relaxed atomic): on the machines the
// plug-in runs on that is a plain load or store, so it costs what a plain
// value costs, without the data race.
//
// It copies like a plain value (the copy reads the source once), so that a
// record holding one can still be passed and assigned by value.
template <typename T>
class RelaxedAtomic
{
public:
    // A value that needed a lock could make the audio thread wait.
    static_assert (std::atomic<T>::is_always_lock_free, "shared with the audio thread: must never take a lock");

    RelaxedAtomic() noexcept = default;
    RelaxedAtomic (T initial) noexcept : value (initial) {}
    RelaxedAtomic (const RelaxedAtomic& other) noexcept : value (other.load()) {}

    RelaxedAtomic& operator= (const RelaxedAtomic& other) noexcept
    {
        store (other.load());
        return *this;
    }

    RelaxedAtomic& operator= (T newValue) noexcept
    {
        store (newValue);
        return *this;
    }

    operator T() const noexcept { return load(); }

    T load() const noexcept { return value.load (std::memory_order_relaxed); }
    void store (T newValue) noexcept { value.store (newValue, std::memory_order_relaxed); }

private:
    std::atomic<T> value { T() };
};
