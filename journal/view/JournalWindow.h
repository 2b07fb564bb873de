#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "DeferredCall.h"
#include "Journal.h"
#include "JournalEdits.h"
#include "JournalKeeping.h"
#include "JournalPrompts.h"

class CJournalExports;
class CJournalFileBar;
class CPlotPage;
class CReactionTimeLabel;
class CRunTable;
class CSeriesTable;
class CStudentFields;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSplitter;
class QTabWidget;

// The lab journal's window, "Lab journal" and the name of the file the journal is on: the
// journal's own files and how it is kept (JournalFileBar.h), whose work it is (StudentFields.h),
// the table of runs with the values derived from each, the table of repeats, the linearised
// plots, and the export of the table as CSV (with the point or, for decimal-comma spreadsheets,
// the comma) and as tab-separated text for the clipboard; the lab report and the plots' pictures
// are exported by its row of CJournalExports. Every change of the student's can be undone and done
// again (JournalEdits.h): Undo and Redo, Ctrl+Z and Ctrl+Shift+Z.
//
// User-interface thread only, as the journal it shows. Nothing here blocks or takes a lock;
// closing the window only hides it, and the rows stay in the journal.
class CJournalWindow : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(CJournalWindow)

public:
    // `journal` is not owned and must outlive the window. Give the laboratory's dialog as
    // `owner`: the window is then a top-level window of its own that belongs to the dialog, is
    // deleted with it, and takes input while the dialog runs modally (a window without an owner
    // would be blocked by the modal dialog).
    explicit CJournalWindow(CJournal& journal, QWidget* owner = nullptr);
    // Keeps its size and place for the next start (JournalSettings.h) if it is shown.
    ~CJournalWindow() override;

    // Shows the journal's rows, series and plots as they are now.
    void Refresh();
    // The journal has a new row: a shown window refreshes soon, once the caller has returned,
    // and a hidden one when it is shown next. Returns at once.
    void RowsChanged();
    // Shows the window, up to date, in front of the others.
    void ShowAndRaise();
    // Shows how the journal is kept in the user's data folder.
    void ShowKeeping(const CJournalKeeping& keeping);
    // Before the program ends: a note, a name or a class being typed goes into the journal as it
    // stands.
    void CommitEdits();
    // Replaces the file dialogs and message boxes (CJournalPrompts::Standard() by default).
    void SetPrompts(CJournalPrompts prompts) { m_prompts = std::move(prompts); }
    // Whoever keeps the journal's file is told where the journal is from now on: a file of the
    // student's, or the kept journal (an empty path).
    void SetDocumentMover(CJournalEdits::MoveDocument move);
    // Opens the journal's file at `path` in place of this journal's, as Open journal... does once
    // a file is chosen: a step that Undo takes back.
    void OpenFile(const QString& path);
    // Shows the handbook at a section (by its id); without it, the window has no About entry.
    void SetHandbook(std::function<void(const std::string& section)> show);
    // The student's changes and their undo stack.
    CJournalEdits& Edits() { return m_edits; }

protected:
    void showEvent(QShowEvent* event) override;
    // A journal's file dropped on the window opens as Open journal... opens it.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Keeps its size, place and pane sizes for the next time it opens.
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* MakeSourceRow();
    QWidget* MakeTables();
    QWidget* MakeButtonRow();
    QWidget* MakeEditRow();
    // `content` under its heading, with `below` under it, if any.
    QWidget* Section(const QString& title, QWidget* content, QWidget* below = nullptr);
    void KeepPlacement() const;
    void MakeShortcuts();
    void Connect();

    void SyncTimeSource();
    void UpdateStatus();
    QString WhereSaved() const;
    void UpdateCommands();
    CPlotPage* CurrentPlot() const;

    void ExportCsv();
    void CopyTable();
    void DeleteSelectedRows();
    void LeaveOutSelectedRows();
    void TakeBackSelectedRows();
    void RefreshSelecting(const std::vector<std::size_t>& rows);
    void UpdateTitle();
    void ChooseTimeSource(TimeSource source);
    void ShowCalculations(bool shown);

    CJournal& m_journal;
    CJournalEdits m_edits{m_journal};
    CJournalPrompts m_prompts = CJournalPrompts::Standard();
    // Child widgets, owned by the window.
    CJournalFileBar* m_pFileBar = nullptr;
    CStudentFields* m_pStudent = nullptr;
    QRadioButton* m_pStopwatch = nullptr;
    QRadioButton* m_pLightGate = nullptr;
    QCheckBox* m_pShowCalculations = nullptr;
    QLabel* m_pStatus = nullptr;
    CReactionTimeLabel* m_pReactionTime = nullptr;
    CRunTable* m_pRunTable = nullptr;
    CSeriesTable* m_pSeriesTable = nullptr;
    QTabWidget* m_pPlotTabs = nullptr;
    QSplitter* m_pSplitter = nullptr;
    std::array<CPlotPage*, CPlot::kKinds.size()> m_plots{};  // in the order of CPlot::kKinds
    QPushButton* m_pExport = nullptr;
    QPushButton* m_pCopy = nullptr;
    CJournalExports* m_pExports = nullptr;
    QPushButton* m_pDelete = nullptr;
    QPushButton* m_pLeaveOut = nullptr;
    QPushButton* m_pTakeBack = nullptr;
    QPushButton* m_pUndo = nullptr;
    QPushButton* m_pRedo = nullptr;
    QPushButton* m_pAbout = nullptr;
    std::function<void(const std::string& section)> m_showHandbook;
    CJournalKeeping m_keeping;  // as the journal's keeper told it last
    bool m_bKept = false;       // a keeper told how the journal is kept

    std::size_t m_nShownRows = 0;  // rows in the table at the last refresh
    bool m_bStale = false;         // rows were reported while the window was hidden
    CDeferredCall m_refresh{this, [this] { Refresh(); }};
};
