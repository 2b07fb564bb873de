#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "FileSizeLimit.h"
#include "JournalFile.h"
#include "JournalLab.h"
#include "JournalStore.h"
#include "Laboratory.h"
#include "LaboratoryReset.h"
#include "Resource.h"
#include "RowName.h"
#include "RunTable.h"
#include "SessionEnd.h"
#include "UnwritableFolder.h"

namespace {

// Laboratories that keep their journal in a temporary data folder.
class KalvexJournalKeep : public CJournalLabFixture {
protected:
    void SetUp() override {
        CJournalLabFixture::SetUp();
        ASSERT_TRUE(m_data.isValid());
    }

    std::filesystem::path JournalFile() const {
        return std::filesystem::path(m_data.path().toStdString()) / "kalvex" / "journal.csv";
    }

    // Two runs of the 60 g cargo, one with a note.
    static void RecordRuns(CJournalLabDlg& dialog) {
        dialog.Click(IDC_CARGO60);
        RunFrames(dialog, 2);
        dialog.Click(IDC_NEW_EXPERIMENT);
        RunFrames(dialog, 3);
        dialog.m_journal.GetJournal().SetNote(1, "=1+2, by eye");
    }

    static QString Notice(const CJournalLabDlg& dialog) {
        return dialog.JournalWindow()->findChild<QLabel*>(QStringLiteral("keepingNotice"))->text();
    }

