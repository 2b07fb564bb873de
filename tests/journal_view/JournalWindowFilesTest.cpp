#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <chrono>
#include <ctime>
#include <ostream>
#include <vector>

#include "JournalFileBar.h"
#include "JournalFileReader.h"
#include "JournalSettings.h"
#include "JournalViewFixture.h"
#include "RowName.h"

namespace {

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Three runs with a note, and a folder for the journal's files.
class JournalViewFiles : public JournalWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        Run(kHeavy, 5000);
        Run(kHeavy, 3940);
        Run(CSetUp{kCargo20, 2, 60, 50.0}, 7000);
        journal.SetNote(1, "=by eye, \"late\"");
    }

    QString Notice() { return Child<QLabel>("keepingNotice").text(); }

    QTemporaryDir folder;
};

TEST_F(JournalViewFiles, AJournalSavedChangedAndReopenedIsWhatWasSaved) {
    prompts.path = folder.filePath("monday.kalvex.csv");
    Click("saveJournalAs");
    ASSERT_TRUE(prompts.reports.isEmpty()) << prompts.reports.join("; ").toStdString();
    EXPECT_EQ(QByteArray::fromStdString(journal.Csv()), Contents(prompts.path));
    EXPECT_FALSE(journal.HasUnexportedRows());
    EXPECT_EQ("Lab journal - monday.kalvex.csv", Window().windowTitle()) << "the file it is on";
    const std::vector<CJournalRow> saved = journal.GetRows();

    journal.SetNote(0, "changed");
    journal.DeleteRows({2});
    Run(kHeavy, 4200);
    prompts.openPath = prompts.path;
    Click("openJournal");

    EXPECT_EQ(saved, journal.GetRows());
    EXPECT_TRUE(prompts.questions.isEmpty()) << "Undo brings the journal in its place back";
    EXPECT_FALSE(journal.HasUnexportedRows());
    EXPECT_EQ(3, Runs().RowCount()) << "the window shows what was opened";
    Run(kHeavy, 4300);
    EXPECT_EQ(4, journal.GetRows().back().run) << "the next run after the highest";

    Click("saveJournalAs");
    EXPECT_EQ(QStringList({"journal.kalvex.csv", "monday.kalvex.csv"}), prompts.suggestedNames)
        << "the name it is on suggested";
}

TEST_F(JournalViewFiles, ABrokenFileGetsOneMessageNamingItsLineAndLoadsNothing) {
    std::string text = journal.Csv();
    text.replace(text.find(",5,"), 3, ",-5,");
    const QString path = folder.filePath("broken.csv");
    Put(path, QByteArray::fromStdString(text));
    const std::vector<CJournalRow> before = journal.GetRows();
    prompts.openPath = path;
    prompts.confirmation = true;

    Click("openJournal");

    ASSERT_EQ(1, prompts.reports.size());
    EXPECT_EQ(QStringLiteral("The journal could not be opened from %1:\nline 5, column 6 (t (s)): "
                             "-5 is out of its range (from 0 to the stopwatch's end)\n\n"
                             "Nothing was loaded; the journal is as it was.")
                  .arg(path),
              prompts.reports.front());
    EXPECT_TRUE(prompts.questions.isEmpty()) << "nothing to ask about";
    EXPECT_EQ(before, journal.GetRows());
    EXPECT_EQ(3, Runs().RowCount());
}

// Opening asks nothing: the journal in its place comes back with Undo, on the file it was on,
// with the runs recorded since the opening kept with the file opened.
TEST_F(JournalViewFiles, OpeningIsAStepThatUndoTakesBack) {
    const QString path = folder.filePath("other.kalvex.csv");
    Put(path, QByteArray::fromStdString(CJournal().Csv()));
    const std::vector<CJournalRow> before = journal.GetRows();
    prompts.openPath = path;
    Click("openJournal");
    EXPECT_TRUE(prompts.questions.isEmpty());
    EXPECT_TRUE(journal.GetRows().empty());
    EXPECT_EQ("Lab journal - other.kalvex.csv", Window().windowTitle());
    Run(kHeavy, 4000);

    Click("undo");
    EXPECT_EQ(before, journal.GetRows());
    EXPECT_EQ(3, Runs().RowCount());
    EXPECT_EQ("Lab journal - kept journal", Window().windowTitle());
    Click("redo");
    ASSERT_EQ(1u, journal.GetRows().size()) << "the run recorded after the opening";
    EXPECT_EQ("Lab journal - other.kalvex.csv", Window().windowTitle());

    prompts.openPath.clear();
    Click("openJournal");
    EXPECT_EQ(1u, journal.GetRows().size()) << "the file dialog cancelled";
}

