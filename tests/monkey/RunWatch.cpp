#include "RunWatch.h"

#include <map>

#include "ProgramProcess.h"

namespace {

// A worker's sleeps between frames (one a frame, 10 ms); after STOP it sleeps at most a few
// times more (its last frame's wait, the drawing lock) before it ends.
constexpr long kSleepsOfARun = 8;
// A thread of the program's that was looked at this often and never found asleep on the clock
// is another of its threads (the journal's writer waits on its own condition); a worker spends
// nearly all of each frame on the clock.
constexpr int kLooksAtAHelper = 25;

}  // namespace

std::optional<std::size_t> CRunWatch::EndedRuns(std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    struct Seen {
        long firstSleeps = 0;
        int looks = 0;
        bool onClock = false;
    };
    std::map<pid_t, Seen> seen;
    std::set<pid_t> running;
    for (;;) {
        bool undecided = false;
        for (const pid_t thread : m_program.Workers()) {
            const std::optional<long> sleeps = m_program.VoluntarySwitches(thread);
            if (!sleeps || m_helpers.contains(thread) || running.contains(thread)) {
                continue;
            }
            Seen& look = seen.try_emplace(thread, Seen{*sleeps}).first->second;
            ++look.looks;
            look.onClock = look.onClock || m_program.SleepsOnClock(thread);
            if (look.onClock && *sleeps - look.firstSleeps >= kSleepsOfARun) {
                running.insert(thread);
            } else if (!look.onClock && look.looks >= kLooksAtAHelper) {
                m_helpers.insert(thread);
            } else {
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
