#pragma once

// Fixtures of the tests of the lab journal in the laboratory: the main dialog with its journal in
// reach, the journal's window and its widgets, its questions answered by a recorder, and runs
// made through the real buttons with the animation worker held frame by frame.

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <ostream>

#include "DialogDriver.h"
#include "JournalWindow.h"
#include "LabDialog.h"
#include "PromptRecorder.h"
#include "RunTable.h"

// Failure messages with the light gate's state and time.
inline void PrintTo(const CGateTime& gate, std::ostream* out) {
    const char* states[] = {"None", "Reached", "NotReached"};
    *out << states[static_cast<int>(gate.state)] << " at " << gate.time << " s";
}

// The main dialog with its journal in reach of the tests.
class CJournalLabDlg : public CLabDlg {
public:
    using CKalvexDlg::m_journal;

    // The journal's rows.
    const std::vector<CJournalRow>& Rows() { return m_journal.GetJournal().GetRows(); }
    // The journal's window, or nullptr before it was made and after the dialog's window went.
    CJournalWindow* JournalWindow() const { return m_journal.GetWindow(); }
    // Ctrl+J pressed on the control `id`.
    void PressCtrlJ(int id) const;
};

// The journal's window's table of runs; `window` must exist.
CRunTable* RunTable(const CJournalWindow* window);
// Makes the dialog's window the active one, so that its shortcuts take keys.
bool Activate(const CDialog& dialog);

// START, `frames` frames of the worker under a gate, STOP, and the worker's end.
void RunFrames(CJournalLabDlg& dialog, int frames);
// START, frames until the cargo has fallen `heightCm` from where it stood, STOP; the number of
// frames, or -1 when the fall did not get there within the bound.
int RunToHeight(CJournalLabDlg& dialog, double heightCm);

// A laboratory in its start state, the journal's questions answered by `m_prompts`, whose save
// dialog picks a file in a temporary folder.
class CJournalLabFixture : public CLabFixture {
protected:
    void SetUp() override;

    // Answers the questions of `dialog`'s journal.
    void AnswerFor(CJournalLabDlg& dialog);
    // The dialog made, its questions answered, shown and active.
    void Open(CJournalLabDlg& dialog);
    // After a dialog of a table's row: its window gone, the laboratory back at its start.
    void Close(CJournalLabDlg& dialog);
    QString ExportPath() const { return m_folder.filePath(QStringLiteral("runs.csv")); }

    CPromptRecorder m_prompts;
    QTemporaryDir m_folder;
};

// One dialog for the whole test, made, shown and active.
class CJournalDialogFixture : public CJournalLabFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    CJournalLabDlg m_dialog;
};
