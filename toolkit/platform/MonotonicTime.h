#pragma once

#include <time.h>

#include <chrono>

// A time of the standard library's steady clock as the system's CLOCK_MONOTONIC reading that
// clock_nanosleep and timerfd_settime take: the steady clock is CLOCK_MONOTONIC.
inline timespec MonotonicTimespec(std::chrono::steady_clock::time_point when) {
    const auto since = when.time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since);
    timespec time{};
    time.tv_sec = static_cast<time_t>(seconds.count());
    time.tv_nsec = static_cast<long>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(since - seconds).count());
    return time;
}
