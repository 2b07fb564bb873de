#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "SignalWatch.h"

namespace {

// Sets a signal's action for its lifetime and puts the one before back: a test must not depend
// on what its own starter ignored (ctest started from a script's background job has SIGINT
// ignored).
class CSignalAction {
public:
    CSignalAction(int signal, void (*handler)(int)) : m_nSignal(signal) {
        struct sigaction action {};
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, &m_before);
    }
    ~CSignalAction() { ::sigaction(m_nSignal, &m_before, nullptr); }
    CSignalAction(const CSignalAction&) = delete;
    CSignalAction& operator=(const CSignalAction&) = delete;

private:
    int m_nSignal;
    struct sigaction m_before {};
};

void (*HandlerOf(int signal))(int) {
    struct sigaction now {};
    ::sigaction(signal, nullptr, &now);
    return now.sa_handler;
}

// What the watch told, and on which thread.
struct CTold {
    std::vector<int> numbers;
    bool onTheUserInterfaceThread = true;
};

// Each signal the watch takes, as a test of its own named after it: SIGTERM, SIGINT, SIGHUP.
class ToolkitSignalWatchOf : public testing::TestWithParam<int> {};

// The process gets the signal, and lives on: the watch hears of it in the event loop.
TEST_P(ToolkitSignalWatchOf, TakesEachEndSignalIntoTheEventLoop) {
    const int signal = GetParam();
    const CSignalAction byDefault(signal, SIG_DFL);
    CTold told;
    const CSignalWatch watch([&](int number) {
        told.numbers.push_back(number);
        told.onTheUserInterfaceThread = QThread::currentThread() == qApp->thread();
    });
    std::thread([signal] { std::raise(signal); }).join();
    EXPECT_TRUE(told.numbers.empty()) << "nothing is done in the handler";

    EXPECT_TRUE(QTest::qWaitFor([&] { return !told.numbers.empty(); }, 5000));
    EXPECT_EQ(told.numbers, std::vector<int>{signal});
    EXPECT_TRUE(told.onTheUserInterfaceThread);
}

// nohup ignores SIGHUP; a script's background job has SIGINT ignored: the program must live on
// as its starter asked, during the watch and after it.
TEST_P(ToolkitSignalWatchOf, ASignalIgnoredBeforeStaysIgnored) {
    const int signal = GetParam();
    const CSignalAction ignored(signal, SIG_IGN);
    std::vector<int> told;
    {
        const CSignalWatch watch([&](int number) { told.push_back(number); });
        EXPECT_EQ(HandlerOf(signal), SIG_IGN) << "during the watch";
        std::raise(signal);
        QTest::qWait(50);
    }
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(HandlerOf(signal), SIG_IGN) << "after the watch";
}

INSTANTIATE_TEST_SUITE_P(, ToolkitSignalWatchOf, testing::ValuesIn(CSignalWatch::kSignals),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string("SIG") + sigabbrev_np(info.param);
                         });

TEST(ToolkitSignalWatch, SignalsThatCameTogetherAreToldOnceWithTheLast) {
    const CSignalAction defaults[] = {{SIGHUP, SIG_DFL}, {SIGINT, SIG_DFL}, {SIGTERM, SIG_DFL}};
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
