#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "FileSizeLimit.h"
#include "JournalFile.h"
#include "JournalLab.h"
#include "JournalStore.h"
#include "Laboratory.h"
#include "Resource.h"
#include "RunTable.h"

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

TEST_F(KalvexJournalKeep, EveryWayOfClosingClosesAtOnceAndTheRunsComeBackAtTheNextStart) {
    const CloseCase cases[] = {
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
    for (const CloseCase& row : cases) {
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

        EXPECT_EQ(result, row.result) << row.name;
        EXPECT_TRUE(m_prompts.questions.isEmpty()) << row.name;
        EXPECT_TRUE(m_messages.Texts().empty()) << row.name;
        ASSERT_EQ(recorded.size(), 2u) << row.name;
        EXPECT_EQ(restarted.Rows(), recorded) << row.name;
    }
}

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

// The data folder's disk is full while the runs are made, and has room again when the program
// ends: the end writes the journal once more.
TEST_F(KalvexJournalKeep, TheEndOfTheProgramWritesAJournalWhoseLastWriteFailed) {
    for (const EndCase& row : kEndCases) {
        std::filesystem::remove(JournalFile());
        CJournalLabDlg dialog;
        Open(dialog);
        dialog.KeepJournalIn(JournalFile());
        {
            const CFileSizeLimit fullDisk(100);
            ASSERT_TRUE(fullDisk.IsSet());
            RecordRuns(dialog);
            ASSERT_TRUE(dialog.m_journal.WaitForKeeping(kBound)) << row.name;
        }
        ASSERT_NE(dialog.JournalWindow(), nullptr) << row.name << ": the failure was not shown";
        EXPECT_TRUE(Notice(dialog).contains("File too large")) << Notice(dialog).toStdString();
        EXPECT_FALSE(std::filesystem::exists(JournalFile())) << row.name;

        row.end(dialog);

        const CJournalFileReading kept = CJournalFile::Load(JournalFile());
        EXPECT_FALSE(kept.error) << row.name << ": " << kept.error->Describe();
        EXPECT_EQ(kept.rows, dialog.Rows()) << row.name;
        Close(dialog);
    }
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

TEST_F(KalvexJournalKeep, ANoteBeingTypedWhenTheProgramEndsIsKept) {
    for (const EndCase& row : kEndCases) {
        std::filesystem::remove(JournalFile());
        CJournalLabDlg dialog;
        Open(dialog);
        dialog.KeepJournalIn(JournalFile());
        dialog.Click(IDC_CARGO60);
        RunFrames(dialog, 2);
        dialog.SendMessage(WM_SYSCOMMAND, IDM_JOURNAL);
        QTableWidget* table = RunTable(dialog.JournalWindow());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.JournalWindow())) << row.name;
        table->editItem(table->item(0, CRunTable::kNote));
        auto* editor = table->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr) << row.name;
        QTest::keyClicks(editor, "stopped late");

        row.end(dialog);

        EXPECT_EQ(dialog.Rows().front().note, "stopped late") << row.name;
        EXPECT_EQ(CJournalFile::Load(JournalFile()).rows, dialog.Rows()) << row.name;
        Close(dialog);
    }
}

struct StartProblemCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> before;
    const char* notice;  // its start
};

// A journal that is not kept, or whose file had to be set aside, shows its window once the
// laboratory runs, so that the student knows before the first run.
TEST_F(KalvexJournalKeep, AProblemAtTheStartShowsTheJournalsWindowOnceTheDialogRuns) {
    std::unique_ptr<CJournalStore> other;
    const StartProblemCase cases[] = {
        {"another laboratory keeps the journal",
         [&](const std::filesystem::path& file) { other = std::make_unique<CJournalStore>(file); },
         "This journal is not kept: another Kalvex pendulum keeps its journal there."},
        {"its file unreadable",
         [&](const std::filesystem::path& file) {
             other.reset();
             std::filesystem::create_directories(file.parent_path());
             std::ofstream(file) << "name,age\n";
         },
         "The kept journal could not be read (line 1, column 1: "},
    };
    for (const StartProblemCase& row : cases) {
        row.before(JournalFile());
        CJournalLabDlg dialog;
        dialog.KeepJournalIn(JournalFile());
        Open(dialog);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return dialog.JournalWindow() != nullptr && dialog.JournalWindow()->isVisible();
            },
            5000))
            << row.name;
        if (dialog.JournalWindow() != nullptr) {
            EXPECT_TRUE(Notice(dialog).startsWith(row.notice)) << Notice(dialog).toStdString();
        }
        Close(dialog);
    }
}

TEST_F(KalvexJournalKeep, AnUnkeptDialogWritesNoFile) {
    CJournalLabDlg dialog;
    Open(dialog);
    RecordRuns(dialog);
    Close(dialog);
    EXPECT_FALSE(std::filesystem::exists(JournalFile().parent_path()));
}

}  // namespace
