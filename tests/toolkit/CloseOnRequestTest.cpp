#include <gtest/gtest.h>

#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "MessageBox.h"
#include "RowName.h"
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

void PrintTo(const NestedCase& row, std::ostream* os) {
    *os << row.name;
}

const NestedCase kNestedCases[] = {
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

class ToolkitCloseOnRequestNested : public testing::TestWithParam<NestedCase> {};

// The program is asked to end while its main window runs modally and a handler of it has
// something open in a loop of its own.
TEST_P(ToolkitCloseOnRequestNested, ClosesWhatAHandlerHasOpenAsEscWouldAndThenTheMainWindow) {
    const NestedCase& row = GetParam();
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

    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(returned, row.returned);
    EXPECT_TRUE(dialog.m_log.empty() || dialog.m_log.back() == "WM_DESTROY");
}

INSTANTIATE_TEST_SUITE_P(, ToolkitCloseOnRequestNested, testing::ValuesIn(kNestedCases),
                         RowNamed());

}  // namespace
