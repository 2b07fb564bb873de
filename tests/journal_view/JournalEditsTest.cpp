#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "JournalEdits.h"
#include "Readings.h"

namespace {

const CSetUp kSetUp{kAllCargo, 1, 20, 6.3};  // the gate at 1.00 s

// A journal of four runs, the last stopped before the marker, on a file of the student's, with
// the moves of its document written down as whoever keeps its file hears of them.
class JournalEditsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const int ms : {1000, 1100, 1200, 900}) {
            Run(ms);
        }
        journal.SetNote(1, "by eye");
        edits.SetDocument(QStringLiteral("/lab/mine.kalvex.csv"));
        edits.SetMover([this](const std::filesystem::path& path, bool saved) {
            moves.emplace_back(path.string(), saved);
        });
    }

    void Run(int ms) {
        journal.OnNewExperiment();
        journal.OnStart();
        journal.OnStop(ReadingOf(kSetUp, ms));
    }

    CJournal journal;
    CJournalEdits edits{journal};
    std::vector<std::pair<std::string, bool>> moves;
};

// Each change is a step: undone, the journal is as it was before it, and redone, as after it.
TEST_F(JournalEditsTest, EveryChangeIsUndoneAndRedoneAsItWas) {
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"rows deleted",
         [this] {
             edits.DeleteRows({1, 3});
         }},
        {"a note", [this] { EXPECT_TRUE(edits.SetNote(0, "late")); }},
        {"a note cleared", [this] { EXPECT_TRUE(edits.SetNote(1, "")); }},
        {"a run left out", [this] { EXPECT_TRUE(edits.LeaveOut(2, "slipped")); }},
        {"a run not reached taken in", [this] { edits.TakeBack(3); }},
        {"a new journal", [this] { edits.NewJournal(); }},
        {"a journal opened", [this] { edits.Open("/lab/other.kalvex.csv", {}); }},
    };
    for (const auto& c : changes) {
        const std::vector<CJournalRow> before = journal.GetRows();
        const QString beforeDocument = edits.Document();
        c.change();
        const std::vector<CJournalRow> after = journal.GetRows();
        const QString afterDocument = edits.Document();
        ASSERT_TRUE(edits.Stack().canUndo()) << c.name;
        EXPECT_NE(before, after) << c.name;
        edits.Stack().undo();
        EXPECT_EQ(before, journal.GetRows()) << c.name;
        EXPECT_EQ(beforeDocument, edits.Document()) << c.name;
        edits.Stack().redo();
        EXPECT_EQ(after, journal.GetRows()) << c.name;
        EXPECT_EQ(afterDocument, edits.Document()) << c.name;
        edits.Stack().undo();
    }
}

// What changes nothing is no step: the same note again, a reason past what the notes hold, a
// run that cannot be taken back, nothing selected to delete.
TEST_F(JournalEditsTest, WhatChangesNothingIsNoStep) {
    EXPECT_TRUE(edits.SetNote(1, "by eye"));
    edits.TakeBack(0);
    edits.DeleteRows({9});
    EXPECT_TRUE(edits.LeaveOut(3, "late")) << "a run that does not count is not left out";
    EXPECT_TRUE(edits.LeaveOut(7, "late"));
    EXPECT_EQ(0, edits.Stack().count());
}

// Runs that STOP records are no step, and no undo takes them away: deleted rows go back before
// them, and a document swapped back has the runs recorded on it.
TEST_F(JournalEditsTest, RunsRecordedMeanwhileStay) {
    edits.DeleteRows({0});
    Run(1000);
    edits.Stack().undo();
    ASSERT_EQ(5u, journal.GetRows().size());
    EXPECT_EQ(1, journal.GetRows()[0].run);
    EXPECT_EQ(5, journal.GetRows()[4].run) << "the run recorded after the delete";

    edits.NewJournal();
    Run(1000);
    edits.Stack().undo();
    EXPECT_EQ(5u, journal.GetRows().size());
    edits.Stack().redo();
    ASSERT_EQ(1u, journal.GetRows().size()) << "the run recorded on the new journal";
}

// The document moves before its rows change, each way, so that each file gets its own rows; a
// save moves it with no step of its own.
TEST_F(JournalEditsTest, TheDocumentMovesWithTheStepsAndTheSave) {
    edits.Open("/lab/other.kalvex.csv", {});
    edits.NewJournal();
    edits.Stack().undo();
    edits.Stack().undo();
    edits.SavedAs("/lab/copy.kalvex.csv");
    const std::vector<std::pair<std::string, bool>> expected = {
        {"/lab/other.kalvex.csv", false}, {"", false},
        {"/lab/other.kalvex.csv", false}, {"/lab/mine.kalvex.csv", false},
        {"/lab/copy.kalvex.csv", true},
    };
    EXPECT_EQ(expected, moves);
    EXPECT_EQ(QStringLiteral("/lab/copy.kalvex.csv"), edits.Document());
    EXPECT_FALSE(edits.Stack().canUndo()) << "the save is no step";
}

}  // namespace
