#include "JournalLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "PrivateFolder.h"

namespace {
constexpr const char* kLockName = "journal.lock";

std::string Reason(int error) {
    return std::generic_category().message(error);
}
}  // namespace

CJournalLock CJournalLock::Take(const std::filesystem::path& folder) {
    if (folder.empty()) {
        return {EState::Failed, "there is no data folder", -1};
    }
    if (const std::optional<std::string> failed = MakePrivateFolder(folder)) {
        return {EState::Failed, "its folder " + folder.string() + " cannot be made: " + *failed,
                -1};
    }
    const std::filesystem::path lock = folder / kLockName;
    const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return {EState::Failed, "its lock " + lock.string() + " cannot be made: " + Reason(errno),
                -1};
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        return {EState::Held, {}, fd};
    }
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) {
        return {EState::HeldByAnother, "another Kalvex pendulum keeps its journal there", -1};
    }
    return {EState::Failed, "its lock " + lock.string() + " cannot be taken: " + Reason(error), -1};
}

CJournalLock::CJournalLock(EState state, std::string failure, int fd)
    : m_state(state), m_failure(std::move(failure)), m_nFd(fd) {}

CJournalLock::CJournalLock(CJournalLock&& other) noexcept
    : m_state(other.m_state),
      m_failure(std::move(other.m_failure)),
      m_nFd(std::exchange(other.m_nFd, -1)) {
    other.m_state = EState::Failed;
}

CJournalLock& CJournalLock::operator=(CJournalLock&& other) noexcept {
    if (this != &other) {
        if (m_nFd >= 0) {
            ::close(m_nFd);
        }
        m_state = std::exchange(other.m_state, EState::Failed);
        m_failure = std::move(other.m_failure);
        m_nFd = std::exchange(other.m_nFd, -1);
    }
    return *this;
}

CJournalLock::~CJournalLock() {
    if (m_nFd >= 0) {
        ::close(m_nFd);
    }
}
