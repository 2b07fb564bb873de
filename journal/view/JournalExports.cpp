#include "JournalExports.h"

#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>

#include "CommandButton.h"
#include "ExportFile.h"
#include "LabReport.h"
#include "PlotExport.h"
#include "PlotPicture.h"
#include "PlotText.h"

namespace {
// The busy cursor while a report is laid out: most of a second for a hundred runs and more.
class CBusyCursor {
public:
    CBusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CBusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    CBusyCursor(const CBusyCursor&) = delete;
    CBusyCursor& operator=(const CBusyCursor&) = delete;
};
}  // namespace

CJournalExports::CJournalExports(const CJournal& journal, const CJournalPrompts& prompts,
                                 QWidget* parent)
    : QWidget(parent),
      m_journal(journal),
      m_prompts(prompts),
      m_pSaveReport(
          MakeCommandButton(QStringLiteral("Save &report as PDF..."), QStringLiteral("saveReport"),
                            QStringLiteral("Save the lab report: the set-ups, the tables of runs "
                                           "and series, the plots with their fits and the "
                                           "formulas, as a PDF document"))),
      m_pSavePlot(
          MakeCommandButton(QStringLiteral("Save &plot as..."), QStringLiteral("savePlot"),
                            QStringLiteral("Save the plot shown as a PNG image of %1 x %2 pixels "
                                           "or as an SVG drawing")
                                .arg(CPlotExport::kImageSize.width())
                                .arg(CPlotExport::kImageSize.height()))),
      m_pCopyPlot(MakeCommandButton(QStringLiteral("Copy plo&t"), QStringLiteral("copyPlot"),
                                    QStringLiteral("Copy the plot shown as an image"))) {
    setObjectName(QStringLiteral("journalExports"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* button : {m_pSaveReport, m_pSavePlot, m_pCopyPlot}) {
        layout->addWidget(button);
    }
    connect(m_pSaveReport, &QPushButton::clicked, this, [this] { SaveReport(); });
    connect(m_pSavePlot, &QPushButton::clicked, this, [this] { SavePlot(); });
    connect(m_pCopyPlot, &QPushButton::clicked, this, [this] { CopyPlot(); });
    Update(false, std::nullopt);
}

void CJournalExports::Update(bool hasRows, std::optional<CPlot::Kind> plot) {
    m_plot = plot;
    m_pSaveReport->setEnabled(hasRows);
    m_pSavePlot->setEnabled(plot.has_value());
    m_pCopyPlot->setEnabled(plot.has_value());
}

void CJournalExports::SaveReport() {
    if (m_journal.GetRows().empty()) {
        return;
    }
    const QString path = m_prompts.savePath(this, QStringLiteral("Save the lab report as PDF"),
                                            QStringLiteral("lab-report.pdf"),
                                            QStringLiteral("PDF documents (*.pdf)"));
    if (path.isEmpty()) {
        return;
    }
    std::optional<QString> reason;
    {
        const CBusyCursor busy;
        reason = CExportFile::Write(path, CLabReport::Pdf(m_journal, m_clock()));
    }
    if (reason) {
        Report(QStringLiteral("The report"), path, *reason);
    }
}

void CJournalExports::SavePlot() {
    if (!m_plot) {
        return;
    }
    const QString path =
        m_prompts.savePath(this, QStringLiteral("Save the plot"), CPlotText::FileName(*m_plot),
                           QStringLiteral("PNG images (*.png);;SVG drawings (*.svg)"));
    if (path.isEmpty()) {
        return;
    }
    const std::vector<CSeries> series = m_journal.GetSeries();
    CPlotPicture picture(CPlot::Build(*m_plot, series), series);
    if (const std::optional<QString> reason =
            CPlotExport::Save(picture, path, CPlotText::Title(*m_plot))) {
        Report(QStringLiteral("The plot"), path, *reason);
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

void CJournalExports::Report(const QString& what, const QString& path, const QString& reason) {
    m_prompts.report(this, QStringLiteral("%1 could not be written to %2:\n%3")
                               .arg(what, QDir::toNativeSeparators(path), reason));
}
