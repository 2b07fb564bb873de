#include <QFile>
#include <QTemporaryDir>

#include "JournalViewFixture.h"

namespace {

class JournalViewClose : public JournalWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        Run(kHeavy, 4000);
    }

    QTemporaryDir folder;
};

TEST_F(JournalViewClose, AsksOnceWhenRowsWereNeverExported) {
    const struct {
        const char* name;
        CloseAnswer answer;
        const char* file;  // the save dialog's pick; nullptr: cancelled
        bool closes;
        bool exported;
    } cases[] = {
        {"export", CloseAnswer::Export, "runs.csv", true, true},
        {"export, file dialog cancelled", CloseAnswer::Export, nullptr, false, false},
        {"export fails", CloseAnswer::Export, "missing/runs.csv", false, false},
        {"discard", CloseAnswer::Discard, "runs.csv", true, false},
        {"cancel", CloseAnswer::Cancel, "runs.csv", false, false},
    };
    for (const auto& c : cases) {
        journal.SetNote(0, c.name);  // unexported again
        prompts = CPromptRecorder();
        Window().SetPrompts(prompts.Prompts());
        prompts.closeAnswer = c.answer;
        prompts.path = c.file != nullptr ? folder.filePath(c.file) : QString();
        QFile::remove(folder.filePath("runs.csv"));

        EXPECT_EQ(c.closes, Window().ConfirmClose(nullptr)) << c.name;
        EXPECT_EQ(1, prompts.questions.size()) << c.name;
        EXPECT_EQ(c.exported, !journal.HasUnexportedRows()) << c.name;
        EXPECT_EQ(c.exported, QFile::exists(folder.filePath("runs.csv"))) << c.name;
        EXPECT_EQ(c.answer == CloseAnswer::Export && c.file != nullptr && !c.exported,
                  prompts.reports.size() == 1)
            << c.name;
    }
}

TEST_F(JournalViewClose, ClosesWithoutAskingWhenNothingIsUnexported) {
    const struct {
        const char* name;
        std::function<void()> prepare;
    } cases[] = {
        {"exported", [this] { journal.MarkExported(); }},
        {"empty", [this] { journal.Clear(); }},
    };
    for (const auto& c : cases) {
        c.prepare();
        EXPECT_TRUE(Window().ConfirmClose(nullptr)) << c.name;
        EXPECT_TRUE(prompts.questions.isEmpty()) << c.name;
    }
}

TEST_F(JournalViewClose, ClosingTheWindowHidesItAndKeepsTheRows) {
    ShowActive();
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(1u, journal.GetRows().size());
    EXPECT_TRUE(prompts.questions.isEmpty());
    Window().ShowAndRaise();
    EXPECT_EQ(1, Runs().rowCount());
}

}  // namespace
