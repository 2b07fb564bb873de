#include <gtest/gtest.h>

#include <QTest>
#include <atomic>
#include <chrono>
#include <ostream>
#include <thread>

#include "RowName.h"
#include "WakeTimer.h"

namespace {

using Clock = CWakeTimer::Clock;
using namespace std::chrono_literals;

struct Way {
    const char* name;
    bool timerFile;
};

void PrintTo(const Way& way, std::ostream* os) {
    *os << way.name;
}

const Way kWays[] = {{"timer file", true}, {"queued call and Qt timer", false}};

class WakeTimerTest : public testing::TestWithParam<Way> {};

// Set from another thread, the timer fires once, on the thread that made it, and not before
// its time.
TEST_P(WakeTimerTest, SetFromAnotherThreadFiresOnItsOwn) {
    const Way& way = GetParam();
    int fired = 0;
    std::thread::id firedOn;
    Clock::time_point firedAt;
    CWakeTimer timer(
        [&] {
            ++fired;
            firedOn = std::this_thread::get_id();
            firedAt = Clock::now();
        },
        way.timerFile);
    const Clock::time_point when = Clock::now() + 20ms;
    std::thread setter([&] { timer.SetAt(when); });
    setter.join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fired > 0; }, 5000));
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(firedOn, std::this_thread::get_id());
    EXPECT_GE(firedAt, when);
}

TEST_P(WakeTimerTest, ATimeThatHasPassedFiresAtOnce) {
    const Way& way = GetParam();
    int fired = 0;
    CWakeTimer timer([&] { ++fired; }, way.timerFile);
    timer.SetAt(Clock::now() - 1s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fired > 0; }, 5000));
    EXPECT_EQ(fired, 1);
}

INSTANTIATE_TEST_SUITE_P(, WakeTimerTest, testing::ValuesIn(kWays), RowNamed());

}  // namespace
