#include "ThreadTimes.h"

CThreadTimes CThreadTimes::Now(pid_t pid) {
    CThreadTimes times;
    times.m_process = pid;
    for (const CTaskStat& thread : CTaskStat::ThreadsOf(pid)) {
        times.m_threads[thread.id] = thread;
        times.m_bToTheNanosecond = times.m_bToTheNanosecond || thread.runSeconds > 0.0;
        if (thread.id == pid) {
            times.m_name = thread.name;
        }
    }
    return times;
}

CThreadTimes CThreadTimes::Since(const CThreadTimes& earlier) const {
    CThreadTimes used = *this;
    for (auto& [id, thread] : used.m_threads) {
        if (const auto before = earlier.m_threads.find(id); before != earlier.m_threads.end()) {
            thread.cpuSeconds -= before->second.cpuSeconds;
            thread.runSeconds -= before->second.runSeconds;
            thread.waits -= before->second.waits;
            thread.preemptions -= before->second.preemptions;
        }
    }
    return used;
}

CThreadTimes::Use CThreadTimes::Of(Group group) const {
    Use use;
    for (const auto& [id, thread] : m_threads) {
        if (group == Group::All || GroupOf(thread, m_process, m_name) == group) {
            use.cpuSeconds += m_bToTheNanosecond ? thread.runSeconds : thread.cpuSeconds;
            use.waits += thread.waits;
            use.preemptions += thread.preemptions;
        }
    }
    return use;
}

// Qt names its threads; the laboratory's workers keep the program's name.
CThreadTimes::Group CThreadTimes::GroupOf(const CTaskStat& thread, pid_t process,
                                          const std::string& name) {
    if (thread.id == process) {
        return Group::UserInterface;
    }
    if (thread.name == name) {
        return Group::Worker;
    }
    if (thread.name == "QXcbEventQueue") {
        return Group::XReader;
    }
    if (thread.name.starts_with("Thread (pooled)")) {
        return Group::ThreadPool;
    }
    return Group::Other;
}