    QTemporaryDir m_data;
};

struct CloseCase {
    const char* name;
    std::function<void(CJournalLabDlg&)> close;
    INT_PTR result;
};

void PrintTo(const CloseCase& row, std::ostream* os) {
    *os << row.name;
}

const CloseCase kCloseCases[] = {
    {"OK", [](CJournalLabDlg& dialog) { dialog.Click(IDOK); }, IDOK},
    {"Enter in the h field",
     [](CJournalLabDlg& dialog) { QTest::keyClick(dialog.Field(IDC_HEIGHT), Qt::Key_Return); },
     IDOK},
    {"Cancel", [](CJournalLabDlg& dialog) { dialog.Click(IDCANCEL); }, IDCANCEL},
    {"Esc",
     [](CJournalLabDlg& dialog) { QTest::keyClick(dialog.Button(IDC_START), Qt::Key_Escape); },
     IDCANCEL},
    {"close box", [](CJournalLabDlg& dialog) { dialog.GetWidget()->close(); }, IDCANCEL},
    {"window menu Close",
     [](CJournalLabDlg& dialog) {
         ChooseFromNextMenu("&Close");
         OpenWindowMenu(dialog);
     },
     IDCANCEL},
};

class KalvexJournalKeepClosing : public KalvexJournalKeep,
                                 public testing::WithParamInterface<CloseCase> {};

TEST_P(KalvexJournalKeepClosing, EveryWayOfClosingClosesAtOnceAndTheRunsComeBackAtTheNextStart) {
    const CloseCase& row = GetParam();
    std::filesystem::remove(JournalFile());
    std::vector<CJournalRow> recorded;
    INT_PTR result = 0;
    {
        CJournalLabDlg dialog;
        AnswerFor(dialog);
        dialog.KeepJournalIn(JournalFile());
        result = RunModal(dialog, [&] {
            RecordRuns(dialog);
            recorded = dialog.Rows();
            row.close(dialog);
        });
    }
    ResetLaboratory();
    CJournalLabDlg restarted;
    restarted.KeepJournalIn(JournalFile());

    EXPECT_EQ(result, row.result);
    EXPECT_TRUE(m_prompts.questions.isEmpty());
    EXPECT_TRUE(m_messages.Texts().empty());
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(restarted.Rows(), recorded);
}

INSTANTIATE_TEST_SUITE_P(, KalvexJournalKeepClosing, testing::ValuesIn(kCloseCases), RowNamed());

TEST_F(KalvexJournalKeep, TheRestartedJournalSaysHowManyRunsCameBackAndNumbersOn) {
    {
        CJournalLabDlg dialog;
        Open(dialog);
        dialog.KeepJournalIn(JournalFile());
        RecordRuns(dialog);
        Close(dialog);
    }
    CJournalLabDlg restarted;
    restarted.KeepJournalIn(JournalFile());
    Open(restarted);
    restarted.Click(IDC_CARGO60);
    RunFrames(restarted, 1);
    restarted.SendMessage(WM_SYSCOMMAND, IDM_JOURNAL);

    ASSERT_EQ(restarted.Rows().size(), 3u);
    EXPECT_EQ(restarted.Rows().back().run, 3);
    EXPECT_TRUE(Notice(restarted).startsWith("2 runs came back from the journal as kept on "))
        << Notice(restarted).toStdString();
    Close(restarted);
}

struct EndCase {
    const char* name;
    std::function<void(CJournalLabDlg&)> end;
};

// The ends of the program that must keep the journal: its window closed, its display lost.
const EndCase kEndCases[] = {
    {"the window closed", [](CJournalLabDlg& dialog) { dialog.DestroyWindow(); }},
    {"the display lost", [](CJournalLabDlg& dialog) { dialog.SendMessage(WM_ENDSESSION, TRUE); }},
};

void PrintTo(const EndCase& row, std::ostream* os) {
    *os << row.name;
}

class KalvexJournalKeepAtEnd : public KalvexJournalKeep,
                               public testing::WithParamInterface<EndCase> {};

// The data folder's disk is full while the runs are made, and has room again when the program
// ends: the end writes the journal once more.
TEST_P(KalvexJournalKeepAtEnd, TheEndOfTheProgramWritesAJournalWhoseLastWriteFailed) {
    const EndCase& row = GetParam();
    std::filesystem::remove(JournalFile());
    CJournalLabDlg dialog;
    Open(dialog);
    dialog.KeepJournalIn(JournalFile());
    {
        const CFileSizeLimit fullDisk(100);
        ASSERT_TRUE(fullDisk.IsSet());
        RecordRuns(dialog);
        ASSERT_TRUE(dialog.m_journal.WaitForKeeping(kBound));
    }
    ASSERT_NE(dialog.JournalWindow(), nullptr) << "the failure was not shown";
    EXPECT_TRUE(Notice(dialog).contains("File too large")) << Notice(dialog).toStdString();
    EXPECT_FALSE(std::filesystem::exists(JournalFile()));

    row.end(dialog);

    const CJournalFileReading kept = CJournalFile::Load(JournalFile());
    EXPECT_FALSE(kept.error) << kept.error->Describe();
    EXPECT_EQ(kept.rows, dialog.Rows());
    Close(dialog);
}

TEST_F(KalvexJournalKeep, AFailureToWriteShowsTheJournalsWindowOnceWithItsReason) {
    CJournalLabDlg dialog;
    Open(dialog);
    dialog.KeepJournalIn(JournalFile());
    dialog.Click(IDC_CARGO60);
    const auto shownAfterARun = [&] {
        RunFrames(dialog, 1);
        EXPECT_TRUE(dialog.m_journal.WaitForKeeping(kBound));
        return dialog.JournalWindow() != nullptr && dialog.JournalWindow()->isVisible();
    };
    {
        const CFileSizeLimit fullDisk(100);
        ASSERT_TRUE(fullDisk.IsSet());
        EXPECT_TRUE(shownAfterARun()) << "the first failure";
        dialog.JournalWindow()->close();
        EXPECT_FALSE(shownAfterARun()) << "a failure again";
        EXPECT_TRUE(Notice(dialog).contains(QString::fromStdString(JournalFile().string())));
    }
    EXPECT_FALSE(shownAfterARun()) << "written again";
    EXPECT_EQ(Notice(dialog), "");
    {
        const CFileSizeLimit fullDisk(100);
        EXPECT_TRUE(shownAfterARun()) << "a new failure after a write";
    }
    EXPECT_TRUE(m_messages.Texts().empty());
    EXPECT_TRUE(m_prompts.reports.isEmpty()) << "no message box";
    Close(dialog);
}

TEST_P(KalvexJournalKeepAtEnd, ANoteBeingTypedWhenTheProgramEndsIsKept) {
    const EndCase& row = GetParam();
    std::filesystem::remove(JournalFile());
    CJournalLabDlg dialog;
    Open(dialog);
    dialog.KeepJournalIn(JournalFile());
    dialog.Click(IDC_CARGO60);
    RunFrames(dialog, 2);
    dialog.SendMessage(WM_SYSCOMMAND, IDM_JOURNAL);
    CRunTable* table = RunTable(dialog.JournalWindow());
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.JournalWindow()));
    table->edit(table->model()->index(0, CRunTable::kNote));
    auto* editor = table->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "stopped late");

    row.end(dialog);

    EXPECT_EQ(dialog.Rows().front().note, "stopped late");
    EXPECT_EQ(CJournalFile::Load(JournalFile()).rows, dialog.Rows());
    Close(dialog);
}

