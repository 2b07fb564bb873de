// The main dialog closed during a run, again and again, at random moments and in each of the
// user's four ways: no crash, no hang, no worker left behind (the sanitizer build adds: no
// leak, no use of the window after it went).

#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <string>

#include "DialogDriver.h"
#include "LabDialog.h"
#include "Laboratory.h"
#include "Resource.h"
#include "StressRandom.h"
#include "WinThread.h"

namespace {

constexpr int kCloses = 100;
constexpr int kLongestRun = 30;  // ms: from before the first frame to a few frames

struct CloseWay {
    const char* name;
    std::function<void(CLabDlg&)> close;
    INT_PTR result;
};

const CloseWay kWays[] = {
    {"OK", [](CLabDlg& dialog) { dialog.Click(IDOK); }, IDOK},
    {"Cancel", [](CLabDlg& dialog) { dialog.Click(IDCANCEL); }, IDCANCEL},
    {"Esc", [](CLabDlg& dialog) { QTest::keyClick(dialog.Button(IDC_START), Qt::Key_Escape); },
     IDCANCEL},
    {"close box", [](CLabDlg& dialog) { dialog.GetWidget()->close(); }, IDCANCEL},
};

class StressClosing : public CLabFixture {};

TEST_F(StressClosing, ClosingDuringARunAtRandomMomentsEndsTheWorkerEveryTime) {
    CStressRandom random;
    for (int close = 0; close < kCloses; ++close) {
        const CloseWay& way = kWays[close % 4];
        SCOPED_TRACE("close " + std::to_string(close + 1) + " by " + way.name + ", seed " +
                     std::to_string(random.Seed()));
        CLabDlg dialog;
        bool started = false;

        const INT_PTR result = RunModal(dialog, [&] {
            if (random.OneIn(2)) {
                dialog.Click(IDC_CARGO60);
            }
            dialog.Click(IDC_START);
            started = g_bRunning == 1;
            random.Pause(kLongestRun);
            way.close(dialog);
        });

        ASSERT_TRUE(started);
        ASSERT_EQ(result, way.result);
        ASSERT_EQ(g_bRunning, 0);
        ASSERT_EQ(AfxRunningThreadCount(), 0) << "the worker outlived the window";
    }
    EXPECT_EQ(AfxPeakThreadCount(), 1);
}

}  // namespace
