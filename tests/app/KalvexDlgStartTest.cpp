#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "BoundedWait.h"
#include "DialogDriver.h"
#include "LabDialog.h"
#include "Laboratory.h"
#include "Menu.h"
#include "RasterDC.h"
#include "Resource.h"
#include "ResourceLoad.h"
#include "RowName.h"
#include "WinThread.h"

namespace {

using Texts = std::vector<std::string>;

class KalvexDlgStart : public CLabDialogFixture {};

// What an About box showed while it was open.
struct AboutSeen {
    bool opened = false;
    std::string caption;
    Texts labels;
};

// Watches for a modal box other than `owner` while `act` runs, notes what it shows, then lets
// `inside` run (with the box open) and closes the box with its OK button.
AboutSeen WatchForAboutBox(
    const QWidget* owner, const std::function<void()>& act,
    const std::function<void()>& inside = [] {}) {
    AboutSeen seen;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (box == nullptr || box == owner || seen.opened) {
            return;
        }
        seen.opened = true;
        seen.caption = box->windowTitle().toStdString();
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) {
                seen.labels.push_back(label->text().toStdString());
            }
        }
        inside();
        for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
            if (button->text() == "OK") {
                QTest::mouseClick(button, Qt::LeftButton);
            }
        }
    });
    watch.start();
    act();
    return seen;
}

TEST_F(KalvexDlgStart, OpensWithZerosNothingMarkedTheSliderAt20AndTheApparatusAtRest) {
    for (const int id : {IDC_HEIGHT, IDC_TIME, IDC_RADIUS, IDC_MASS}) {
        EXPECT_EQ(m_dialog.Text(id), "0") << "field " << id;
    }
    for (const int id : {IDC_CARGO20, IDC_CARGO30, IDC_CARGO40, IDC_CARGO50, IDC_CARGO60,
                         IDC_SMALL_PULLEY, IDC_BIG_PULLEY}) {
        EXPECT_FALSE(m_dialog.Button(id)->isChecked()) << "button " << id;
    }
    EXPECT_EQ(m_dialog.m_slider.GetRangeMin(), 20);
    EXPECT_EQ(m_dialog.m_slider.GetRangeMax(), 100);
    EXPECT_EQ(m_dialog.m_slider.GetPos(), 20);
    EXPECT_EQ(m_dialog.m_dPixPerCm, 7.0);
    ASSERT_NE(g_hMutex, nullptr);
    {
        const CDeviceRead read;
        EXPECT_EQ(g_device.GetPulley(), 1);
        EXPECT_EQ(g_device.GetWeightRadius(), 0.05);
        EXPECT_EQ(g_device.GetMass(), 0.0);
        EXPECT_EQ(g_device.GetCross().GetWeight1().GetDistance(), 35);
    }
    EXPECT_EQ(m_dialog.Image(), DrawnAtRest()) << "the first paint shows the apparatus at rest";
}

TEST_F(KalvexDlgStart, CoveringAndUncoveringRepaintsTheWholePicture) {
    m_dialog.Click(IDC_CARGO40);
    m_dialog.Click(IDC_CARGO40);
    m_dialog.Click(IDC_CARGO20);
    const QImage current = DrawnLaboratory();
    ASSERT_NE(m_dialog.Image(), current) << "the erased 40 g weight left its white inside";

    m_dialog.ShowWindow(SW_HIDE);
    m_dialog.ShowWindow(SW_SHOW);

    EXPECT_EQ(m_dialog.Image(), current);
}

TEST_F(KalvexDlgStart, SetsTheProgramIconAndGivesItForDragging) {
    const HICON icon = LoadIcon(IDR_MAINFRAME);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(m_dialog.m_hIcon, icon);
    EXPECT_EQ(m_dialog.GetIcon(TRUE), icon);
    EXPECT_EQ(m_dialog.GetIcon(FALSE), icon);
    EXPECT_EQ(m_dialog.SendMessage(WM_QUERYDRAGICON), reinterpret_cast<LRESULT>(icon));
}

