#pragma once

#include <QCoreApplication>
#include <QString>
#include <QUndoStack>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Journal.h"

// The student's changes of the journal, each a step of its undo stack: rows deleted, a note,
// a run left out or taken back, the student's name or class, a new journal and a journal opened
// from a file. Runs that STOP records are no step of it: they are the laboratory's, never taken
// back by an undo, and every step stays right with them (rows go back to their places before the
// runs recorded since, and a document swapped back has its own runs).
//
// The journal is a document: it is on the kept journal (an empty path) or on a file of the
// student's. A new journal and one opened from a file move it, and their undo moves it back,
// always before the rows change, so that whoever keeps the journal's file writes the rows to
// the file they belong to.
//
// User-interface thread only.
class CJournalEdits {
    Q_DECLARE_TR_FUNCTIONS(CJournalEdits)

public:
    // The journal is on `path` from now on (empty: the kept journal); `saved`: it was just saved
    // there whole (CJournalStore::MoveTo).
    using MoveDocument = std::function<void(const std::filesystem::path& path, bool saved)>;

    // `journal` is not owned and must outlive the edits.
    explicit CJournalEdits(CJournal& journal);

    QUndoStack& Stack() { return m_stack; }
    void SetMover(MoveDocument move) { m_move = std::move(move); }
    // The student's file the journal is on; empty for the kept journal.
    const QString& Document() const { return m_document; }
    // Where the journal is as its keeper found it, at the start: no step.
    void SetDocument(const QString& path) { m_document = path; }
    // The journal was saved as `path` and is on that file now: no step, as no row changed.
    void SavedAs(const QString& path);

    void DeleteRows(std::vector<std::size_t> indices);
    // False, and no step, where the journal refused the note or the reason (CJournal::SetNote,
    // CJournal::LeaveOut).
    bool SetNote(std::size_t index, std::string note);
    bool LeaveOut(std::size_t index, std::string why);
    void TakeBack(std::size_t index);
    // An empty journal on the kept journal, in place of this one.
    void NewJournal();
    // The rows and the student of `path`, read already, in place of the journal's, on that file.
    void Open(const QString& path, std::vector<CJournalRow> rows, CStudent student = {});
    // The student's name and class as one finished edit left them (CJournal::SetStudent): one
    // step, unless it changed nothing.
    void SetStudent(CStudent student);

private:
    // The student's choice of the row at `index` changed by `change` (false: refused), as the
    // step `text` (with the run's number for %1), unless it changed nothing.
    bool ChangeChoice(std::size_t index, const QString& text, const std::function<bool()>& change);
    // Puts `content` on `path` in place of the journal's, and returns the journal's, with its
    // path, for the step back.
    void SwapDocument(const QString& text, CJournal::CContent content, const QString& path);
    void Move(const QString& path, bool saved = false);

    CJournal& m_journal;
    MoveDocument m_move;
    QString m_document;
    // Last, so that it goes first: its steps call on the members above.
    QUndoStack m_stack;
};
