#include "ReportJob.h"

#include <utility>

#include "ExportFile.h"

CReportJob::CReportJob(CLabReport report, QString path, Finished finished, QObject* parent)
    : QObject(parent),
      m_finished(std::move(finished)),
      m_thread([this, report = std::move(report), path = std::move(path)] {
          const Outcome outcome = Run(report, path);
          QMetaObject::invokeMethod(
              this, [this, outcome] { m_finished(outcome); }, Qt::QueuedConnection);
      }) {}

CReportJob::~CReportJob() {
    Stop();
    m_thread.join();
}

CReportJob::Outcome CReportJob::Run(const CLabReport& report, const QString& path) {
    const CReportPrinter::Result printed = report.Print([this](int permille) {
        m_nPermille = permille;
        return !m_bStop.load();
    });
    if (printed.pdf.isEmpty()) {
        return {false, printed.failure};
    }
    if (m_bStop) {
        return {};
    }
    if (std::optional<QString> reason = CExportFile::Write(path, printed.pdf)) {
        return {false, std::move(reason)};
    }
    return {true, std::nullopt};
}
