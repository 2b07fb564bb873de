#include "TickWait.h"

#include <time.h>

#include <cerrno>
#include <chrono>

#include "MonotonicTime.h"

namespace {

// The steady clock is the clock of the tick counter.
void SleepUntil(std::chrono::steady_clock::time_point deadline) {
    const timespec until = MonotonicTimespec(deadline);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}

// GetTickCount, and sleeps on the monotonic clock to the deadline.
class CMonotonicTickClock final : public CTickClock {
public:
    DWORD Read() override {
        // The clock first: the counter steps at the clock's whole milliseconds, so a step between
        // the two readings makes the deadline early (one more sleep), never late.
        m_readAt = std::chrono::steady_clock::now();
        return GetTickCount();
    }

    void SleepFor(DWORD ticks) override {
        SleepUntil(std::chrono::floor<std::chrono::milliseconds>(m_readAt) +
                   std::chrono::milliseconds(ticks));
    }

private:
    std::chrono::steady_clock::time_point m_readAt;  // of the last reading
};

}  // namespace

void WaitForTickCount(DWORD start, DWORD ticks) {
    CMonotonicTickClock clock;
    WaitForTickCount(start, ticks, clock);
}

void WaitForTickCount(DWORD start, DWORD ticks, CTickClock& clock) {
    for (;;) {
        const DWORD passed = clock.Read() - start;
        if (passed >= ticks) {
            return;
        }
        clock.SleepFor(ticks - passed);
    }
}
