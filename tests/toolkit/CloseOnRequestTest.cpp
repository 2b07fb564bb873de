#include <gtest/gtest.h>

#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "MessageBox.h"
#include "SessionEnd.h"
#include "TestDialog.h"
#include "WinApp.h"
#include "WindowMessageBox.h"

namespace {

using Texts = std::vector<std::string>;

struct NestedCase {
    const char* name;
    // Opens what a handler would, inside the main window's run; each returns as it was closed.
    std::function<void(CTestDialog&, Texts&)> open;
    Texts returned;
};

// The program is asked to end while its main window runs modally and a handler of it has
// something open in a loop of its own.
TEST(ToolkitCloseOnRequest, ClosesWhatAHandlerHasOpenAsEscWouldAndThenTheMainWindow) {
    const NestedCase cases[] = {
        {"nothing open", [](CTestDialog&, Texts&) {}, {}},
        {"a message box",
         [](CTestDialog&, Texts& returned) {
             AfxMessageBox("Please enter a number.");
             returned.push_back("box closed");
         },
         {"box closed"}},
        {"a second box opened as the first was closed",
         [](CTestDialog&, Texts& returned) {
             AfxMessageBox("Please enter a number.");
             AfxMessageBox("Please enter a number.");
             returned.push_back("both closed");
         },
         {"both closed"}},
        {"a question",
         [](CTestDialog& dialog, Texts& returned) {
             const auto answer =
                 QMessageBox::question(dialog.GetWidget(), "Lab journal", "Remove all 5 runs?");
             returned.push_back(answer == QMessageBox::Yes ? "yes" : "not yes");
         },
         {"not yes"}},
        {"a file dialog",
         [](CTestDialog& dialog, Texts& returned) {
             QFileDialog files(dialog.GetWidget());
             returned.push_back(files.exec() == QDialog::Accepted ? "a file" : "no file");
         },
         {"no file"}},
        {"the window menu",
         [](CTestDialog& dialog, Texts& returned) {
             dialog.OnWindowMenu(40, 40);
             returned.push_back("menu closed");
         },
         {"menu closed"}},
    };
    for (const NestedCase& row : cases) {
        CWinApp app("kalvex");
        const MessageBoxHandler previous = InstallWindowMessageBox();
        CTestDialog dialog;
        app.m_pMainWnd = &dialog;
        Texts returned;
        INT_PTR result = 0;
        {
            const CSession session;
            result = RunModal(dialog, [&] {
                QTimer::singleShot(20, [] { AfxCloseOnRequest(); });
                row.open(dialog, returned);
            });
        }
        app.m_pMainWnd = nullptr;
        InstallMessageBoxHandler(previous);

        EXPECT_EQ(result, IDCANCEL) << row.name;
        EXPECT_EQ(returned, row.returned) << row.name;
        EXPECT_TRUE(dialog.m_log.empty() || dialog.m_log.back() == "WM_DESTROY") << row.name;
    }
}

}  // namespace
