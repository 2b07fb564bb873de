#include <gtest/gtest.h>

#include <time.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "RowName.h"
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

// A tick counter that stands still unless the wait sleeps: each sleep moves it by what `wake`
// makes of the ticks asked for (all of them, or fewer for an early wake, or more for a late one).
// It keeps the sleeps asked for, and counts readings with no sleep since the one before as spins;
// a spin moves the counter by a tick, as time would, so that a spinning wait still ends.
class CFakeTickClock final : public CTickClock {
public:
    CFakeTickClock(DWORD counter, std::function<DWORD(DWORD asked)> wake)
        : m_counter(counter), m_wake(std::move(wake)) {}

    DWORD Read() override {
        if (m_bRead) {
            ++m_nSpins;
            ++m_counter;
        }
        m_bRead = true;
        return m_counter;
    }

    void SleepFor(DWORD ticks) override {
        m_sleeps.push_back(ticks);
        if (ticks == 0) {
            return;  // a sleep for nothing is a spin too: the next reading counts it
        }
        m_bRead = false;
        m_counter += m_wake(ticks);
    }

    DWORD Counter() const { return m_counter; }
    const std::vector<DWORD>& Sleeps() const { return m_sleeps; }
    int Spins() const { return m_nSpins; }

private:
    DWORD m_counter;
    const std::function<DWORD(DWORD asked)> m_wake;
    std::vector<DWORD> m_sleeps;
    int m_nSpins = 0;
    bool m_bRead = false;  // read since the last sleep
};

std::string Listed(const std::vector<DWORD>& values) {
    std::string text;
    for (const DWORD value : values) {
        text += (text.empty() ? "" : " ") + std::to_string(value);
    }
    return "{" + text + "}";
}

struct FrameRow {
    const char* name;
    DWORD start;
    DWORD counterAtFirstReading;
    DWORD ticks;
    std::function<DWORD(DWORD asked)> wake;
    DWORD endsAfter;  // ticks from the start
    std::vector<DWORD> sleeps;
};

void PrintTo(const FrameRow& row, std::ostream* os) {
    *os << row.name << ": " << row.ticks << " ticks from " << std::hex << std::showbase << row.start
        << ", first read at " << row.counterAtFirstReading;
}

std::vector<FrameRow> FrameRows() {
    const auto whole = [](DWORD asked) { return asked; };
    return {
        {"a frame", 1000, 1000, 10, whole, 10, {10}},
        {"a frame begun 4 ticks after its start", 1000, 1004, 10, whole, 10, {6}},
        {"a frame across the wrap of the counter", 0xFFFFFFFBu, 0xFFFFFFFBu, 10, whole, 10, {10}},
        {"a frame from the counter's last value", 0xFFFFFFFFu, 0xFFFFFFFFu, 10, whole, 10, {10}},
        {"a frame from 0, just after the wrap", 0, 0, 10, whole, 10, {10}},
        {"a frame woken early, a tick at a time",
         1000,
         1000,
         10,
         [](DWORD) { return 1u; },
         10,
         {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {"a frame woken half way each time, across the wrap",
         0xFFFFFFFDu,
         0xFFFFFFFDu,
         10,
         [](DWORD asked) { return (asked + 1) / 2; },
         10,
         {10, 5, 2, 1}},
        {"a frame woken late", 1000, 1000, 10, [](DWORD asked) { return asked + 3; }, 13, {10}},
        // As a test may move the counter: it must then advance by the whole amount once more.
        {"a frame whose counter went back to its start during the sleep",
         1000,
         1004,
         10,
         [](DWORD asked) { return asked == 6 ? static_cast<DWORD>(-4) : asked; },
         10,
         {6, 10}},
        {"a frame whose start the counter has passed", 1000, 1012, 10, whole, 12, {}},
        {"a frame begun at its last tick", 0xFFFFFFF8u, 0x00000001u, 10, whole, 10, {1}},
        {"no tick", 7000, 7000, 0, whole, 0, {}},
    };
}

class TickWaitFrame : public TickWaitTest, public testing::WithParamInterface<FrameRow> {};

// The worker's frame is a wait of 10 ticks: it must end at the first reading 10 ticks on, not
// one before and not one after (a tick late on every frame is a run 10 % slower than the clock
// on the wall), asleep for all of it.
TEST_P(TickWaitFrame, EndsAtTheFirstReadingThatFarOnAsleepInBetween) {
    const FrameRow& row = GetParam();
    CFakeTickClock clock(row.counterAtFirstReading, row.wake);
    WaitForTickCount(row.start, row.ticks, clock);
    EXPECT_EQ(static_cast<DWORD>(clock.Counter() - row.start), row.endsAfter)
        << "ticks from the start at the end of the wait";
    EXPECT_EQ(Listed(clock.Sleeps()), Listed(row.sleeps)) << "the sleeps asked for";
    EXPECT_EQ(clock.Spins(), 0) << "readings without a sleep in between";
}

INSTANTIATE_TEST_SUITE_P(, TickWaitFrame, testing::ValuesIn(FrameRows()), RowNamed());

struct AdvanceRow {
    const char* name;
    DWORD counterAtStart;
    DWORD ticks;
};

void PrintTo(const AdvanceRow& row, std::ostream* os) {
    *os << row.name << ": " << row.ticks << " ticks from " << row.counterAtStart;
}

const AdvanceRow kAdvanceRows[] = {
    {"one frame", 1000, 10},
    {"a frame across the wrap", 0xFFFFFFFFu - 4, 10},
    {"one tick", 5000, 1},
    {"no tick", 7000, 0},
};

class TickWaitAdvance : public TickWaitTest, public testing::WithParamInterface<AdvanceRow> {};

TEST_P(TickWaitAdvance, EndsOnceTheCounterHasAdvancedEnough) {
    SetTickCountForTesting(GetParam().counterAtStart);
    const DWORD start = GetTickCount();
    WaitForTickCount(start, GetParam().ticks);
    EXPECT_GE(static_cast<DWORD>(GetTickCount() - start), GetParam().ticks);
}

INSTANTIATE_TEST_SUITE_P(, TickWaitAdvance, testing::ValuesIn(kAdvanceRows), RowNamed());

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
