#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "BoundedWait.h"
#include "Mutex.h"

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kBound = 10s;

// Takes `mutex` on a thread of its own and reports whether that succeeded within `timeout`.
unsigned long WaitOnOtherThread(HANDLE mutex, unsigned long timeout) {
    unsigned long result = WAIT_FAILED;
    std::thread([&] {
        result = WaitForSingleObject(mutex, timeout);
        if (result == WAIT_OBJECT_0) {
            ReleaseMutex(mutex);
        }
    }).join();
    return result;
}

TEST(MutexTest, OwnerTakesItAgainAndReleasesAsOftenAsTaken) {
    HANDLE mutex = CreateMutexA(nullptr, FALSE, nullptr);
    ASSERT_EQ(WaitForSingleObject(mutex, INFINITE), WAIT_OBJECT_0);
    ASSERT_EQ(WaitForSingleObject(mutex, INFINITE), WAIT_OBJECT_0);
    std::atomic<bool> otherGotIt{false};
    std::thread other([&] {
        WaitForSingleObject(mutex, INFINITE);
        otherGotIt = true;
        ReleaseMutex(mutex);
    });
    ASSERT_TRUE(WaitForMutexWaiters(mutex, 1, kBound));

    EXPECT_EQ(ReleaseMutex(mutex), TRUE);
    // Still the owner: a hand-over would have taken the waiter out of the queue at once.
    EXPECT_EQ(MutexWaiterCount(mutex), 1);
    EXPECT_FALSE(otherGotIt);
    EXPECT_EQ(ReleaseMutex(mutex), TRUE);
    other.join();
    EXPECT_TRUE(otherGotIt);
    EXPECT_EQ(ReleaseMutex(mutex), FALSE) << "released more often than taken";
}

TEST(MutexTest, ReleaseByAnotherThreadIsRefused) {
    HANDLE mutex = CreateMutexA(nullptr, FALSE, nullptr);
    EXPECT_EQ(ReleaseMutex(mutex), FALSE) << "nobody owns it";
    ASSERT_EQ(WaitForSingleObject(mutex, INFINITE), WAIT_OBJECT_0);
    BOOL released = TRUE;
    std::thread([&] { released = ReleaseMutex(mutex); }).join();
    EXPECT_EQ(released, FALSE);
    EXPECT_EQ(WaitOnOtherThread(mutex, 0), WAIT_TIMEOUT) << "the refused release changed nothing";
    EXPECT_EQ(ReleaseMutex(mutex), TRUE);
}

TEST(MutexTest, InitialOwnerAndScopeLock) {
    HANDLE owned = CreateMutexA(nullptr, TRUE, nullptr);
    EXPECT_EQ(WaitOnOtherThread(owned, 0), WAIT_TIMEOUT);
    EXPECT_EQ(ReleaseMutex(owned), TRUE);
    EXPECT_EQ(WaitOnOtherThread(owned, 0), WAIT_OBJECT_0);

    HANDLE scoped = CreateMutexA(nullptr, FALSE, nullptr);
    {
        CMutexLock lock(scoped);
        EXPECT_EQ(WaitOnOtherThread(scoped, 0), WAIT_TIMEOUT);
    }
    EXPECT_EQ(WaitOnOtherThread(scoped, 0), WAIT_OBJECT_0);
}

TEST(MutexTest, TimedOutWaiterLeavesTheQueue) {
    HANDLE mutex = CreateMutexA(nullptr, FALSE, nullptr);
    ASSERT_EQ(WaitForSingleObject(mutex, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(WaitOnOtherThread(mutex, 20), WAIT_TIMEOUT);
    EXPECT_EQ(MutexWaiterCount(mutex), 0);
    // The last release must not hand the mutex to the thread that gave up.
    EXPECT_EQ(ReleaseMutex(mutex), TRUE);
    EXPECT_EQ(WaitOnOtherThread(mutex, 0), WAIT_OBJECT_0);
}

TEST(MutexTest, NullHandleFails) {
    EXPECT_EQ(WaitForSingleObject(nullptr, INFINITE), WAIT_FAILED);
    EXPECT_EQ(ReleaseMutex(nullptr), FALSE);
}

TEST(MutexTest, ExcludesOtherThreads) {
    HANDLE mutex = CreateMutexA(nullptr, FALSE, nullptr);
    constexpr int kThreads = 4;
    constexpr int kRounds = 2000;
    int counter = 0;  // guarded by `mutex` only
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int round = 0; round < kRounds; ++round) {
                CMutexLock outer(mutex);
                CMutexLock inner(mutex);
                const int seen = counter;
                std::this_thread::yield();
                counter = seen + 1;
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(counter, kThreads * kRounds);
}

// The animation worker's pattern: hold the lock 10 ms, release it and take it again at once.
// A thread that arrives meanwhile must get the lock when the hold in progress ends.
TEST(MutexTest, LoopingHolderLetsAWaiterInWithinOneHold) {
    HANDLE mutex = CreateMutexA(nullptr, FALSE, nullptr);
    std::atomic<int> holdsCompleted{0};
    std::atomic<int> firstHoldEndingWithWaiter{-1};  // the hold during which the waiter queued
    std::atomic<bool> stop{false};
    std::thread looper([&] {
        while (!stop) {
            WaitForSingleObject(mutex, INFINITE);
            std::this_thread::sleep_for(10ms);
            const bool waiterQueued = MutexWaiterCount(mutex) > 0;
            const int completed = ++holdsCompleted;
            if (waiterQueued && firstHoldEndingWithWaiter < 0) {
                firstHoldEndingWithWaiter = completed;
            }
            ReleaseMutex(mutex);
        }
    });
    ASSERT_TRUE(WaitUntil([&] { return holdsCompleted >= 2; }));

    WaitForSingleObject(mutex, INFINITE);
    const int completedAtAcquisition = holdsCompleted;
    const int arrival = firstHoldEndingWithWaiter;
    stop = true;
    ReleaseMutex(mutex);
    looper.join();

    // Never seen queued: the waiter found the lock free between two holds.
    const int holdsWhileWaiting = arrival < 0 ? 0 : completedAtAcquisition - arrival + 1;
    EXPECT_LE(holdsWhileWaiting, 1)
        << "the looping thread kept the lock for " << holdsWhileWaiting << " holds";
}

TEST(MutexTest, WaitersAreServedInArrivalOrder) {
    HANDLE mutex = CreateMutexA(nullptr, FALSE, nullptr);
    ASSERT_EQ(WaitForSingleObject(mutex, INFINITE), WAIT_OBJECT_0);
    std::vector<std::string> order;  // guarded by `mutex`
    std::vector<std::thread> waiters;
    const std::vector<std::string> names = {"first", "second", "third"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        waiters.emplace_back([&, name = names[i]] {
            CMutexLock lock(mutex);
            order.push_back(name);
        });
        ASSERT_TRUE(WaitForMutexWaiters(mutex, static_cast<int>(i) + 1, kBound));
    }
    ReleaseMutex(mutex);
    for (std::thread& waiter : waiters) {
        waiter.join();
    }
    EXPECT_EQ(order, names);
}

}  // namespace
