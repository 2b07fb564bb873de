#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "JournalPrompts.h"
#include "RowName.h"
#include "SaveFileDialog.h"

namespace {

constexpr int kPollMs = 10;
constexpr int kMaxPolls = 500;  // 5 s for the box to show up

// Once a modal dialog of type `Modal` runs, hands it to `answer`; one that never shows up is
// left to the test's time-out.
template <typename Modal>
void WhenModalShows(std::function<void(Modal&)> answer) {
    auto* timer = new QTimer;
    auto polls = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, polls, answer] {
        auto* modal = qobject_cast<Modal*>(QApplication::activeModalWidget());
        if (modal != nullptr && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            answer(*modal);
        } else if (++*polls > kMaxPolls) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(kPollMs);
}

void WhenBoxShows(std::function<void(QMessageBox&)> answer) {
    WhenModalShows<QMessageBox>(std::move(answer));
}

// Types `name` into the file dialog's name field and presses Enter, as the student does.
void TypeAndEnter(QFileDialog& dialog, const QString& name) {
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(field, nullptr);
    field->setText(name);
    QTest::keyClick(field, Qt::Key_Return);
}

struct SaveNameCase {
    const char* name;
    QString typed;
    QString saved;  // empty: refused
};

void PrintTo(const SaveNameCase& c, std::ostream* os) {
    *os << c.name;
}

const SaveNameCase kSaveNameCases[] = {
    {"a quote inside", "a\"b.csv", ""},
    {"a word in quotes", "my \"q\" x.csv", ""},
    {"a line break pasted", "runs\nof monday.csv", ""},
    {"a tab pasted", "runs\t2.csv", ""},
    {"a pattern", "*.csv", ""},
    {"a pattern of one letter", "run?.csv", ""},
    {"blanks", "my q x.csv", "my q x.csv"},
    {"no suffix", "runs", "runs.csv"},
    {"a hidden name without a suffix", ".runs", ".runs.csv"},
    {"a hidden name with one", ".runs.csv", ".runs.csv"},
};

class JournalViewPromptsSaveName : public testing::TestWithParam<SaveNameCase> {};

// Qt's file dialog reads a typed name with double quotes as a list of quoted names: "a\"b.csv"
// would be saved as b.csv. A pasted line break or tab would make a name that no file manager
// shows as typed, and "*.csv" is a pattern, which Qt's dialog would save as a file of that name.
TEST_P(JournalViewPromptsSaveName, ASaveNameThatNamesNoFileIsRefusedAndAnyOtherTakenAsTyped) {
    const SaveNameCase& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const CJournalPrompts prompts = CJournalPrompts::Standard();
    const QString typed = folder.filePath(c.typed);
    const QString mended = folder.filePath(QStringLiteral("mended.csv"));
    QStringList refusals;
    WhenModalShows<QFileDialog>([&](QFileDialog& dialog) {
        if (c.saved.isEmpty()) {
            WhenBoxShows([&](QMessageBox& box) {
                refusals << box.text();
                WhenModalShows<QFileDialog>(
                    [&](QFileDialog& again) { TypeAndEnter(again, mended); });
                box.accept();
            });
        }
        TypeAndEnter(dialog, typed);
    });

    const QString path = prompts.savePath(nullptr, "Save the journal as", "journal.csv",
                                          "CSV files (*.csv);;All files (*)");

    if (c.saved.isEmpty()) {
        EXPECT_EQ(refusals, QStringList{CSaveFileDialog::RefusalText(typed)});
        EXPECT_EQ(path, mended) << "the name mended in the dialog";
    } else {
        EXPECT_TRUE(refusals.isEmpty());
        EXPECT_EQ(path, folder.filePath(c.saved));
    }
}

INSTANTIATE_TEST_SUITE_P(, JournalViewPromptsSaveName, testing::ValuesIn(kSaveNameCases),
                         RowNamed());

struct KindChoiceCase {
    const char* name;
    int kind;  // of kKindsOfCsv
};

void PrintTo(const KindChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

const char* const kKindsOfCsv[] = {"CSV, decimal point (*.csv)", "CSV, decimal comma (*.csv)"};

const KindChoiceCase kKindChoiceCases[] = {{"decimal point", 0}, {"decimal comma", 1}};

class JournalViewPromptsKindChoice : public testing::TestWithParam<KindChoiceCase> {};

TEST_P(JournalViewPromptsKindChoice, TheSaveDialogWithAChoiceTellsWhichKindWasChosen) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QStringList kinds = {kKindsOfCsv[0], kKindsOfCsv[1]};
    const int kind = GetParam().kind;
    const CJournalPrompts prompts = CJournalPrompts::Standard();
    WhenModalShows<QFileDialog>([&](QFileDialog& dialog) {
        dialog.selectNameFilter(kinds[kind]);
        TypeAndEnter(dialog, folder.filePath("runs.csv"));
    });
    const CSaveChoice choice = prompts.saveChoosing(nullptr, "Export", "journal.csv", kinds);
    EXPECT_EQ(choice.path, folder.filePath("runs.csv"));
    EXPECT_EQ(choice.kind, kind);
}

INSTANTIATE_TEST_SUITE_P(, JournalViewPromptsKindChoice, testing::ValuesIn(kKindChoiceCases),
                         RowNamed());

struct EndingCase {
    const char* name;
    std::vector<Qt::Key> keys;  // on the dialog's list of kinds
    const char* saved;
};

void PrintTo(const EndingCase& c, std::ostream* os) {
    *os << c.name;
}

const EndingCase kEndingCases[] = {
    {"the kind offered", {}, "plot.png"},
    {"SVG chosen", {Qt::Key_Down}, "plot.svg"},
    {"SVG chosen, then PNG again", {Qt::Key_Down, Qt::Key_Up}, "plot.png"},
};

class JournalViewPromptsEnding : public testing::TestWithParam<EndingCase> {};

// A name typed without an ending gets the ending of the kind chosen, not of the one offered first.
TEST_P(JournalViewPromptsEnding, ANameWithoutAnEndingGetsTheChosenKindsEnding) {
    const EndingCase& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QStringList kinds = {"PNG images (*.png)", "SVG drawings (*.svg)"};
    const CJournalPrompts prompts = CJournalPrompts::Standard();
    WhenModalShows<QFileDialog>([&](QFileDialog& dialog) {
        auto* kindList = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(kindList, nullptr);
        for (const Qt::Key key : c.keys) {
            QTest::keyClick(kindList, key);
        }
        TypeAndEnter(dialog, folder.filePath("plot"));
    });
    const CSaveChoice choice = prompts.saveChoosing(nullptr, "Save plot", "plot.png", kinds);
    EXPECT_EQ(choice.path.toStdString(), folder.filePath(c.saved).toStdString());
}

INSTANTIATE_TEST_SUITE_P(, JournalViewPromptsEnding, testing::ValuesIn(kEndingCases), RowNamed());

TEST(JournalViewPrompts, AKindsEndingIsThatOfItsPattern) {
    EXPECT_EQ(CSaveFileDialog::SuffixOf("CSV, decimal comma (*.csv)"), "csv");
    EXPECT_EQ(CSaveFileDialog::SuffixOf("Lab journals (*.kalvex.csv)"), "kalvex.csv");
    EXPECT_EQ(CSaveFileDialog::SuffixOf("All files (*)"), "");
}

// A journal saved under a name without an ending gets the journal's double one, by which the
// desktop knows it.
TEST(JournalViewPrompts, AJournalsNameWithoutAnEndingGetsTheDoubleEnding) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    WhenModalShows<QFileDialog>(
        [&](QFileDialog& dialog) { TypeAndEnter(dialog, folder.filePath("monday")); });
    const QString path = CJournalPrompts::Standard().savePath(
        nullptr, "Save the journal as", "journal.kalvex.csv",
        "Lab journals (*.kalvex.csv);;CSV files (*.csv);;All files (*)");
    EXPECT_EQ(folder.filePath("monday.kalvex.csv").toStdString(), path.toStdString());
}

