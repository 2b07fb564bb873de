#include "JournalStore.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <system_error>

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

// journal-unreadable-20240512-140301.csv, with -2, -3 ... when that is taken.
std::filesystem::path AsideName(const std::filesystem::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string stem = file.stem().string() + "-unreadable-" + stamp;
    std::filesystem::path aside = file.parent_path() / (stem + file.extension().string());
    for (int n = 2; std::filesystem::exists(aside); ++n) {
        aside = file.parent_path() / (stem + "-" + std::to_string(n) + file.extension().string());
    }
    return aside;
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
    const std::filesystem::path aside = AsideName(m_keeping.file);
    if (::rename(m_keeping.file.c_str(), aside.c_str()) != 0) {
        m_keeping.unavailable = "its file could not be read (" + reason + ") nor set aside to " +
                                aside.string() + " (" + Reason(errno) + ")";
        return;
    }
    m_keeping.setAside = aside;
}

void CJournalStore::Keep(const CJournal& journal) {
    if (!IsKeeping()) {
        return;
    }
    // The folder may have gone since the start.
    MakePrivateFolder(m_keeping.file.parent_path());
    m_keeping.writeFailure = CFileBytes::WriteAtomically(m_keeping.file, journal.Csv());
}
