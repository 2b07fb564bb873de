#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "JournalKeeping.h"
#include "JournalLock.h"

class CJournal;
class CJournalWriter;

// The journal kept in the user's data folder: written whole after every change, atomically
// (FileBytes.h), and brought back at the next start. One laboratory at a time keeps a folder's
// journal: the store holds the folder's lock (JournalLock.h) for its lifetime, and a store that
// cannot have it keeps its runs in memory only, so that neither writes over the other's (a
// second start normally brings the running laboratory to the front instead). A folder in which
// no file can be made is read, not kept. A file that cannot be read at the start is set aside
// unchanged, never written over.
//
// User-interface thread only, like the journal. The writes run on a writer's thread of the
// store's own (JournalWriter.h): a change costs the caller a copy of the rows, and the text is
// built, written and synced there; their outcome comes back through Keeping() once asked for.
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
    // Waits for the last write as the writer's end does (JournalWriter.h).
    ~CJournalStore();
    CJournalStore(const CJournalStore&) = delete;
    CJournalStore& operator=(const CJournalStore&) = delete;

    // Puts the kept rows into `journal`, replacing its own; once, before the first Keep: those
    // of the document the journal was on at the last end, else, when there was none or it cannot
    // be read any more (Keeping().lostDocument), those of the kept journal. A folder that can
    // only be read gives its rows all the same.
    void Restore(CJournal& journal);
    // Hands `journal`'s file to the writer and returns at once; a failure is noted in Keeping()
    // once it is known, and the next Keep tries again. It goes to the journal's document: the
    // kept journal, or the student's file that MoveTo named.
    void Keep(const CJournal& journal);
    // The journal is on `document` from now on, a file of the student's that holds it already
    // (saved as, or opened), or on the kept journal again when it is empty: every later Keep
    // writes there, and the next start's Restore comes back to it. The writes handed over so far
    // go to the file they were for: this waits for them up to kMoveBound, and one that takes
    // longer finishes there on its own. A journal saved as `document` from the kept journal
    // (`saved`) leaves the kept journal empty, as its rows are all in the student's file; one
    // that moves otherwise (a file opened) leaves it as it is. When the kept journal comes back
    // in place of a document, runs that it still holds are set aside first, unchanged
    // (Keeping().earlierSetAside), so that the new journal written there loses none.
    void MoveTo(const std::filesystem::path& document, bool saved);
    // Puts the rows of `document` into `journal` in place of its own, and the journal on that
    // file (MoveTo); false, with the journal as it was, where the file cannot be read
    // (Keeping().lostDocument).
    bool Open(const std::filesystem::path& document, CJournal& journal);
    static constexpr std::chrono::seconds kMoveBound{5};
    // Called on the writer's thread after each write, to tell the user-interface thread that
    // Keeping() has news (it must only pass that on); before the first Keep.
    void SetWrittenHandler(std::function<void()> written) { m_written = std::move(written); }
    // Waits until every write handed over is done, up to `bound`; false when the bound passed
    // first, and Keeping() then counts the last write as failed.
    bool WaitForWrites(std::chrono::milliseconds bound);

    // How the journal is kept, with the outcome of the writes as last taken in (TakeOutcome).
    const CJournalKeeping& Keeping() const { return m_keeping; }
    // Takes the outcome of the last finished write into Keeping().
    void TakeOutcome();
    bool IsKeeping() const { return !m_keeping.unavailable; }
    // Another laboratory holds the folder's lock: it keeps the journal there.
    bool IsKeptByAnother() const;

    // Where the runs went that could not be kept, or why they could not go anywhere.
    using Elsewhere = std::variant<std::filesystem::path, std::string>;
    // Writes `journal` under a new name that takes no file's place: in the data folder, else in
    // $XDG_STATE_HOME/kalvex (~/.local/state/kalvex), else in the home folder; for an end of the
    // program that cannot ask where. On failure, each place tried with why it failed.
    Elsewhere SaveElsewhere(const CJournal& journal) const;

private:
    void SetAside(const std::string& reason);
    // Where the journal's document is noted for the next start, in the data folder.
    std::filesystem::path DocumentNote() const;
    bool RestoreDocument(CJournal& journal);
    void NoteDocument();
    void SetEarlierRunsAside();
    void EmptyKeptJournal();

    CJournalKeeping m_keeping;
    CJournalLock m_lock;  // the folder's, held while the store exists
    std::function<void()> m_written;
    std::unique_ptr<CJournalWriter> m_pWriter;  // made at a Keep; destroyed first
};