INSTANTIATE_TEST_SUITE_P(, KalvexJournalKeepAtEnd, testing::ValuesIn(kEndCases), RowNamed());

struct StartProblemCase {
    const char* name;
    // Sets up the problem at `file`; what holds it open goes into `other`.
    std::function<void(const std::filesystem::path& file, std::unique_ptr<CJournalStore>& other)>
        before;
    const char* notice;  // its start
};

void PrintTo(const StartProblemCase& row, std::ostream* os) {
    *os << row.name;
}

const StartProblemCase kStartProblemCases[] = {
    {"another laboratory keeps the journal",
     [](const std::filesystem::path& file, std::unique_ptr<CJournalStore>& other) {
         other = std::make_unique<CJournalStore>(file);
     },
     "This journal is not kept: another Kalvex pendulum keeps its journal there."},
    {"its file unreadable",
     [](const std::filesystem::path& file, std::unique_ptr<CJournalStore>& other) {
         other.reset();
         std::filesystem::create_directories(file.parent_path());
         std::ofstream(file) << "name,age\n";
     },
     "The kept journal could not be read (line 1, column 1: "},
};

class KalvexJournalKeepStartProblem : public KalvexJournalKeep,
                                      public testing::WithParamInterface<StartProblemCase> {};

// A journal that is not kept, or whose file had to be set aside, shows its window once the
// laboratory runs, so that the student knows before the first run.
TEST_P(KalvexJournalKeepStartProblem, AProblemAtTheStartShowsTheJournalsWindowOnceTheDialogRuns) {
    const StartProblemCase& row = GetParam();
    std::unique_ptr<CJournalStore> other;
    row.before(JournalFile(), other);
    CJournalLabDlg dialog;
    dialog.KeepJournalIn(JournalFile());
    Open(dialog);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return dialog.JournalWindow() != nullptr && dialog.JournalWindow()->isVisible(); },
        5000));
    if (dialog.JournalWindow() != nullptr) {
        EXPECT_TRUE(Notice(dialog).startsWith(row.notice)) << Notice(dialog).toStdString();
    }
    Close(dialog);
}

INSTANTIATE_TEST_SUITE_P(, KalvexJournalKeepStartProblem, testing::ValuesIn(kStartProblemCases),
                         RowNamed());

// kalvex FILE: the journal is on the file given from the start, and its runs go there; a file
// that cannot be read leaves the kept journal as it came back, and the journal's window says why.
TEST_F(KalvexJournalKeep, AJournalsFileGivenAtTheStartIsOpenedAndTheRunsGoThere) {
    const std::filesystem::path mine =
        std::filesystem::path(m_data.path().toStdString()) / "mine.kalvex.csv";
    {
        CJournalLabDlg first;
        first.KeepJournalIn(JournalFile());
        Open(first);
        RecordRuns(first);
        std::ofstream(mine, std::ios::binary) << first.m_journal.GetJournal().Csv();
        Close(first);
    }
    {
        CJournalLabDlg dialog;
        dialog.KeepJournalIn(JournalFile());
        dialog.m_journal.OpenAtStart(mine);
        Open(dialog);
        ASSERT_EQ(2u, dialog.Rows().size());
        dialog.Click(IDC_NEW_EXPERIMENT);
        RunFrames(dialog, 3);
        ASSERT_TRUE(dialog.m_journal.WaitForKeeping(std::chrono::seconds(10)));
        EXPECT_EQ(3u, CJournalFile::Load(mine).rows.size()) << "the run went to the file given";
        EXPECT_EQ(2u, CJournalFile::Load(JournalFile()).rows.size())
            << "the kept journal as it was";
        Close(dialog);
    }

    std::ofstream(mine, std::ios::binary) << "broken";
    CJournalLabDlg refused;
    refused.KeepJournalIn(JournalFile());
    refused.m_journal.OpenAtStart(mine);
    Open(refused);
    EXPECT_EQ(2u, refused.Rows().size()) << "the kept journal came back";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return refused.JournalWindow() != nullptr && refused.JournalWindow()->isVisible(); },
        5000));
    if (refused.JournalWindow() != nullptr) {
        EXPECT_TRUE(Notice(refused).startsWith(
            QStringLiteral("The journal %1 could not be read (line 1, column 1: ")
                .arg(QString::fromStdString(mine.string()))))
            << Notice(refused).toStdString();
    }
    Close(refused);
}

