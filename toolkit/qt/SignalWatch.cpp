#include "SignalWatch.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace {

// The pipe's end for the handler; -1 while no watch exists.
std::atomic<int> g_signalFd{-1};
static_assert(std::atomic<int>::is_always_lock_free, "read inside a signal handler");

// A full pipe drops the byte: the signals that are already in it end the program all the same.
extern "C" void WriteSignal(int signal) {
    const int savedErrno = errno;
    const int fd = g_signalFd.load(std::memory_order_relaxed);
    if (fd >= 0) {
        const auto byte = static_cast<unsigned char>(signal);
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

}  // namespace

CSignalWatch::CSignalWatch(std::function<void(int signal)> onSignal)
    : m_onSignal(std::move(onSignal)) {
    int fds[2];
    if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) {
        return;  // without a pipe the signals keep their default action
    }
    m_readFd = fds[0];
    m_writeFd = fds[1];
    g_signalFd.store(m_writeFd);
    m_pNotifier = std::make_unique<QSocketNotifier>(m_readFd, QSocketNotifier::Read);
    QObject::connect(m_pNotifier.get(), &QSocketNotifier::activated, [this] { OnReadable(); });
    struct sigaction action {};
    action.sa_handler = &WriteSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls go on as if nothing happened.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        ::sigaction(kSignals[i], nullptr, &m_previous[i]);
        // Whoever started the program ignored it on purpose (nohup, a script's background job):
        // it stays ignored.
        if (m_previous[i].sa_handler != SIG_IGN) {
            ::sigaction(kSignals[i], &action, nullptr);
        }
    }
}

CSignalWatch::~CSignalWatch() {
    if (m_readFd < 0) {
        return;
    }
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        ::sigaction(kSignals[i], &m_previous[i], nullptr);
    }
    g_signalFd.store(-1);
    m_pNotifier.reset();
    ::close(m_readFd);
    ::close(m_writeFd);
}

void CSignalWatch::OnReadable() {
    unsigned char bytes[64];
    int last = 0;
    ssize_t got = 0;
    while ((got = ::read(m_readFd, bytes, sizeof bytes)) > 0) {
        last = bytes[got - 1];
    }
    if (last != 0) {
        m_onSignal(last);
    }
}
