#include "JournalLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "PrivateFolder.h"
#include "RuntimePath.h"

namespace {

constexpr const char* kLockName = "journal.lock";
constexpr const char* kHeldByAnother = "another Kalvex pendulum keeps its journal there";
// A holder that ends removes its file between a start's open and its lock; the start then
// tries the new file. A few tries are more than two starts at once can need.
constexpr int kRuntimeTries = 8;

std::string Reason(int error) {
    return std::generic_category().message(error);
}

// The runtime folder's lock file of `folder`.
std::filesystem::path RuntimeLockFile(const std::filesystem::path& folder) {
    return RuntimePathFor(folder, ".lock");
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

enum class ERuntimeLock { Held, HeldByAnother, Unavailable };

// Locks `file` and sets `fd` to it. Unavailable where no such file can be had, or one that
// another user made (in the shared temporary folder) stands in its place: the folder's own
// lock then serves alone.
ERuntimeLock LockRuntimeFile(const std::filesystem::path& file, int& fd) {
    if (file.empty()) {
        return ERuntimeLock::Unavailable;
    }
    for (int attempt = 0; attempt < kRuntimeTries; ++attempt) {
        const int opened = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        struct stat status {};
        if (opened < 0 || ::fstat(opened, &status) != 0 || status.st_uid != ::getuid()) {
            if (opened >= 0) {
                ::close(opened);
            }
            return ERuntimeLock::Unavailable;
        }
        if (::flock(opened, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(opened);
            return error == EWOULDBLOCK ? ERuntimeLock::HeldByAnother : ERuntimeLock::Unavailable;
        }
        struct stat named {};
        if (::stat(file.c_str(), &named) == 0 && SameFile(status, named)) {
            ::fchmod(opened, S_ISVTX | 0600);
            fd = opened;
            return ERuntimeLock::Held;
        }
        ::close(opened);  // its holder removed it meanwhile: the next one is made anew
    }
    return ERuntimeLock::Unavailable;
}

// A lock file that cannot be made for these reasons leaves the folder readable.
bool LeavesFolderReadable(int error) {
    return error == EACCES || error == EPERM || error == EROFS || error == ENOSPC ||
           error == EDQUOT;
}

}  // namespace

CJournalLock CJournalLock::Take(const std::filesystem::path& folder) {
    if (folder.empty()) {
        return {EState::Failed, "there is no data folder"};
    }
    CJournalLock lock(EState::Held, {});
    lock.m_runtimeFile = RuntimeLockFile(folder);
    switch (LockRuntimeFile(lock.m_runtimeFile, lock.m_nRuntimeFd)) {
        case ERuntimeLock::Held:
            break;
        case ERuntimeLock::HeldByAnother:
            return {EState::HeldByAnother, kHeldByAnother};
        case ERuntimeLock::Unavailable:
            lock.m_runtimeFile.clear();
            break;
    }
    if (const std::optional<std::string> failed = MakePrivateFolder(folder)) {
        return {EState::Failed, "its folder " + folder.string() + " cannot be made: " + *failed};
    }
    const std::filesystem::path file = folder / kLockName;
    // Read access is enough for flock, and opens a lock file that a read-only folder holds.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int error = errno;
        if (LeavesFolderReadable(error)) {
            lock.m_state = EState::ReadOnly;
            lock.m_failure =
                "no file can be made in its folder " + folder.string() + ": " + Reason(error);
            return lock;
        }
        return {EState::Failed, "its lock " + file.string() + " cannot be made: " + Reason(error)};
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        lock.m_nFd = fd;
        return lock;
    }
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) {
        return {EState::HeldByAnother, kHeldByAnother};
    }
    return {EState::Failed, "its lock " + file.string() + " cannot be taken: " + Reason(error)};
}

CJournalLock::CJournalLock(EState state, std::string failure)
    : m_state(state), m_failure(std::move(failure)) {}

CJournalLock::CJournalLock(CJournalLock&& other) noexcept
    : m_state(std::exchange(other.m_state, EState::Failed)),
      m_failure(std::move(other.m_failure)),
      m_nFd(std::exchange(other.m_nFd, -1)),
      m_nRuntimeFd(std::exchange(other.m_nRuntimeFd, -1)),
      m_runtimeFile(std::move(other.m_runtimeFile)) {}

CJournalLock& CJournalLock::operator=(CJournalLock&& other) noexcept {
    if (this != &other) {
        Release();
        m_state = std::exchange(other.m_state, EState::Failed);
        m_failure = std::move(other.m_failure);
        m_nFd = std::exchange(other.m_nFd, -1);
        m_nRuntimeFd = std::exchange(other.m_nRuntimeFd, -1);
        m_runtimeFile = std::move(other.m_runtimeFile);
    }
    return *this;
}

CJournalLock::~CJournalLock() {
    Release();
}

// The runtime file goes while its lock is still held, so that no start locks a file that is no
// longer under its name.
void CJournalLock::Release() {
    if (m_nRuntimeFd >= 0) {
        ::unlink(m_runtimeFile.c_str());
        ::close(std::exchange(m_nRuntimeFd, -1));
    }
    if (m_nFd >= 0) {
        ::close(std::exchange(m_nFd, -1));
    }
}
