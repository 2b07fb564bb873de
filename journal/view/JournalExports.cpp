/*
 * Saves a report or a plot, or copies a plot, at the press of a button. Update() stores what the
 * window shows and enables the buttons to match. A report runs as a job: SaveReport() asks for the
 * path, StartReport() makes the job and its progress dialog, a timer polls the progress, and
 * ReportEnded() clears both away. A non-null m_pReport marks the row as busy, so one report is
 * written at a time. Plots are built and written within the click.
 */
#include "JournalExports.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>

#include "CommandButton.h"
#include "ExportFile.h"
#include "LabReport.h"
#include "PlotExport.h"
#include "PlotPicture.h"
#include "PlotText.h"
#include "ReportJob.h"

namespace {
// A report of a few runs is done before its dialog would show; a big one shows it at once.
constexpr int kProgressDelayMs = 400;
constexpr int kProgressPollMs = 100;
// Equal to the full value of CReportJob::Permille(), so its result goes to the dialog unscaled.
constexpr int kProgressSteps = 1000;
}  // namespace

CJournalExports::CJournalExports(const CJournal& journal, const CJournalPrompts& prompts,
                                 QWidget* parent)
    : QWidget(parent),
      m_journal(journal),
      m_prompts(prompts),
      m_pSaveReport(MakeCommandButton(tr("Save &report as PDF..."), QStringLiteral("saveReport"),
                                      tr("Save the lab report: the set-ups, the tables of runs "
                                         "and series, the plots with their fits and the "
                                         "formulas, as a PDF document"))),
      m_pSavePlot(MakeCommandButton(tr("Save &plot as..."), QStringLiteral("savePlot"),
                                    tr("Save the plot shown as a PNG image of %1 x %2 pixels "
                                       "or as an SVG drawing")
                                        .arg(CPlotExport::kImageSize.width())
                                        .arg(CPlotExport::kImageSize.height()))),
      m_pCopyPlot(MakeCommandButton(tr("Copy plo&t"), QStringLiteral("copyPlot"),
                                    tr("Copy the plot shown as an image"))) {
    setObjectName(QStringLiteral("journalExports"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* button : {m_pSaveReport, m_pSavePlot, m_pCopyPlot}) {
        layout->addWidget(button);
    }
    connect(m_pSaveReport, &QPushButton::clicked, this, [this] { SaveReport(); });
    connect(m_pSavePlot, &QPushButton::clicked, this, [this] { SavePlot(); });
    connect(m_pCopyPlot, &QPushButton::clicked, this, [this] { CopyPlot(); });
    m_reportProgressTimer.setInterval(kProgressPollMs);
    connect(&m_reportProgressTimer, &QTimer::timeout, this, [this] { ShowReportProgress(); });
    // Nothing can be exported until the window has called Update() with its real state.
    Update(false, std::nullopt);
}

// The flag and the kind are kept, as the commands and ReportEnded() need them later. The report
// button also waits for a running report, so an update during the writing does not enable it
// early.
void CJournalExports::Update(bool hasRows, std::optional<CPlot::Kind> plot) {
    m_plot = plot;
    m_bHasRows = hasRows;
    m_pSaveReport->setEnabled(hasRows && !m_pReport);
    m_pSavePlot->setEnabled(plot.has_value());
    m_pCopyPlot->setEnabled(plot.has_value());
}

void CJournalExports::SaveReport() {
    // Checked here as well as by the button's state, since a second report would overwrite
    // m_pReport while the first still runs.
    if (m_journal.GetRows().empty() || m_pReport) {
        return;
    }
    const QString path =
        m_prompts.savePath(this, tr("Save the lab report as PDF"), QStringLiteral("lab-report.pdf"),
                           tr("PDF documents (*.pdf)"));
    if (path.isEmpty()) {
        return;
    }
    StartReport(path);
}

void CJournalExports::StartReport(const QString& path) {
    // The outcome comes back through ReportEnded(). The lambda holds its own copy of `path`, which
    // may be gone at the caller by then.
    m_pReport = new CReportJob(
        CLabReport(m_journal, m_clock()), path,
        [this, path](const CReportJob::Outcome& outcome) {
            ReportEnded(path, outcome.written, outcome.failure);
        },
        this);
    m_pSaveReport->setEnabled(false);

    m_pReportProgress = new QProgressDialog(this);
    m_pReportProgress->setObjectName(QStringLiteral("reportProgress"));
    m_pReportProgress->setWindowTitle(tr("Lab report"));
    // The path is the student's: plain text, never Qt's rich-text guess.
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(tr("Writing the lab report to %1...").arg(QDir::toNativeSeparators(path)));
    m_pReportProgress->setLabel(label);
    // Besides leaving the window usable, this keeps setValue() from processing events, as it does
    // for a modal dialog: the report could otherwise end in the middle of ShowReportProgress().
    m_pReportProgress->setWindowModality(Qt::NonModal);
    m_pReportProgress->setRange(0, kProgressSteps);
    m_pReportProgress->setMinimumDuration(kProgressDelayMs);
    // With both off, reaching 1000 neither hides nor resets the dialog; it goes when ReportEnded()
    // removes it.
    m_pReportProgress->setAutoClose(false);
    m_pReportProgress->setAutoReset(false);
    connect(m_pReportProgress, &QProgressDialog::canceled, this, [this] {
        m_pReport->Stop();
        m_pReportProgress->hide();
    });
    // The dialog needs a first value at its minimum to time its delayed appearance.
    m_pReportProgress->setValue(0);
    m_reportProgressTimer.start();
}

void CJournalExports::ShowReportProgress() {
    // Once cancelled, the dialog gets no more values, though the timer ticks on until the job
    // reports its end.
    if (m_pReport != nullptr && !m_pReportProgress->wasCanceled()) {
        m_pReportProgress->setValue(m_pReport->Permille());
    }
}

// The one way out for a report that was written, failed or stopped. The timer is stopped first, so
// that no tick meets the pointers cleared below.
void CJournalExports::ReportEnded(const QString& path, bool written,
                                  const std::optional<QString>& failure) {
    m_reportProgressTimer.stop();
    // Both are in the middle of a call of theirs: the job hands its outcome over, the dialog
    // may be telling of its Cancel.
    m_pReportProgress->deleteLater();
    // Cleared at once, though the object lives until the event loop deletes it: IsSavingReport()
    // and the next SaveReport() go by the pointers.
    m_pReportProgress = nullptr;
    m_pReport->deleteLater();
    m_pReport = nullptr;
    // Uses the state from the last Update(), as the rows may have changed meanwhile: a journal
    // emptied during the writing leaves the button off.
    m_pSaveReport->setEnabled(m_bHasRows);
    // Neither written nor with a reason means cancelled, which the student knows already and is
    // not told.
    if (!written && failure) {
        Report(tr("The report"), path, *failure);
    }
}

void CJournalExports::SavePlot() {
    if (!m_plot) {
        return;
    }
    const QString path = m_prompts.savePath(this, tr("Save the plot"), CPlotText::FileName(*m_plot),
                                            tr("PNG images (*.png);;SVG drawings (*.svg)"));
    if (path.isEmpty()) {
        return;
    }
    // The series are taken at the click, so the picture has the runs recorded up to now. The plot
    // and its picture get the same list and so agree with each other.
    const std::vector<CSeries> series = m_journal.GetSeries();
    CPlotPicture picture(CPlot::Build(*m_plot, series), series);
    if (const std::optional<QString> reason =
            CPlotExport::Save(picture, path, CPlotText::Title(*m_plot))) {
        Report(tr("The plot"), path, *reason);
    }
}

void CJournalExports::CopyPlot() {
    if (!m_plot) {
        return;
    }
    const std::vector<CSeries> series = m_journal.GetSeries();
    CPlotPicture picture(CPlot::Build(*m_plot, series), series);
    CPlotExport::Copy(picture);
}

// The three texts go into one arg() call, which fills the places in a single pass: a path that
// contains "%3" is not taken for a place to fill.
void CJournalExports::Report(const QString& what, const QString& path, const QString& reason) {
    m_prompts.report(
        this,
        tr("%1 could not be written to %2:\n%3").arg(what, QDir::toNativeSeparators(path), reason));
}
