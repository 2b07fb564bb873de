#pragma once

#include <sys/resource.h>

#include <csignal>

// A full disk without root: while one exists, no file of the process grows past `bytes`
// (RLIMIT_FSIZE); a write that would is cut short and the next one fails with EFBIG ("File too
// large"), and SIGXFSZ, which would end the process, is ignored. The limit and the signal's
// action are put back at the end of the scope. Every thread of the process is held to it.
class CFileSizeLimit {
public:
    explicit CFileSizeLimit(rlim_t bytes) {
        m_bSet = ::getrlimit(RLIMIT_FSIZE, &m_previous) == 0;
        m_previousAction = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        m_bSet = m_bSet && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~CFileSizeLimit() {
        if (m_bSet) {
            ::setrlimit(RLIMIT_FSIZE, &m_previous);
        }
        std::signal(SIGXFSZ, m_previousAction);
    }
    CFileSizeLimit(const CFileSizeLimit&) = delete;
    CFileSizeLimit& operator=(const CFileSizeLimit&) = delete;

    // Whether the limit holds; a test without it would prove nothing.
    bool IsSet() const { return m_bSet; }

private:
    rlimit m_previous{};
    void (*m_previousAction)(int) = SIG_DFL;
    bool m_bSet = false;
};
