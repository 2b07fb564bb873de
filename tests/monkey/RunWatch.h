#pragma once

// Whether the laboratory is running the apparatus, seen from outside: a run is its animation
// worker, a thread of its own that START makes and that ends one frame after STOP (the program's
// own threads are told apart by name, CProgramProcess::Workers). Asked once the program has
// handled an action, the watch tells how many runs that action ended, which is how many rows
// the journal must have gained.
//
// A worker still there may be a run or one finishing its last frame after STOP; the watch
// waits until each either ends or goes on sleeping on the clock frame after frame, as only a
// run does, so that a slow machine cannot make it count a run early or late. The program's
// other threads of its own name (the journal's writer) never sleep on the clock and are left
// out once seen. Nothing of the picture is needed, which the journal's window may cover.
//
// One thread.

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <set>

class CProgramProcess;

class CRunWatch {
public:
    // `wait` serves the monkey's connection for a moment, so that the clipboard and the
    // window system go on while the watch waits.
    CRunWatch(CProgramProcess& program, std::function<void()> wait)
        : m_program(program), m_wait(std::move(wait)) {}

    // The runs that ended since the last call; nothing if a worker neither ended nor ran on
    // within `bound`.
    std::optional<std::size_t> EndedRuns(std::chrono::milliseconds bound);
    bool Running() const { return !m_running.empty(); }

private:
    CProgramProcess& m_program;
    std::function<void()> m_wait;
    std::set<pid_t> m_running;  // the workers of runs at the last call
    std::set<pid_t> m_helpers;  // threads of the program's own that are no run
};