TEST_F(KalvexJournalKeep, AnUnkeptDialogWritesNoFile) {
    CJournalLabDlg dialog;
    Open(dialog);
    RecordRuns(dialog);
    Close(dialog);
    EXPECT_FALSE(std::filesystem::exists(JournalFile().parent_path()));
}

// Laboratories that keep their journal in a temporary data folder, and the ends where runs would
// be lost.
class KalvexJournalEnd : public KalvexJournalKeep {
protected:
    std::filesystem::path Folder() const { return JournalFile().parent_path(); }

    // The journal's runs in the file the student saved them to; empty if there is none.
    std::vector<CJournalRow> SavedRuns() const {
        return CJournalFile::Load(ExportPath().toStdString()).rows;
    }

    // The files that an end which could not ask saved the runs to, in the data folder.
    std::vector<std::filesystem::path> SavedElsewhere() const {
        std::vector<std::filesystem::path> files;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(Folder(), error)) {
            if (entry.path().filename().string().starts_with("journal-unsaved-")) {
                files.push_back(entry.path());
            }
        }
        return files;
    }

    // The data folder as a laboratory left it, less its lock file: two runs in its journal.
    void KeepTwoRunsWithoutALockFile() {
        CJournalLabDlg writer;
        writer.KeepJournalIn(JournalFile());
        Open(writer);
        RecordRuns(writer);
        Close(writer);
        std::filesystem::remove(Folder() / "journal.lock");
    }

    // The program's own lines among what was written to the standard error (Qt's platform
    // writes there too).
    static std::vector<std::string> ProgramLines(const std::string& written) {
        std::vector<std::string> lines;
        std::istringstream in(written);
        for (std::string line; std::getline(in, line);) {
            if (line.starts_with("kalvex: ")) {
                lines.push_back(line);
            }
        }
        return lines;
    }
};

struct WayOfClosing {
    const char* name;
    std::function<void(CJournalLabDlg&)> close;
};

const WayOfClosing kWaysOfClosing[] = {
    {"OK", [](CJournalLabDlg& dialog) { dialog.Click(IDOK); }},
    {"Cancel", [](CJournalLabDlg& dialog) { dialog.Click(IDCANCEL); }},
    {"Esc",
     [](CJournalLabDlg& dialog) { QTest::keyClick(dialog.Button(IDC_START), Qt::Key_Escape); }},
    {"close box", [](CJournalLabDlg& dialog) { dialog.GetWidget()->close(); }},
};

// What keeps the runs from being kept while a laboratory runs.
struct LossHolds {
    std::unique_ptr<CJournalStore> other;
    std::unique_ptr<CUnwritableFolder> readOnly;
};

using LossSetUp = std::function<void(const std::filesystem::path& file, LossHolds& holds)>;

// Why the runs cannot be kept: set up before the laboratory keeps its journal, or after, and
// held until the end; and the way the laboratory is closed.
struct LossCase {
    const char* name;
    LossSetUp before;
    LossSetUp after;
    const char* detail;  // what the question says of why
    const WayOfClosing* way;
};

void PrintTo(const LossCase& row, std::ostream* os) {
    *os << row.name << ", closed by " << row.way->name;
}

const LossSetUp kNoLoss = [](const std::filesystem::path&, LossHolds&) {};

const LossSetUp kLockedFolder = [](const std::filesystem::path& file, LossHolds& holds) {
    std::filesystem::create_directories(file.parent_path());
    holds.readOnly = std::make_unique<CUnwritableFolder>(file.parent_path());
    ASSERT_TRUE(holds.readOnly->IsSet());
};

const LossCase kLossCases[] = {
    {"the data folder read-only from the start", kLockedFolder, kNoLoss,
     "no file can be made in its folder", &kWaysOfClosing[0]},
    {"the data folder made read-only while it runs", kNoLoss, kLockedFolder, "",
     &kWaysOfClosing[1]},
    {"another laboratory keeps the journal",
     [](const std::filesystem::path& file, LossHolds& holds) {
         holds.other = std::make_unique<CJournalStore>(file);
     },
     kNoLoss, "another Kalvex pendulum keeps its journal there", &kWaysOfClosing[2]},
};

class KalvexJournalEndLoss : public KalvexJournalEnd,
                             public testing::WithParamInterface<LossCase> {};