// The next file dialog, also of a program started anew, opens where the last file went.
TEST(JournalViewPrompts, FileDialogsOpenInTheFolderOfTheLastFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString saved = folder.filePath("runs.csv");
    WhenModalShows<QFileDialog>([&](QFileDialog& dialog) { TypeAndEnter(dialog, saved); });
    ASSERT_EQ(CJournalPrompts::Standard().savePath(nullptr, "Export", "journal.csv", "*.csv"),
              saved);

    QString opensIn;
    WhenModalShows<QFileDialog>([&](QFileDialog& dialog) {
        opensIn = dialog.directory().absolutePath();
        dialog.reject();
    });
    const CJournalPrompts afterARestart = CJournalPrompts::Standard();
    EXPECT_TRUE(afterARestart.openPath(nullptr, "Open", "*.csv").isEmpty());
    EXPECT_EQ(opensIn, QDir(folder.path()).absolutePath());
}

struct MessageCase {
    const char* name;
    std::function<void(const CJournalPrompts&, const QString&)> ask;
};

void PrintTo(const MessageCase& c, std::ostream* os) {
    *os << c.name;
}

const MessageCase kMessageCases[] = {
    {"a report",
     [](const CJournalPrompts& prompts, const QString& text) { prompts.report(nullptr, text); }},
    {"a question",
     [](const CJournalPrompts& prompts, const QString& text) { prompts.confirm(nullptr, text); }},
};

