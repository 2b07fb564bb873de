#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>
#include <string>

#include "TestDialog.h"

namespace {

struct AccessibleCase {
    const char* name;
    int id;
    QAccessible::Role role;
    const char* accessibleName;
};

QAccessibleInterface* AccessibleOf(const CDialog& dialog, int id) {
    return QAccessible::queryAccessibleInterface(dialog.GetDlgItem(id)->GetWidget());
}

// What a screen reader announces for each control: its role, and its name, which a field or a
// slider takes from the label just above it.
TEST(ToolkitAccessibility, ControlsHaveTheirRoleAndTheLabelAboveAsTheirName) {
    CTestDialog dialog;
    ASSERT_TRUE(dialog.Create());
    const AccessibleCase cases[] = {
        {"a field under its label", IDC_FIRST, QAccessible::EditableText, "Value"},
        {"a field beside, not under, the label", IDC_SECOND, QAccessible::EditableText, ""},
        {"a slider further down than a label's gap", IDC_TRACK, QAccessible::Slider, ""},
        {"a check box, named by its text", IDC_CHECK, QAccessible::CheckBox, "Check"},
        {"a radio button of the toolkit's own group", IDC_ONE, QAccessible::RadioButton, "One"},
        {"the other radio button", IDC_TWO, QAccessible::RadioButton, "Two"},
        {"a push button", IDC_LAST, QAccessible::Button, "Last"},
    };
    for (const AccessibleCase& row : cases) {
        QAccessibleInterface* accessible = AccessibleOf(dialog, row.id);
        ASSERT_NE(accessible, nullptr) << row.name;
        EXPECT_EQ(accessible->role(), row.role) << row.name;
        EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), row.accessibleName)
            << row.name;
    }
}

}  // namespace
