#pragma once

// The laboratory as the monkey runs it: one start of the real program with an environment of
// its own (display, private folders, theme), its standard output and error into one log file,
// and what /proc tells of it: whether it still runs, its animation worker, its memory and its
// open files.
//
// One thread. The destructor ends a program that still runs (SIGTERM, then SIGKILL).

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

class CProgramProcess {
public:
    // Starts `program` with `environment` ("NAME=value") added to the monkey's own and its
    // output appended to `log`; Started() tells whether that worked.
    CProgramProcess(const std::string& program, const std::vector<std::string>& environment,
                    const std::filesystem::path& log);
    ~CProgramProcess();
    CProgramProcess(const CProgramProcess&) = delete;
    CProgramProcess& operator=(const CProgramProcess&) = delete;

    bool Started() const { return m_pid > 0; }
    pid_t Pid() const { return m_pid; }
    // The exit status once it has ended (a signal's number plus 128, as a shell gives it),
    // nothing while it runs.
    std::optional<int> Ended();
    // Asks it to end, as a desktop's session does at its end (SIGTERM).
    void Terminate() const;
    // Waits up to `bound` for it to end by itself.
    std::optional<int> WaitForEnd(std::chrono::milliseconds bound);

    // The threads of its own that carry the program's name besides the first (Qt names its
    // threads, a std::thread inherits the process's name): the animation worker of a run, and
    // helpers such as the journal's writer.
    std::set<pid_t> Workers() const;
    // Whether `thread` is asleep on the clock now, as the animation worker is between frames
    // (clock_nanosleep); false once it has ended.
    bool SleepsOnClock(pid_t thread) const;
    // Its threads called `name`.
    int ThreadsNamed(const std::string& name) const;
    // How often `thread` gave up the processor of its own accord (it slept or waited); nothing
    // once it has ended.
    std::optional<long> VoluntarySwitches(pid_t thread) const;
    // Resident memory in KiB and open file descriptors; negative once it has gone.
    long ResidentKiB() const;
    int OpenFiles() const;
    // What its descriptors are open on, "socket", "pipe", "anon_inode:[eventfd]" or a file's path,
    // sorted; empty once it has gone.
    std::vector<std::string> OpenFileKinds() const;

private:
    pid_t m_pid = -1;
    std::optional<int> m_status;
};
