#include "JournalStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <system_error>
#include <variant>
#include <vector>

#include "FileBytes.h"
#include "Journal.h"
#include "JournalFile.h"
#include "JournalFormat.h"
#include "JournalWriter.h"
#include "PrivateFolder.h"

namespace {

constexpr const char* kFolderName = "kalvex";
constexpr const char* kFileName = "journal.csv";
// Beside the kept journal: the path of the student's file that the journal is on, for the next
// start to come back to; missing while the journal is on the kept journal.
constexpr const char* kDocumentNoteName = "journal-document.txt";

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

// The local time to the second, as the names of files set aside carry it: 20240512-140301.
std::string Stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return stamp;
}

// For `name` journal.csv: journal-<why>-20240512-140301.csv in `folder`, or with -2, -3 ... for
// the `n`th of that second.
std::filesystem::path AsideName(const std::filesystem::path& folder,
                                const std::filesystem::path& name, const std::string& why,
                                const std::string& stamp, int n) {
    const std::string suffix = n > 1 ? "-" + std::to_string(n) : "";
    return folder /
           (name.stem().string() + "-" + why + "-" + stamp + suffix + name.extension().string());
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

// `file` under the first free one of the aside names of `name` for `why` in `folder`; errno's
// reason otherwise.
std::variant<std::filesystem::path, std::string> MoveToFreeAsideName(
    const std::filesystem::path& file, const std::filesystem::path& folder,
    const std::filesystem::path& name, const std::string& why) {
    const std::string stamp = Stamp();
    constexpr int kNamesPerSecond = 1000;
    for (int n = 1;; ++n) {
        const std::filesystem::path aside = AsideName(folder, name, why, stamp, n);
        if (MoveToFreeName(file, aside)) {
            return aside;
        }
        if (errno != EEXIST || n == kNamesPerSecond) {
            return aside.string() + " (" + Reason(errno) + ")";
        }
    }
}

// The writer's work: the folder may have gone since the start. A student's own file is written
// where it is, and its folder never made private.
CJournalWriter::Write WriteTo(const std::filesystem::path& file, bool ownFolder) {
    return [file, ownFolder](const std::string& text) -> std::optional<std::string> {
        if (!ownFolder) {
            return CFileBytes::WriteAtomically(file, text);
        }
        if (const std::optional<std::string> failed = MakePrivateFolder(file.parent_path())) {
            return "its folder cannot be made: " + *failed;
        }
        return CFileBytes::WriteAtomically(file, text);
    };
}

// The folders where runs that could not be kept go at an end that cannot ask, in this order.
std::vector<std::filesystem::path> ElsewhereFolders(const std::filesystem::path& dataFolder) {
    std::vector<std::filesystem::path> folders;
    if (!dataFolder.empty()) {
        folders.push_back(dataFolder);
    }
    const std::filesystem::path home = FromEnvironment("HOME");
    std::filesystem::path state = FromEnvironment("XDG_STATE_HOME");
    if (!state.is_absolute() && home.is_absolute()) {
        state = home / ".local" / "state";
    }
    if (state.is_absolute()) {
        folders.push_back(state / kFolderName);
    }
    if (home.is_absolute()) {
        folders.push_back(home);
    }
    return folders;
}

// A hidden name in `folder` that no other writer takes: random, so that neither another process
// nor a later one with the same process id (a killed one's, in another PID namespace) writes
// over what a killed writer left there, which may be the only copy of its runs.
std::filesystem::path OwnName(const std::filesystem::path& folder) {
    std::random_device random;
    const auto draw = (static_cast<unsigned long long>(random()) << 32) | random();
    char name[48];
    std::snprintf(name, sizeof name, ".journal-unsaved-%016llx.csv", draw);
    return folder / name;
}

// `text` in `folder` under a free name: written whole to a name of its own first, then moved to
// one that takes no file's place.
std::variant<std::filesystem::path, std::string> WriteToFreeName(
    const std::filesystem::path& folder, const std::filesystem::path& name,
    const std::string& text) {
    if (const std::optional<std::string> failed = MakePrivateFolder(folder)) {
        return *failed;
    }
    const std::filesystem::path own = OwnName(folder);
    if (const std::optional<std::string> failed = CFileBytes::WriteAtomically(own, text)) {
        return *failed;
    }
    auto moved = MoveToFreeAsideName(own, folder, name, "unsaved");
    if (std::holds_alternative<std::string>(moved)) {
        ::unlink(own.c_str());
    }
    return moved;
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
        m_keeping.readOnly = m_lock.State() == CJournalLock::EState::ReadOnly;
    }
}