// The four ways of closing that can wait for an answer ask, for each reason the runs could not
// be kept: Cancel, and Save... with no file chosen, keep the laboratory open; Save... with a
// file saves the runs there and closes.
TEST_P(KalvexJournalEndLoss, RunsThatCouldNotBeKeptAreOfferedToBeSavedBeforeClosing) {
    const LossCase& row = GetParam();
    std::filesystem::remove_all(Folder());
    std::filesystem::remove(ExportPath().toStdString());
    m_prompts.questions.clear();
    m_prompts.details.clear();
    LossHolds holds;
    row.before(JournalFile(), holds);
    {
        CJournalLabDlg dialog;
        Open(dialog);
        dialog.KeepJournalIn(JournalFile());
        row.after(JournalFile(), holds);
        RecordRuns(dialog);

        m_prompts.closing = EClosingAnswer::Cancel;
        row.way->close(dialog);
        EXPECT_TRUE(dialog.IsWindowVisible()) << "Cancel";
        m_prompts.closing = EClosingAnswer::Save;
        m_prompts.path.clear();
        row.way->close(dialog);
        EXPECT_TRUE(dialog.IsWindowVisible()) << "no file chosen";
        EXPECT_TRUE(SavedRuns().empty());
        m_prompts.path = ExportPath();
        row.way->close(dialog);
        EXPECT_FALSE(dialog.IsWindowVisible()) << "saved";

        EXPECT_EQ(QStringList(3, "Save the 2 runs to a file before the laboratory closes?"),
                  m_prompts.questions);
        EXPECT_TRUE(m_prompts.details.value(0).contains(
            holds.readOnly != nullptr ? QString::fromStdString(holds.readOnly->Reason())
                                      : row.detail))
            << m_prompts.details.value(0).toStdString();
        EXPECT_EQ(dialog.Rows(), SavedRuns());
        testing::internal::CaptureStderr();
        Close(dialog);
        EXPECT_TRUE(ProgramLines(testing::internal::GetCapturedStderr()).empty()) << "nothing more";
    }
    holds.readOnly.reset();
    holds.other.reset();
    EXPECT_TRUE(SavedElsewhere().empty());
}

INSTANTIATE_TEST_SUITE_P(, KalvexJournalEndLoss, testing::ValuesIn(kLossCases), RowNamed());

// The disk is full while the runs are made and still at the end: the end asks; a file on the
// same disk cannot be written either, which the student is told, and the laboratory stays open;
// with room again the end writes the journal and asks nothing more.
TEST_F(KalvexJournalEnd, OnAFullDiskTheEndAsksAndASaveThatFailsKeepsTheLaboratoryOpen) {
    CJournalLabDlg dialog;
    Open(dialog);
    dialog.KeepJournalIn(JournalFile());
    {
        const CFileSizeLimit fullDisk(100);
        ASSERT_TRUE(fullDisk.IsSet());
        RecordRuns(dialog);
        m_prompts.closing = EClosingAnswer::Save;
        dialog.Click(IDCANCEL);
        EXPECT_TRUE(dialog.IsWindowVisible());
        ASSERT_EQ(1, m_prompts.questions.size());
        EXPECT_TRUE(m_prompts.details.front().contains("File too large"))
            << m_prompts.details.front().toStdString();
        ASSERT_EQ(1, m_prompts.reports.size());
        EXPECT_TRUE(m_prompts.reports.front().startsWith("The journal could not be saved as "))
            << m_prompts.reports.front().toStdString();
    }
    dialog.Click(IDCANCEL);

    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_EQ(1, m_prompts.questions.size());
    EXPECT_EQ(dialog.Rows(), CJournalFile::Load(JournalFile()).rows);
    Close(dialog);
}

TEST_F(KalvexJournalEnd, DiscardClosesAndLosesTheRuns) {
    const CJournalStore other(JournalFile());
    CJournalLabDlg dialog;
    Open(dialog);
    dialog.KeepJournalIn(JournalFile());
    RecordRuns(dialog);
    m_prompts.closing = EClosingAnswer::Discard;

    QTest::keyClick(dialog.Button(IDC_START), Qt::Key_Escape);
    testing::internal::CaptureStderr();
    Close(dialog);

    EXPECT_EQ(1, m_prompts.questions.size());
    EXPECT_TRUE(ProgramLines(testing::internal::GetCapturedStderr()).empty());
    EXPECT_TRUE(SavedRuns().empty());
    EXPECT_TRUE(SavedElsewhere().empty());
}

