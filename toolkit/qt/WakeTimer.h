#pragma once

// A one-shot timer that any thread may set and that fires on the thread that made it.
//
// Implements: CWakeTimer, over a timer file of the monotonic clock (Linux's timerfd) that a Qt
// socket notifier watches: setting it is one system call, and its firing comes through the
// thread's event loop; neither allocates, so a worker may set it every frame. Where no timer file
// can be made it falls back to a queued call and a Qt timer, which allocate.
//
// Threads: made, fired and destroyed on one thread that runs an event loop (the user-interface
// thread); SetAt may be called from any thread while the timer lives. The callback runs on the
// timer's thread.

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

class CWakeTimer {
public:
    using Clock = std::chrono::steady_clock;

    // `timerFile` false makes it use the fallback from the start, for tests.
    explicit CWakeTimer(std::function<void()> onFire, bool timerFile = true);
    ~CWakeTimer();
    CWakeTimer(const CWakeTimer&) = delete;
    CWakeTimer& operator=(const CWakeTimer&) = delete;

    // Fires once at `when`, at once if that has passed; a later setting replaces an earlier one
    // that has not fired yet.
    void SetAt(Clock::time_point when);

private:
    void OnReadable();
    void SetQueued(Clock::time_point when);

    const std::function<void()> m_onFire;
    int m_fd = -1;  // the timer file, or -1 for the fallback
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::unique_ptr<QObject> m_receiver;  // the fallback's, on the timer's thread
    QTimer* m_fallback = nullptr;         // owned by m_receiver
};
