#pragma once

#include <QWidget>

class CJournal;
class CJournalEdits;
class QLineEdit;

// The row of the journal's window that names whose work the journal is: "Student:" and "Class:",
// each a one-line field (Alt+S, Alt+A). A finished edit (Enter, or the focus leaving the field)
// is one step of the undo stack (CJournalEdits::SetStudent), not each key; the fields hold no
// more than the journal keeps (CStudent::kMaxCharacters).
//
// User-interface thread only.
class CStudentFields : public QWidget {
    Q_OBJECT

public:
    // `journal` and `edits` are not owned and must outlive the fields.
    CStudentFields(const CJournal& journal, CJournalEdits& edits, QWidget* parent = nullptr);
    // A field that had the focus ends its edit as it goes, when the edits may have gone before
    // it: that edit is not told (CommitEdits takes it into the journal before the end).
    ~CStudentFields() override;

    // Shows the journal's name and class where they changed since they were last shown (an
    // undo, a journal opened or new), and leaves a field alone otherwise, so that a run recorded
    // while the student types loses nothing of what is being typed.
    void Refresh();
    // What the fields hold goes into the journal, as a finished edit: before the program ends.
    void Commit();

private:
    QLineEdit* MakeField(const QString& objectName, const QString& accessibleName);

    const CJournal& m_journal;
    CJournalEdits& m_edits;
    // Child widgets, owned by the row.
    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pClass = nullptr;
    // As the fields showed them last, from the journal.
    QString m_shownName;
    QString m_shownClass;
};
