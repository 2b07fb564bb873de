#include "TaskStat.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr int kUserTimeField = 14;  // then the system time, both in clock ticks

// The threads listed in a folder such as /proc/<pid>/task.
std::vector<CTaskStat> ThreadsIn(const std::filesystem::path& tasks) {
    std::vector<CTaskStat> threads;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(tasks, error)) {
        if (const std::optional<CTaskStat> thread = CTaskStat::Read(entry.path())) {
            threads.push_back(*thread);
        }
    }
    return threads;
}

}  // namespace

std::optional<CTaskStat> CTaskStat::Read(const std::filesystem::path& folder) {
    std::ifstream stat(folder / "stat");
    std::string text;
    if (!std::getline(stat, text) || text.rfind(')') == std::string::npos) {
        return std::nullopt;
    }
    CTaskStat task;
    task.id = static_cast<pid_t>(std::stol(text));
    const std::size_t nameStart = text.find('(') + 1;
    task.name = text.substr(nameStart, text.rfind(')') - nameStart);
    // The command name, in parentheses, may hold blanks: field 3 is the first after its end.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int number = 3; number < kUserTimeField && fields >> field; ++number) {
    }
    unsigned long long user = 0;
    unsigned long long system = 0;
    if (!(fields >> user >> system)) {
        return std::nullopt;
    }
    task.cpuSeconds =
        static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    std::ifstream schedstat(folder / "schedstat");
    unsigned long long runNanoseconds = 0;
    if (schedstat >> runNanoseconds) {
        task.runSeconds = static_cast<double>(runNanoseconds) * 1e-9;
    }
    std::ifstream status(folder / "status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("nonvoluntary_ctxt_switches:")) {
            task.preemptions = std::stol(line.substr(line.find(':') + 1));
        } else if (line.starts_with("voluntary_ctxt_switches:")) {
            task.waits = std::stol(line.substr(line.find(':') + 1));
        }
    }
    return task;
}

std::vector<CTaskStat> CTaskStat::ThreadsOfThisProcess() {
    return ThreadsIn("/proc/self/task");
}

std::vector<CTaskStat> CTaskStat::ThreadsOf(pid_t pid) {
    return ThreadsIn("/proc/" + std::to_string(pid) + "/task");
}
