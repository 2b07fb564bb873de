#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include "TestDialog.h"
#include "TextContrast.h"

namespace {

// A desktop in a dark theme, as a platform theme sets it for the whole application: light text
// on dark windows and fields.
QPalette DarkPalette() {
    return {QColor(53, 53, 53), QColor(45, 45, 45)};
}

class ToolkitDialogPalette : public testing::Test {
protected:
    void SetUp() override { QApplication::setPalette(DarkPalette()); }
    void TearDown() override { QApplication::setPalette(m_previous); }

    QPalette m_previous = QApplication::palette();
};

// The classic dialog keeps its fixed light background, so its texts must not take the desktop's
// light text colour.
TEST_F(ToolkitDialogPalette, EveryTextReadsOnTheFixedBackgroundUnderADarkDesktopPalette) {
    CTestDialog dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(SW_SHOW);
    dialog.Edit(IDC_FIRST)->setText(QStringLiteral("12.5"));
    dialog.Edit(IDC_SECOND)->setText(QStringLiteral("7"));
    QWidget* window = dialog.GetWidget();
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(235, 235, 235));
    int texts = 0;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const bool hasText = qobject_cast<QLabel*>(control) != nullptr ||
                             qobject_cast<QAbstractButton*>(control) != nullptr ||
                             qobject_cast<QGroupBox*>(control) != nullptr ||
                             qobject_cast<QLineEdit*>(control) != nullptr;
        if (hasText && control->isVisible()) {
            ++texts;
            EXPECT_TRUE(TextReads(*control));
        }
    }
    EXPECT_GE(texts, 10) << "labels, buttons, fields, the check box, radio buttons, group box";
}

}  // namespace
