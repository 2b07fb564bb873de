#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QExposeEvent>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ClientDC.h"
#include "ClientImage.h"
#include "ControlFactory.h"
#include "DialogDriver.h"
#include "Menu.h"
#include "MessageRecorder.h"
#include "ResourceLoad.h"
#include "RowName.h"
#include "TestDialog.h"

namespace {

using Log = std::vector<std::string>;

QWidget* WidgetOf(const CDialog& dialog, int id) {
    return dialog.GetDlgItem(id)->GetWidget();
}

int IdOf(const QWidget* widget) {
    const CWnd* window = CWnd::FromHandle(CWnd::HandleOf(widget));
    return window != nullptr ? window->GetDlgCtrlID() : 0;
}

struct ClosingCase {
    const char* name;
    std::function<void(CTestDialog&)> act;
    INT_PTR result;
};

void PrintTo(const ClosingCase& row, std::ostream* os) {
    *os << row.name;
}

const ClosingCase kClosingCases[] = {
    {"Cancel button", [](CTestDialog& d) { d.Button(IDCANCEL)->click(); }, IDCANCEL},
    {"Esc in a field", [](CTestDialog& d) { QTest::keyClick(d.Edit(IDC_FIRST), Qt::Key_Escape); },
     IDCANCEL},
    {"close box", [](CTestDialog& d) { d.GetWidget()->close(); }, IDCANCEL},
    {"window menu Close",
     [](CTestDialog& d) {
         ChooseFromNextMenu("&Close");
         OpenWindowMenu(d);
     },
     IDCANCEL},
    {"OK button", [](CTestDialog& d) { d.Button(IDOK)->click(); }, IDOK},
    {"Enter in a field",
     [](CTestDialog& d) { QTest::keyClick(d.Edit(IDC_SECOND), Qt::Key_Return); }, IDOK},
};

class ToolkitDialogClosing : public testing::TestWithParam<ClosingCase> {};

TEST_P(ToolkitDialogClosing, EndsTheModalRunTheClassicWays) {
    const ClosingCase& row = GetParam();
    CTestDialog dialog;
    const INT_PTR result = RunModal(dialog, [&] { row.act(dialog); });
    EXPECT_EQ(result, row.result);
    ASSERT_FALSE(dialog.m_log.empty());
    EXPECT_EQ(dialog.m_log.back(), "WM_DESTROY");
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(, ToolkitDialogClosing, testing::ValuesIn(kClosingCases), RowNamed());

TEST(ToolkitDialog, TheCloseBoxAndTheMenusCloseGoThroughTheSystemCommand) {
    CTestDialog dialog;
    RunModal(dialog, [&] { dialog.GetWidget()->close(); });
    EXPECT_EQ(dialog.m_log, (Log{"WM_PAINT", "WM_SYSCOMMAND SC_CLOSE", "WM_DESTROY"}));
}

TEST(ToolkitDialog, OKWithARefusedFieldKeepsTheDialogOpen) {
    CMessageRecorder messages;
    CTestDialog dialog;
    bool openAfterOK = false;
    const INT_PTR result = RunModal(dialog, [&] {
        dialog.Edit(IDC_FIRST)->setText("abc");
        dialog.Button(IDOK)->click();
        openAfterOK = dialog.GetWidget()->isVisible();
        dialog.Edit(IDC_FIRST)->setText("12.5");
        dialog.Button(IDOK)->click();
    });
    EXPECT_TRUE(openAfterOK);
    EXPECT_EQ(messages.Texts(), Log{"Please enter a number."});
    EXPECT_EQ(result, IDOK);
    EXPECT_DOUBLE_EQ(dialog.m_dFirst, 12.5);
}

TEST(ToolkitDialog, DoModalWithoutItsTemplateFails) {
    CTestDialog dialog(IDD_MISSING);
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_FALSE(dialog.Create());
}

TEST(ToolkitDialog, TheWindowMenuHoldsCloseThenWhatIsAppended) {
    CTestDialog dialog;
    ASSERT_TRUE(dialog.Create());
    CMenu* menu = dialog.GetSystemMenu(FALSE);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(dialog.GetSystemMenu(FALSE), menu);
    menu->AppendMenu(MF_SEPARATOR);
    menu->AppendMenu(MF_STRING, 0x0010, LoadString(IDS_TEST));

    ASSERT_EQ(menu->GetMenuItemCount(), 3);
    EXPECT_EQ(menu->GetMenuString(0), "&Close");
    EXPECT_EQ(menu->GetMenuItemID(0), SC_CLOSE);
    EXPECT_EQ(menu->GetMenuItemID(1), 0u);
    EXPECT_EQ(menu->GetMenuString(2), "&About Test...");
    EXPECT_EQ(menu->GetMenuItemID(2), 0x0010u);

    EXPECT_EQ(dialog.GetSystemMenu(TRUE), nullptr);
    EXPECT_EQ(dialog.GetSystemMenu(FALSE)->GetMenuItemCount(), 1);
}

TEST(ToolkitDialog, AWindowWithoutTheSystemMenuStyleHasNoWindowMenu) {
    CTestDialog dialog(IDD_NO_MENU);
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(dialog.GetSystemMenu(FALSE), nullptr);
}

TEST(ToolkitDialog, AnAppendedEntryReachesTheSystemCommandHandler) {
    CTestDialog dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.GetSystemMenu(FALSE)->AppendMenu(MF_STRING, 0x0010, "&About Test...");
    dialog.ShowWindow(SW_SHOW);
    dialog.GetWidget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.GetWidget()));
    dialog.ClearLog();