CJournalStore::~CJournalStore() = default;

bool CJournalStore::IsKeptByAnother() const {
    return m_lock.State() == CJournalLock::EState::HeldByAnother;
}

void CJournalStore::Restore(CJournal& journal) {
    // What killed writes of this journal left: only the folder's keeper may tell that nobody
    // writes them any more.
    if (IsKeeping()) {
        CFileBytes::RemoveStaleTemporaries(m_keeping.file);
    }
    std::error_code error;
    if (!IsKeeping() && !m_keeping.readOnly) {
        return;
    }
    if (RestoreDocument(journal) || !std::filesystem::exists(m_keeping.file, error)) {
        return;
    }
    const CJournalFileReading reading = CJournalFile::Load(m_keeping.file);
    if (reading.error) {
        SetAside(reading.error->Describe());
        return;
    }
    if (!reading.rows.empty() || reading.student != CStudent{}) {
        m_keeping.restoredRuns = reading.rows.size();
        m_keeping.restoredFrom = ChangeTime(m_keeping.file);
        journal.Replace(reading.rows, reading.student);
    }
}

// The unreadable file goes aside, unchanged, so that the student can look at it; if it cannot
// be moved, nothing is written over it. A read-only folder keeps it where it is.
void CJournalStore::SetAside(const std::string& reason) {
    m_keeping.unreadable = reason;
    if (m_keeping.readOnly) {
        return;
    }
    const auto moved = MoveToFreeAsideName(m_keeping.file, m_keeping.file.parent_path(),
                                           m_keeping.file.filename(), "unreadable");
    if (const std::string* failure = std::get_if<std::string>(&moved)) {
        m_keeping.unavailable =
            "its file could not be read (" + reason + ") nor set aside to " + *failure;
        return;
    }
    m_keeping.setAside = std::get<std::filesystem::path>(moved);
}

// A document that the note names but that cannot be read is the student's: it is left as it
// is, never set aside, and the kept journal comes back instead.
bool CJournalStore::RestoreDocument(CJournal& journal) {
    const CFileBytes::Reading note =
        CFileBytes::Read(DocumentNote(), CJournalFormat::kMaxLineBytes * 64);
    if (note.error || note.tooLarge || note.bytes.empty()) {
        return false;
    }
    std::string path = note.bytes;
    if (path.ends_with('\n')) {
        path.pop_back();
    }
    return Open(path, journal);
}

std::filesystem::path CJournalStore::DocumentNote() const {
    return m_keeping.file.parent_path() / kDocumentNoteName;
}

void CJournalStore::Keep(const CJournal& journal) {
    if (!IsKeeping()) {
        return;
    }
    if (m_pWriter == nullptr) {
        const bool kept = m_keeping.document.empty();
        m_pWriter = std::make_unique<CJournalWriter>(
            WriteTo(kept ? m_keeping.file : m_keeping.document, kept), m_written);
    }
    m_pWriter->Submit(journal.CsvMaker());
}

bool CJournalStore::Open(const std::filesystem::path& document, CJournal& journal) {
    const CJournalFileReading reading = CJournalFile::Load(document);
    if (reading.error) {
        m_keeping.lostDocument = document;
        m_keeping.lostBecause = reading.error->Describe();
        return false;
    }
    MoveTo(document, false);
    m_keeping.restoredRuns = reading.rows.size();
    m_keeping.restoredFrom = ChangeTime(document);
    journal.Replace(reading.rows, reading.student);
    return true;
}

