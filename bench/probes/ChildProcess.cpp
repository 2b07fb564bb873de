#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "SpawnList.h"
#include "TaskStat.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kReapPoll{2};
constexpr std::chrono::milliseconds kAfterSignal{2000};

// The probe's environment, on the offscreen platform unless it names another.
std::vector<std::string> ChildEnvironment() {
    std::vector<std::string> environment;
    bool platform = false;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        platform = platform || (text.starts_with("QT_QPA_PLATFORM=") && text.size() > 16);
        environment.push_back(text);
    }
    if (!platform) {
        environment.emplace_back("QT_QPA_PLATFORM=offscreen");
    }
    return environment;
}

}  // namespace

CChildProcess::CChildProcess(const std::string& program,
                             const std::vector<std::string>& arguments) {
    int input[2];
    int output[2];
    if (pipe2(input, O_CLOEXEC) != 0) {
        return;
    }
    if (pipe2(output, O_CLOEXEC) != 0) {
        close(input[0]);
        close(input[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const CSpawnList argvList(std::move(argv));
    const CSpawnList environmentList(ChildEnvironment());
    m_spawned = Clock::now();
    if (posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argvList.Get(),
                    environmentList.Get()) != 0) {
        m_pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    close(output[1]);
    m_input = input[1];
    m_output = output[0];
}

CChildProcess::~CChildProcess() {
    CloseInput();
    if (m_pid > 0) {
        Wait(std::chrono::milliseconds(0));
    }
    if (m_output >= 0) {
        close(m_output);
    }
}

std::optional<std::string> CChildProcess::ReadLine(std::chrono::milliseconds bound) {
    const Clock::time_point deadline = Clock::now() + bound;
    for (;;) {
        const std::size_t end = m_buffer.find('\n');
        if (end != std::string::npos) {
            std::string line = m_buffer.substr(0, end);
            m_buffer.erase(0, end + 1);
            return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd ready{m_output, POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            return std::nullopt;
        }
        char chunk[256];
        const ssize_t got = read(m_output, chunk, sizeof chunk);
        if (got <= 0) {
            return std::nullopt;
        }
        m_buffer.append(chunk, static_cast<std::size_t>(got));
    }
}

double CChildProcess::CpuSeconds() const {
    const std::optional<CTaskStat> process = CTaskStat::Read("/proc/" + std::to_string(m_pid));
    return process ? process->cpuSeconds : -1.0;
}

long CChildProcess::PeakResidentKiB() const {
    std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

void CChildProcess::CloseInput() {
    if (m_input >= 0) {
        close(m_input);
        m_input = -1;
    }
}

bool CChildProcess::Wait(std::chrono::milliseconds bound) {
    if (m_pid <= 0) {
        return false;
    }
    int status = 0;
    bool ended = Reap(bound, status);
    const bool clean = ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    for (const int signal : {SIGTERM, SIGKILL}) {
        if (!ended) {
            kill(m_pid, signal);
            ended = Reap(kAfterSignal, status);
        }
    }
    m_pid = -1;
    return clean;
}

bool CChildProcess::Reap(std::chrono::milliseconds bound, int& status) {
    const Clock::time_point deadline = Clock::now() + bound;
    for (;;) {
        rusage usage{};
        const pid_t reaped = wait4(m_pid, &status, WNOHANG, &usage);
        if (reaped == m_pid) {
            m_maxResidentKiB = usage.ru_maxrss;
            return true;
        }
        if (reaped < 0 || Clock::now() >= deadline) {
            return reaped < 0;
        }
        std::this_thread::sleep_for(kReapPoll);
    }
}
