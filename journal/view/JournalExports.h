#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "Journal.h"
#include "JournalPrompts.h"

class CReportJob;
class QProgressDialog;
class QPushButton;

// The journal window's exports for handing in: "Save report as PDF..." (CLabReport), "Save plot
// as..." (PNG or SVG, CPlotExport) and "Copy plot", as a row of buttons. The plots are those of
// the tab shown, drawn anew at their own size, not taken from the screen. Failures are told
// through the window's prompts. User-interface thread only.
//
// The report is laid out and written in the background (CReportJob), with its progress in a
// dialog whose Cancel stops it and leaves no file; the window goes on meanwhile, and the report
// is of the journal as it was when the student chose the file.
class CJournalExports : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(CJournalExports)

public:
    // `journal` and `prompts` are the window's, which must outlive this row; `prompts` is read at
    // each command, so that the window may replace them.
    CJournalExports(const CJournal& journal, const CJournalPrompts& prompts,
                    QWidget* parent = nullptr);

    // The commands that can act now: the report with rows in the journal, the plot commands for
    // `plot`, the kind of the tab shown, when it has a drawn line.
    void Update(bool hasRows, std::optional<CPlot::Kind> plot);
    // The clock of the report's date (the system's by default).
    void SetClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    // True from the file chosen until the report is written, failed or cancelled.
    bool IsSavingReport() const { return m_pReport != nullptr; }

private:
    void SaveReport();
    void StartReport(const QString& path);
    void ShowReportProgress();
    void ReportEnded(const QString& path, bool written, const std::optional<QString>& failure);
    void SavePlot();
    void CopyPlot();
    void Report(const QString& what, const QString& path, const QString& reason);

    const CJournal& m_journal;
    const CJournalPrompts& m_prompts;
    std::function<QDateTime()> m_clock = &QDateTime::currentDateTime;
    std::optional<CPlot::Kind> m_plot;
    bool m_bHasRows = false;
    // While a report is written: its job and its dialog, both owned by the row.
    CReportJob* m_pReport = nullptr;
    QProgressDialog* m_pReportProgress = nullptr;
    QTimer m_reportProgressTimer;
    // Owned by the row.
    QPushButton* m_pSaveReport;
    QPushButton* m_pSavePlot;
    QPushButton* m_pCopyPlot;
};
