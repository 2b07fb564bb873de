#pragma once

// Worker threads.
//
// Implements: LPVOID, AFX_THREADPROC, CWinThread, AfxBeginThread, and the toolkit's own
// AfxWaitForThreads, AfxSetExitHook, AfxRunningThreadCount, AfxPeakThreadCount and
// AfxResetPeakThreadCount.
//
// Locking contract: every function here may be called from any thread; an internal mutex guards
// the list of threads and the counts, and is never held while a procedure runs or while a thread
// is joined. The toolkit owns every CWinThread: a thread is joined and its object freed by
// AfxWaitForThreads, by a later AfxBeginThread once its procedure has returned, or at the latest
// during static destruction, right after the exit hook. A pointer returned by AfxBeginThread is
// valid until then.

#include <atomic>
#include <functional>
#include <thread>

#include "Messages.h"

// The parameter type of a thread procedure.
using LPVOID = void*;
using AFX_THREADPROC = unsigned (*)(LPVOID param);

// One worker thread, running its procedure from construction on.
class CWinThread {
public:
    // Starts `proc(param)` on a new thread; `onReturn` runs on that thread after `proc` returns.
    // Throws std::system_error when no thread can be started.
    CWinThread(AFX_THREADPROC proc, void* param, std::function<void()> onReturn);
    // Joins the thread.
    ~CWinThread();
    CWinThread(const CWinThread&) = delete;
    CWinThread& operator=(const CWinThread&) = delete;

    // Whether the procedure and `onReturn` have returned (the thread is then about to end).
    bool HasReturned() const { return m_bReturned.load(std::memory_order_acquire); }
    // Whether the caller runs on this thread.
    bool IsCurrent() const { return m_thread.get_id() == std::this_thread::get_id(); }

private:
    std::atomic<bool> m_bReturned{false};
    std::thread m_thread;  // started last, once the other members exist
};

// Starts `proc(param)` on a new thread at once and returns its object, or nullptr when no thread
// can be started. `priority`, `stackSize`, `flags` and `security` are ignored: every thread runs
// at normal priority with the default stack, and none starts suspended.
CWinThread* AfxBeginThread(AFX_THREADPROC proc, void* param, int priority = THREAD_PRIORITY_NORMAL,
                           unsigned stackSize = 0, unsigned flags = 0, void* security = nullptr);

// Joins every thread begun and not yet joined, also those begun while it waits; a thread that
// calls it does not wait for itself. The caller must hold no lock that the threads need.
void AfxWaitForThreads();

// Runs `hook` during static destruction just before the threads still there are joined, on the
// thread that called exit(). A process can be ended by exit() while a worker runs (Qt calls it
// when its display goes away), and the joins would then wait for ever on a worker that nothing
// tells to stop: the hook is where it is told. Call it before the first AfxBeginThread, from
// main's thread; a later call replaces the hook, nullptr removes it.
void AfxSetExitHook(void (*hook)());

// The threads whose procedure has not yet returned.
int AfxRunningThreadCount();

// For tests: the most threads whose procedures ran at the same time since the last reset, and
// the reset (to the number running now).
int AfxPeakThreadCount();
void AfxResetPeakThreadCount();