    // Shift+F10 first: the window is active only until a popup menu has been open.
    ChooseFromNextMenu("&About Test...");
    QTest::keyClick(dialog.Edit(IDC_FIRST), Qt::Key_F10, Qt::ShiftModifier);
    ChooseFromNextMenu("&About Test...");
    OpenWindowMenu(dialog);
    ChooseFromNextMenu("&About Test...");
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    QApplication::sendEvent(dialog.Button(IDOK), &menuKey);

    EXPECT_EQ(dialog.m_log, (Log{"WM_SYSCOMMAND 16", "WM_SYSCOMMAND 16", "WM_SYSCOMMAND 16"}));
    EXPECT_TRUE(dialog.IsWindowVisible());
}

TEST(ToolkitDialog, PaintsOnFirstShowWhenTheClientAreaComesBackAndWhenInvalidated) {
    CTestDialog dialog;
    ASSERT_TRUE(dialog.Create());
    EXPECT_TRUE(dialog.m_log.empty());

    dialog.ShowWindow(SW_SHOW);
    EXPECT_EQ(dialog.m_log, Log{"WM_PAINT"});

    CClientImage& image = *dialog.GetClientImage();
    const int shownBefore = image.ShownCount();
    {
        CClientDC dc(&dialog);
        dc.Rectangle(CRect(10, 10, 20, 20));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return image.ShownCount() > shownBefore; }, 5000));
    EXPECT_EQ(dialog.m_log, Log{"WM_PAINT"});

    dialog.ShowWindow(SW_MINIMIZE);
    EXPECT_TRUE(dialog.IsIconic());
    dialog.ShowWindow(SW_RESTORE);
    dialog.ShowWindow(SW_HIDE);
    dialog.ShowWindow(SW_SHOW);
    EXPECT_EQ(dialog.m_log, (Log{"WM_PAINT", "WM_PAINT", "WM_PAINT"}));

    // The platform echoes the state changes later, which may count as one more loss.
    QCoreApplication::processEvents();
    dialog.ClearLog();
    dialog.Invalidate();
    dialog.Invalidate();
    EXPECT_TRUE(dialog.m_log.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.m_log, Log{"WM_PAINT"});

    dialog.DestroyWindow();
    EXPECT_EQ(dialog.m_log.back(), "WM_DESTROY");
}

// Qt shows its stored picture again when the window is uncovered; the classic system paints.
TEST(ToolkitDialog, AnExposureByTheWindowSystemPaintsWhatCameBack) {
    CTestDialog dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(SW_SHOW);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.m_log, Log{"WM_PAINT"}) << "the show's own exposure is that paint shown";
    CPen pen(PS_SOLID, kPenWidth, kDrawingPenColor);
    {
        CClientDC dc(&dialog);
        dc.SelectObject(&pen);
        dc.Rectangle(CRect(10, 10, 20, 20));
        dc.Rectangle(CRect(60, 60, 70, 70));
    }
    QWindow* window = dialog.GetWidget()->windowHandle();
    QExposeEvent uncovered(QRegion(0, 0, 30, 30));
    QCoreApplication::sendEvent(window, &uncovered);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.m_log, (Log{"WM_PAINT", "WM_PAINT"}));
    const QImage image = dialog.GetClientImage()->Snapshot();
    EXPECT_EQ(image.pixel(10, 10), qRgb(235, 235, 235)) << "what came back is painted anew";
    EXPECT_EQ(image.pixel(60, 60), qRgb(100, 30, 230)) << "the rest stays";

    dialog.ClearLog();
    dialog.ShowWindow(SW_HIDE);
    QExposeEvent whileHidden(QRegion(0, 0, 30, 30));
    QCoreApplication::sendEvent(window, &whileHidden);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.m_log.empty()) << "a hidden window paints nothing";
}

