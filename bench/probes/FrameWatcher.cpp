#include "FrameWatcher.h"

#include <sys/prctl.h>

#include "Laboratory.h"

namespace {

constexpr std::chrono::microseconds kPoll{50};
// Nanoseconds the kernel may add to each sleep; its default of 50 us would double the poll.
constexpr unsigned long kTimerSlack = 1000;
// Frames of a run of a minute, so that the watch allocates nothing while it runs.
constexpr std::size_t kReserved = 6000;

}  // namespace

CFrameWatcher::CFrameWatcher() {
    m_ends.reserve(kReserved);
}

CFrameWatcher::~CFrameWatcher() {
    Stop();
}

void CFrameWatcher::Start() {
    m_ends.clear();
    m_bWatching = true;
    m_thread = std::thread([this] { Watch(); });
}

std::vector<CFrameWatcher::FrameEnd> CFrameWatcher::Stop() {
    m_bWatching = false;
    if (m_thread.joinable()) {
        m_thread.join();
    }
    return m_ends;
}

void CFrameWatcher::Watch() {
    prctl(PR_SET_TIMERSLACK, kTimerSlack, 0, 0, 0);
    int last = g_nElapsed.load();
    while (m_bWatching) {
        const int now = g_nElapsed.load();
        if (now != last) {
            m_ends.push_back({std::chrono::steady_clock::now(), now});
            last = now;
        }
        std::this_thread::sleep_for(kPoll);
    }
}
