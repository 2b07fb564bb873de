#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "MessageRecorder.h"
#include "RowName.h"
#include "TestDialog.h"

namespace {

// A built test dialog, shown and active, so that focus and selection are the real ones.
class ToolkitDataExchange : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dialog.Create());
        m_dialog.ShowWindow(SW_SHOW);
        m_dialog.GetWidget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_dialog.GetWidget()));
        m_dialog.ClearLog();
    }

    std::string Text(int id) const { return m_dialog.Edit(id)->text().toStdString(); }
    void Type(int id, const char* text) const { m_dialog.Edit(id)->setText(text); }

    CTestDialog m_dialog;
    CMessageRecorder m_messages;
};

struct WriteCase {
    const char* name;
    double value;
    const char* text;
};

void PrintTo(const WriteCase& row, std::ostream* os) {
    *os << row.name;
}

const WriteCase kWriteCases[] = {
    {"zero", 0.0, "0"},
    {"five hundredths", 0.05, "0.05"},
    {"R at 55", 0.1375, "0.1375"},
    {"all cargo", 0.2, "0.2"},
    {"123 frames", 1.23, "1.23"},
    {"tiny", 1e-05, "1e-05"},
    {"upper bound", 150.0, "150"},
    {"thirds", 1.0 / 3.0, "0.333333333333333"},
};

class ToolkitDataExchangeWrite : public ToolkitDataExchange,
                                 public testing::WithParamInterface<WriteCase> {};

TEST_P(ToolkitDataExchangeWrite, WritesEachMemberAsAtMostFifteenSignificantDigits) {
    const WriteCase& row = GetParam();
    m_dialog.m_dSecond = row.value;
    EXPECT_TRUE(m_dialog.UpdateData(FALSE));
    EXPECT_EQ(Text(IDC_SECOND), row.text);
    EXPECT_TRUE(m_dialog.m_log.empty()) << "writing fired " << m_dialog.m_log.front();
}

INSTANTIATE_TEST_SUITE_P(, ToolkitDataExchangeWrite, testing::ValuesIn(kWriteCases), RowNamed());

struct ReadCase {
    const char* name;
    const char* text;
    bool accepted;
    double value;  // the member afterwards
};

void PrintTo(const ReadCase& row, std::ostream* os) {
    *os << row.name;
}

const ReadCase kReadCases[] = {
    {"plain", "12", true, 12.0},        {"blanks around", " 12 ", true, 12.0},
    {"leading point", ".5", true, 0.5}, {"exponent", "1e3", true, 1000.0},
    {"letters", "abc", false, 4.0},     {"decimal comma", "1,5", false, 4.0},
    {"empty", "", false, 4.0},          {"minus zero", "-0", false, 4.0},
};

class ToolkitDataExchangeRead : public ToolkitDataExchange,
                                public testing::WithParamInterface<ReadCase> {};

TEST_P(ToolkitDataExchangeRead, ReadsAFieldByTheDialogNumberRules) {
    const ReadCase& row = GetParam();
    m_dialog.m_dSecond = 4.0;
    Type(IDC_FIRST, "1");
    Type(IDC_SECOND, row.text);
    m_messages.Clear();
    EXPECT_EQ(m_dialog.UpdateData(TRUE), row.accepted ? TRUE : FALSE);
    EXPECT_DOUBLE_EQ(m_dialog.m_dSecond, row.value);
    const std::vector<std::string> expected =
        row.accepted ? std::vector<std::string>{}
                     : std::vector<std::string>{"Please enter a number."};
    EXPECT_EQ(m_messages.Texts(), expected);
}

INSTANTIATE_TEST_SUITE_P(, ToolkitDataExchangeRead, testing::ValuesIn(kReadCases), RowNamed());

TEST_F(ToolkitDataExchange, LeavesAFieldWhoseTextIsAlreadyEqualUntouched) {
    m_dialog.m_dSecond = 0.1375;
    ASSERT_TRUE(m_dialog.UpdateData(FALSE));
    QLineEdit* field = m_dialog.Edit(IDC_SECOND);
    field->setFocus();
    field->setSelection(2, 3);
    m_dialog.ClearLog();

    ASSERT_TRUE(m_dialog.UpdateData(FALSE));

    EXPECT_EQ(field->selectionStart(), 2);
    EXPECT_EQ(field->selectedText().toStdString(), "137");
    EXPECT_EQ(field->cursorPosition(), 5);
    EXPECT_TRUE(m_dialog.m_log.empty()) << m_dialog.m_log.front();
}

