#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

// A folder in which no file can be made, renamed or removed for the scope, also by root: the
// immutable attribute where the process may set it (root may), else its write permission taken
// away. Files already in it can still be read and written in place. Put back at the end.
class CUnwritableFolder {
public:
    explicit CUnwritableFolder(std::filesystem::path folder) : m_folder(std::move(folder)) {
        struct stat status {};
        if (::stat(m_folder.c_str(), &status) != 0) {
            return;
        }
        m_mode = status.st_mode & 07777;
        m_bImmutable = SetImmutable(true);
        if (!m_bImmutable) {
            ::chmod(m_folder.c_str(), m_mode & ~0222u);
        }
        Probe();
    }
    ~CUnwritableFolder() {
        if (m_bImmutable) {
            SetImmutable(false);
        } else {
            ::chmod(m_folder.c_str(), m_mode);
        }
    }
    CUnwritableFolder(const CUnwritableFolder&) = delete;
    CUnwritableFolder& operator=(const CUnwritableFolder&) = delete;

    // Whether a file really cannot be made there; a test without that would prove nothing.
    bool IsSet() const { return !m_reason.empty(); }
    // The system's words for the refusal ("Operation not permitted", "Permission denied").
    const std::string& Reason() const { return m_reason; }

private:
    bool SetImmutable(bool on) const {
        const int fd = ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            return false;
        }
        int flags = 0;
        bool set = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        set = set && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return set;
    }

    void Probe() {
        const std::filesystem::path probe = m_folder / ".probe";
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            ::unlink(probe.c_str());
            return;
        }
        m_reason = std::generic_category().message(errno);
    }

    std::filesystem::path m_folder;
    mode_t m_mode = 0;
    bool m_bImmutable = false;
    std::string m_reason;
};
