#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>
#include <ostream>
#include <string>

#include "RowName.h"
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

void PrintTo(const AccessibleCase& row, std::ostream* os) {
    *os << row.name;
}

const AccessibleCase kAccessibleCases[] = {
    {"a field under its label", IDC_FIRST, QAccessible::EditableText, "Value"},
    {"a field beside, not under, the label", IDC_SECOND, QAccessible::EditableText, ""},
    {"a slider further down than a label's gap", IDC_TRACK, QAccessible::Slider, ""},
    {"a check box, named by its text", IDC_CHECK, QAccessible::CheckBox, "Check"},
    {"a radio button of the toolkit's own group", IDC_ONE, QAccessible::RadioButton, "One"},
    {"the other radio button", IDC_TWO, QAccessible::RadioButton, "Two"},
    {"a push button", IDC_LAST, QAccessible::Button, "Last"},
};

class ToolkitAccessibilityOfControl : public testing::TestWithParam<AccessibleCase> {};

// What a screen reader announces for each control: its role, and its name, which a field or a
// slider takes from the label just above it.
TEST_P(ToolkitAccessibilityOfControl, ControlsHaveTheirRoleAndTheLabelAboveAsTheirName) {
    const AccessibleCase& row = GetParam();
    CTestDialog dialog;
    ASSERT_TRUE(dialog.Create());
    QAccessibleInterface* accessible = AccessibleOf(dialog, row.id);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), row.role);
    EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), row.accessibleName);
}

INSTANTIATE_TEST_SUITE_P(, ToolkitAccessibilityOfControl, testing::ValuesIn(kAccessibleCases),
                         RowNamed());

// The picture is an image with a name, and its description tells what it shows (Qt announces a
// change of it to a screen reader that listens; the offscreen platform has none).
TEST(ToolkitAccessibility, ThePictureIsANamedImageWhoseDescriptionFollowsTheProgram) {
    CTestDialog dialog;
    ASSERT_TRUE(dialog.Create());
    QWidget* view = dialog.GetWidget()->findChild<QWidget*>(QStringLiteral("clientView"));
    ASSERT_NE(view, nullptr);
    dialog.SetClientAccessibleName("The apparatus");
    dialog.SetClientToolTip("Right click: the window menu");
    dialog.SetClientAccessibleDescription("At rest, no cargo");

    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->role(), QAccessible::Graphic);
    EXPECT_EQ(picture->text(QAccessible::Name), QStringLiteral("The apparatus"));
    EXPECT_EQ(picture->text(QAccessible::Description), QStringLiteral("At rest, no cargo"));
    EXPECT_EQ(view->toolTip(), QStringLiteral("Right click: the window menu"));
}

}  // namespace
