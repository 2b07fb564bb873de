#include "RunWatch.h"

#include <map>

#include "ProgramProcess.h"

namespace {

// A worker's sleeps between frames (one a frame, 10 ms); after STOP it sleeps at most a few
// times more (its last frame's wait, the drawing lock) before it ends.
constexpr long kSleepsOfARun = 8;

}  // namespace

std::optional<std::size_t> CRunWatch::EndedRuns(std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    std::map<pid_t, long> first;
    std::set<pid_t> running;
    for (;;) {
        bool undecided = false;
        for (const pid_t worker : m_program.Workers()) {
            const std::optional<long> sleeps = m_program.VoluntarySwitches(worker);
            if (!sleeps) {
                continue;
            }
            const long since = *sleeps - first.try_emplace(worker, *sleeps).first->second;
            if (since >= kSleepsOfARun) {
                running.insert(worker);
            } else if (!running.contains(worker)) {
                undecided = true;
            }
        }
        if (!undecided) {
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        }
        m_wait();
    }
    // A run can end while the others are decided.
    std::erase_if(running,
                  [alive = m_program.Workers()](pid_t worker) { return !alive.contains(worker); });
    std::size_t ended = 0;
    for (const pid_t worker : m_running) {
        ended += running.contains(worker) ? 0 : 1;
    }
    m_running = std::move(running);
    return ended;
}
