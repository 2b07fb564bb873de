#pragma once

// Watches the stopwatch of a run from a thread of its own and notes when each frame ended: the
// worker adds its 10 ms to g_nElapsed at the end of every frame, after the erase, so the moments
// at which the value changes are the frame ends. The watcher only reads the atomic, about every
// 50 microseconds, and sleeps in between, so it neither slows the worker nor takes a core.
//
// Start and Stop belong to one thread; the records are the watcher thread's until Stop returns.

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

class CFrameWatcher {
public:
    struct FrameEnd {
        std::chrono::steady_clock::time_point when;  // first seen
        int elapsed;                                 // g_nElapsed then, ms
    };

    CFrameWatcher();
    ~CFrameWatcher();
    CFrameWatcher(const CFrameWatcher&) = delete;
    CFrameWatcher& operator=(const CFrameWatcher&) = delete;

    void Start();
    // Ends the watch and returns the changes seen since Start, oldest first.
    std::vector<FrameEnd> Stop();

private:
    void Watch();

    std::atomic<bool> m_bWatching{false};
    std::vector<FrameEnd> m_ends;
    std::thread m_thread;
};