TEST(ToolkitDialog, TheHelpButtonShowsOnlyWhenTheApplicationHandlesHelp) {
    CMessageRecorder messages;
    {
        CTestDialog dialog;
        ASSERT_TRUE(dialog.Create());
        EXPECT_TRUE(WidgetOf(dialog, static_cast<int>(ID_HELP))->isHidden());
    }
    const CHelpApp app("kalvex");
    CTestDialog dialog;
    ASSERT_TRUE(dialog.Create());
    QAbstractButton* help = dialog.Button(static_cast<int>(ID_HELP));
    EXPECT_FALSE(help->isHidden());
    help->click();
    EXPECT_EQ(messages.Texts(), Log{"No help is installed for kalvex."});
}

TEST(ToolkitDialog, IsBuiltFromItsTemplateInPixelsOfTheDialogUnits) {
    CTestDialog dialog;
    ASSERT_TRUE(dialog.Create());
    CRect client;
    dialog.GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 300, 195));
    EXPECT_EQ(dialog.GetWidget()->minimumSize(), QSize(300, 195));
    EXPECT_EQ(dialog.GetWidget()->maximumSize(), QSize(300, 195));
    EXPECT_EQ(dialog.GetWidget()->windowTitle().toStdString(), "Test dialog");
    EXPECT_EQ(WidgetOf(dialog, IDOK)->geometry(), QRect(210, 11, 75, 22));
    EXPECT_EQ(WidgetOf(dialog, IDC_TRACK)->geometry(), QRect(15, 65, 150, 24));
    EXPECT_EQ(DialogUnitsToPixelsX(588), 882);
    EXPECT_EQ(DialogUnitsToPixelsY(394), 640);
}

TEST(ToolkitDialog, TabFollowsTheTemplateOverTheTabStopsOnly) {
    CTestDialog dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(SW_SHOW);
    dialog.GetWidget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.GetWidget()));

    std::vector<int> order{IdOf(QApplication::focusWidget())};
    for (int step = 0; step < 6; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.push_back(IdOf(QApplication::focusWidget()));
    }
    // Help is hidden (no application handles it); label, group box and radio buttons are no
    // tab stops.
    EXPECT_EQ(order, (std::vector<int>{IDOK, IDCANCEL, IDC_FIRST, IDC_SECOND, IDC_TRACK, IDC_CHECK,
                                       IDC_LAST}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(IdOf(QApplication::focusWidget()), IDOK);
}

TEST(ToolkitDialog, RoutesTheMessagesThatHaveHandlersAndGivesTheRestTheDefault) {
    CTestDialog dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.ClearLog();

    EXPECT_EQ(dialog.SendMessage(WM_QUERYDRAGICON), reinterpret_cast<LRESULT>(LoadIcon(IDI_TEST)));
    dialog.SendMessage(WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 42),
                       reinterpret_cast<LPARAM>(dialog.m_slider.GetSafeHwnd()));
    dialog.SendMessage(WM_SYSCOMMAND, 0x0012, 0);
    EXPECT_EQ(dialog.SendMessage(WM_COMMAND, MAKEWPARAM(4242, BN_CLICKED), 0), 0);

    EXPECT_EQ(dialog.m_log,
              (Log{"WM_QUERYDRAGICON", "WM_HSCROLL TB_THUMBPOSITION 42 from 1005 at 0",
                   "WM_SYSCOMMAND 18"}));
    EXPECT_TRUE(dialog.HandlesCommand(IDOK));
    EXPECT_TRUE(dialog.HandlesCommand(IDC_FIRST, EN_CHANGE));
    EXPECT_FALSE(dialog.HandlesCommand(IDC_FIRST, BN_CLICKED));
}

TEST(ToolkitDialog, KeepsItsIconsAndMinimises) {
    CTestDialog dialog;
    ASSERT_TRUE(dialog.Create());
    const HICON icon = LoadIcon(IDI_TEST);
    EXPECT_EQ(dialog.SetIcon(icon, TRUE), nullptr);
    EXPECT_EQ(dialog.SetIcon(icon, FALSE), nullptr);
    EXPECT_EQ(dialog.GetIcon(TRUE), icon);
    EXPECT_FALSE(dialog.GetWidget()->windowIcon().isNull());
    dialog.ShowWindow(SW_MINIMIZE);
    EXPECT_TRUE(dialog.IsIconic());
}

}  // namespace
