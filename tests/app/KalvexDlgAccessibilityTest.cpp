#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <cstdio>
#include <string>

#include "BoundedWait.h"
#include "LabDialog.h"
#include "Laboratory.h"
#include "Resource.h"

namespace {

struct ControlCase {
    int id;
    QAccessible::Role role;
    const char* name;
};

std::string RoleName(QAccessible::Role role) {
    switch (role) {
        case QAccessible::EditableText:
            return "editable text";
        case QAccessible::Slider:
            return "slider";
        case QAccessible::RadioButton:
            return "radio button";
        case QAccessible::CheckBox:
            return "check box";
        case QAccessible::Button:
            return "push button";
        case QAccessible::Graphic:
            return "image";
        default:
            return "role " + std::to_string(static_cast<int>(role));
    }
}

class KalvexDlgAccessibility : public CLabDialogFixture {
protected:
    QAccessibleInterface* AccessibleOf(int id) {
        return QAccessible::queryAccessibleInterface(m_dialog.GetDlgItem(id)->GetWidget());
    }
    QAccessibleInterface* Picture() {
        return QAccessible::queryAccessibleInterface(
            m_dialog.GetWidget()->findChild<QWidget*>(QStringLiteral("clientView")));
    }
    std::string Description() { return Picture()->text(QAccessible::Description).toStdString(); }
};

// What a screen reader finds in the laboratory, control by control; the test prints it as a
// dump.
TEST_F(KalvexDlgAccessibility, EveryControlHasItsRoleAndAName) {
    const ControlCase controls[] = {
        {IDOK, QAccessible::Button, "OK"},
        {IDCANCEL, QAccessible::Button, "Cancel"},
        {static_cast<int>(ID_HELP), QAccessible::Button, "Help"},
        {IDC_NEW_EXPERIMENT, QAccessible::Button, "New experiment"},
        {IDC_START, QAccessible::Button, "START"},
        {IDC_STOP, QAccessible::Button, "STOP"},
        {IDC_HEIGHT, QAccessible::EditableText, "h, sm"},
        {IDC_TIME, QAccessible::EditableText, "time, s"},
        {IDC_CARGO20, QAccessible::CheckBox, "20 grams"},
        {IDC_CARGO30, QAccessible::CheckBox, "30 grams"},
        {IDC_CARGO40, QAccessible::CheckBox, "40 grams"},
        {IDC_CARGO50, QAccessible::CheckBox, "50 grams"},
        {IDC_CARGO60, QAccessible::CheckBox, "60 grams"},
        {IDC_MASS, QAccessible::EditableText, "General cargoes massa, kg"},
        {IDC_SMALL_PULLEY, QAccessible::RadioButton, "Small pulley"},
        {IDC_BIG_PULLEY, QAccessible::RadioButton, "Big pulley"},
        {IDC_SLIDER, QAccessible::Slider, "Set the R value using the slider"},
        {IDC_RADIUS, QAccessible::EditableText, "R, m"},
    };
    for (const ControlCase& control : controls) {
        QAccessibleInterface* accessible = AccessibleOf(control.id);
        if (accessible == nullptr) {
            ADD_FAILURE() << control.name << ": nothing for a screen reader";
            continue;
        }
        const std::string name = accessible->text(QAccessible::Name).toStdString();
        std::printf("%-14s %s\n", RoleName(accessible->role()).c_str(), name.c_str());
        EXPECT_EQ(accessible->role(), control.role) << control.name;
        EXPECT_EQ(name, control.name);
    }
    ASSERT_NE(Picture(), nullptr);
    std::printf("%-14s %s: %s\n", RoleName(Picture()->role()).c_str(),
                Picture()->text(QAccessible::Name).toStdString().c_str(), Description().c_str());
    EXPECT_EQ(Picture()->role(), QAccessible::Graphic);
    EXPECT_EQ(Picture()->text(QAccessible::Name), QStringLiteral("Picture of the apparatus"));
}

// The picture's description follows the set-up and the run.
TEST_F(KalvexDlgAccessibility, ThePicturesDescriptionFollowsTheApparatus) {
    EXPECT_EQ(Description(),
              "No cargo on the small pulley; rod weights at R = 0.05 m; height marker at 0 cm; "
              "last run 0 s.");
    m_dialog.Click(IDC_CARGO60);
    m_dialog.Click(IDC_BIG_PULLEY);
    ReplaceText(m_dialog.Field(IDC_HEIGHT), QStringLiteral("50"));
    DragThumbTo(m_dialog.Slider(), 58);
    EXPECT_EQ(Description(),
              "Cargo 60 g (0.06 kg) on the big pulley; rod weights at R = 0.145 m; height marker "
              "at 50 cm; last run 0 s.");
    m_dialog.Click(IDC_START);
    EXPECT_EQ(Description(),
              "Cargo 60 g (0.06 kg) on the big pulley; rod weights at R = 0.145 m; height marker "
              "at 50 cm; the cargo is falling.");
    ASSERT_TRUE(WaitUntil([] { return g_nElapsed >= 20; }));
    m_dialog.Click(IDC_STOP);
    ASSERT_TRUE(WorkersEnded());
    EXPECT_EQ(Description(),
              "Cargo 60 g (0.06 kg) on the big pulley; rod weights at R = 0.145 "
              "m; height marker at 50 cm; last run " +
                  m_dialog.Text(IDC_TIME) + " s.");
    EXPECT_EQ(m_dialog.GetWidget()
                  ->findChild<QWidget*>(QStringLiteral("clientView"))
                  ->toolTip()
                  .toStdString(),
              "Right click or Shift+F10: the window menu, with the lab journal (Ctrl+J)");
}

}  // namespace
