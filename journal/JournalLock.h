#pragma once

#include <filesystem>
#include <string>

// The one-writer lock of a data folder: one laboratory at a time keeps the journal there. An
// advisory lock (flock) on a file in the folder, held while the object lives; the kernel lets it
// go when the process ends, however it ends, so a laboratory that was killed never leaves its
// folder locked.
//
// Any thread; an object is used by one thread at a time. Moving it hands the lock over.
class CJournalLock {
public:
    enum class EState {
        Held,           // this object holds the folder's lock
        HeldByAnother,  // another process holds it: another laboratory keeps the folder
        Failed,         // the folder or its lock file could not be made, or the lock taken
    };

    // Makes the folder where it is missing (PrivateFolder.h) and tries its lock once, without
    // waiting.
    static CJournalLock Take(const std::filesystem::path& folder);

    CJournalLock(CJournalLock&& other) noexcept;
    CJournalLock& operator=(CJournalLock&& other) noexcept;
    ~CJournalLock();
    CJournalLock(const CJournalLock&) = delete;
    CJournalLock& operator=(const CJournalLock&) = delete;

    EState State() const { return m_state; }
    // Why the lock is not held, for the student to be told; empty while it is.
    const std::string& Failure() const { return m_failure; }

private:
    CJournalLock(EState state, std::string failure, int fd);

    EState m_state;
    std::string m_failure;
    int m_nFd;  // the lock file, open while the lock is held; -1 otherwise
};
