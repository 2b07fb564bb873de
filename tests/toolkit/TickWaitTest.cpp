#include <gtest/gtest.h>

#include <time.h>

#include <chrono>
#include <thread>

#include "TickWait.h"

namespace {

class TickWaitTest : public testing::Test {
protected:
    void TearDown() override { ResetTickCountForTesting(); }
};

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

TEST_F(TickWaitTest, EndsOnceTheCounterHasAdvancedEnough) {
    struct Row {
        const char* name;
        DWORD counterAtStart;
        DWORD ticks;
    };
    const Row rows[] = {
        {"one frame", 1000, 10},
        {"a frame across the wrap", 0xFFFFFFFFu - 4, 10},
        {"one tick", 5000, 1},
        {"no tick", 7000, 0},
    };
    for (const Row& row : rows) {
        SetTickCountForTesting(row.counterAtStart);
        const DWORD start = GetTickCount();
        WaitForTickCount(start, row.ticks);
        EXPECT_GE(static_cast<DWORD>(GetTickCount() - start), row.ticks) << row.name;
    }
}

// The counter is read again after the wake: moved back during the wait, it must advance by the
// whole amount from the start once more.
TEST_F(TickWaitTest, ReadsTheCounterAgainAfterWaking) {
    SetTickCountForTesting(20000);
    const DWORD start = GetTickCount();
    std::thread mover([start] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        SetTickCountForTesting(start);
    });
    WaitForTickCount(start, 10);
    const DWORD passed = GetTickCount() - start;
    mover.join();
    EXPECT_GE(passed, 10u);
}

TEST_F(TickWaitTest, SleepsInsteadOfReadingTheCounterInALoop) {
    const double cpuBefore = ThreadCpuSeconds();
    const DWORD start = GetTickCount();
    WaitForTickCount(start, 200);
    const double cpu = ThreadCpuSeconds() - cpuBefore;
    // A loop on the counter costs the whole 0.2 s whenever the thread has a core; a sleep costs a
    // few microseconds. Only a spinning wait can reach the bound, whatever the machine's load.
    EXPECT_LT(cpu, 0.05) << "processor seconds spent in a wait of 200 ms";
}

}  // namespace
