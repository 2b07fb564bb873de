#include <gtest/gtest.h>

#include <chrono>

#include "TickCount.h"

namespace {

class TickCountTest : public testing::Test {
protected:
    void TearDown() override { ResetTickCountForTesting(); }
};

// A wait that reads the counter in a loop until the unsigned difference reaches `ms`.
// Returns false if the wait did not end within a generous bound.
bool BusyWait(DWORD start, DWORD ms) {
    const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (GetTickCount() - start < ms) {
        if (std::chrono::steady_clock::now() > bound) {
            return false;
        }
    }
    return true;
}

TEST_F(TickCountTest, ElapsedTimeStaysRightAcrossTheWrap) {
    SetTickCountForTesting(0xFFFFFFFFu - 4);
    const DWORD start = GetTickCount();
    ASSERT_TRUE(BusyWait(start, 10)) << "the wait across the wrap never ended";
    const DWORD now = GetTickCount();
    EXPECT_LT(now, 60000u) << "the counter did not wrap to a small value";
    EXPECT_GE(static_cast<DWORD>(now - start), 10u);
}

TEST_F(TickCountTest, CountsOnFromTheValueSet) {
    SetTickCountForTesting(1000);
    const DWORD first = GetTickCount();
    EXPECT_GE(first, 1000u);
    EXPECT_LT(first, 1000u + 5000u);
    ASSERT_TRUE(BusyWait(first, 2));
    EXPECT_GE(GetTickCount() - first, 2u);
}

TEST_F(TickCountTest, NeverGoesBack) {
    DWORD previous = GetTickCount();
    for (int i = 0; i < 100000; ++i) {
        const DWORD now = GetTickCount();
        ASSERT_LT(static_cast<DWORD>(now - previous), 0x80000000u) << "reading " << i;
        previous = now;
    }
}

}  // namespace
