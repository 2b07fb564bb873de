#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <csignal>
#include <thread>
#include <vector>

#include "SignalWatch.h"

namespace {

// What the watch told, and on which thread.
struct CTold {
    std::vector<int> numbers;
    bool onTheUserInterfaceThread = true;
};

// The process gets the signal, and lives on: the watch hears of it in the event loop.
TEST(ToolkitSignalWatch, TakesEachEndSignalIntoTheEventLoop) {
    for (const int signal : CSignalWatch::kSignals) {
        CTold told;
        const CSignalWatch watch([&](int number) {
            told.numbers.push_back(number);
            told.onTheUserInterfaceThread = QThread::currentThread() == qApp->thread();
        });
        std::thread([signal] { std::raise(signal); }).join();
        EXPECT_TRUE(told.numbers.empty()) << signal << ": nothing is done in the handler";

        EXPECT_TRUE(QTest::qWaitFor([&] { return !told.numbers.empty(); }, 5000)) << signal;
        EXPECT_EQ(told.numbers, std::vector<int>{signal});
        EXPECT_TRUE(told.onTheUserInterfaceThread) << signal;
    }
}

TEST(ToolkitSignalWatch, SignalsThatCameTogetherAreToldOnceWithTheLast) {
    std::vector<int> told;
    const CSignalWatch watch([&](int number) { told.push_back(number); });
    std::raise(SIGHUP);
    std::raise(SIGINT);
    std::raise(SIGTERM);
    QTest::qWait(50);
    EXPECT_EQ(told, std::vector<int>{SIGTERM});
}

int g_nPreviousGot = 0;

extern "C" void PreviousHandler(int signal) {
    g_nPreviousGot = signal;
}

TEST(ToolkitSignalWatch, PutsThePreviousHandlersBack) {
    struct sigaction previous {};
    previous.sa_handler = &PreviousHandler;
    sigemptyset(&previous.sa_mask);
    struct sigaction kept {};
    ASSERT_EQ(0, ::sigaction(SIGTERM, &previous, &kept));
    {
        const CSignalWatch watch([](int) {});
    }
    std::raise(SIGTERM);
    EXPECT_EQ(SIGTERM, g_nPreviousGot);
    ::sigaction(SIGTERM, &kept, nullptr);
}

}  // namespace
