#include "JournalStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <system_error>
#include <variant>

#include "FileBytes.h"
#include "Journal.h"
#include "JournalFile.h"
#include "PrivateFolder.h"

namespace {

constexpr const char* kFolderName = "kalvex";
constexpr const char* kFileName = "journal.csv";

std::string Reason(int error) {
    return std::generic_category().message(error);
}

std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

std::optional<std::chrono::system_clock::time_point> ChangeTime(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return std::chrono::system_clock::from_time_t(status.st_mtime);
}

// journal-unreadable-20240512-140301.csv, or with -2, -3 ... for the `n`th of that second.
std::filesystem::path AsideName(const std::filesystem::path& file, const std::string& stamp,
                                int n) {
    const std::string suffix = n > 1 ? "-" + std::to_string(n) : "";
    return file.parent_path() /
           (file.stem().string() + "-unreadable-" + stamp + suffix + file.extension().string());
}

// Moves `file` to `aside` unless that name is taken, in one step of the kernel's: a check before
// a plain rename could be outrun by another program, and it takes a link that leads nowhere for
// a free name. Where the file system cannot rename so (NFS among others), a hard link makes the
// new name, which fails as well when the name is taken; false with errno set otherwise (after a
// link whose unlink failed, the file is under both names, unchanged).
bool MoveToFreeName(const std::filesystem::path& file, const std::filesystem::path& aside) {
    if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    return ::link(file.c_str(), aside.c_str()) == 0 && ::unlink(file.c_str()) == 0;
}

// The unreadable file under the first free one of its aside names; errno's reason otherwise.
std::variant<std::filesystem::path, std::string> MoveAside(const std::filesystem::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    constexpr int kNamesPerSecond = 1000;
    for (int n = 1;; ++n) {
        const std::filesystem::path aside = AsideName(file, stamp, n);
        if (MoveToFreeName(file, aside)) {
            return aside;
        }
        if (errno != EEXIST || n == kNamesPerSecond) {
            return aside.string() + " (" + Reason(errno) + ")";
        }
    }
}

}  // namespace

std::filesystem::path CJournalStore::DefaultFile() {
    std::filesystem::path data = FromEnvironment("XDG_DATA_HOME");
    if (!data.is_absolute()) {
        const std::filesystem::path home = FromEnvironment("HOME");
        if (home.empty()) {
            return {};
        }
        data = home / ".local" / "share";
    }
    return data / kFolderName / kFileName;
}

CJournalStore::CJournalStore(std::filesystem::path file)
    : CJournalStore(file, CJournalLock::Take(file.parent_path())) {}

CJournalStore::CJournalStore(std::filesystem::path file, CJournalLock lock)
    : m_lock(std::move(lock)) {
    m_keeping.file = std::move(file);
    if (m_keeping.file.empty()) {
        m_keeping.unavailable = "there is no data folder: neither XDG_DATA_HOME nor HOME is set";
    } else if (m_lock.State() != CJournalLock::EState::Held) {
        m_keeping.unavailable = m_lock.Failure();
    }
}

CJournalStore::~CJournalStore() = default;

bool CJournalStore::IsKeptByAnother() const {
    return m_lock.State() == CJournalLock::EState::HeldByAnother;
}

void CJournalStore::Restore(CJournal& journal) {
    std::error_code error;
    if (!IsKeeping() || !std::filesystem::exists(m_keeping.file, error)) {
        return;
    }
    const CJournalFileReading reading = CJournalFile::Load(m_keeping.file);
    if (reading.error) {
        SetAside(reading.error->Describe());
        return;
    }
    if (!reading.rows.empty()) {
        m_keeping.restoredRuns = reading.rows.size();
        m_keeping.restoredFrom = ChangeTime(m_keeping.file);
        journal.Replace(reading.rows);
    }
}

// The unreadable file goes aside, unchanged, so that the student can look at it; if it cannot
// be moved, nothing is written over it.
void CJournalStore::SetAside(const std::string& reason) {
    m_keeping.unreadable = reason;
    const auto moved = MoveAside(m_keeping.file);
    if (const std::string* failure = std::get_if<std::string>(&moved)) {
        m_keeping.unavailable =
            "its file could not be read (" + reason + ") nor set aside to " + *failure;
        return;
    }
    m_keeping.setAside = std::get<std::filesystem::path>(moved);
}

void CJournalStore::Keep(const CJournal& journal) {
    if (!IsKeeping()) {
        return;
    }
    // The folder may have gone since the start.
    MakePrivateFolder(m_keeping.file.parent_path());
    m_keeping.writeFailure = CFileBytes::WriteAtomically(m_keeping.file, journal.Csv());
}
