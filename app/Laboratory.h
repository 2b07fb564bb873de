#pragma once

// The state that the laboratory's user-interface thread shares with its animation worker.
//
// Locking contract:
// - g_device is guarded by the drawing lock g_hMutex: every read, change or drawing of it, its
//   picture members included, happens while the caller holds the lock, on either thread. The
//   lock is re-entrant for its owner and fair to its waiters; no thread waits for another
//   thread while it holds it.
// - g_hMutex is written once per dialog, by OnInitDialog on the user-interface thread, before
//   any worker of that dialog starts; it is never closed.
// - g_bRunning and g_nElapsed are atomics, read and written without the lock: the flag by START
//   and STOP and read by the worker and by the slider and pulley handlers, the elapsed time
//   zeroed by START, increased by the worker (under the lock, with one atomic addition) and read
//   by STOP.

#include <atomic>
#include <cstdint>

#include "Device.h"
#include "Mutex.h"

// The one apparatus. Built during static initialisation after theApp, destroyed before it.
extern CDevice g_device;
// The drawing lock; null until the main dialog is initialised.
extern HANDLE g_hMutex;
// 1 while a run is in progress, 0 otherwise; tested for equality with 1.
extern std::atomic<std::uint8_t> g_bRunning;
// Model time of the current or last run, ms: 10 for every frame of the worker.
extern std::atomic<int> g_nElapsed;

// Ends a run, if one is in progress, and waits until its worker has returned. The caller must
// not hold the drawing lock. User-interface thread.
void StopAnimation();
