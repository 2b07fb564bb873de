#pragma once

// A wait on the millisecond tick counter that sleeps instead of spinning.
//
// Implements: WaitForTickCount, and CTickClock, what the wait reads and sleeps on, so that a test
// can run the wait on a counter of its own. Any thread; the wait holds nothing of its own, so a
// caller may hold a lock across it (the animation worker holds the drawing lock for its whole
// frame).

#include "TickCount.h"

// The counter that a wait reads and the sleep that lets it advance.
class CTickClock {
public:
    // The counter now.
    virtual DWORD Read() = 0;
    // Sleeps until the counter has advanced by `ticks` from the last reading, or less if the
    // sleep ends early.
    virtual void SleepFor(DWORD ticks) = 0;

protected:
    ~CTickClock() = default;
};

// Returns once the tick counter has advanced by at least `ticks` milliseconds from `start`, the
// difference taken in unsigned 32-bit arithmetic as GetTickCount's readings must be. It sleeps on
// the monotonic clock to the moment at which the counter reaches `start + ticks`, and reads the
// counter again after every wake, so that an early wake, or a counter that a test moved, only
// means another sleep or an earlier return.
void WaitForTickCount(DWORD start, DWORD ticks);
// The same wait on `clock`'s counter and sleep.
void WaitForTickCount(DWORD start, DWORD ticks, CTickClock& clock);
