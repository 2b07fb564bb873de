#pragma once

// The signals that ask the program to end: SIGTERM (a logout, or kill), SIGINT (Ctrl+C in its
// terminal) and SIGHUP (its terminal went away). Their default action ends the process at once,
// in the middle of whatever it does; here they are taken into the event loop instead.
//
// Implements: CSignalWatch. The handler itself only writes the signal's number into a pipe (the
// self-pipe: write is safe in a signal handler, and nothing else is done there); the pipe's
// other end is watched by the user-interface thread's event loop, which tells the watch's owner
// there, once for each batch of signals that came in meanwhile.
//
// A signal that was ignored when the watch was made stays ignored: whoever started the program
// asked for that (nohup ignores SIGHUP; a script's background job is started with SIGINT
// ignored).
//
// Threads: made and destroyed on the user-interface thread, one at a time, while the Qt
// application exists; a signal may arrive on any thread. The handlers are installed for the
// watch's lifetime and the previous ones put back afterwards.

#include <QSocketNotifier>
#include <array>
#include <csignal>
#include <functional>
#include <memory>

class CSignalWatch {
public:
    static constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP};

    // `onSignal` gets the number of the last signal that came in.
    explicit CSignalWatch(std::function<void(int signal)> onSignal);
    ~CSignalWatch();
    CSignalWatch(const CSignalWatch&) = delete;
    CSignalWatch& operator=(const CSignalWatch&) = delete;

private:
    void OnReadable();

    std::function<void(int)> m_onSignal;
    int m_readFd = -1;
    int m_writeFd = -1;
    std::unique_ptr<QSocketNotifier> m_pNotifier;
    std::array<struct sigaction, kSignals.size()> m_previous{};
};
