#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Journal.h"
#include "JournalFileReader.h"
#include "JournalFormat.h"
#include "NoteText.h"
#include "Readings.h"

namespace {

const CSetUp kSetUp{kAllCargo, 1, 20, 6.3};  // the gate at 1.00 s

// A journal with a finished run for each given time, each after "New experiment".
class JournalOfRuns : public ::testing::Test {
protected:
    void Run(const CRunReading& reading) {
        journal.OnNewExperiment();
        journal.OnStart();
        journal.OnStop(reading);
    }
    void Run(int elapsedMs) { Run(ReadingOf(kSetUp, elapsedMs)); }

    std::vector<int> Runs() const {
        std::vector<int> runs;
        for (const CJournalRow& row : journal.GetRows()) {
            runs.push_back(row.run);
        }
        return runs;
    }

    CJournal journal;
};

TEST_F(JournalOfRuns, RecordsWhatTheWindowShowed) {
    Run(1230);
    CSetUp big{{false, true, false, false, true}, 2, 55, 100.0};
    Run(ReadingOf(big, 2000));
    ASSERT_EQ(2u, journal.GetRows().size());
    const CJournalRow& row = journal.GetRows()[1];
    EXPECT_EQ(2, row.run);
    EXPECT_EQ(0.06 + 0.03, row.mass);
    EXPECT_EQ(0.04, row.pulleyRadius);
    EXPECT_EQ(0.1375, row.weightRadius);
    EXPECT_EQ(1.0, row.height);
    EXPECT_EQ(2.0, row.time);
    EXPECT_TRUE(row.IsValid());
}

TEST_F(JournalOfRuns, HeightOnlyForAnAcceptedEntryUpTo150Cm) {
    const struct {
        const char* name;
        double heightCm;
        bool accepted;
        std::optional<double> height;  // m
    } cases[] = {
        {"100 cm", 100.0, true, 1.0},
        {"150 cm", 150.0, true, 1.5},
        {"12.34 cm", 12.34, true, 0.1234},
        {"0 cm", 0.0, true, std::nullopt},
        {"150.5 cm", 150.5, true, std::nullopt},
        {"-1 cm", -1.0, true, std::nullopt},
        {"refused entry", 50.0, false, std::nullopt},
    };
    for (const auto& c : cases) {
        CRunReading reading = ReadingOf(kSetUp, 1000);
        reading.heightCm = c.heightCm;
        reading.heightAccepted = c.accepted;
        Run(reading);
        EXPECT_EQ(c.height, journal.GetRows().back().height) << c.name;
        if (!c.height) {
            EXPECT_EQ(CGateTime::State::None, journal.GetRows().back().gate.state) << c.name;
        }
    }
}

TEST_F(JournalOfRuns, LightGateOnlyForRowsThatCount) {
    Run(1000);
    journal.OnStart();
    journal.OnStop(ReadingOf(kSetUp, 1000));
    ASSERT_EQ(2u, journal.GetRows().size());
    EXPECT_EQ((CGateTime{CGateTime::State::Reached, 1.0}), journal.GetRows()[0].gate);
    EXPECT_EQ(RowReason::ContinuedRun, journal.GetRows()[1].reason);
    EXPECT_EQ(CGateTime::State::None, journal.GetRows()[1].gate.state);
}

TEST_F(JournalOfRuns, TimeSourceChoosesTheAnalysisTime) {
    Run(1100);
    Run(1300);
    ASSERT_EQ(1u, journal.GetSeries().size());
    EXPECT_DOUBLE_EQ(1.2, journal.GetSeries()[0].meanTime);
    journal.SetTimeSource(TimeSource::LightGate);
    EXPECT_EQ(1.0, journal.GetSeries()[0].meanTime);
    EXPECT_EQ(0.0, journal.GetSeries()[0].timeDeviation);
}

TEST_F(JournalOfRuns, DeletingRowsKeepsTheRunNumbers) {
    for (int i = 0; i < 4; ++i) {
        Run(1000);
    }
    journal.DeleteRows({3, 1, 1, 9});
    EXPECT_EQ((std::vector<int>{1, 3}), Runs()) << "index 9 does not exist, 1 is given twice";
    Run(1000);
    EXPECT_EQ((std::vector<int>{1, 3, 5}), Runs());
}

TEST_F(JournalOfRuns, ClearingStartsTheNumbersAgain) {
    Run(1000);
    Run(1000);
    journal.OnStart();
    journal.Clear();
    EXPECT_TRUE(journal.GetRows().empty());
    journal.OnStop(ReadingOf(kSetUp, 1000));
    ASSERT_EQ((std::vector<int>{1}), Runs()) << "the run in progress is still recorded";
    EXPECT_EQ(RowReason::ContinuedRun, journal.GetRows()[0].reason)
        << "clearing the table does not move the cargo back";
}

TEST_F(JournalOfRuns, UnexportedRowsUntilExported) {
    EXPECT_FALSE(journal.HasUnexportedRows()) << "new journal";
    Run(1000);
    Run(1000);
    EXPECT_TRUE(journal.HasUnexportedRows()) << "runs recorded";
    journal.MarkExported();
    EXPECT_FALSE(journal.HasUnexportedRows()) << "exported";
    journal.OnStop(ReadingOf(kSetUp, 1000));
    EXPECT_FALSE(journal.HasUnexportedRows()) << "a STOP that records nothing";
    journal.SetNote(0, "checked");
    EXPECT_TRUE(journal.HasUnexportedRows()) << "a note";
    journal.MarkExported();
    journal.SetTimeSource(TimeSource::LightGate);
    EXPECT_TRUE(journal.HasUnexportedRows()) << "the derived values changed";
    journal.MarkExported();
    journal.DeleteRows({0});
    EXPECT_TRUE(journal.HasUnexportedRows()) << "a row deleted";
    journal.Clear();
    EXPECT_FALSE(journal.HasUnexportedRows()) << "nothing left to lose";
}

// The rows of a journal's file, kept or opened, are as they are in that file: nothing has changed
// since, and a question before they are replaced says nothing of changes never saved.
TEST_F(JournalOfRuns, RowsFromAFileAreUnchangedUntilTheNextChange) {
    Run(1000);
    const std::vector<CJournalRow> rows = journal.GetRows();
    CJournal restored;
    restored.Replace(rows);
    EXPECT_FALSE(restored.HasUnexportedRows()) << "restored";
    restored.SetNote(0, "checked");
    EXPECT_TRUE(restored.HasUnexportedRows()) << "a note after the restoring";
    restored.Replace(rows);
    EXPECT_FALSE(restored.HasUnexportedRows()) << "replaced again";
}

// Whoever keeps the journal's file hears of each change once, and of nothing else.
TEST_F(JournalOfRuns, EveryChangeCallsTheChangeHandlerOnce) {
    Run(1000);
    Run(1000);
    int changes = 0;
    journal.SetChangeHandler([&] { ++changes; });
    const struct {
        const char* name;
        std::function<void()> act;
        int changes;
    } cases[] = {
        {"a run recorded", [&] { Run(1000); }, 1},
        {"a STOP without a run", [&] { journal.OnStop(ReadingOf(kSetUp, 1000)); }, 0},
        {"a run started", [&] { journal.OnStart(); }, 0},
        {"a note", [&] { journal.SetNote(0, "by eye"); }, 1},
        {"the same note again", [&] { journal.SetNote(0, "by eye"); }, 0},
        {"two rows deleted at once",
         [&] {
             journal.DeleteRows({0, 1});
         },
         1},
        {"nothing deleted", [&] { journal.DeleteRows({7}); }, 0},
        {"the time source", [&] { journal.SetTimeSource(TimeSource::LightGate); }, 1},
        {"the rows replaced", [&] { journal.Replace({}); }, 1},
        {"cleared", [&] { journal.Clear(); }, 1},
        {"marked exported", [&] { journal.MarkExported(); }, 0},
    };
    for (const auto& c : cases) {
        changes = 0;
        c.act();
        EXPECT_EQ(c.changes, changes) << c.name;
    }
}

TEST_F(JournalOfRuns, ReplacedRowsNumberTheNextRunAfterTheirHighest) {
    Run(1000);
    std::vector<CJournalRow> rows(2, journal.GetRows()[0]);
    rows[0].run = 12;
    rows[1].run = 4;
    journal.Replace(rows);
    EXPECT_EQ(rows, journal.GetRows());
    Run(1000);
    EXPECT_EQ((std::vector<int>{12, 4, 13}), Runs());
}

// The rows of a journal numbered from `first`, one for each of `count` runs.
std::vector<CJournalRow> RowsFrom(int first, int count, const CJournalRow& like) {
    std::vector<CJournalRow> rows(static_cast<std::size_t>(count), like);
    for (int i = 0; i < count; ++i) {
        rows[static_cast<std::size_t>(i)].run = first + i;
    }
    return rows;
}

// At the last run number a file can hold, or with as many runs as a journal holds, a STOP records
// nothing and the journal says why, instead of numbering past an int or keeping a file that the
// next start would refuse; a new journal records again.
TEST_F(JournalOfRuns, RecordsNoRunPastTheLastNumberOrTheMostRuns) {
    Run(1000);
    const CJournalRow like = journal.GetRows()[0];
    const struct {
        const char* name;
        std::vector<CJournalRow> rows;
        std::string why;  // a part of it
    } cases[] = {
        {"the last run number", RowsFrom(CJournalFormat::kMaxRun - 1, 1, like),
         "run 2147483646, the last number"},
        {"the most runs", RowsFrom(1, CJournalFormat::kMaxRuns - 1, like), "holds 200000 runs"},
    };
    for (const auto& c : cases) {
        journal.Replace(c.rows);
        EXPECT_EQ(std::nullopt, journal.WhyNotRecording()) << c.name;
        Run(1000);
        const std::size_t count = c.rows.size() + 1;
        ASSERT_EQ(count, journal.GetRows().size()) << c.name << ": the last run is recorded";
        EXPECT_EQ(c.rows.back().run + 1, journal.GetRows().back().run) << c.name;
        EXPECT_NE(std::string::npos, journal.WhyNotRecording().value_or("").find(c.why))
            << c.name << ": " << journal.WhyNotRecording().value_or("records");

        journal.OnNewExperiment();
        journal.OnStart();
        EXPECT_FALSE(journal.OnStop(ReadingOf(kSetUp, 1000))) << c.name;
        EXPECT_EQ(count, journal.GetRows().size()) << c.name << ": the run after it is not";
        const CJournalFileReading kept = CJournalFileReader::Read(journal.Csv());
        EXPECT_FALSE(kept.error) << c.name << ": " << kept.error->Describe();
        EXPECT_EQ(journal.GetRows(), kept.rows) << c.name;

        journal.Clear();
        EXPECT_EQ(std::nullopt, journal.WhyNotRecording()) << c.name << ": a new journal";
        Run(1000);
        EXPECT_EQ((std::vector<int>{1}), Runs()) << c.name;
    }
}

// Every note the journal holds must come back from its file, whose reader takes text of a note's
// length only.
TEST_F(JournalOfRuns, ANoteIsKeptAsTextOfANotesLengthOnly) {
    Run(1000);
    journal.SetNote(0, "by\x01 eye\t\xE9");
    EXPECT_EQ("by  eye\t\xEF\xBF\xBD", journal.GetRows()[0].note);
    journal.SetNote(0, std::string(CNoteText::kMaxCharacters + 1, 'x'));
    EXPECT_EQ(std::string(CNoteText::kMaxCharacters, 'x'), journal.GetRows()[0].note)
        << "a note longer than a note can be is cut";
}

// All the notes of a journal hold at most what its file's reader takes in all: a note that would
// pass that is not taken, and the one it would replace stays.
TEST_F(JournalOfRuns, ANoteThatWouldPassWhatAllNotesHoldIsNotTaken) {
    const std::size_t notes = CNoteText::kMaxCharactersInAll / CNoteText::kMaxCharacters;
    for (std::size_t i = 0; i <= notes; ++i) {
        Run(1000);
    }
    const std::string full(CNoteText::kMaxCharacters, 'n');
    for (std::size_t i = 0; i < notes; ++i) {
        ASSERT_TRUE(journal.SetNote(i, full)) << i;
    }
    EXPECT_FALSE(journal.SetNote(notes, "n"));
    EXPECT_EQ("", journal.GetRows()[notes].note);
    EXPECT_TRUE(journal.SetNote(0, "shorter")) << "a note made shorter leaves room";
    EXPECT_TRUE(journal.SetNote(notes, "n"));
    journal.DeleteRows({1});
    EXPECT_TRUE(journal.SetNote(1, "")) << "and so does a row deleted";
    EXPECT_TRUE(journal.SetNote(notes - 1, full));
}

TEST_F(JournalOfRuns, CsvOfTheTable) {
    Run(1000);
    journal.SetNote(0, "a, b");
    const std::string csv = journal.Csv();
    EXPECT_EQ(0u, csv.find("kalvex lab journal,version 1\r\nrun,")) << csv;
    EXPECT_NE(std::string::npos, csv.find("\r\n1,0.2,0.02,0.05,0.063,1,1,yes,,")) << csv;
    EXPECT_EQ(",\"a, b\"\r\n", csv.substr(csv.size() - 9)) << csv;
    EXPECT_NE(std::string::npos,
              journal.TabSeparated().find("\n1\t0.2\t0.02\t0.05\t0.063\t1\t1\t"));
}

}  // namespace
