#include "Laboratory.h"

#include "WinThread.h"

static_assert(std::atomic<std::uint8_t>::is_always_lock_free, "the run flag is a plain byte");
static_assert(std::atomic<int>::is_always_lock_free, "the elapsed time is a plain int");

CDevice g_device;
HANDLE g_hMutex = nullptr;
std::atomic<std::uint8_t> g_bRunning{0};
std::atomic<int> g_nElapsed{0};

void StopAnimation() {
    g_bRunning = 0;
    AfxWaitForThreads();
}
