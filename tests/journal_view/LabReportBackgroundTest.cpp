// "Save report as PDF..." of a big journal: laid out and written in the background while the
// window goes on, with a Cancel that leaves no file, and a failure told as one.

#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include "LabReportFixture.h"

namespace {

constexpr int kBigJournal = 10000;
// Laid out for a second or so: the folder is changed long before the report is written.
constexpr int kSlowJournal = 300;

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(LabReport, ABigReportIsWrittenWhileTheWindowGoesOn) {
    Fill(kBigJournal);
    int turns = 0;  // of the event loop while the report is written
    QTimer turn;
    turn.setInterval(1);
    QObject::connect(&turn, &QTimer::timeout, [&turns] { ++turns; });
    StartReport();
    turn.start();
    FinishReport();
    turn.stop();
    EXPECT_GT(turns, 1) << "the window waited for the report";

    EXPECT_TRUE(prompts.reports.isEmpty()) << prompts.reports.join("; ").toStdString();
    const QString text = PdfText(prompts.path).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral(
        "The journal holds 10000 runs: these tables list the last 1000, runs 9001 to 10000")))
        << "what the tables leave out";
    EXPECT_TRUE(text.contains(QStringLiteral("10000 runs, 10000 valid, in 10000 series")));
    EXPECT_TRUE(text.contains(QStringLiteral("series of repeats lists")));
    EXPECT_TRUE(Child<QAbstractButton>("saveReport").isEnabled());
}

// Cancel in the report's dialog, once it shows: no file, or the file that was there as it was.
TEST_F(LabReport, CancelLeavesNoFileAndAnExistingOneAsItWas) {
    struct Case {
        const char* name;
        QByteArray before;  // empty: no file
    };
    const Case cases[] = {{"no file before", {}}, {"an earlier report", "an earlier report"}};
    Fill(kBigJournal);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(prompts.path);
        if (!c.before.isEmpty()) {
            QFile file(prompts.path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.before);
        }
        StartReport();
        auto* progress = Window().findChild<QProgressDialog*>(QStringLiteral("reportProgress"));
        ASSERT_NE(nullptr, progress);
        ASSERT_TRUE(QTest::qWaitFor([progress] { return progress->isVisible(); }, kReportBound))
            << "the progress did not show";
        auto* cancel = progress->findChild<QPushButton*>();
        ASSERT_NE(nullptr, cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
        FinishReport();
        EXPECT_EQ(c.before.isEmpty(), !QFile::exists(prompts.path));
        EXPECT_EQ(c.before, Contents(prompts.path));
        EXPECT_TRUE(prompts.reports.isEmpty()) << "a cancel is no failure";
        EXPECT_TRUE(Child<QAbstractButton>("saveReport").isEnabled());
    }
}

// A file that cannot be written is told as such, with its path, and nothing is left there.
TEST_F(LabReport, AFailureIsToldAsOne) {
    struct Case {
        const char* name;
        std::function<void(const QString& folder)> meanwhile;  // while the report is laid out
    };
    const Case cases[] = {
        {"its folder removed", [](const QString& dir) { QDir(dir).removeRecursively(); }},
        {"a folder in its place",
         [](const QString& dir) { QDir(dir).mkpath(QStringLiteral("report.pdf")); }},
    };
    Fill(kSlowJournal);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.reports.clear();
        const QString dir = folder.filePath(QString::fromUtf8(c.name));
        ASSERT_TRUE(QDir().mkpath(dir));
        prompts.path = QDir(dir).filePath(QStringLiteral("report.pdf"));
        StartReport();
        c.meanwhile(dir);
        FinishReport();
        ASSERT_EQ(1, prompts.reports.size());
        EXPECT_TRUE(prompts.reports.front().contains(QDir::toNativeSeparators(prompts.path)))
            << prompts.reports.front().toStdString();
        EXPECT_FALSE(QFileInfo(prompts.path).isFile());
    }
}

}  // namespace
