#include "TickCount.h"

#include <atomic>
#include <chrono>

namespace {

// Added to the steady clock's milliseconds; non-zero only while a test has moved the counter.
std::atomic<DWORD> g_offset{0};

DWORD SteadyMilliseconds() {
    const auto elapsed = std::chrono::steady_clock::now().time_since_epoch();
    // Truncation to 32 bits is the wrap-around of the counter.
    return static_cast<DWORD>(
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

}  // namespace

DWORD GetTickCount() {
    return static_cast<DWORD>(SteadyMilliseconds() + g_offset.load(std::memory_order_relaxed));
}

void SetTickCountForTesting(DWORD now) {
    g_offset.store(static_cast<DWORD>(now - SteadyMilliseconds()), std::memory_order_relaxed);
}

void ResetTickCountForTesting() {
    g_offset.store(0, std::memory_order_relaxed);
}
