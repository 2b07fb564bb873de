#include "FileBytes.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <string_view>
#include <system_error>
#include <utility>

namespace {

std::string Reason(int error) {
    return std::generic_category().message(error);
}

// A descriptor that is closed at the end of its scope unless Close took it.
class CDescriptor {
public:
    explicit CDescriptor(int fd) : m_fd(fd) {}
    ~CDescriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    CDescriptor(const CDescriptor&) = delete;
    CDescriptor& operator=(const CDescriptor&) = delete;

    int Get() const { return m_fd; }
    void Reset(int fd) {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        m_fd = fd;
    }
    // A failing close can report a write that failed late (on NFS, or a full quota).
    bool Close() { return ::close(std::exchange(m_fd, -1)) == 0; }

private:
    int m_fd;
};

// Why a path that is there is not a file to read or replace, in the words of what it is;
// nothing for a regular file.
std::optional<std::string> NotAFile(mode_t mode) {
    if (S_ISREG(mode)) {
        return std::nullopt;
    }
    if (S_ISDIR(mode)) {
        return "it is a folder, not a file";
    }
    if (S_ISFIFO(mode)) {
        return "it is a named pipe, not a file";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "it is a device, not a file";
    }
    if (S_ISSOCK(mode)) {
        return "it is a socket, not a file";
    }
    return "it is not a file";
}

// The file the bytes are for: a link's target, so that the link stays a link.
std::filesystem::path Target(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::is_symlink(file, error)) {
        const std::filesystem::path target = std::filesystem::canonical(file, error);
        if (!error) {
            return target;
        }
    }
    return file;
}

// Why the user may not replace the file that is there, or nothing. The kernel is asked twice:
// through the path as given, so that its own rules for following a link hold (in a sticky folder
// such as /tmp it follows another user's link only for that user, fs.protected_symlinks); and of
// the file the link leads to, which a rename would replace even where the user may not write it.
std::optional<std::string> WhyNotReplace(const std::filesystem::path& file,
                                         const std::filesystem::path& target) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        // A new file, or a link to none: the folder decides.
        return errno == ENOENT ? std::nullopt : std::optional(Reason(errno));
    }
    if (std::optional<std::string> notAFile = NotAFile(status.st_mode)) {
        return notAFile;
    }
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        return errno == EACCES ? "the file is read-only" : Reason(errno);
    }
    if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0) {
        return Reason(errno);
    }
    return std::nullopt;
}

// The temporaries beside `file`: its name after a dot, then this, then a random tail (or the
// process and a count, as earlier versions named them).
std::string TemporaryPrefix(const std::filesystem::path& file) {
    return "." + file.filename().string() + ".tmp-";
}

bool IsTemporaryTail(std::string_view tail) {
    return !tail.empty() && std::all_of(tail.begin(), tail.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               c == '-';
    });
}

std::string RandomTail() {
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
    static thread_local std::mt19937_64 s_random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> letter(0, kLetters.size() - 1);
    std::string tail(12, ' ');
    for (char& c : tail) {
        c = kLetters[letter(s_random)];
    }
    return tail;
}

// A new temporary file beside `file`, under a name that no process has used: a random one,
// made with O_EXCL, another tried when it is taken. A killed writer leaves its temporary behind,
// and a later process may have its process id (in another PID namespace, or after the ids wrap),
// so no name may depend on the process. The file stays locked while it is written, so that
// RemoveStaleTemporaries leaves it alone.
std::optional<std::string> CreateTemporary(const std::filesystem::path& file,
                                           std::filesystem::path& temporary, CDescriptor& fd) {
    constexpr int kTries = 16;
    for (int i = 0; i < kTries; ++i) {
        temporary = file;
        temporary.replace_filename(TemporaryPrefix(file) + RandomTail());
        const int opened =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (opened >= 0) {
            fd.Reset(opened);
            // Where the file system has no locks, the temporary is only less guarded.
            ::flock(opened, LOCK_EX | LOCK_NB);
            return std::nullopt;
        }
        if (errno != EEXIST) {
            temporary.clear();
            return Reason(errno);
        }
    }
    temporary.clear();
    return Reason(EEXIST);
}

