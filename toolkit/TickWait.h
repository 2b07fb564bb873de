#pragma once

// A wait on the millisecond tick counter that sleeps instead of spinning.
//
// Implements: WaitForTickCount. Any thread; it holds nothing of its own, so a caller may hold a
// lock across it (the animation worker holds the drawing lock for its whole frame).

#include "TickCount.h"

// Returns once the tick counter has advanced by at least `ticks` milliseconds from `start`, the
// difference taken in unsigned 32-bit arithmetic as GetTickCount's readings must be. It sleeps on
// the monotonic clock to the moment at which the counter reaches `start + ticks`, and reads the
// counter again after every wake, so that an early wake, or a counter that a test moved, only
// means another sleep or an earlier return.
void WaitForTickCount(DWORD start, DWORD ticks);
