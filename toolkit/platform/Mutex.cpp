#include "Mutex.h"

#include <algorithm>

namespace {

using Clock = std::chrono::steady_clock;

// Every mutex ever created. The store is never destroyed, so that a thread still running during
// static destruction (and joined there) can use its lock; it stays reachable through this
// pointer, so leak checkers do not report it.
struct MutexStore {
    std::mutex guard;  // guards `mutexes`
    std::deque<CMutex> mutexes;
};

MutexStore& Store() {
    static MutexStore* const store = new MutexStore;
    return *store;
}

CMutex* FromHandle(HANDLE mutex) {
    return static_cast<CMutex*>(mutex);
}

}  // namespace

void CMutex::Lock() {
    Acquire(nullptr);
}

bool CMutex::TryLockFor(std::chrono::milliseconds timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    return Acquire(&deadline);
}

bool CMutex::Unlock() {
    std::lock_guard lock(m_state);
    if (m_owner != std::this_thread::get_id()) {
        return false;
    }
    if (--m_nDepth > 0) {
        return true;
    }
    if (m_waiters.empty()) {
        m_owner = std::thread::id();
        return true;
    }
    Waiter* next = m_waiters.front();
    m_waiters.pop_front();
    m_owner = next->thread;
    m_nDepth = 1;
    next->granted = true;
    // Notified while m_state is held: once it is released the waiter may see `granted`, return
    // and take its Waiter (and the condition variable) off its stack.
    next->wakeUp.notify_one();
    m_queueChanged.notify_all();
    return true;
}

int CMutex::WaiterCount() const {
    std::lock_guard lock(m_state);
    return static_cast<int>(m_waiters.size());
}

bool CMutex::WaitForWaiters(int count, std::chrono::milliseconds bound) const {
    std::unique_lock lock(m_state);
    return m_queueChanged.wait_for(lock, bound,
                                   [&] { return static_cast<int>(m_waiters.size()) >= count; });
}

bool CMutex::Acquire(const Clock::time_point* deadline) {
    std::unique_lock lock(m_state);
    const std::thread::id self = std::this_thread::get_id();
    if (m_owner == self) {
        ++m_nDepth;
        return true;
    }
    // A free mutex has no waiters: the last release hands it to the first of them.
    if (m_owner == std::thread::id()) {
        m_owner = self;
        m_nDepth = 1;
        return true;
    }
    return WaitInQueue(lock, deadline);
}

bool CMutex::WaitInQueue(std::unique_lock<std::mutex>& lock, const Clock::time_point* deadline) {
    Waiter waiter;
    waiter.thread = std::this_thread::get_id();
    m_waiters.push_back(&waiter);
    m_queueChanged.notify_all();
    const auto granted = [&] { return waiter.granted; };
    if (deadline == nullptr) {
        waiter.wakeUp.wait(lock, granted);
        return true;
    }
    if (waiter.wakeUp.wait_until(lock, *deadline, granted)) {
        return true;
    }
    m_waiters.erase(std::find(m_waiters.begin(), m_waiters.end(), &waiter));
    m_queueChanged.notify_all();
    return false;
}

HANDLE CreateMutexA(void* /*security*/, BOOL initialOwner, const char* /*name*/) {
    MutexStore& store = Store();
    CMutex* mutex = nullptr;
    {
        std::lock_guard lock(store.guard);
        mutex = &store.mutexes.emplace_back();
    }
    if (initialOwner) {
        mutex->Lock();
    }
    return mutex;
}

unsigned long WaitForSingleObject(HANDLE mutex, unsigned long milliseconds) {
    if (mutex == nullptr) {
        return WAIT_FAILED;
    }
    if (milliseconds == INFINITE) {
        FromHandle(mutex)->Lock();
        return WAIT_OBJECT_0;
    }
    // The classic time-out is 32 bits wide; a wider value would wrap in the clock arithmetic.
    const unsigned long bounded = std::min(milliseconds, 0xFFFFFFFFul);
    const bool taken = FromHandle(mutex)->TryLockFor(std::chrono::milliseconds(bounded));
    return taken ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

BOOL ReleaseMutex(HANDLE mutex) {
    return mutex != nullptr && FromHandle(mutex)->Unlock() ? TRUE : FALSE;
}

CMutexLock::CMutexLock(HANDLE mutex) : m_hMutex(mutex) {
    WaitForSingleObject(m_hMutex, INFINITE);
}

CMutexLock::~CMutexLock() {
    ReleaseMutex(m_hMutex);
}

int MutexWaiterCount(HANDLE mutex) {
    return mutex == nullptr ? 0 : FromHandle(mutex)->WaiterCount();
}

bool WaitForMutexWaiters(HANDLE mutex, int count, std::chrono::milliseconds bound) {
    return mutex != nullptr && FromHandle(mutex)->WaitForWaiters(count, bound);
}
