#pragma once

#include <QCoreApplication>
#include <QString>
#include <QWidget>
#include <functional>

#include "JournalKeeping.h"

class CJournal;
class CJournalEdits;
class QLabel;
class QMenu;
class QPushButton;
struct CJournalPrompts;

// The journal's own files, in a row of the journal's window: "New journal", "Open journal...",
// "Recent journals" (the last five opened or saved as) and "Save journal as..." (also Ctrl+N,
// Ctrl+O and Ctrl+S), and the line that tells how the journal is kept: how many runs came back at
// the start and from where, a kept file that could not be read, and a failure to write it (shown
// here, once, not in a message box on every run). The journal is on the file it was opened from
// or saved as until the student chooses another; a new journal is on the kept journal in the
// data folder again. Opening and a new journal are steps that Undo takes back (JournalEdits.h).
// A file that cannot be opened is refused whole with one message that names it and where it is
// wrong, and the journal stays as it was.
//
// User-interface thread only.
class CJournalFileBar : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(CJournalFileBar)

public:
    // `journal` and `prompts` are not owned and must outlive the bar; `changed` is called after
    // the bar replaced or saved the journal, for the window to show it anew.
    CJournalFileBar(CJournal& journal, CJournalEdits& edits, const CJournalPrompts& prompts,
                    std::function<void()> changed, QWidget* parent = nullptr);

    // Shows how the journal is kept now.
    void ShowKeeping(const CJournalKeeping& keeping);
    // The file the journal is on; empty for the kept journal.
    const QString& GetFile() const;
    // Opens the journal's file at `path` in place of the journal's.
    void OpenFile(const QString& path);

    static QString KeepingText(const CJournalKeeping& keeping);
    // Whether `keeping` holds something that went wrong.
    static bool HasProblem(const CJournalKeeping& keeping);

    // What the student chose when the laboratory closes with runs that would be lost.
    enum class EBeforeClosing { Saved, Discarded, Cancelled };
    // Asks, with `prompts` and owned by `parent`, whether to save the journal's runs to a file
    // before the laboratory closes, saying `why` they would be lost. Save... asks for the file
    // and writes it; a file not chosen, or not written (the student is told why), counts as
    // Cancelled, so that nothing is lost.
    static EBeforeClosing OfferToSave(CJournal& journal, const CJournalPrompts& prompts,
                                      QWidget* parent, const QString& why);

    void NewJournal();
    void OpenJournal();
    void SaveJournalAs();

private:
    void MakeShortcuts();
    QString FileName() const;
    void ShowRecent();
    // Saves the journal to a file the student picks, suggesting `suggested`, and marks it
    // saved; the file, or empty when the student cancelled or it could not be written.
    static QString SaveWithPrompts(CJournal& journal, const CJournalPrompts& prompts,
                                   QWidget* parent, const QString& suggested);

    CJournal& m_journal;
    CJournalEdits& m_edits;
    const CJournalPrompts& m_prompts;
    std::function<void()> m_changed;
    // Child widgets, owned by the bar.
    QPushButton* m_pNew = nullptr;
    QPushButton* m_pOpen = nullptr;
    QPushButton* m_pRecent = nullptr;
    QMenu* m_pRecentMenu = nullptr;  // owned by the button
    QPushButton* m_pSaveAs = nullptr;
    QLabel* m_pNotice = nullptr;
};
