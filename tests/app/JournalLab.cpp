#include "JournalLab.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>

#include "Laboratory.h"
#include "LaboratoryReset.h"
#include "Resource.h"

namespace {

constexpr int kMaxFrames = 1000;  // 10 s of model time

}  // namespace

void CJournalLabDlg::PressCtrlJ(int id) const {
    QTest::keyClick(GetDlgItem(id)->GetWidget(), Qt::Key_J, Qt::ControlModifier);
}

CRunTable* RunTable(const CJournalWindow* window) {
    return dynamic_cast<CRunTable*>(window->findChild<QTableView*>(QStringLiteral("runTable")));
}

bool Activate(const CDialog& dialog) {
    dialog.GetWidget()->activateWindow();
    return QTest::qWaitForWindowActive(dialog.GetWidget());
}

void RunFrames(CJournalLabDlg& dialog, int frames) {
    {
        CFrameGate gate;
        dialog.Click(IDC_START);
        EXPECT_TRUE(gate.Frames(frames));
        dialog.Click(IDC_STOP);
    }
    EXPECT_TRUE(WorkersEnded());
}

// The gate holds the lock between frames, so the path can be read after each.
int RunToHeight(CJournalLabDlg& dialog, double heightCm) {
    int reached = -1;
    {
        CFrameGate gate;
        const double start = g_device.GetPath();
        dialog.Click(IDC_START);
        for (int frame = 1; frame <= kMaxFrames && reached < 0 && gate.Frame(); ++frame) {
            if (g_device.GetPath() - start >= heightCm / 100.0) {
                reached = frame;
            }
        }
        dialog.Click(IDC_STOP);
    }
    EXPECT_TRUE(WorkersEnded());
    return reached;
}

void CJournalLabFixture::SetUp() {
    CLabFixture::SetUp();
    ASSERT_TRUE(m_folder.isValid());
    m_prompts.path = ExportPath();
}

void CJournalLabFixture::AnswerFor(CJournalLabDlg& dialog) {
    dialog.m_journal.SetPrompts(m_prompts.Prompts());
}

void CJournalLabFixture::Open(CJournalLabDlg& dialog) {
    AnswerFor(dialog);
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(SW_SHOW);
    ASSERT_TRUE(Activate(dialog));
}

void CJournalLabFixture::Close(CJournalLabDlg& dialog) {
    dialog.DestroyWindow();
    EXPECT_TRUE(WorkersEnded());
    ResetLaboratory();
}

void CJournalDialogFixture::SetUp() {
    CJournalLabFixture::SetUp();
    Open(m_dialog);
}

void CJournalDialogFixture::TearDown() {
    m_dialog.DestroyWindow();
    CJournalLabFixture::TearDown();
}