// Only runs that are in no file of the student's ask first; Undo brings them back all the same.
TEST_F(JournalViewFiles, ANewJournalAsksOnlyForRunsInNoFileOfYours) {
    prompts.confirmation = false;
    Click("newJournal");
    EXPECT_EQ(3u, journal.GetRows().size()) << "the student said no";
    ASSERT_EQ(1, prompts.questions.size());
    EXPECT_EQ(
        "Start a new, empty journal? The 3 runs of this one are in no file of yours: the kept "
        "journal in the data folder is emptied (Undo brings them back while the laboratory "
        "runs).",
        prompts.questions.front());

    prompts.confirmation = true;
    Click("newJournal");
    EXPECT_TRUE(journal.GetRows().empty());
    EXPECT_EQ(0, Runs().RowCount());
    Run(kHeavy, 4000);
    EXPECT_EQ(1, journal.GetRows().back().run);
    Click("undo");
    EXPECT_EQ(3u, journal.GetRows().size()) << "undone";

    prompts.path = folder.filePath("saved.kalvex.csv");
    Click("saveJournalAs");
    prompts.questions.clear();
    Click("newJournal");
    EXPECT_TRUE(prompts.questions.isEmpty()) << "the runs are in the file saved";
    EXPECT_TRUE(journal.GetRows().empty());
    EXPECT_EQ("Lab journal - kept journal", Window().windowTitle());
}

