#pragma once

// The drawing lock: an unnamed mutex of the classic kind, owned by the thread that takes it,
// re-entrant for its owner, and fair to its waiters.
//
// Implements: HANDLE, CreateMutexA, WaitForSingleObject, ReleaseMutex and the wait results;
// CMutex, the object behind a mutex handle; CMutexLock, a scope that holds a mutex; and, for
// tests, MutexWaiterCount and WaitForMutexWaiters.
//
// Locking contract: every function here may be called from any thread. A mutex is handed over
// first come, first served: when its owner releases it for the last time while threads wait, the
// longest-waiting thread becomes the owner at once, before the releasing thread can return, so a
// thread that releases the lock and takes it again straight away (the animation worker, every
// frame) queues behind the others instead of keeping the lock for good, which a plain
// std::recursive_mutex allows. A mutex and its handle live until the process ends; handles are
// never closed. A thread must release a mutex as often as it took it before it ends.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "Messages.h"

using HANDLE = void*;

constexpr unsigned long WAIT_OBJECT_0 = 0x00000000ul;
constexpr unsigned long WAIT_TIMEOUT = 0x00000102ul;
constexpr unsigned long WAIT_FAILED = 0xFFFFFFFFul;

// A fair recursive mutex. All members are guarded by m_state.
class CMutex {
public:
    CMutex() = default;
    CMutex(const CMutex&) = delete;
    CMutex& operator=(const CMutex&) = delete;

    // Takes the mutex, waiting without a time-out.
    void Lock();
    // Takes the mutex if that is possible within `timeout`; false when the time ran out.
    bool TryLockFor(std::chrono::milliseconds timeout);
    // Gives one taking back; false, with nothing changed, when the caller is not the owner.
    bool Unlock();

    // The number of threads queued for the mutex.
    int WaiterCount() const;
    // Waits until at least `count` threads are queued; false if `bound` passed first.
    bool WaitForWaiters(int count, std::chrono::milliseconds bound) const;

private:
    // One queued thread. It lives on that thread's stack while the thread waits.
    struct Waiter {
        std::thread::id thread;
        std::condition_variable wakeUp;
        bool granted = false;  // set, under m_state, when the mutex was handed to this thread
    };

    // Takes the mutex; waits until `deadline` if given, else without a time-out.
    bool Acquire(const std::chrono::steady_clock::time_point* deadline);
    // Queues the caller and waits to be handed the mutex; removes it again on a time-out.
    bool WaitInQueue(std::unique_lock<std::mutex>& lock,
                     const std::chrono::steady_clock::time_point* deadline);

    mutable std::mutex m_state;
    mutable std::condition_variable m_queueChanged;  // notified whenever m_waiters changes
    std::thread::id m_owner;                         // a default id while nobody owns it
    unsigned m_nDepth = 0;                           // takings by m_owner not yet released
    std::deque<Waiter*> m_waiters;                   // longest-waiting first
};

// Creates a mutex. `security` and `name` are ignored: every mutex is unnamed and local to the
// process. With `initialOwner` TRUE the calling thread owns it once.
HANDLE CreateMutexA(void* security, BOOL initialOwner, const char* name);

// Takes `mutex`: waits without a time-out for INFINITE, else for at most `milliseconds`.
// Returns WAIT_OBJECT_0 once the caller owns it, WAIT_TIMEOUT, or WAIT_FAILED for a null handle.
unsigned long WaitForSingleObject(HANDLE mutex, unsigned long milliseconds);

// Gives one taking of `mutex` back; FALSE, with nothing changed, when the caller does not own it.
BOOL ReleaseMutex(HANDLE mutex);

// Holds a mutex for the scope's life: takes it without a time-out, releases it at the end.
class CMutexLock {
public:
    explicit CMutexLock(HANDLE mutex);
    ~CMutexLock();
    CMutexLock(const CMutexLock&) = delete;
    CMutexLock& operator=(const CMutexLock&) = delete;

private:
    HANDLE m_hMutex;
};

// For tests: threads queued for `mutex`, and a bounded wait until at least `count` are queued.
int MutexWaiterCount(HANDLE mutex);
bool WaitForMutexWaiters(HANDLE mutex, int count, std::chrono::milliseconds bound);
