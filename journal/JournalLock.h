#pragma once

#include <filesystem>
#include <string>

// The one-writer lock of a data folder: one laboratory at a time keeps the journal there. Two
// advisory locks (flock), held while the object lives; the kernel lets them go when the process
// ends, however it ends, so a laboratory that was killed never leaves its folder locked.
// - The first is on a file named after the data folder in the user's runtime folder
//   ($XDG_RUNTIME_DIR/kalvex-<digest of the folder>.lock, or in the temporary folder with the
//   user's id where there is no runtime folder). It lies outside the data folder, so a data
//   folder deleted while its laboratory runs is still that laboratory's: a later start finds the
//   lock held, and the laboratory makes the folder again at its next write. The file has the
//   sticky bit, which the runtime folder's clean-up leaves alone; its holder removes it at the
//   end, and a start takes only a lock whose file is still under its name.
// - The second is on journal.lock in the data folder itself, for laboratories on other machines
//   that share the folder (a home folder on the network) and so have a runtime folder of their
//   own. Where the first cannot be had at all (no folder can hold it), the second alone serves.
//
// Any thread; an object is used by one thread at a time. Moving it hands the locks over.
class CJournalLock {
public:
    enum class EState {
        Held,           // this object holds the folder's locks
        HeldByAnother,  // another process holds one: another laboratory keeps the folder
        // No other laboratory keeps the folder, but no file can be made in it (read-only, or
        // full): its journal can be read there, not kept.
        ReadOnly,
        Failed,  // the folder could not be made, or the lock taken
    };

    // Makes the folder where it is missing (PrivateFolder.h) and tries its locks once, without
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
    // The lock's file in the runtime folder; empty when there is none.
    const std::filesystem::path& RuntimeFile() const { return m_runtimeFile; }

private:
    CJournalLock(EState state, std::string failure);
    void Release();

    EState m_state;
    std::string m_failure;
    int m_nFd = -1;  // journal.lock in the folder, open while its lock is held
    // The runtime folder's lock file, open while its lock is held (also in the read-only state).
    int m_nRuntimeFd = -1;
    std::filesystem::path m_runtimeFile;
};
