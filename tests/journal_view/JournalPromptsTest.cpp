#include <gtest/gtest.h>

#include <QApplication>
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

#include "JournalPrompts.h"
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

// Qt's file dialog reads a typed name with double quotes as a list of quoted names: "a\"b.csv"
// would be saved as b.csv, and "my \"q\" x.csv" as q.csv.
TEST(JournalViewPrompts, ASaveNameWithADoubleQuoteIsRefusedAndAnyOtherTakenAsTyped) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct {
        const char* name;
        QString typed;
        QString saved;  // empty: refused
    } cases[] = {
        {"a quote inside", "a\"b.csv", ""},
        {"a word in quotes", "my \"q\" x.csv", ""},
        {"blanks", "my q x.csv", "my q x.csv"},
        {"no suffix", "runs", "runs.csv"},
    };
    const CJournalPrompts prompts = CJournalPrompts::Standard();
    for (const auto& c : cases) {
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
            EXPECT_EQ(refusals, QStringList{CSaveFileDialog::RefusalText(typed)}) << c.name;
            EXPECT_EQ(path, mended) << c.name << ": the name mended in the dialog";
        } else {
            EXPECT_TRUE(refusals.isEmpty()) << c.name;
            EXPECT_EQ(path, folder.filePath(c.saved)) << c.name;
        }
    }
}

TEST(JournalViewPrompts, TheSaveDialogWithAChoiceTellsWhichKindWasChosen) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QStringList kinds = {"CSV, decimal point (*.csv)", "CSV, decimal comma (*.csv)"};
    const CJournalPrompts prompts = CJournalPrompts::Standard();
    for (int kind = 0; kind < kinds.size(); ++kind) {
        WhenModalShows<QFileDialog>([&](QFileDialog& dialog) {
            dialog.selectNameFilter(kinds[kind]);
            TypeAndEnter(dialog, folder.filePath("runs.csv"));
        });
        const CSaveChoice choice = prompts.saveChoosing(nullptr, "Export", "journal.csv", kinds);
        EXPECT_EQ(choice.path, folder.filePath("runs.csv")) << kind;
        EXPECT_EQ(choice.kind, kind);
    }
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

TEST(JournalViewPrompts, ConfirmationIsYesOnlyWhenTheStudentSaysSo) {
    const struct {
        const char* name;
        std::function<void(QMessageBox&)> answer;
        bool expected;
    } cases[] = {
        {"Yes", [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }, true},
        {"No", [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }, false},
        {"Enter takes No", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, false},
    };
    const CJournalPrompts prompts = CJournalPrompts::Standard();
    for (const auto& c : cases) {
        WhenBoxShows(c.answer);
        EXPECT_EQ(c.expected, prompts.confirm(nullptr, "Remove all 5 runs?")) << c.name;
    }
}

}  // namespace
