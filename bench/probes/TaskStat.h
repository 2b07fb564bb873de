#pragma once

// What the system counts for a process or one of its threads, as /proc shows it: processor time
// (user plus system) and the times the processor was taken away from it (involuntary context
// switches). Any thread.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <vector>

struct CTaskStat {
    pid_t id = 0;             // the process's or the thread's
    double cpuSeconds = 0.0;  // in steps of a clock tick (sysconf(_SC_CLK_TCK), 10 ms here)
    long preemptions = 0;

    // From a folder such as /proc/<pid> or /proc/self/task/<tid>; nothing if it is gone.
    static std::optional<CTaskStat> Read(const std::filesystem::path& folder);
    // Every thread of the calling process.
    static std::vector<CTaskStat> ThreadsOfThisProcess();
};