struct UseCase {
    const char* name;
    std::function<void(CJournalLabDlg&)> use;
};

void PrintTo(const UseCase& row, std::ostream* os) {
    *os << row.name;
}

const UseCase kUseCases[] = {
    {"the read-only journal as it was", [](CJournalLabDlg&) {}},
    {"runs saved as a file of the student's",
     [](CJournalLabDlg& dialog) {
         RunFrames(dialog, 2);
         dialog.SendMessage(WM_SYSCOMMAND, IDM_JOURNAL);
         dialog.JournalWindow()->findChild<QPushButton*>("saveJournalAs")->click();
     }},
    {"no runs", [](CJournalLabDlg& dialog) { dialog.m_journal.GetJournal().Clear(); }},
};

class KalvexJournalEndUnasked : public KalvexJournalEnd,
                                public testing::WithParamInterface<UseCase> {};

// Nothing would be lost: a journal read from a read-only folder and left as it was, runs that
// were saved to a file of the student's, no runs at all.
TEST_P(KalvexJournalEndUnasked, NothingIsAskedWhereNoRunWouldBeLost) {
    const UseCase& row = GetParam();
    KeepTwoRunsWithoutALockFile();
    const CUnwritableFolder readOnly(Folder());
    ASSERT_TRUE(readOnly.IsSet());
    m_prompts.questions.clear();
    CJournalLabDlg dialog;
    dialog.KeepJournalIn(JournalFile());
    Open(dialog);
    row.use(dialog);
    QTest::keyClick(dialog.Button(IDC_START), Qt::Key_Escape);
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_TRUE(m_prompts.questions.isEmpty());
    Close(dialog);
}

INSTANTIATE_TEST_SUITE_P(, KalvexJournalEndUnasked, testing::ValuesIn(kUseCases), RowNamed());

// The runs of a read-only data folder are shown, and the window says why they are not kept.
TEST_F(KalvexJournalEnd, AReadOnlyJournalIsShownAndSaysWhyItIsNotKept) {
    KeepTwoRunsWithoutALockFile();
    const CUnwritableFolder readOnly(Folder());
    ASSERT_TRUE(readOnly.IsSet());
    CJournalLabDlg dialog;
    dialog.KeepJournalIn(JournalFile());
    Open(dialog);

    ASSERT_EQ(2u, dialog.Rows().size());
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.JournalWindow() != nullptr; }, 5000));
    EXPECT_EQ(2, RunTable(dialog.JournalWindow())->RowCount());
    EXPECT_TRUE(Notice(dialog).startsWith("This journal is read from " +
                                          QString::fromStdString(JournalFile().string()) +
                                          ", not kept there: no file can be made in its folder"))
        << Notice(dialog).toStdString();
    EXPECT_TRUE(Notice(dialog).contains(QString::fromStdString(readOnly.Reason())));
    Close(dialog);
}

// A failed write on the writer's thread reaches the window's notice by itself.
TEST_F(KalvexJournalEnd, AFailedWriteReachesTheWindowWithoutBeingAskedFor) {
    CJournalLabDlg dialog;
    Open(dialog);
    dialog.KeepJournalIn(JournalFile());
    {
        const CFileSizeLimit fullDisk(100);
        ASSERT_TRUE(fullDisk.IsSet());
        dialog.Click(IDC_CARGO60);
        RunFrames(dialog, 1);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return dialog.JournalWindow() != nullptr &&
                       Notice(dialog).contains("File too large");
            },
            5000));
        EXPECT_TRUE(dialog.m_journal.WaitForKeeping(kBound));
    }
    Close(dialog);
}

struct UnaskedEndCase {
    const char* name;
    std::function<void(CJournalLabDlg&, CPromptRecorder&)> end;
};

void PrintTo(const UnaskedEndCase& row, std::ostream* os) {
    *os << row.name;
}

const UnaskedEndCase kUnaskedEndCases[] = {
    {"a signal", [](CJournalLabDlg&, CPromptRecorder&) { AfxCloseOnRequest(); }},
    {"a signal while the question is open",
     [](CJournalLabDlg& dialog, CPromptRecorder& recorder) {
         CJournalPrompts prompts = recorder.Prompts();
         prompts.beforeClosing = [](QWidget*, const QString&, const QString&) {
             AfxCloseOnRequest();
             return EClosingAnswer::Cancel;  // as the close on request leaves it
         };
         dialog.m_journal.SetPrompts(prompts);
         dialog.Click(IDCANCEL);
     }},
    {"the display lost",
     [](CJournalLabDlg& dialog, CPromptRecorder&) { dialog.SendMessage(WM_ENDSESSION, TRUE); }},
};

