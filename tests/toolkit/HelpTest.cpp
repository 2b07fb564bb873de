#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <string>
#include <vector>

#include "HelpWindow.h"
#include "MessageRecorder.h"
#include "TestDialog.h"

namespace {

using Texts = std::vector<std::string>;

CHelpWindow* ShownHelpWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* help = qobject_cast<CHelpWindow*>(window); help != nullptr && help->isVisible()) {
            return help;
        }
    }
    return nullptr;
}

// An application with a handbook of its own in a scratch folder.
class ToolkitHelp : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        QFile file(m_folder.filePath(QStringLiteral("index.html")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            "<html><head><title>Test handbook</title></head>"
            "<body><h1>Test handbook</h1><p>How to use it.</p></body></html>");
        m_handbook = file.fileName().toStdString();
    }
    void TearDown() override {
        if (CHelpWindow* help = ShownHelpWindow()) {
            help->close();
        }
        QCoreApplication::processEvents();
    }

    QTemporaryDir m_folder;
    std::string m_handbook;
    CMessageRecorder m_messages;
    CHelpApp m_app{"kalvex"};
};

TEST_F(ToolkitHelp, HelpShowsTheHandbookInOneHelpWindowTitledAsTheHandbook) {
    m_app.SetHelpFilePath(m_handbook);
    EXPECT_EQ(m_app.GetHelpFilePath(), m_handbook);
    m_app.OnHelp();
    m_app.OnHelp();
    CHelpWindow* help = ShownHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Test handbook"));
    EXPECT_TRUE(help->Browser()->toPlainText().contains(QStringLiteral("How to use it.")));
    int windows = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        windows += qobject_cast<CHelpWindow*>(window) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(windows, 1) << "a second Help raises the window that is there";
    EXPECT_TRUE(m_messages.Texts().empty());

    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help->Browser(), Qt::Key_Escape);
    EXPECT_EQ(ShownHelpWindow(), nullptr) << "Esc closes it";
}

TEST_F(ToolkitHelp, WithoutAHandbookHelpSaysThatNoneIsInstalled) {
    m_app.SetHelpFilePath(m_folder.filePath(QStringLiteral("missing.html")).toStdString());
    EXPECT_EQ(m_app.GetHelpFilePath(), "");
    m_app.OnHelp();
    EXPECT_EQ(ShownHelpWindow(), nullptr);
    EXPECT_EQ(m_messages.Texts(), Texts{"No help is installed for kalvex."});
}

TEST_F(ToolkitHelp, FOneInADialogGivesTheHelpCommand) {
    m_app.SetHelpFilePath(m_handbook);
    CTestDialog dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(SW_SHOW);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.GetWidget()));
    QTest::keyClick(dialog.Edit(IDC_FIRST), Qt::Key_F1);
    ASSERT_NE(ShownHelpWindow(), nullptr);
}

}  // namespace