void CJournalStore::MoveTo(const std::filesystem::path& document, bool saved) {
    if (document == m_keeping.document) {
        return;
    }
    if (m_pWriter != nullptr) {
        m_pWriter->Wait(kMoveBound);
        TakeOutcome();
        m_pWriter.reset();
    }
    const bool leavesKept = m_keeping.document.empty();
    m_keeping.document = document;
    m_keeping.writeFailure.reset();
    if (!IsKeeping()) {
        return;
    }
    if (leavesKept && saved) {
        EmptyKeptJournal();
    } else if (document.empty()) {
        SetEarlierRunsAside();
    }
    NoteDocument();
}

// A kept journal that could not be emptied still holds the runs, which a new journal later sets
// aside: nothing is lost either way.
void CJournalStore::EmptyKeptJournal() {
    CFileBytes::WriteAtomically(m_keeping.file, CJournal().Csv());
}

// Without a note, the next start comes back to the kept journal. A note that cannot be written
// only costs the next start its way back to the document: the student is told.
void CJournalStore::NoteDocument() {
    std::optional<std::string> failure;
    if (m_keeping.document.empty()) {
        std::error_code error;
        if (!std::filesystem::remove(DocumentNote(), error) && error) {
            failure = error.message();
        }
    } else {
        failure = CFileBytes::WriteAtomically(DocumentNote(), m_keeping.document.string() + '\n');
    }
    if (failure) {
        m_keeping.writeFailure = "where the journal is could not be noted in " +
                                 DocumentNote().string() + " for the next start: " + *failure;
    }
}

void CJournalStore::SetEarlierRunsAside() {
    std::error_code error;
    if (!std::filesystem::exists(m_keeping.file, error)) {
        return;
    }
    const CJournalFileReading reading = CJournalFile::Load(m_keeping.file);
    if (!reading.error && reading.rows.empty() && reading.student == CStudent{}) {
        return;
    }
    const auto moved = MoveToFreeAsideName(m_keeping.file, m_keeping.file.parent_path(),
                                           m_keeping.file.filename(), "earlier");
    if (const auto* aside = std::get_if<std::filesystem::path>(&moved)) {
        m_keeping.earlierSetAside = *aside;
    } else {
        m_keeping.unavailable = "the runs it held could not be set aside to " +
                                std::get<std::string>(moved) + ", and are not written over";
    }
}

bool CJournalStore::WaitForWrites(std::chrono::milliseconds bound) {
    if (m_pWriter == nullptr) {
        return true;
    }
    const bool done = m_pWriter->Wait(bound);
    TakeOutcome();
    if (!done) {
        m_keeping.writeFailure = "its last write did not finish within " +
                                 std::to_string((bound.count() + 999) / 1000) + " s";
    }
    return done;
}

void CJournalStore::TakeOutcome() {
    if (m_pWriter != nullptr) {
        m_keeping.writeFailure = m_pWriter->Current().failure;
    }
}

CJournalStore::Elsewhere CJournalStore::SaveElsewhere(const CJournal& journal) const {
    const std::string text = journal.Csv();
    const std::filesystem::path name =
        m_keeping.file.empty() ? std::filesystem::path(kFileName) : m_keeping.file.filename();
    std::string failures;
    for (const std::filesystem::path& folder : ElsewhereFolders(m_keeping.file.parent_path())) {
        auto written = WriteToFreeName(folder, name, text);
        if (std::holds_alternative<std::filesystem::path>(written)) {
            return written;
        }
        failures += (failures.empty() ? "" : "; ") + folder.string() + ": " +
                    std::get<std::string>(written);
    }
    return failures.empty() ? std::string("there is no folder to write to") : failures;
}