class JournalViewPromptsPlainText : public testing::TestWithParam<MessageCase> {};

// A message that names a file or quotes its field shows that text as it is: Qt's guess at rich
// text would lay out the markup and load its images from the disk (a named pipe hangs it).
TEST_P(JournalViewPromptsPlainText, MessagesShowFileTextAsPlainText) {
    const MessageCase& c = GetParam();
    const QString hostile = QStringLiteral("<b>lab.csv</b>: line 3, column 1: <img src=/dev/zero>");
    const CJournalPrompts prompts = CJournalPrompts::Standard();
    Qt::TextFormat format = Qt::AutoText;
    QString text;
    WhenBoxShows([&](QMessageBox& box) {
        format = box.textFormat();
        text = box.text();
        box.reject();
    });
    c.ask(prompts, hostile);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(text.toStdString(), hostile.toStdString());
}

INSTANTIATE_TEST_SUITE_P(, JournalViewPromptsPlainText, testing::ValuesIn(kMessageCases),
                         RowNamed());

struct ConfirmationCase {
    const char* name;
    std::function<void(QMessageBox&)> answer;
    bool expected;
};

void PrintTo(const ConfirmationCase& c, std::ostream* os) {
    *os << c.name;
}

const ConfirmationCase kConfirmationCases[] = {
    {"Yes", [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }, true},
    {"No", [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }, false},
    {"Enter takes No", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, false},
};

class JournalViewPromptsConfirmation : public testing::TestWithParam<ConfirmationCase> {};

TEST_P(JournalViewPromptsConfirmation, ConfirmationIsYesOnlyWhenTheStudentSaysSo) {
    const ConfirmationCase& c = GetParam();
    const CJournalPrompts prompts = CJournalPrompts::Standard();
    WhenBoxShows(c.answer);
    EXPECT_EQ(c.expected, prompts.confirm(nullptr, "Remove all 5 runs?"));
}

INSTANTIATE_TEST_SUITE_P(, JournalViewPromptsConfirmation, testing::ValuesIn(kConfirmationCases),
                         RowNamed());

}  // namespace
