#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "JournalKeeping.h"

class CJournal;
class QLabel;
class QPushButton;
struct CJournalPrompts;

// The journal's own files, in a row of the journal's window: "New journal", "Open journal..."
// and "Save journal as..." (also Ctrl+N, Ctrl+O and Ctrl+S), and the line that tells how the
// journal is kept in the user's data folder: how many runs came back at the start and from
// when, a kept file that could not be read, and a failure to write it (shown here, once, not in
// a message box on every run). A file that cannot be opened is refused whole with one message
// that names it and where it is wrong, and the journal stays as it was.
//
// User-interface thread only.
class CJournalFileBar : public QWidget {
public:
    // `journal` and `prompts` are not owned and must outlive the bar; `changed` is called after
    // the bar replaced or saved the journal, for the window to show it anew.
    CJournalFileBar(CJournal& journal, const CJournalPrompts& prompts,
                    std::function<void()> changed, QWidget* parent = nullptr);

    // Shows how the journal is kept now.
    void ShowKeeping(const CJournalKeeping& keeping);
    // The file the journal was last opened from or saved as; empty for none.
    const QString& GetFile() const { return m_file; }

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
    // Saves the journal to a file the student picks, suggesting `suggested`, and marks it
    // saved; the file, or empty when the student cancelled or it could not be written.
    static QString SaveWithPrompts(CJournal& journal, const CJournalPrompts& prompts,
                                   QWidget* parent, const QString& suggested);

    CJournal& m_journal;
    const CJournalPrompts& m_prompts;
    std::function<void()> m_changed;
    QString m_file;
    // Child widgets, owned by the bar.
    QPushButton* m_pNew = nullptr;
    QPushButton* m_pOpen = nullptr;
    QPushButton* m_pSaveAs = nullptr;
    QLabel* m_pNotice = nullptr;
};