struct RefusalCase {
    const char* name;
    const char* first;
    const char* second;
    const char* message;
    int refusedField;
    double firstAfter;  // the members afterwards; both were 3 and 4 before
    double secondAfter;
};

void PrintTo(const RefusalCase& row, std::ostream* os) {
    *os << row.name;
}

const RefusalCase kRefusalCases[] = {
    {"first not a number", "abc", "7", "Please enter a number.", IDC_FIRST, 3.0, 4.0},
    {"first out of range", "200", "7", "Please enter a number between 0 and 150.", IDC_FIRST, 200.0,
     4.0},
    {"first below range", "-1", "7", "Please enter a number between 0 and 150.", IDC_FIRST, -1.0,
     4.0},
    {"second not a number", "12", "x", "Please enter a number.", IDC_SECOND, 12.0, 4.0},
};

class ToolkitDataExchangeRefusal : public ToolkitDataExchange,
                                   public testing::WithParamInterface<RefusalCase> {};

TEST_P(ToolkitDataExchangeRefusal, ARefusalTellsWhyPointsAtTheFieldAndSkipsTheRest) {
    const RefusalCase& row = GetParam();
    m_dialog.m_dFirst = 3.0;
    m_dialog.m_dSecond = 4.0;
    Type(IDC_FIRST, row.first);
    Type(IDC_SECOND, row.second);
    m_dialog.Button(IDOK)->setFocus();
    m_messages.Clear();

    EXPECT_FALSE(m_dialog.UpdateData(TRUE));

    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{row.message});
    EXPECT_EQ(m_messages.Messages().front().type, MB_ICONEXCLAMATION);
    EXPECT_DOUBLE_EQ(m_dialog.m_dFirst, row.firstAfter);
    EXPECT_DOUBLE_EQ(m_dialog.m_dSecond, row.secondAfter);
    QLineEdit* refused = m_dialog.Edit(row.refusedField);
    EXPECT_EQ(QApplication::focusWidget(), refused);
    EXPECT_EQ(refused->selectedText(), refused->text());
    EXPECT_FALSE(refused->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(, ToolkitDataExchangeRefusal, testing::ValuesIn(kRefusalCases),
                         RowNamed());

TEST_F(ToolkitDataExchange, BindsTheSliderAtTheFirstExchangeOnly) {
    CTestDialog fresh;
    EXPECT_EQ(fresh.m_slider.GetSafeHwnd(), nullptr);
    ASSERT_TRUE(fresh.Create());
    EXPECT_EQ(fresh.GetDlgItem(IDC_TRACK), &fresh.m_slider);
    const HWND bound = fresh.m_slider.GetSafeHwnd();
    ASSERT_TRUE(fresh.UpdateData(TRUE));
    EXPECT_EQ(fresh.m_slider.GetSafeHwnd(), bound);
    EXPECT_EQ(CWnd::FromHandle(bound), &fresh.m_slider);
}

TEST_F(ToolkitDataExchange, DropsNotificationsOfTheDialogsControlsWhileItRuns) {
    // The refusal's message box is up while the exchange runs; whatever changes a field then
    // (here: typing into the second one) reaches no handler.
    QLineEdit* second = m_dialog.Edit(IDC_SECOND);
    const MessageBoxHandler previous =
        InstallMessageBoxHandler([second](std::string_view, unsigned) {
            QTest::keyClick(second, Qt::Key_9);
            return IDOK;
        });
    Type(IDC_FIRST, "abc");

    EXPECT_FALSE(m_dialog.UpdateData(TRUE));
    InstallMessageBoxHandler(previous);

    EXPECT_EQ(second->text().toStdString(), "09");
    EXPECT_TRUE(m_dialog.m_log.empty()) << m_dialog.m_log.front();
    QTest::keyClick(second, Qt::Key_8);
    EXPECT_EQ(m_dialog.m_log, (std::vector<std::string>{"EN_UPDATE 1002", "EN_CHANGE 1002"}));
}

}  // namespace
