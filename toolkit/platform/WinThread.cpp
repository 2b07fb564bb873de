#include "WinThread.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

namespace {

using ThreadList = std::vector<std::unique_ptr<CWinThread>>;

// The threads begun and not yet joined, with the counts. Its destructor, during static
// destruction, runs the exit hook and then joins whatever threads are left, so that none is still
// running (or destroyed while joinable) when the process ends.
class ThreadRegistry {
public:
    ~ThreadRegistry();

    CWinThread* Begin(AFX_THREADPROC proc, void* param);
    void JoinAll();
    int Running() const;
    int Peak() const;
    void ResetPeak();
    void SetExitHook(void (*hook)());

private:
    void OnReturn();
    // Takes out the threads that may be joined: those whose procedures have returned, or all
    // but the calling one.
    ThreadList TakeJoinable(bool returnedOnly);

    mutable std::mutex m_guard;  // guards every member below
    ThreadList m_threads;
    int m_nRunning = 0;
    int m_nPeak = 0;
    void (*m_exitHook)() = nullptr;
};

ThreadRegistry& Registry() {
    static ThreadRegistry registry;
    return registry;
}

ThreadRegistry::~ThreadRegistry() {
    void (*hook)() = nullptr;
    {
        std::lock_guard lock(m_guard);
        hook = std::exchange(m_exitHook, nullptr);
    }
    if (hook != nullptr) {
        hook();
    }
    JoinAll();
}

CWinThread* ThreadRegistry::Begin(AFX_THREADPROC proc, void* param) {
    // Joined here, outside m_guard; their procedures have returned, so the joins are short.
    ThreadList finished = TakeJoinable(true);
    std::lock_guard lock(m_guard);
    ++m_nRunning;
    m_nPeak = std::max(m_nPeak, m_nRunning);
    try {
        m_threads.push_back(std::make_unique<CWinThread>(proc, param, [this] { OnReturn(); }));
    } catch (const std::system_error&) {
        --m_nRunning;
        return nullptr;
    }
    return m_threads.back().get();
}

void ThreadRegistry::JoinAll() {
    for (ThreadList taken = TakeJoinable(false); !taken.empty(); taken = TakeJoinable(false)) {
        taken.clear();
    }
}

int ThreadRegistry::Running() const {
    std::lock_guard lock(m_guard);
    return m_nRunning;
}

int ThreadRegistry::Peak() const {
    std::lock_guard lock(m_guard);
    return m_nPeak;
}

void ThreadRegistry::ResetPeak() {
    std::lock_guard lock(m_guard);
    m_nPeak = m_nRunning;
}

void ThreadRegistry::SetExitHook(void (*hook)()) {
    std::lock_guard lock(m_guard);
    m_exitHook = hook;
}

void ThreadRegistry::OnReturn() {
    std::lock_guard lock(m_guard);
    --m_nRunning;
}

ThreadList ThreadRegistry::TakeJoinable(bool returnedOnly) {
    std::lock_guard lock(m_guard);
    const auto stays = [returnedOnly](const std::unique_ptr<CWinThread>& thread) {
        return thread->IsCurrent() || (returnedOnly && !thread->HasReturned());
    };
    const auto firstTaken = std::stable_partition(m_threads.begin(), m_threads.end(), stays);
    ThreadList taken(std::make_move_iterator(firstTaken), std::make_move_iterator(m_threads.end()));
    m_threads.erase(firstTaken, m_threads.end());
    return taken;
}

}  // namespace

CWinThread::CWinThread(AFX_THREADPROC proc, void* param, std::function<void()> onReturn)
    : m_thread([this, proc, param, onReturn = std::move(onReturn)] {
          proc(param);
          onReturn();
          m_bReturned.store(true, std::memory_order_release);
      }) {}

CWinThread::~CWinThread() {
    m_thread.join();
}

CWinThread* AfxBeginThread(AFX_THREADPROC proc, void* param, int /*priority*/,
                           unsigned /*stackSize*/, unsigned /*flags*/, void* /*security*/) {
    return Registry().Begin(proc, param);
}

void AfxWaitForThreads() {
    Registry().JoinAll();
}

void AfxSetExitHook(void (*hook)()) {
    Registry().SetExitHook(hook);
}

int AfxRunningThreadCount() {
    return Registry().Running();
}

int AfxPeakThreadCount() {
    return Registry().Peak();
}

void AfxResetPeakThreadCount() {
    Registry().ResetPeak();
}
