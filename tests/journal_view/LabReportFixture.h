#pragma once

// The lab report's tests: the window's "Save report as PDF..." and the document read back with
// poppler's tools, as a PDF reader does.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include "JournalExports.h"
#include "JournalViewFixture.h"

// What a command-line tool prints, or a failure of the test.
inline QString ToolOutput(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString()
                      << " failed: " << tool.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(tool.readAllStandardOutput());
}

inline QString PdfText(const QString& path) {
    return ToolOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
}

inline int PageCount(const QString& path) {
    const QString info = ToolOutput(QStringLiteral("pdfinfo"), {path});
    for (const QString& line : info.split('\n')) {
        if (line.startsWith(QStringLiteral("Pages:"))) {
            return line.section(':', 1).trimmed().toInt();
        }
    }
    ADD_FAILURE() << "no page count from pdfinfo: " << info.toStdString();
    return 0;
}

inline const QDateTime kMade(QDate(2026, 3, 9), QTime(10, 45));

class LabReport : public JournalWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        prompts.path = folder.filePath("report.pdf");
    }

    // Four valid runs, a repeat among them, at three distances R; and one whose cargo changed.
    void RunFive() {
        for (const int position : {20, 20, 40, 60}) {
            const CSetUp setUp{kAllCargo, 1, position, 100.0};
            Run(setUp, FallMs(setUp) + (journal.GetRows().size() == 1 ? 20 : 10));
        }
        journal.SetNote(0, "first try, watched the marker");
        journal.OnNewExperiment();
        journal.OnStart();
        journal.OnCargoToggled();
        journal.OnStop(ReadingOf({kAllCargo, 1, 80, 100.0}, 3000));
    }

    // A journal of `runs` runs at as many set-ups, as if opened from its file: too many to run
    // one by one.
    void Fill(int runs) {
        std::vector<CJournalRow> rows;
        for (int i = 0; i < runs; ++i) {
            CRunReading reading = ReadingOf({kAllCargo, 1, 20 + i / 1000, 1.0 + 0.1 * (i % 1000)},
                                            4000 + 10 * (i % 7));
            CJournalRow row = CJournalRow::From(i + 1, reading, RowReason::None);
            row.gate = {CGateTime::State::Reached, reading.time - 0.05};
            rows.push_back(std::move(row));
        }
        journal.Replace(std::move(rows));
    }

    CJournalExports& Exports() {
        auto* exports = dynamic_cast<CJournalExports*>(&Child<QWidget>("journalExports"));
        EXPECT_NE(nullptr, exports);
        return *exports;
    }

    // "Save report as PDF..." clicked; the report is written in the background.
    void StartReport() {
        Exports().SetClock([] { return kMade; });
        Click("saveReport");
    }

    // Waits until the report is written, failed or cancelled.
    void FinishReport() {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !Exports().IsSavingReport(); }, kReportBound))
            << "the report did not finish";
    }

    void SaveReport() {
        StartReport();
        FinishReport();
    }

    static constexpr int kReportBound = 100000;  // ms

    QTemporaryDir folder;
};
