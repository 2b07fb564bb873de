#include "TaskStat.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr int kUserTimeField = 14;  // then the system time, both in clock ticks

}  // namespace

std::optional<CTaskStat> CTaskStat::Read(const std::filesystem::path& folder) {
    std::ifstream stat(folder / "stat");
    std::string text;
    if (!std::getline(stat, text) || text.rfind(')') == std::string::npos) {
        return std::nullopt;
    }
    CTaskStat task;
    task.id = static_cast<pid_t>(std::stol(text));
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
    std::ifstream status(folder / "status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("nonvoluntary_ctxt_switches:")) {
            task.preemptions = std::stol(line.substr(line.find(':') + 1));
        }
    }
    return task;
}

std::vector<CTaskStat> CTaskStat::ThreadsOfThisProcess() {
    std::vector<CTaskStat> threads;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task", error)) {
        if (const std::optional<CTaskStat> thread = Read(entry.path())) {
            threads.push_back(*thread);
        }
    }
    return threads;
}
