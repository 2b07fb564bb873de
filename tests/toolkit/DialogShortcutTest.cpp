#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>
#include "RowName.h"

#include "RowName.h"
#include "TestDialog.h"

namespace {

using Log = std::vector<std::string>;

// The test dialog built, shown and active, so that its shortcuts take keys.
class ToolkitDialogShortcut : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog.Create());
        dialog.ShowWindow(SW_SHOW);
        dialog.GetWidget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.GetWidget()));
        dialog.ClearLog();
    }

    CTestDialog dialog;
};

TEST_F(ToolkitDialogShortcut, KeysSendTheirMessageFromAnyControlOfTheWindow) {
    ASSERT_TRUE(dialog.AddShortcut("Ctrl+J", WM_SYSCOMMAND, 0x0020));
    ASSERT_TRUE(dialog.AddShortcut("Ctrl+K", WM_COMMAND, MAKEWPARAM(IDC_CHECK, BN_CLICKED)));

    QTest::keyClick(dialog.Edit(IDC_FIRST), Qt::Key_J, Qt::ControlModifier);
    QTest::keyClick(dialog.Button(IDOK), Qt::Key_J, Qt::ControlModifier);
    QTest::keyClick(dialog.Edit(IDC_SECOND), Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(dialog.Edit(IDC_SECOND), Qt::Key_J);
    QTest::keyClick(dialog.Button(IDOK), Qt::Key_L, Qt::ControlModifier);

    EXPECT_EQ(dialog.m_log, (Log{"WM_SYSCOMMAND 32", "WM_SYSCOMMAND 32", "BN_CLICKED 1007",
                                 "EN_UPDATE 1002", "EN_CHANGE 1002"}));
    EXPECT_TRUE(dialog.IsWindowVisible());
}

struct RefusedKeys {
    const char* name;
    const char* keys;
};

void PrintTo(const RefusedKeys& row, std::ostream* os) {
    *os << row.name;
}

const RefusedKeys kRefusedKeys[] = {
    {"empty", ""},
    {"a modifier alone", "Ctrl+"},
    {"no such key", "Ctrl+Nokey"},
};

class ToolkitDialogShortcutRefused : public ToolkitDialogShortcut,
                                     public testing::WithParamInterface<RefusedKeys> {};

TEST_P(ToolkitDialogShortcutRefused, KeysThatNameNoKeyAreRefused) {
    const RefusedKeys& row = GetParam();
    EXPECT_EQ(dialog.AddShortcut(row.keys, WM_SYSCOMMAND, 0x0020), FALSE);
}

INSTANTIATE_TEST_SUITE_P(, ToolkitDialogShortcutRefused, testing::ValuesIn(kRefusedKeys),
                         RowNamed());

TEST(ToolkitDialogShortcutWindow, NeedsTheWindowAndGoesWithIt) {
    CTestDialog dialog;
    EXPECT_EQ(dialog.AddShortcut("Ctrl+J", WM_SYSCOMMAND, 0x0020), FALSE) << "before Create";

    ASSERT_TRUE(dialog.Create());
    ASSERT_TRUE(dialog.AddShortcut("Ctrl+J", WM_SYSCOMMAND, 0x0020));
    dialog.DestroyWindow();
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(SW_SHOW);
    dialog.GetWidget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.GetWidget()));
    dialog.ClearLog();

    QTest::keyClick(dialog.Button(IDOK), Qt::Key_J, Qt::ControlModifier);

    EXPECT_TRUE(dialog.m_log.empty()) << "the window built anew has no shortcut until one is added";
}

}  // namespace
