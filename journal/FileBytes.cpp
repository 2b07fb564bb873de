#include "FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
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

// A name beside `file` that no other writer uses: the process, and a count within it.
std::filesystem::path TemporaryBeside(const std::filesystem::path& file) {
    static std::atomic<unsigned> s_count{0};
    std::filesystem::path temporary = file;
    temporary.replace_filename("." + file.filename().string() + ".tmp-" +
                               std::to_string(::getpid()) + "-" + std::to_string(++s_count));
    return temporary;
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

// The temporary file written, synced and closed; the caller removes it on failure.
std::optional<std::string> WriteTemporary(const std::filesystem::path& temporary,
                                          const std::filesystem::path& file,
                                          std::string_view bytes) {
    CDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.Get() < 0) {
        return Reason(errno);
    }
    struct stat old {};
    if (::stat(file.c_str(), &old) == 0 && ::fchmod(fd.Get(), old.st_mode & 07777) != 0) {
        return Reason(errno);
    }
    if (std::optional<std::string> failed = WriteAll(fd.Get(), bytes)) {
        return failed;
    }
    if (::fsync(fd.Get()) != 0 || !fd.Close()) {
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

}  // namespace

std::optional<std::string> CFileBytes::WriteAtomically(const std::filesystem::path& file,
                                                       std::string_view bytes) {
    const std::filesystem::path target = Target(file);
    const std::filesystem::path temporary = TemporaryBeside(target);
    std::optional<std::string> failed = WriteTemporary(temporary, target, bytes);
    if (!failed && ::rename(temporary.c_str(), target.c_str()) != 0) {
        failed = Reason(errno);
    }
    if (failed) {
        ::unlink(temporary.c_str());
        return failed;
    }
    SyncFolder(target);
    return std::nullopt;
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
        reading.tooLarge = true;
        reading.size = static_cast<long long>(filled);
        return reading;
    }
    bytes.resize(filled);
    reading.bytes = std::move(bytes);
    return reading;
}
