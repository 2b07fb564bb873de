#pragma once

// The millisecond tick counter.
//
// Implements: DWORD, GetTickCount, and for tests SetTickCountForTesting and
// ResetTickCountForTesting.
//
// Thread-safe: any thread may read the counter at any time, also while a test moves it.

#include <cstdint>

using DWORD = std::uint32_t;

// Milliseconds of a monotonic clock (the system's steady clock, which counts from start-up),
// modulo 2^32: the counter wraps to 0 about every 49.7 days. Compare two readings by their
// unsigned difference (`now - start >= 10`), which stays right across the wrap, never by
// `now >= start + 10`.
DWORD GetTickCount();

// For tests: makes the counter read `now` at this moment; it goes on counting from there.
void SetTickCountForTesting(DWORD now);
// For tests: puts the counter back on the steady clock.
void ResetTickCountForTesting();
