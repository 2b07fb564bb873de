#pragma once

// A program started by a probe, with its standard input and output on pipes, and what the probe
// reads of it from /proc: processor time and peak resident memory. The child gets the probe's
// environment with QT_QPA_PLATFORM=offscreen unless the probe's environment names a platform.
// One thread at a time; the destructor ends a child that is still running.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

class CChildProcess {
public:
    // Starts `program` with `arguments`; Started() tells whether that worked.
    CChildProcess(const std::string& program, const std::vector<std::string>& arguments);
    ~CChildProcess();
    CChildProcess(const CChildProcess&) = delete;
    CChildProcess& operator=(const CChildProcess&) = delete;

    bool Started() const { return m_pid > 0; }
    // The child's process id while it runs; -1 once it was waited for.
    pid_t Pid() const { return m_pid; }
    // The steady clock just before the child was spawned.
    std::chrono::steady_clock::time_point SpawnTime() const { return m_spawned; }

    // The next line the child writes (without its newline), or nothing if none came within
    // `bound` or the child closed its output.
    std::optional<std::string> ReadLine(std::chrono::milliseconds bound);
    // User plus system processor time of all the child's threads so far, s; negative when
    // /proc cannot be read.
    double CpuSeconds() const;
    // Peak resident memory so far (VmHWM), KiB; negative when /proc cannot be read.
    long PeakResidentKiB() const;

    // Closes the child's standard input, which tells a probe child to end.
    void CloseInput();
    // Waits up to `bound` for the child to end, then sends SIGTERM and waits again, then
    // SIGKILL. Returns whether it ended by itself with status 0.
    bool Wait(std::chrono::milliseconds bound);
    // Peak resident memory over the child's whole life, KiB, once Wait has returned.
    long MaxResidentKiB() const { return m_maxResidentKiB; }

private:
    bool Reap(std::chrono::milliseconds bound, int& status);

    pid_t m_pid = -1;
    int m_input = -1;   // the write end of the child's standard input
    int m_output = -1;  // the read end of the child's standard output
    std::string m_buffer;
    std::chrono::steady_clock::time_point m_spawned;
    long m_maxResidentKiB = -1;
};
