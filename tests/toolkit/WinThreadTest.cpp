#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "BoundedWait.h"
#include "WinThread.h"

namespace {

// Threads of these tests wait on a gate that the test opens; the wait is bounded so that a
// failing test cannot leave a thread behind for ever.
class Gate {
public:
    void Open() {
        {
            std::lock_guard lock(m_mutex);
            m_bOpen = true;
        }
        m_opened.notify_all();
    }
    void Pass() {
        std::unique_lock lock(m_mutex);
        m_opened.wait_for(lock, std::chrono::seconds(10), [this] { return m_bOpen; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_bOpen = false;
};

struct Job {
    Gate* gate = nullptr;
    std::thread::id ranOn;
    std::atomic<bool> done{false};
};

unsigned RunJob(void* param) {
    auto* job = static_cast<Job*>(param);
    if (job->gate != nullptr) {
        job->gate->Pass();
    }
    job->ranOn = std::this_thread::get_id();
    job->done = true;
    return 0;
}

class WinThreadTest : public testing::Test {
protected:
    void SetUp() override { AfxResetPeakThreadCount(); }
    void TearDown() override { AfxWaitForThreads(); }
};

TEST_F(WinThreadTest, RunsTheProcedureWithItsParameterOnAnotherThread) {
    Job job;
    ASSERT_NE(AfxBeginThread(RunJob, &job), nullptr);
    AfxWaitForThreads();
    EXPECT_TRUE(job.done) << "AfxWaitForThreads returned before the procedure did";
    EXPECT_NE(job.ranOn, std::this_thread::get_id());
    EXPECT_EQ(AfxRunningThreadCount(), 0);
}

TEST_F(WinThreadTest, CountsRunningAndPeakThreads) {
    Gate gate;
    Job jobs[3];
    for (Job& job : jobs) {
        job.gate = &gate;
        AfxBeginThread(RunJob, &job);
    }
    EXPECT_EQ(AfxRunningThreadCount(), 3);
    EXPECT_EQ(AfxPeakThreadCount(), 3);

    gate.Open();
    // A procedure that has returned no longer counts, joined or not.
    EXPECT_TRUE(WaitUntil([] { return AfxRunningThreadCount() == 0; }));
    AfxWaitForThreads();
    EXPECT_EQ(AfxPeakThreadCount(), 3) << "the peak outlives the threads";
    AfxResetPeakThreadCount();
    EXPECT_EQ(AfxPeakThreadCount(), 0);
}

TEST_F(WinThreadTest, OneThreadAfterAnotherNeverOverlaps) {
    for (int run = 0; run < 5; ++run) {
        Job job;
        AfxBeginThread(RunJob, &job);
        AfxWaitForThreads();
    }
    EXPECT_EQ(AfxPeakThreadCount(), 1);
}

unsigned WaitForOthers(void* param) {
    auto* job = static_cast<Job*>(param);
    AfxWaitForThreads();
    job->done = true;
    return 0;
}

std::atomic<bool> g_bKeepSpinning{true};

unsigned SpinUntilTold(void* /*param*/) {
    while (g_bKeepSpinning) {
        std::this_thread::yield();
    }
    return 0;
}

void StopSpinning() {
    g_bKeepSpinning = false;
}

// exit() in the middle of the program, with a worker that nothing else would ever tell to
// stop: without the hook the exit-time join waits for ever, and the test runs out of time.
TEST(WinThreadExitTest, TheExitHookEndsAWorkerBeforeTheExitTimeJoin) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            AfxSetExitHook(&StopSpinning);
            AfxBeginThread(SpinUntilTold, nullptr);
            std::exit(3);
        },
        testing::ExitedWithCode(3), "");
}

TEST_F(WinThreadTest, AThreadThatWaitsForThreadsDoesNotWaitForItself) {
    Gate gate;
    Job blocked;
    blocked.gate = &gate;
    Job waiting;
    AfxBeginThread(RunJob, &blocked);
    AfxBeginThread(WaitForOthers, &waiting);
    gate.Open();
    AfxWaitForThreads();
    EXPECT_TRUE(blocked.done);
    EXPECT_TRUE(waiting.done);
}

}  // namespace
