/*
 * Starts the program with its output in a log file, ends it, and reads its state from /proc. The
 * exit status is collected once, in Ended, and kept; the other methods go by that kept status
 * before they signal or wait, since the system may give the process id to another process
 * afterwards. The /proc readers find little or nothing once the process has gone, and answer with
 * an empty or negative value.
 */
#include "ProgramProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>

#include "SpawnList.h"

extern char** environ;

namespace {

constexpr std::chrono::milliseconds kReapPoll{5};
constexpr std::chrono::milliseconds kAfterSignal{5000};

// The monkey's environment with `added` in place of what it names.
std::vector<std::string> Environment(const std::vector<std::string>& added) {
    // Keyed by the name before "=", so a later entry replaces an earlier one and each name occurs
    // once. A text without "=" is its own key.
    std::map<std::string, std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        entries[text.substr(0, text.find('='))] = text;
    }
    for (const std::string& text : added) {
        entries[text.substr(0, text.find('='))] = text;
    }
    std::vector<std::string> environment;
    for (const auto& [name, text] : entries) {
        environment.push_back(text);
    }
    return environment;
}

// Empty if the file cannot be read, which happens when a thread ends between the listing of its
// folder and this reading.
std::string FirstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// A number of a /proc status file, such as "VmRSS:    1234 kB".
std::optional<long> StatusField(const std::filesystem::path& file, const std::string& field) {
    std::ifstream status(file);
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            // std::stol skips the blanks and stops at the unit, so "VmRSS:    1234 kB" gives 1234.
            return std::stol(line.substr(field.size()));
        }
    }
    return std::nullopt;
}

// The end signals at their default action and none blocked, as for a program started from a
// desktop or a terminal, whatever the monkey was started with (a script's background job
// ignores SIGINT).
class DefaultSignals {
public:
    DefaultSignals() {
        posix_spawnattr_init(&m_attributes);
        sigset_t signals;
        sigemptyset(&signals);
        // The order matters: the set is still empty here, for the mask, and is then filled for the
        // signals to reset.
        posix_spawnattr_setsigmask(&m_attributes, &signals);
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            sigaddset(&signals, signal);
        }
        posix_spawnattr_setsigdefault(&m_attributes, &signals);
        // Without these flags posix_spawn ignores both sets.
        posix_spawnattr_setflags(&m_attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    }
    ~DefaultSignals() { posix_spawnattr_destroy(&m_attributes); }
    DefaultSignals(const DefaultSignals&) = delete;
    DefaultSignals& operator=(const DefaultSignals&) = delete;

    const posix_spawnattr_t* Get() const { return &m_attributes; }

private:
    posix_spawnattr_t m_attributes;
};

// As a shell reports it: exit code 3 gives 3, and a death by SIGKILL (9) gives 137.
int ShellStatus(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

CProgramProcess::CProgramProcess(const std::string& program,
                                 const std::vector<std::string>& environment,
                                 const std::filesystem::path& log) {
    // Both descriptors close themselves in the new program, which keeps only the copies made by
    // dup2 as its standard streams.
    const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const int input = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (output < 0 || input < 0) {
        close(output);
        close(input);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    const DefaultSignals attributes;
    const CSpawnList argv({program});
    const CSpawnList env(Environment(environment));
    // posix_spawn returns an error number, and leaves the id undefined on failure; -1 makes the
    // tests for m_pid > 0 skip the process.
    if (posix_spawn(&m_pid, program.c_str(), &actions, attributes.Get(), argv.Get(), env.Get()) !=
        0) {
        m_pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copies by now.
    close(output);
    close(input);
}

// Asks with SIGTERM, waits up to 5 seconds, then forces the end with SIGKILL. Ended comes before
// each signal, so an id already given back is not signalled.
CProgramProcess::~CProgramProcess() {
    for (const int signal : {SIGTERM, SIGKILL}) {
        if (Ended()) {
            return;
        }
        kill(m_pid, signal);
        WaitForEnd(kAfterSignal);
    }
}

std::optional<int> CProgramProcess::Ended() {
    if (!m_status && m_pid > 0) {
        int status = 0;
        // Returns 0 while the process runs. Success also removes the process's entry, so waitpid
        // must not be asked again; m_status guards that.
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_status = ShellStatus(status);
        }
    }
    return m_status;
}

void CProgramProcess::Terminate() const {
    if (m_pid > 0 && !m_status) {
        kill(m_pid, SIGTERM);
    }
}

// Polls every 5 ms. Empty means that the process still runs; a bound of 0 still looks once.
std::optional<int> CProgramProcess::WaitForEnd(std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!Ended() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kReapPoll);
    }
    return m_status;
}

