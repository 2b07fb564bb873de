#pragma once

// What the system counts for a process or one of its threads, as /proc shows it: its name,
// processor time (user plus system, in clock ticks and from the scheduler to the nanosecond), the
// times it gave the processor up to wait (voluntary context switches: each wait that ended is a
// wake-up) and the times the processor was taken away from it (involuntary ones). Any thread.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct CTaskStat {
    pid_t id = 0;  // the process's or the thread's
    std::string name;
    double cpuSeconds = 0.0;  // in steps of a clock tick (sysconf(_SC_CLK_TCK), 10 ms here)
    double runSeconds = 0.0;  // the same to the nanosecond, from schedstat; 0 where it is missing
    long waits = 0;
    long preemptions = 0;

    // From a folder such as /proc/<pid> or /proc/self/task/<tid>; nothing if it is gone.
    static std::optional<CTaskStat> Read(const std::filesystem::path& folder);
    // Every thread of the calling process, or of process `pid`.
    static std::vector<CTaskStat> ThreadsOfThisProcess();
    static std::vector<CTaskStat> ThreadsOf(pid_t pid);
};
