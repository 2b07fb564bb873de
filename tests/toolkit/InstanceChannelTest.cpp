#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QEventLoop>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "BoundedWait.h"
#include "InstanceChannel.h"

namespace {

using std::chrono::milliseconds;

constexpr milliseconds kBound{5000};

// The program that runs already: it listens on a thread of its own, with that thread's event
// loop, since the asking side blocks its own.
class CListeningProgram {
public:
    explicit CListeningProgram(const std::filesystem::path& folder) {
        std::promise<bool> listening;
        std::future<bool> listened = listening.get_future();
        m_pThread.reset(QThread::create([this, folder, &listening] {
            CInstanceChannel channel(folder);
            listening.set_value(channel.Listen([this] { ++m_nRaised; },
                                               [this](const std::string& file) {
                                                   const std::lock_guard lock(m_mutex);
                                                   m_opened.push_back(file);
                                               }));
            QEventLoop loop;
            QTimer stopCheck;
            stopCheck.callOnTimeout([&] {
                if (m_bStop) {
                    loop.quit();
                }
            });
            stopCheck.start(5);
            loop.exec();
        }));
        m_pThread->start();
        m_bListening = listened.get();
    }
    ~CListeningProgram() {
        m_bStop = true;
        m_pThread->wait();
    }
    CListeningProgram(const CListeningProgram&) = delete;
    CListeningProgram& operator=(const CListeningProgram&) = delete;

    bool IsListening() const { return m_bListening; }
    int Raised() const { return m_nRaised; }
    std::vector<std::string> Opened() const {
        const std::lock_guard lock(m_mutex);
        return m_opened;
    }

private:
    mutable std::mutex m_mutex;  // guards m_opened
    std::vector<std::string> m_opened;
    std::unique_ptr<QThread> m_pThread;
    std::atomic<int> m_nRaised{0};
    std::atomic<bool> m_bStop{false};
    bool m_bListening = false;
};

// A local socket bound at `path` that listens and never reads: what a hung program leaves.
// Closed at once, it is what a killed one leaves behind.
class CRawSocket {
public:
    explicit CRawSocket(const std::string& path) : m_nFd(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        m_bBound =
            ::bind(m_nFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(m_nFd, 4) == 0;
    }
    ~CRawSocket() { ::close(m_nFd); }
    CRawSocket(const CRawSocket&) = delete;
    CRawSocket& operator=(const CRawSocket&) = delete;

    bool IsBound() const { return m_bBound; }

private:
    int m_nFd;
    bool m_bBound = false;
};

class ToolkitInstanceChannel : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_runtime.isValid());
        ::setenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit().constData(), 1);
    }
    void TearDown() override { ::unsetenv("XDG_RUNTIME_DIR"); }

    QTemporaryDir m_runtime;
    const std::filesystem::path m_folder = "/home/student/.local/share/kalvex";
};

TEST_F(ToolkitInstanceChannel, NobodyListensNobodyAnswers) {
    EXPECT_FALSE(CInstanceChannel(m_folder).AskToRaise(kBound));
}

TEST_F(ToolkitInstanceChannel, TheRunningProgramComesToTheFrontAndSaysSo) {
    const CListeningProgram running(m_folder);
    ASSERT_TRUE(running.IsListening());
    const CInstanceChannel later(m_folder);
    EXPECT_TRUE(later.AskToRaise(kBound));
    EXPECT_EQ(1, running.Raised());
    EXPECT_TRUE(later.AskToRaise(kBound)) << "and again for the next start";
    EXPECT_EQ(2, running.Raised());
}

// A later start with a journal's file hands the file over: the running program comes to the
// front, answers, and then opens it, whatever its name holds.
TEST_F(ToolkitInstanceChannel, AFileHandedOverIsOpenedOnceTheLaterStartHasItsAnswer) {
    const CListeningProgram running(m_folder);
    ASSERT_TRUE(running.IsListening());
    const std::vector<std::string> files = {"/home/student/lab/monday.kalvex.csv",
                                            "/tmp/a b%20c\n\"quoted\"\xc3\xa9.csv"};
    for (const std::string& file : files) {
        EXPECT_TRUE(CInstanceChannel(m_folder).AskToRaise(kBound, file)) << file;
    }
    WaitUntil([&] { return running.Opened().size() >= files.size(); }, kBound);
    EXPECT_EQ(files, running.Opened());
    EXPECT_EQ(2, running.Raised()) << "each brings it to the front too";
}

TEST_F(ToolkitInstanceChannel, ASocketLeftByAProgramThatEndedIsTakenOver) {
    const CInstanceChannel channel(m_folder);
    {
        const CRawSocket killed(channel.Name());
        ASSERT_TRUE(killed.IsBound());
    }
    EXPECT_FALSE(channel.AskToRaise(kBound)) << "nobody listens on what was left";
    const CListeningProgram next(m_folder);
    ASSERT_TRUE(next.IsListening());
    EXPECT_TRUE(channel.AskToRaise(kBound));
}

TEST_F(ToolkitInstanceChannel, AProgramThatDoesNotAnswerIsGivenUpAfterTheBound) {
    const CInstanceChannel channel(m_folder);
    const CRawSocket hung(channel.Name());
    ASSERT_TRUE(hung.IsBound());
    EXPECT_FALSE(channel.AskToRaise(milliseconds(200)));
}

TEST_F(ToolkitInstanceChannel, OtherWordsRaiseNothing) {
    const CListeningProgram running(m_folder);
    ASSERT_TRUE(running.IsListening());
    for (const char* words : {"junk\n", "raise please\n", "raise"}) {
        QLocalSocket socket;
        socket.connectToServer(QString::fromStdString(CInstanceChannel(m_folder).Name()));
        ASSERT_TRUE(socket.waitForConnected(5000)) << words;
        socket.write(words);
        socket.waitForBytesWritten(5000);
        if (std::strchr(words, '\n') != nullptr) {
            EXPECT_TRUE(socket.state() == QLocalSocket::UnconnectedState ||
                        socket.waitForDisconnected(5000))
                << words << ": the listener hangs up";
        }
        EXPECT_EQ(0, running.Raised()) << words;
    }
    EXPECT_TRUE(CInstanceChannel(m_folder).AskToRaise(kBound)) << "the listener goes on";
}

}  // namespace