// A thread in Linux inherits its creator's name, so the ones that share the main thread's name are
// those not given another. The main thread, whose id equals the process's, is left out.
std::set<pid_t> CProgramProcess::Workers() const {
    std::set<pid_t> workers;
    const std::filesystem::path tasks = "/proc/" + std::to_string(m_pid) + "/task";
    const std::string name = FirstLine(tasks / std::to_string(m_pid) / "comm");
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        const pid_t id = std::stoi(task.path().filename().string());
        // Names that could not be read are both empty and would match without the middle test.
        if (id != m_pid && !name.empty() && FirstLine(task.path() / "comm") == name) {
            workers.insert(id);
        }
    }
    return workers;
}

bool CProgramProcess::SleepsOnClock(pid_t thread) const {
    const std::string call = FirstLine("/proc/" + std::to_string(m_pid) + "/task/" +
                                       std::to_string(thread) + "/syscall");
    // The file begins with the number of the system call the thread is blocked in. The space keeps
    // a number such as 230 from matching 2301.
    return call.starts_with(std::to_string(SYS_clock_nanosleep) + " ");
}

// Linux keeps 15 characters of a thread's name, so a longer one is not found.
int CProgramProcess::ThreadsNamed(const std::string& name) const {
    int count = 0;
    std::error_code error;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(m_pid) + "/task", error)) {
        count += FirstLine(task.path() / "comm") == name ? 1 : 0;
    }
    return count;
}

std::optional<long> CProgramProcess::VoluntarySwitches(pid_t thread) const {
    return StatusField(
        "/proc/" + std::to_string(m_pid) + "/task/" + std::to_string(thread) + "/status",
        "voluntary_ctxt_switches:");
}

// -1 if the process has gone or its status shows no such line.
long CProgramProcess::ResidentKiB() const {
    return StatusField("/proc/" + std::to_string(m_pid) + "/status", "VmRSS:").value_or(-1);
}

std::vector<std::string> CProgramProcess::OpenFileKinds() const {
    std::vector<std::string> kinds;
    std::error_code error;
    for (const auto& fd :
         std::filesystem::directory_iterator("/proc/" + std::to_string(m_pid) + "/fd", error)) {
        std::string target = std::filesystem::read_symlink(fd.path(), error).string();
        // "socket:[1234]" and "pipe:[99]" name their inode, which tells nothing of the kind;
        // "anon_inode:[eventfd]" names its kind.
        const std::size_t bracket = target.find(":[");
        // The index is held inside the text in case it ends at the bracket. "socket:[1234]" is cut
        // to "socket", so two listings agree although the inodes differ.
        if (bracket != std::string::npos &&
            std::isdigit(
                static_cast<unsigned char>(target[std::min(bracket + 2, target.size() - 1)]))) {
            target.erase(bracket);
        }
        kinds.push_back(target);
    }
    // Sorted, with duplicates kept, so listings taken at different times can be compared.
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}

int CProgramProcess::OpenFiles() const {
    std::error_code error;
    std::filesystem::directory_iterator fds("/proc/" + std::to_string(m_pid) + "/fd", error);
    // -1 tells a folder that cannot be read from a process with no open files.
    if (error) {
        return -1;
    }
    return static_cast<int>(std::distance(fds, std::filesystem::directory_iterator()));
}
