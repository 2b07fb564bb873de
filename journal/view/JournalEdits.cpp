/*
 * Applies changes to the journal and records them as undo steps. The pattern is shared: change the
 * journal first, compare its state before and after, and push a CJournalCommand only if something
 * differs. Steps hold row indices, which stay right because the stack undoes and redoes in strict
 * order. New and opened journals go through SwapDocument(), which exchanges whole contents and
 * paths.
 */
#include "JournalEdits.h"

#include <QCoreApplication>
#include <memory>
#include <utility>

#include "JournalCommand.h"

namespace {
// `index` must be in range: the callers check it before they change the row.
QString RunText(const CJournal& journal, std::size_t index) {
    return QString::number(journal.GetRows()[index].run);
}
}  // namespace

CJournalEdits::CJournalEdits(CJournal& journal) : m_journal(journal) {}

void CJournalEdits::SavedAs(const QString& path) {
    Move(path, true);
}

void CJournalEdits::Move(const QString& path, bool saved) {
    m_document = path;
    if (m_move) {
        m_move(path.toStdString(), saved);
    }
}

// The rows are deleted before the push, and an empty result, with nothing deleted, leaves no step.
void CJournalEdits::DeleteRows(std::vector<std::size_t> indices) {
    auto removed = std::make_shared<CJournal::RemovedRows>(m_journal.DeleteRows(indices));
    if (removed->empty()) {
        return;
    }
    const QString text = removed->size() == 1
                             ? tr("Delete run %1").arg(removed->front().second.run)
                             : tr("Delete %n runs", nullptr, static_cast<int>(removed->size()));
    // `removed` is shared by both actions: a redo deletes again and refills it, so the next undo
    // puts back the rows as they were at that redo.
    m_stack.push(new CJournalCommand(
        text, [this, indices, removed] { *removed = m_journal.DeleteRows(indices); },
        [this, removed] { m_journal.InsertRows(*removed); }));
}

bool CJournalEdits::SetNote(std::size_t index, std::string note) {
    // A row that does not exist is no refusal: false would tell the caller that the journal turned
    // the note down.
    if (index >= m_journal.GetRows().size()) {
        return true;
    }
    const std::string before = m_journal.GetRows()[index].note;
    if (!m_journal.SetNote(index, std::move(note))) {
        return false;
    }
    // Read back from the journal, as `note` has been moved from; a redo then sets just what the
    // journal held.
    const std::string after = m_journal.GetRows()[index].note;
    if (after != before) {
        m_stack.push(new CJournalCommand(
            tr("Note on run %1").arg(RunText(m_journal, index)),
            [this, index, after] { m_journal.SetNote(index, after); },
            [this, index, before] { m_journal.SetNote(index, before); }));
    }
    return true;
}

bool CJournalEdits::LeaveOut(std::size_t index, std::string why) {
    return ChangeChoice(index, tr("Leave out run %1"),
                        [&] { return m_journal.LeaveOut(index, std::move(why)); });
}

void CJournalEdits::TakeBack(std::size_t index) {
    ChangeChoice(index, tr("Take back run %1"), [&] {
        m_journal.TakeBack(index);
        return true;
    });
}

// Serves LeaveOut() and TakeBack(). The step stores the whole choice before and after and sets it
// directly, so undo and redo do not go through `change` and its possible refusal again.
bool CJournalEdits::ChangeChoice(std::size_t index, const QString& text,
                                 const std::function<bool()>& change) {
    if (index >= m_journal.GetRows().size()) {
        return true;
    }
    const CRowChoice before = m_journal.GetRows()[index].choice;
    if (!change()) {
        return false;
    }
    const CRowChoice after = m_journal.GetRows()[index].choice;
    if (after != before) {
        m_stack.push(new CJournalCommand(
            text.arg(RunText(m_journal, index)),
            [this, index, after] { m_journal.SetChoice(index, after); },
            [this, index, before] { m_journal.SetChoice(index, before); }));
    }
    return true;
}

void CJournalEdits::NewJournal() {
    SwapDocument(tr("New journal"), {}, QString());
}

void CJournalEdits::SetStudent(CStudent student) {
    const CStudent before = m_journal.GetStudent();
    m_journal.SetStudent(std::move(student));
    const CStudent after = m_journal.GetStudent();
    if (after == before) {
        return;
    }
    // One step has one name: if the name and the class both changed, it is called after the name.
    const QString text = after.name != before.name
                             ? QCoreApplication::translate("CJournalEdits", "Student's name")
                             : QCoreApplication::translate("CJournalEdits", "Class");
    m_stack.push(new CJournalCommand(
        text, [this, after] { m_journal.SetStudent(after); },
        [this, before] { m_journal.SetStudent(before); }));
}

void CJournalEdits::Open(const QString& path, std::vector<CJournalRow> rows, CStudent student) {
    CJournal::CContent content;
    content.rows = std::move(rows);
    content.student = std::move(student);
    // The next run's number must lie above those in the file, in whatever order they stand: runs
    // 3, 7 and 5 raise it to at least 8. Without rows the default stays.
    for (const CJournalRow& row : content.rows) {
        content.nextRun = std::max(content.nextRun, row.run + 1);
    }
    //: A step that Undo takes back: the journal's file %1 opened.
    SwapDocument(tr("Open %1").arg(path), std::move(content), path);
}

// Each way is the same swap: the document that the step put aside comes back, and the one in its
// place goes aside, runs recorded meanwhile and all.
void CJournalEdits::SwapDocument(const QString& text, CJournal::CContent content,
                                 const QString& path) {
    struct CAside {
        CJournal::CContent content;
        QString path;
    };
    // Shared, so that undo and redo work on the same put-aside document rather than on copies of
    // their own.
    auto aside = std::make_shared<CAside>(CAside{std::move(content), path});
    // From A to B: the first call moves to B and leaves A's path and rows in `aside`; the undo
    // moves to A and leaves B's there.
    const auto swap = [this, aside] {
        const QString previous = m_document;
        Move(aside->path);
        aside->path = previous;
        aside->content = m_journal.Swap(std::move(aside->content));
    };
    swap();
    // One function serves both ways, as swapping twice restores the start. It has run once
    // already, and the push does not run it again.
    m_stack.push(new CJournalCommand(text, swap, swap));
}