TEST_F(KalvexDlgStart, MinimisedItPaintsTheIconCentredAndRestoredTheApparatus) {
    m_dialog.ShowWindow(SW_MINIMIZE);
    ASSERT_TRUE(m_dialog.IsIconic());
    m_dialog.SendMessage(WM_PAINT);

    QImage icon = Background();
    {
        CRasterDC dc(icon);
        dc.DrawIcon((kClientWidth - 32 + 1) / 2, (kClientHeight - 32 + 1) / 2, m_dialog.m_hIcon);
    }
    EXPECT_EQ(m_dialog.Image(), icon);

    m_dialog.ShowWindow(SW_RESTORE);
    EXPECT_EQ(m_dialog.Image(), DrawnAtRest());
}

TEST_F(KalvexDlgStart, TheWindowMenuEndsWithASeparatorAndTheAboutEntry) {
    CMenu* menu = m_dialog.GetSystemMenu(FALSE);
    ASSERT_NE(menu, nullptr);
    // Close first; the lab journal's entry stands between it and the separator.
    const int count = menu->GetMenuItemCount();
    ASSERT_GE(count, 3);
    EXPECT_EQ(menu->GetMenuString(0), "&Close");
    EXPECT_EQ(menu->GetMenuItemID(count - 2), 0u);
    EXPECT_EQ(menu->GetMenuString(count - 2), "");
    EXPECT_EQ(menu->GetMenuItemID(count - 1), IDM_ABOUTBOX);
    EXPECT_EQ(menu->GetMenuString(count - 1), "&About Kalvex...");
}

struct SysCommandCase {
    const char* name;
    std::function<void(CLabDlg&)> act;
    bool opensAbout;
};

void PrintTo(const SysCommandCase& row, std::ostream* os) {
    *os << row.name;
}

const SysCommandCase kSysCommandCases[] = {
    {"chosen from the window menu",
     [](CLabDlg& dialog) {
         ChooseFromNextMenu("&About Kalvex...");
         OpenWindowMenu(dialog);
     },
     true},
    {"0x0010", [](CLabDlg& dialog) { dialog.SendMessage(WM_SYSCOMMAND, 0x0010); }, true},
    {"0x0013, other low bits", [](CLabDlg& dialog) { dialog.SendMessage(WM_SYSCOMMAND, 0x0013); },
     true},
    {"0x001F, all low bits", [](CLabDlg& dialog) { dialog.SendMessage(WM_SYSCOMMAND, 0x001F); },
     true},
    {"0x0020, another command", [](CLabDlg& dialog) { dialog.SendMessage(WM_SYSCOMMAND, 0x0020); },
     false},
};

class KalvexDlgStartSysCommand : public KalvexDlgStart,
                                 public testing::WithParamInterface<SysCommandCase> {};

TEST_P(KalvexDlgStartSysCommand, SystemCommandsOfTheAboutEntryOpenTheAboutBox) {
    const SysCommandCase& row = GetParam();
    const AboutSeen seen = WatchForAboutBox(m_dialog.GetWidget(), [&] { row.act(m_dialog); });

    EXPECT_EQ(seen.opened, row.opensAbout);
    if (row.opensAbout) {
        EXPECT_EQ(seen.caption, "About Kalvex");
        EXPECT_EQ(seen.labels, (Texts{"Kalvex Version 1.0", "Rotational dynamics lab"}));
    }
    EXPECT_TRUE(m_dialog.IsWindowVisible());
}

INSTANTIATE_TEST_SUITE_P(, KalvexDlgStartSysCommand, testing::ValuesIn(kSysCommandCases),
                         RowNamed());

TEST_F(KalvexDlgStart, TheRunGoesOnBehindTheAboutBox) {
    m_dialog.Click(IDC_START);
    int atOpen = 0;
    bool wentOn = false;

    const AboutSeen seen = WatchForAboutBox(
        m_dialog.GetWidget(), [&] { m_dialog.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX); },
        [&] {
            atOpen = g_nElapsed;
            wentOn = WaitUntil([&] { return g_nElapsed >= atOpen + 30; }, kBound);
        });

    EXPECT_TRUE(seen.opened);
    EXPECT_TRUE(wentOn) << "frames stopped at " << atOpen << " ms while the box was open";
    m_dialog.Click(IDC_STOP);
}

