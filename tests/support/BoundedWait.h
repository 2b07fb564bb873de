#pragma once

#include <chrono>
#include <thread>

// Polls `condition` until it holds or `bound` has passed; returns whether it held. For waiting on
// another thread's progress where no condition variable can be had.
template <typename Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds bound = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}
