#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <ostream>
#include <string>

#include "IconImage.h"
#include "MessageRecorder.h"
#include "ResourceLoad.h"
#include "RowName.h"
#include "SystemMetrics.h"
#include "TestDialog.h"
#include "WinApp.h"
#include "WindowMessageBox.h"

namespace {

struct NameCase {
    const char* name;
    const char* programPath;
    const char* appName;
};

void PrintTo(const NameCase& row, std::ostream* os) {
    *os << row.name;
}

const NameCase kNameCases[] = {
    {"installed program", "/usr/local/bin/kalvex", "kalvex"},
    {"started from the build", "./kalvex", "kalvex"},
    {"with an extension", "C:/lab/kalvex.exe", "kalvex"},
    {"bare name", "kalvex", "kalvex"},
};

class ToolkitApplicationName : public testing::TestWithParam<NameCase> {};

TEST_P(ToolkitApplicationName, IsNamedAfterItsProgramFileLessTheExtension) {
    const NameCase& row = GetParam();
    CWinApp app;
    app.NameAfterProgram(row.programPath);
    EXPECT_EQ(app.GetAppName(), row.appName);
    EXPECT_EQ(AfxGetAppName(), row.appName);
}

INSTANTIATE_TEST_SUITE_P(, ToolkitApplicationName, testing::ValuesIn(kNameCases), RowNamed());

TEST(ToolkitApplication, KeepsAGivenNameAndIsFoundWhileItLives) {
    {
        CWinApp app("given");
        app.NameAfterProgram("/usr/bin/kalvex");
        EXPECT_EQ(AfxGetApp(), &app);
        EXPECT_EQ(AfxGetAppName(), "given");
    }
    EXPECT_EQ(AfxGetApp(), nullptr);
    EXPECT_EQ(AfxGetAppName(), QApplication::applicationName().toStdString());
}

TEST(ToolkitApplication, TheRealMessageBoxWarnsUnderTheApplicationsNameWithOneOK) {
    const CWinApp app("kalvex");
    const MessageBoxHandler previous = InstallWindowMessageBox();
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::string title;
    std::string text;
    QMessageBox::StandardButtons buttons;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        icon = box->icon();
        title = box->windowTitle().toStdString();
        text = box->text().toStdString();
        buttons = box->standardButtons();
        format = box->textFormat();
        box->button(QMessageBox::Ok)->click();
    });
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    guard.start(5000);

    const int answer = AfxMessageBox("Please enter a number.", MB_ICONEXCLAMATION);
    InstallMessageBoxHandler(previous);

    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(title, "kalvex");
    EXPECT_EQ(text, "Please enter a number.");
    EXPECT_EQ(buttons, QMessageBox::Ok);
    EXPECT_EQ(format, Qt::PlainText) << "the text as it is, never guessed to be markup";
}

TEST(ToolkitApplication, LoadsIconsAndStringsFromTheResourceTable) {
    const HICON icon = LoadIcon(IDI_TEST);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(LoadIcon(IDI_TEST), icon);
    EXPECT_EQ(icon->large.size(), QSize(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)));
    EXPECT_EQ(icon->small.size(), QSize(16, 16));
    EXPECT_EQ(LoadIcon(999), nullptr);

    EXPECT_EQ(LoadString(IDS_TEST), "&About Test...");
    EXPECT_EQ(LoadString(IDS_EMPTY), "");
    EXPECT_EQ(LoadString(999), "");
    EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
    EXPECT_EQ(GetSystemMetrics(SM_CYICON), 32);
}

TEST(ToolkitApplication, HelpEndsQuietlyAndTheClassicSwitchesChangeNothing) {
    const CWinApp app("kalvex");
    CMessageRecorder messages;
    CTestDialog dialog;
    ASSERT_TRUE(dialog.Create());
    AfxEnableControlContainer();
    EXPECT_TRUE(AfxGetApp()->Enable3dControlsStatic());
    EXPECT_TRUE(dialog.WinHelp(0, HELP_QUIT));
    EXPECT_TRUE(messages.Texts().empty());
}

}  // namespace