std::optional<std::string> WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Reason(errno);
        }
        if (written == 0) {
            return Reason(EIO);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

// The temporary file written and synced, with the permissions of the file it replaces.
std::optional<std::string> FillTemporary(int fd, const std::filesystem::path& file,
                                         std::string_view bytes) {
    struct stat old {};
    if (::stat(file.c_str(), &old) == 0 && ::fchmod(fd, old.st_mode & 07777) != 0) {
        return Reason(errno);
    }
    if (std::optional<std::string> failed = WriteAll(fd, bytes)) {
        return failed;
    }
    if (::fsync(fd) != 0) {
        return Reason(errno);
    }
    return std::nullopt;
}

// The rename itself is on the disk only once its folder is; a file system that cannot sync a
// folder has nothing more to do.
void SyncFolder(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    CDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0) {
        ::fsync(fd.Get());
    }
}

// A temporary of a write that no process holds, and that this user owns: open without waiting
// or following a link, and its lock free.
bool IsStale(int folder, const std::string& name) {
    CDescriptor fd(
        ::openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    return fd.Get() >= 0 && ::fstat(fd.Get(), &status) == 0 && S_ISREG(status.st_mode) &&
           status.st_uid == ::geteuid() && ::flock(fd.Get(), LOCK_EX | LOCK_NB) == 0;
}

}  // namespace

std::optional<std::string> CFileBytes::WriteAtomically(const std::filesystem::path& file,
                                                       std::string_view bytes) {
    const std::filesystem::path target = Target(file);
    if (std::optional<std::string> refused = WhyNotReplace(file, target)) {
        return refused;
    }
    std::filesystem::path temporary;
    CDescriptor fd(-1);
    std::optional<std::string> failed = CreateTemporary(target, temporary, fd);
    if (!failed) {
        failed = FillTemporary(fd.Get(), target, bytes);
    }
    // Closed before the rename, since a failing close reports a write that failed late (on NFS,
    // or a full quota); a second descriptor keeps the lock on it up to the rename.
    const CDescriptor lock(failed ? -1 : ::dup(fd.Get()));
    if (!failed && !fd.Close()) {
        failed = Reason(errno);
    }
    if (!failed && ::rename(temporary.c_str(), target.c_str()) != 0) {
        failed = Reason(errno);
    }
    if (failed) {
        if (!temporary.empty()) {
            ::unlink(temporary.c_str());
        }
        return failed;
    }
    SyncFolder(target);
    return std::nullopt;
}

std::size_t CFileBytes::RemoveStaleTemporaries(const std::filesystem::path& file) {
    const std::filesystem::path target = Target(file);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    CDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (fd.Get() < 0 || error) {
        return 0;
    }
    const std::string prefix = TemporaryPrefix(target);
    std::size_t removed = 0;
    for (const std::filesystem::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) &&
            IsTemporaryTail(std::string_view(name).substr(prefix.size())) &&
            IsStale(fd.Get(), name) && ::unlinkat(fd.Get(), name.c_str(), 0) == 0) {
            ++removed;
        }
    }
    return removed;
}

// The file open for reading. Its kind is looked at before it is opened, so that a device is never
// opened at all, and the open does not wait either: a named pipe put in the file's place in
// between would otherwise wait in open() for a writer, and no signal could end the wait.
CFileBytes::Reading CFileBytes::Read(const std::filesystem::path& file, long long maxBytes) {
    Reading reading;
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        reading.error = Reason(errno);
        return reading;
    }
    if ((reading.error = NotAFile(status.st_mode))) {
        return reading;
    }
    CDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0 || ::fstat(fd.Get(), &status) != 0) {
        reading.error = Reason(errno);
        return reading;
    }
    if ((reading.error = NotAFile(status.st_mode))) {
        return reading;
    }
    // A regular file's reads never wait on a local disk; a network file system's may, and must.
    const int flags = ::fcntl(fd.Get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        reading.error = Reason(errno);
        return reading;
    }
    reading.size = static_cast<long long>(status.st_size);
    if (reading.size > maxBytes) {
        reading.tooLarge = true;
        return reading;
    }
    // A file that grows while it is read is read up to the bound and a byte more, so that
    // growing past the bound is seen.
    const auto limit = static_cast<std::size_t>(maxBytes) + 1;
    std::string bytes;
    std::size_t filled = 0;
    while (filled < limit) {
        constexpr std::size_t kChunk = 64 * 1024;
        bytes.resize(std::min(limit, filled + kChunk));
        const ssize_t got = ::read(fd.Get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            reading.error = Reason(errno);
            return reading;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    if (filled >= limit) {
        // The file grew while it was read: at least what was read, or what it holds now.
        reading.tooLarge = true;
        reading.size = static_cast<long long>(filled);
        if (::fstat(fd.Get(), &status) == 0) {
            reading.size = std::max(reading.size, static_cast<long long>(status.st_size));
        }
        return reading;
    }
    bytes.resize(filled);
    reading.bytes = std::move(bytes);
    return reading;
}
