#pragma once

#include <filesystem>

#include "JournalKeeping.h"
#include "JournalLock.h"

class CJournal;

// The journal kept in the user's data folder: written whole after every change, atomically
// (FileBytes.h), and brought back at the next start. One laboratory at a time keeps a folder's
// journal: the store holds the folder's lock (JournalLock.h) for its lifetime, and a store that
// cannot have it keeps its runs in memory only, so that neither writes over the other's (a
// second start normally brings the running laboratory to the front instead). A file that
// cannot be read at the start is set aside unchanged, never written over.
//
// User-interface thread only, like the journal. Writing costs one file write and a sync to the
// disk for each change.
class CJournalStore {
public:
    // $XDG_DATA_HOME/kalvex/journal.csv, or ~/.local/share/kalvex/journal.csv when that is not
    // set (or not an absolute path); empty when neither it nor HOME is set.
    static std::filesystem::path DefaultFile();

    // Keeps the journal in `file` (made with its folder when missing); an empty path keeps
    // nothing. Takes the folder's lock.
    explicit CJournalStore(std::filesystem::path file);
    // The same with the folder's lock already taken (or not) by the caller.
    CJournalStore(std::filesystem::path file, CJournalLock lock);
    ~CJournalStore();
    CJournalStore(const CJournalStore&) = delete;
    CJournalStore& operator=(const CJournalStore&) = delete;

    // Puts the kept rows into `journal`, replacing its own; once, before the first Keep.
    void Restore(CJournal& journal);
    // Writes `journal` to the file; a failure is noted in Keeping(), and the next Keep tries
    // again.
    void Keep(const CJournal& journal);

    const CJournalKeeping& Keeping() const { return m_keeping; }
    bool IsKeeping() const { return !m_keeping.unavailable; }
    // Another laboratory holds the folder's lock: it keeps the journal there.
    bool IsKeptByAnother() const;

private:
    void SetAside(const std::string& reason);

    CJournalKeeping m_keeping;
    CJournalLock m_lock;  // the folder's, held while the store exists
};