class KalvexDlgClosing : public CLabFixture {};

struct EnterCase {
    const char* name;
    const char* height;
    INT_PTR result;
    Texts messages;
};

void PrintTo(const EnterCase& row, std::ostream* os) {
    *os << row.name;
}

const EnterCase kEnterCases[] = {
    {"valid h", "12", IDOK, {}},
    {"h out of range", "151", IDCANCEL, Texts(3, "Please enter a number between 0 and 150.")},
};

class KalvexDlgClosingEnter : public KalvexDlgClosing,
                              public testing::WithParamInterface<EnterCase> {};

TEST_P(KalvexDlgClosingEnter, EnterInTheHeightFieldIsOkAndClosesOnlyWithAValidHeight) {
    const EnterCase& row = GetParam();
    CLabDlg dialog;
    m_messages.Clear();
    bool openAfterEnter = false;

    const INT_PTR result = RunModal(dialog, [&] {
        ReplaceText(dialog.Field(IDC_HEIGHT), row.height);
        QTest::keyClick(dialog.Field(IDC_HEIGHT), Qt::Key_Return);
        openAfterEnter = dialog.IsWindowVisible() == TRUE;
        if (openAfterEnter) {
            dialog.Click(IDCANCEL);
        }
    });

    EXPECT_EQ(result, row.result);
    EXPECT_EQ(openAfterEnter, row.result != IDOK);
    EXPECT_EQ(m_messages.Texts(), row.messages);
}

INSTANTIATE_TEST_SUITE_P(, KalvexDlgClosingEnter, testing::ValuesIn(kEnterCases), RowNamed());

struct CloseCase {
    const char* name;
    std::function<void(CLabDlg&)> close;
    INT_PTR result;
};

void PrintTo(const CloseCase& row, std::ostream* os) {
    *os << row.name;
}

const CloseCase kCloseCases[] = {
    {"OK", [](CLabDlg& dialog) { dialog.Click(IDOK); }, IDOK},
    {"Cancel", [](CLabDlg& dialog) { dialog.Click(IDCANCEL); }, IDCANCEL},
    {"Esc", [](CLabDlg& dialog) { QTest::keyClick(dialog.Button(IDC_START), Qt::Key_Escape); },
     IDCANCEL},
    {"close box", [](CLabDlg& dialog) { dialog.GetWidget()->close(); }, IDCANCEL},
    {"window menu Close",
     [](CLabDlg& dialog) {
         ChooseFromNextMenu("&Close");
         OpenWindowMenu(dialog);
     },
     IDCANCEL},
};

class KalvexDlgClosingDuringARun : public KalvexDlgClosing,
                                   public testing::WithParamInterface<CloseCase> {};

TEST_P(KalvexDlgClosingDuringARun, ClosingDuringARunEndsTheRunAndItsWorkerFirst) {
    const CloseCase& row = GetParam();
    CLabDlg dialog;
    bool running = false;

    const INT_PTR result = RunModal(dialog, [&] {
        dialog.Click(IDC_START);
        running = WaitUntil([] { return g_nElapsed >= 30; }, kBound);
        row.close(dialog);
    });

    EXPECT_TRUE(running);
    EXPECT_EQ(result, row.result);
    EXPECT_EQ(g_bRunning, 0);
    EXPECT_EQ(AfxRunningThreadCount(), 0) << "the worker outlived the window";
}

INSTANTIATE_TEST_SUITE_P(, KalvexDlgClosingDuringARun, testing::ValuesIn(kCloseCases), RowNamed());

TEST_F(KalvexDlgClosing, ADialogDestroyedDuringARunEndsTheRunAndItsWorkerFirst) {
    {
        CLabDlg dialog;
        ASSERT_TRUE(dialog.Create());
        dialog.ShowWindow(SW_SHOW);
        dialog.Click(IDC_START);
        ASSERT_TRUE(WaitUntil([] { return g_nElapsed >= 30; }, kBound));
    }
    EXPECT_EQ(g_bRunning, 0);
    EXPECT_EQ(AfxRunningThreadCount(), 0);
}

}  // namespace
