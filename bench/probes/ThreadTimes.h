#pragma once

// Where a program's processor time goes, thread by thread, from /proc: the user-interface thread
// (the first one), the laboratory's workers (threads of the program's own name), Qt's thread that
// reads the X connection, Qt's thread pool and the rest; each with its wake-ups (the waits it
// ended, voluntary context switches) and the times it was taken off the processor. One thread.

#include <sys/types.h>

#include <map>

#include "TaskStat.h"

class CThreadTimes {
public:
    enum class Group { UserInterface, Worker, XReader, ThreadPool, Other, All };

    struct Use {
        double cpuSeconds = 0.0;  // to the nanosecond where the system counts so
        long waits = 0;
        long preemptions = 0;
    };

    // The threads of process `pid` as they are now.
    static CThreadTimes Now(pid_t pid);
    // What the threads used from `earlier` to this; threads that came meanwhile count whole.
    CThreadTimes Since(const CThreadTimes& earlier) const;

    Use Of(Group group) const;

private:
    static Group GroupOf(const CTaskStat& thread, pid_t process, const std::string& name);

    std::map<pid_t, CTaskStat> m_threads;
    pid_t m_process = 0;
    std::string m_name;               // the first thread's, the program's own
    bool m_bToTheNanosecond = false;  // the system keeps the scheduler's times
};