TEST_F(JournalViewFiles, TheShortcutsActAsTheButtons) {
    ShowActive();
    prompts.path = folder.filePath("keys.csv");
    QTest::keyClick(&Runs(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFile::exists(prompts.path)) << "Ctrl+S";
    prompts.confirmation = true;
    QTest::keyClick(&Runs(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(journal.GetRows().empty()) << "Ctrl+N";
    prompts.openPath = prompts.path;
    QTest::keyClick(&Runs(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(3u, journal.GetRows().size()) << "Ctrl+O";
    QTest::keyClick(&Runs(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(journal.GetRows().empty()) << "Ctrl+Z";
    QTest::keyClick(&Runs(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(3u, journal.GetRows().size()) << "Ctrl+Shift+Z";
}

std::chrono::system_clock::time_point LocalTime(int year, int month, int day, int hour,
                                                int minute) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

struct KeepingCase {
    const char* name;
    CJournalKeeping keeping;
    QString text;
    bool problem;
    QString title = QStringLiteral("Lab journal - kept journal");
};

void PrintTo(const KeepingCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<KeepingCase> KeepingCases() {
    CJournalKeeping restored;
    restored.file = "/home/ada/.local/share/kalvex/journal.csv";
    restored.restoredRuns = 5;
    restored.restoredFrom = LocalTime(2024, 5, 12, 14, 3);
    CJournalKeeping failing = restored;
    failing.restoredRuns = 0;
    failing.writeFailure = "No space left on device";
    CJournalKeeping aside;
    aside.unreadable = "line 1, column 1: this is not a lab journal";
    aside.setAside = "/data/kalvex/journal-unreadable-20240512-140301.csv";
    CJournalKeeping locked;
    locked.unavailable = "another Kalvex pendulum keeps its journal there";
    return {
        {"nothing came back", CJournalKeeping(), "", false},
        {"five runs came back", restored,
         "5 runs came back from the journal as kept on Sunday, 12 May 2024 at 14:03.", false},
        {"a write failed", failing,
         "The journal could not be kept in /home/ada/.local/share/kalvex/journal.csv: No space "
         "left on device. Its runs are safe in memory while the program runs, and each change "
         "tries again; Save journal as... writes them elsewhere.",
         true},
        {"an unreadable file set aside", aside,
         "The kept journal could not be read (line 1, column 1: this is not a lab journal); it "
         "was set aside unchanged as /data/kalvex/journal-unreadable-20240512-140301.csv.",
         true},
        {"another laboratory keeps it", locked,
         "This journal is not kept: another Kalvex pendulum keeps its journal there. Its runs "
         "are in memory only; save them with Save journal as... before closing.",
         true, "Lab journal - not kept"},
    };
}

class JournalViewFilesNotice : public JournalViewFiles,
                               public testing::WithParamInterface<KeepingCase> {};

TEST_P(JournalViewFilesNotice, TheNoticeAndTitleTellHowTheJournalIsKept) {
    const KeepingCase& c = GetParam();
    Window().ShowKeeping(c.keeping);
    EXPECT_EQ(c.text, Notice());
    EXPECT_EQ(c.problem, CJournalFileBar::HasProblem(c.keeping));
    EXPECT_EQ(c.title, Window().windowTitle());
}

INSTANTIATE_TEST_SUITE_P(, JournalViewFilesNotice, testing::ValuesIn(KeepingCases()), RowNamed());

// A refused file's fields and a file's name are shown as they are: Qt's guess at rich text
// would lay out the tags and load the image from the disk (a named pipe there hung the program
// at its start for good).
TEST_F(JournalViewFiles, TheNoticeShowsAFilesMarkupAsText) {
    CJournalKeeping hostile;
    hostile.unreadable = "line 3, column 1: \"<img src=/tmp/fifo>\" is not a run number";
    hostile.setAside = "/data/<b>kalvex</b>/journal-unreadable-20240512-140301.csv";
    Window().ShowKeeping(hostile);
    const auto* notice = Window().findChild<QLabel*>(QStringLiteral("keepingNotice"));
    ASSERT_NE(nullptr, notice);
    EXPECT_EQ(Qt::PlainText, notice->textFormat());
    EXPECT_TRUE(notice->text().contains(QStringLiteral("<img src=/tmp/fifo>")));
    EXPECT_TRUE(notice->text().contains(QStringLiteral("<b>kalvex</b>")));
}

}  // namespace

namespace {

// A journal's file dropped on the window opens as Open journal... opens it; a folder, or more
// than one file, is not taken.
TEST_F(JournalViewFiles, AJournalsFileDroppedOnTheWindowOpens) {
    const QString path = folder.filePath("dropped.kalvex.csv");
    Put(path, QByteArray::fromStdString(CJournal().Csv()));
    const auto offer = [this](const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(&Window(), &enter);
        if (enter.isAccepted()) {
            QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&Window(), &drop);
        }
        return enter.isAccepted();
    };
    EXPECT_FALSE(offer({QUrl::fromLocalFile(folder.path())})) << "a folder";
    EXPECT_FALSE(offer({QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)})) << "two files";
    EXPECT_FALSE(offer({QUrl(QStringLiteral("https://example.org/a.kalvex.csv"))}));
    EXPECT_EQ(3u, journal.GetRows().size());
    ASSERT_TRUE(offer({QUrl::fromLocalFile(path)}));
    EXPECT_TRUE(QTest::qWaitFor([this] { return journal.GetRows().empty(); }, 5000));
    EXPECT_EQ("Lab journal - dropped.kalvex.csv", Window().windowTitle());
}

// The journals last opened or saved as, the latest first, five at the most; a choice of the
// list opens that journal.
TEST_F(JournalViewFiles, RecentJournalsListsTheLastFiveAndOpensTheOneChosen) {
    QStringList paths;
    for (int i = 0; i < 6; ++i) {
        paths << folder.filePath(QStringLiteral("%1.kalvex.csv").arg(i));
        Put(paths.back(), QByteArray::fromStdString(CJournal().Csv()));
    }
    prompts.path = paths[0];
    Click("saveJournalAs");
    for (int i = 1; i < 6; ++i) {
        Window().OpenFile(paths[i]);
    }
    Window().OpenFile(paths[3]);
    EXPECT_EQ(QStringList({paths[3], paths[5], paths[4], paths[2], paths[1]}),
              CJournalSettings::RecentJournals());

    auto& button = Child<QPushButton>("recentJournals");
    QMenu* menu = button.menu();
    ASSERT_NE(menu, nullptr);
    QMetaObject::invokeMethod(menu, "aboutToShow");
    ASSERT_EQ(5, menu->actions().size());
    EXPECT_EQ(QDir::toNativeSeparators(paths[5]), menu->actions()[1]->text());
    menu->actions()[1]->trigger();
    EXPECT_EQ("Lab journal - 5.kalvex.csv", Window().windowTitle());
}

}  // namespace