class KalvexJournalEndCannotAsk : public KalvexJournalEnd,
                                  public testing::WithParamInterface<UnaskedEndCase> {};

// A signal's close and the loss of the display cannot wait for an answer: the runs go under a
// new name beside the journal, and one line on the standard error says where. A signal that
// comes while the question is open closes it unanswered, and the same follows.
TEST_P(KalvexJournalEndCannotAsk, AnEndThatCannotAskSavesTheRunsElsewhereAndSaysWhere) {
    const UnaskedEndCase& row = GetParam();
    const CJournalStore other(JournalFile());
    for (const std::filesystem::path& file : SavedElsewhere()) {
        std::filesystem::remove(file);
    }
    m_prompts.questions.clear();
    std::vector<CJournalRow> recorded;
    std::string said;
    {
        const CSession session;
        CJournalLabDlg dialog;
        m_app.m_pMainWnd = &dialog;
        dialog.KeepJournalIn(JournalFile());
        RunModal(dialog, [&] {
            AnswerFor(dialog);
            RecordRuns(dialog);
            recorded = dialog.Rows();
            testing::internal::CaptureStderr();
            row.end(dialog, m_prompts);
            if (dialog.IsWindowVisible()) {
                dialog.EndDialog(IDCANCEL);  // the display lost: the process would end here
            }
        });
        said = testing::internal::GetCapturedStderr();
        m_app.m_pMainWnd = nullptr;
    }
    ResetLaboratory();

    const std::vector<std::filesystem::path> saved = SavedElsewhere();
    ASSERT_EQ(1u, saved.size()) << said;
    EXPECT_EQ(recorded, CJournalFile::Load(saved.front()).rows);
    EXPECT_EQ(std::vector<std::string>{"kalvex: the lab journal could not be kept (another "
                                       "Kalvex pendulum keeps its journal there); its 2 runs "
                                       "were saved to " +
                                       saved.front().string()},
              ProgramLines(said));
    EXPECT_TRUE(m_prompts.questions.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(, KalvexJournalEndCannotAsk, testing::ValuesIn(kUnaskedEndCases),
                         RowNamed());

struct AnswerCase {
    const char* name;
    std::function<void(QMessageBox&)> answer;
    EClosingAnswer expected;
};

void PrintTo(const AnswerCase& row, std::ostream* os) {
    *os << row.name;
}

const AnswerCase kAnswerCases[] = {
    {"Esc", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); },
     EClosingAnswer::Cancel},
    {"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); },
     EClosingAnswer::Save},
    {"Discard",
     [](QMessageBox& box) {
         for (QAbstractButton* button : box.buttons()) {
             if (button->text() == "&Discard") {
                 button->click();
             }
         }
     },
     EClosingAnswer::Discard},
};

class KalvexJournalEndQuestion : public KalvexJournalEnd,
                                 public testing::WithParamInterface<AnswerCase> {};

// The real question, titled after the program: Esc is Cancel, Enter is Save..., and Discard is
// its own button.
TEST_P(KalvexJournalEndQuestion, TheRealQuestionAnswersAsItsButtonsSay) {
    const AnswerCase& row = GetParam();
    QString title;
    QString text;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            poll.stop();
            title = box->windowTitle();
            text = box->text();
            row.answer(*box);
        }
    });
    poll.start(10);
    QTimer guard;  // a box that never shows, or never closes, fails instead of hanging
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    guard.start(5000);

    const EClosingAnswer answer = CJournalPrompts::Standard().beforeClosing(
        nullptr, "Save the 2 runs to a file before the laboratory closes?", "<b>why</b>");

    EXPECT_EQ(row.expected, answer);
    EXPECT_EQ(QCoreApplication::applicationName(), title);
    EXPECT_EQ("Save the 2 runs to a file before the laboratory closes?\n\n<b>why</b>", text);
}

INSTANTIATE_TEST_SUITE_P(, KalvexJournalEndQuestion, testing::ValuesIn(kAnswerCases), RowNamed());

}  // namespace
