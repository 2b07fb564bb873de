#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "BoundedWait.h"
#include "DialogDriver.h"
#include "JournalLab.h"
#include "Laboratory.h"
#include "Resource.h"
#include "WinThread.h"

namespace {

class KalvexJournalClose : public CJournalLabFixture {
protected:
    // A run that adds a row nobody has exported yet.
    static void RecordARun(CJournalLabDlg& dialog) {
        dialog.Click(IDC_START);
        dialog.Click(IDC_STOP);
        ASSERT_TRUE(WorkersEnded());
        ASSERT_TRUE(dialog.m_journal.HasUnexportedRows());
    }
};

struct AnswerCase {
    const char* name;
    CloseAnswer answer;
    bool pickFile;  // the export's save dialog picks a file, or is cancelled
    bool closes;
    bool written;
};

TEST_F(KalvexJournalClose, TheQuestionsAnswerDecidesWhetherTheProgramCloses) {
    const AnswerCase cases[] = {
        {"cancel keeps the dialog open", CloseAnswer::Cancel, true, false, false},
        {"discard closes", CloseAnswer::Discard, true, true, false},
        {"export writes the file, then closes", CloseAnswer::Export, true, true, true},
        {"export with its save dialog cancelled keeps the dialog open", CloseAnswer::Export, false,
         false, false},
    };
    for (const AnswerCase& row : cases) {
        CJournalLabDlg dialog;
        AnswerFor(dialog);
        QFile::remove(ExportPath());
        m_prompts.questions.clear();
        bool closed = false;
        int questions = 0;

        const INT_PTR result = RunModal(dialog, [&] {
            RecordARun(dialog);
            m_prompts.closeAnswer = row.answer;
            m_prompts.path = row.pickFile ? ExportPath() : QString();
            dialog.Click(IDCANCEL);
            closed = !dialog.IsWindowVisible();
            questions = static_cast<int>(m_prompts.questions.size());
            if (!closed) {
                m_prompts.closeAnswer = CloseAnswer::Discard;
                dialog.Click(IDCANCEL);
            }
        });

        EXPECT_EQ(closed, row.closes) << row.name;
        EXPECT_EQ(questions, 1) << row.name;
        EXPECT_EQ(result, IDCANCEL) << row.name;
        EXPECT_EQ(QFile::exists(ExportPath()), row.written) << row.name;
        EXPECT_EQ(!dialog.m_journal.HasUnexportedRows(), row.written) << row.name;
    }
}

struct CloseCase {
    const char* name;
    std::function<void(CJournalLabDlg&)> close;
    INT_PTR result;
};

TEST_F(KalvexJournalClose, EveryWayOfClosingAsksOnce) {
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
    m_prompts.closeAnswer = CloseAnswer::Discard;
    for (const CloseCase& row : cases) {
        CJournalLabDlg dialog;
        AnswerFor(dialog);
        m_prompts.questions.clear();

        const INT_PTR result = RunModal(dialog, [&] {
            RecordARun(dialog);
            row.close(dialog);
        });

        EXPECT_EQ(result, row.result) << row.name;
        EXPECT_EQ(m_prompts.questions.size(), 1) << row.name;
        EXPECT_TRUE(m_messages.Texts().empty()) << row.name;
    }
}

TEST_F(KalvexJournalClose, OkWithARefusedFieldKeepsTheDialogOpenWithoutAQuestion) {
    CJournalLabDlg dialog;
    AnswerFor(dialog);
    m_prompts.closeAnswer = CloseAnswer::Discard;
    bool openAfterOk = false;
    int questionsAfterOk = -1;

    const INT_PTR result = RunModal(dialog, [&] {
        RecordARun(dialog);
        ReplaceText(dialog.Field(IDC_HEIGHT), "151");
        dialog.Click(IDOK);
        openAfterOk = dialog.IsWindowVisible() == TRUE;
        questionsAfterOk = static_cast<int>(m_prompts.questions.size());
        ReplaceText(dialog.Field(IDC_HEIGHT), "15");
        dialog.Click(IDOK);
    });

    EXPECT_TRUE(openAfterOk);
    EXPECT_EQ(questionsAfterOk, 0);
    EXPECT_EQ(m_messages.Texts(),
              std::vector<std::string>(3, "Please enter a number between 0 and 150."));
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(m_prompts.questions.size(), 1);
}

struct NothingToLoseCase {
    const char* name;
    std::function<void(CJournalLabDlg&)> before;
};

TEST_F(KalvexJournalClose, NothingIsAskedWhenNoRowWouldBeLost) {
    const NothingToLoseCase cases[] = {
        {"no run", [](CJournalLabDlg&) {}},
        {"a STOP without a run", [](CJournalLabDlg& dialog) { dialog.Click(IDC_STOP); }},
        {"the rows exported",
         [](CJournalLabDlg& dialog) {
             RecordARun(dialog);
             dialog.SendMessage(WM_SYSCOMMAND, IDM_JOURNAL);
             QTest::mouseClick(
                 dialog.JournalWindow()->findChild<QAbstractButton*>(QStringLiteral("exportCsv")),
                 Qt::LeftButton);
         }},
        {"the rows cleared",
         [](CJournalLabDlg& dialog) {
             RecordARun(dialog);
             dialog.m_journal.GetJournal().Clear();
         }},
    };
    for (const NothingToLoseCase& row : cases) {
        CJournalLabDlg dialog;
        AnswerFor(dialog);
        m_prompts.questions.clear();

        const INT_PTR result = RunModal(dialog, [&] {
            row.before(dialog);
            dialog.Click(IDCANCEL);
        });

        EXPECT_EQ(result, IDCANCEL) << row.name;
        EXPECT_TRUE(m_prompts.questions.isEmpty()) << row.name;
    }
}

TEST_F(KalvexJournalClose, ARunGoesOnBehindACancelledClosing) {
    CJournalLabDlg dialog;
    AnswerFor(dialog);
    m_prompts.closeAnswer = CloseAnswer::Cancel;
    bool wentOn = false;
    int atCancel = 0;

    const INT_PTR result = RunModal(dialog, [&] {
        dialog.Click(IDC_CARGO60);
        RecordARun(dialog);
        dialog.Click(IDC_START);
        dialog.Click(IDCANCEL);
        atCancel = g_nElapsed;
        wentOn = g_bRunning == 1 && WaitUntil([&] { return g_nElapsed >= atCancel + 30; }, kBound);
        m_prompts.closeAnswer = CloseAnswer::Discard;
        dialog.Click(IDCANCEL);
    });

    EXPECT_TRUE(wentOn) << "frames stopped at " << atCancel << " ms";
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(g_bRunning, 0);
    EXPECT_EQ(AfxRunningThreadCount(), 0) << "the worker outlived the window";
}

}  // namespace
