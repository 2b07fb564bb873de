/*
 * Tests the journal of lab runs: which stops become rows, which rows count in the series, how
 * notes and reasons are cleaned and bounded, how rows are deleted, put back, swapped and replaced,
 * and when changes are reported. The fixture gives each test a fresh journal and records finished
 * runs as new experiment, start and stop, in that order. Readings mostly come from one shared
 * set-up whose gate time is 1.00 s, so a stop at 1000 ms counts and one at 990 ms does not until
 * it is taken in. Some tests write the journal as CSV and read it back, so what the journal
 * accepts and what the file reader accepts have to change together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Journal.h"
#include "JournalFileReader.h"
#include "JournalFormat.h"
#include "NoteText.h"
#include "Readings.h"
#include "RowName.h"

namespace {

const CSetUp kSetUp{kAllCargo, 1, 20, 6.3};  // the gate at 1.00 s

// A finished run after "New experiment".
void Record(CJournal& journal, const CRunReading& reading) {
    // The order matters: a later run started without OnNewExperiment gets the reason ContinuedRun
    // and no gate time, and OnStop without a started run records nothing.
    journal.OnNewExperiment();
    journal.OnStart();
    journal.OnStop(reading);
}

// A journal with a finished run for each given time, each after "New experiment".
class JournalOfRuns : public ::testing::Test {
protected:
    void Run(const CRunReading& reading) { Record(journal, reading); }
    // The time is in whole milliseconds, while the rows hold seconds: Run(2000) gives a row time
    // of 2.0.
    void Run(int elapsedMs) { Run(ReadingOf(kSetUp, elapsedMs)); }

    // Runs whose notes, each as long as a note can be, hold all that the journal's notes can:
    // one more run, with none; returns the number of notes.
    std::size_t FillTheNotes() {
        const std::size_t notes = CNoteText::kMaxCharactersInAll / CNoteText::kMaxCharacters;
        // The bound is <= on purpose: it makes notes + 1 runs, so the row at index notes exists
        // and still has an empty note after the second loop. Tests use that row to try one
        // character too many.
        for (std::size_t i = 0; i <= notes; ++i) {
            Run(1000);
        }
        const std::string full(CNoteText::kMaxCharacters, 'n');
        for (std::size_t i = 0; i < notes; ++i) {
            EXPECT_TRUE(journal.SetNote(i, full)) << i;
        }
        return notes;
    }

    // Run numbers in table order, not sorted, so a comparison with this list checks both which
    // rows are left and where they stand.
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
    // Every value differs from kSetUp, so a row built from the wrong reading shows up. The weight
    // position 55 gives 0.1375 m, at 0.0025 m a step, just as 20 gives 0.05 m in the CSV test;
    // pulley 2 gives 0.04 m where 1 gives 0.02 m.
    CSetUp big{{false, true, false, false, true}, 2, 55, 10.0};
    Run(ReadingOf(big, 2000));
    ASSERT_EQ(2u, journal.GetRows().size());
    const CJournalRow& row = journal.GetRows()[1];
    EXPECT_EQ(2, row.run);
    // Written as a sum of the two chosen pieces of cargo because EXPECT_EQ compares doubles
    // exactly, and a sum of doubles need not have the same last bit as a literal.
    EXPECT_EQ(0.06 + 0.03, row.mass);
    EXPECT_EQ(0.04, row.pulleyRadius);
    EXPECT_EQ(0.1375, row.weightRadius);
    EXPECT_EQ(0.1, row.height);
    EXPECT_EQ(2.0, row.time);
    EXPECT_TRUE(row.IsValid());
}

// One entry for the height and what the row should hold: centimetres go in, metres come out, and
// an empty optional stands for a row without a height.
struct HeightCase {
    const char* name;
    double heightCm;
    bool accepted;
    std::optional<double> height;  // m
};

// GoogleTest finds PrintTo by argument-dependent lookup and uses it to show the parameter, so it
// has to stay in the same namespace as the struct.
void PrintTo(const HeightCase& c, std::ostream* os) {
    *os << c.name << (c.accepted ? "" : ", refused");
}

// The cases sit on both sides of the limits: 150 is still taken and 150.5 is not, 0 and negative
// heights give none. The refused entry holds 50, a height within range, so only the accepted flag
// can be what drops it.
const HeightCase kHeightCases[] = {
    {"100 cm", 100.0, true, 1.0},
    {"150 cm", 150.0, true, 1.5},
    {"12.34 cm", 12.34, true, 0.1234},
    {"0 cm", 0.0, true, std::nullopt},
    {"150.5 cm", 150.5, true, std::nullopt},
    {"-1 cm", -1.0, true, std::nullopt},
    {"refused entry", 50.0, false, std::nullopt},
};

// A TEST_P suite needs a class of its own, since GoogleTest does not let TEST_F and TEST_P share a
// suite name; the parameter interface is added to the plain fixture.
class JournalOfRunsHeight : public JournalOfRuns, public testing::WithParamInterface<HeightCase> {};

TEST_P(JournalOfRunsHeight, HeightOnlyForAnAcceptedEntryUpTo150Cm) {
    const HeightCase& c = GetParam();
    CRunReading reading = ReadingOf(kSetUp, 1000);
    reading.heightCm = c.heightCm;
    reading.heightAccepted = c.accepted;
    Run(reading);
    // Both sides are optionals, so two empty ones are equal and a present height must match to the
    // last bit: 12.34 cm has to become exactly the double 0.1234.
    EXPECT_EQ(c.height, journal.GetRows().back().height);
    // The gate time depends on the height of the fall, so a row without a height must not show one
    // either.
    if (!c.height) {
        EXPECT_EQ(CGateTime::State::None, journal.GetRows().back().gate.state);
    }
}

// The empty first argument leaves the suite name without a prefix. The names the last argument
// produces must be unique within the suite and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, JournalOfRunsHeight, testing::ValuesIn(kHeightCases), RowNamed());

TEST_F(JournalOfRuns, LightGateOnlyForRowsThatCount) {
    Run(1000);
    // Started again without OnNewExperiment, so this second run continues the first although its
    // reading is the same.
    journal.OnStart();
    journal.OnStop(ReadingOf(kSetUp, 1000));
    ASSERT_EQ(2u, journal.GetRows().size());
    // The extra parentheses keep the preprocessor from taking the comma inside the braces as one
    // between macro arguments. The vectors compared further down need them for the same reason.
    EXPECT_EQ((CGateTime{CGateTime::State::Reached, 1.0}), journal.GetRows()[0].gate);
    EXPECT_EQ(RowReason::ContinuedRun, journal.GetRows()[1].reason);
    EXPECT_EQ(CGateTime::State::None, journal.GetRows()[1].gate.state);
}

// STOP before the cargo reached the marker: the stopwatch's time is not that of the fall over h,
// so the run is left out of the series until the student takes it in.
TEST_F(JournalOfRuns, ARunStoppedBeforeTheMarkerIsLeftOutUntilTakenIn) {
    Run(1000);
    // 990 ms is 10 ms short of the gate time of 1.00 s, which is what makes this row NotReached.
    Run(990);
    const CJournalRow& early = journal.GetRows()[1];
    EXPECT_EQ(RowReason::NotReached, early.reason);
    EXPECT_FALSE(early.IsValid());
    EXPECT_EQ("not reached", early.WhyNotCounted());
    EXPECT_EQ(1u, journal.CountValid());
    EXPECT_EQ(1u, journal.GetSeries()[0].Count());
    journal.TakeBack(1);
    EXPECT_TRUE(journal.GetRows()[1].IsValid());
    EXPECT_EQ(2u, journal.GetSeries()[0].Count()) << "its stopwatch time counts now";
    // Taking the run in makes its stopwatch time usable but does not create a gate time, so the
    // series drops from two runs to one when the source changes.
    journal.SetTimeSource(TimeSource::LightGate);
    EXPECT_EQ(1u, journal.GetSeries()[0].Count()) << "the light gate has no time for it";
}

TEST_F(JournalOfRuns, LeavingOutAndTakingBackChangeWhatCounts) {
    Run(1000);
    Run(1000);
    Run(990);
    // The steps run in order on one journal, each starting from the state the one before left, so
    // a step can't be moved or removed without working out the expectations after it again. Both
    // vectors need an entry for each of the three rows, as the loop below indexes them without a
    // check.
    const struct {
        const char* name;
        std::function<void()> act;
        std::vector<bool> valid;
        std::vector<std::string> why;
    } steps[] = {
        {"left out",
         [&] { EXPECT_TRUE(journal.LeaveOut(0, "slipped\x01")); },
         {false, true, false},
         {"left out: slipped ", "", "not reached"}},
        {"a row left out already is not left out again",
         [&] { EXPECT_TRUE(journal.LeaveOut(0, "twice")); },
         {false, true, false},
         {"left out: slipped ", "", "not reached"}},
        {"a blank reason leaves nothing out",
         [&] { EXPECT_TRUE(journal.LeaveOut(1, " \t")); },
         {false, true, false},
         {"left out: slipped ", "", "not reached"}},
        {"a row the gate keeps out is not left out",
         [&] { EXPECT_TRUE(journal.LeaveOut(2, "late")); },
         {false, true, false},
         {"left out: slipped ", "", "not reached"}},
        {"taken back", [&] { journal.TakeBack(0); }, {true, true, false}, {"", "", "not reached"}},
        {"a row that counts is not taken back",
         [&] { journal.TakeBack(1); },
         {true, true, false},
         {"", "", "not reached"}},
        {"taken in", [&] { journal.TakeBack(2); }, {true, true, true}, {"", "", ""}},
        {"a row taken in left out",
         [&] { EXPECT_TRUE(journal.LeaveOut(2, "late")); },
         {true, true, false},
         {"", "", "left out: late"}},
        {"back to the program's judgement",
         [&] { journal.TakeBack(2); },
         {true, true, false},
         {"", "", "not reached"}},
        {"a choice put back, as an undo does",
         [&] {
             // The choice holds the reason for leaving out first and the taken-in flag second.
             // Before this step TakeBack had removed the reason "late" and row 2 was back at "not
             // reached", not at taken in: leaving a row out had dropped the earlier flag.
             EXPECT_TRUE(journal.SetChoice(2, {{}, true}));
         },
         {true, true, true},
         {"", "", ""}},
    };
    for (const auto& step : steps) {
        step.act();
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(step.valid[i], journal.GetRows()[i].IsValid()) << step.name << ", row " << i;
            EXPECT_EQ(step.why[i], journal.GetRows()[i].WhyNotCounted())
                << step.name << ", row " << i;
        }
        // std::count returns a signed number, so it is cast to match the unsigned CountValid.
        EXPECT_EQ(static_cast<std::size_t>(std::count(step.valid.begin(), step.valid.end(), true)),
                  journal.CountValid())
            << step.name;
    }
}

// Whatever choice is put back, the row holds one that its file can hold and give back.
TEST_F(JournalOfRuns, AChoicePutBackIsOneTheFileHolds) {
    Run(1000);
    Run(990);
    // For each case, choice is what SetChoice is given and held is what the row must have
    // afterwards. Row 0 reached the marker and row 1 did not, so only row 1 can keep the taken-in
    // flag; a reason wins over the flag when both are given. In the last case the literal is split
    // because \x01b would be read as one hex escape.
    const struct {
        const char* name;
        std::size_t row;
        CRowChoice choice;
        CRowChoice held;
    } cases[] = {
        {"taken in where the light gate keeps nothing out", 0, {{}, true}, {}},
        {"taken in and left out", 1, {"late", true}, {"late", false}},
        {"a blank reason", 1, {" \t", false}, {}},
        {"a reason blank once cleaned", 1, {"\x01\x02", false}, {}},
        {"a reason with a control character",
         1,
         {"a\x01"
          "b",
          false},
         {"a b", false}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(journal.SetChoice(c.row, c.choice)) << c.name;
        EXPECT_EQ(c.held, journal.GetRows()[c.row].choice) << c.name;
        const CJournalFileReading reading = CJournalFileReader::Read(journal.Csv());
        // The message after << is evaluated only when the assertion fails, which is when error
        // holds a value, so the dereference does not run on success.
        ASSERT_FALSE(reading.error) << c.name << ": " << reading.error->Describe();
        EXPECT_EQ(journal.GetRows(), reading.rows) << c.name;
        // Puts the row back to no choice, so that the next case does not start from this one's.
        journal.SetChoice(c.row, {});
    }
}

// The reasons for leaving runs out are the student's text as notes are, and share their bound.
TEST_F(JournalOfRuns, AReasonThatWouldPassWhatAllNotesHoldIsNotTaken) {
    const std::size_t notes = FillTheNotes();
    const std::string full(CNoteText::kMaxCharacters, 'n');
    // The notes already fill the whole allowance, so even four characters are refused. Emptying
    // note 0 frees kMaxCharacters, "late" takes four of them, and the full note then no longer
    // fits in its old place.
    EXPECT_FALSE(journal.LeaveOut(notes, "late"));
    EXPECT_TRUE(journal.GetRows()[notes].IsValid());
    journal.SetNote(0, "");
    EXPECT_TRUE(journal.LeaveOut(notes, "late"));
    EXPECT_FALSE(journal.SetNote(0, full)) << "the reason takes its share";
}

TEST_F(JournalOfRuns, DeletedRowsGoBackWhereTheyWere) {
    for (int i = 0; i < 4; ++i) {
        Run(1000);
    }
    journal.SetNote(2, "by eye");
    const std::vector<CJournalRow> before = journal.GetRows();
    // Index 9 does not exist and is skipped. The removed rows come back in rising order with the
    // indexes they had before the deletion, whatever order was asked for.
    const CJournal::RemovedRows removed = journal.DeleteRows({2, 0, 9});
    ASSERT_EQ(2u, removed.size());
    EXPECT_EQ(0u, removed[0].first);
    EXPECT_EQ(2u, removed[1].first);
    Run(1000);
    // Runs 2, 4 and 5 are in the table here. Run 1 goes in at index 0 and gives 1, 2, 4, 5; run 3
    // then goes in at index 2 and gives 1 to 5. The old indexes are right only if the lower one
    // goes in first.
    journal.InsertRows(removed);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5}), Runs()) << "the run since then stays at the end";
    EXPECT_EQ("by eye", journal.GetRows()[2].note);
    EXPECT_EQ(5u, journal.CountValid());
}

// One swap opens another document; the same swap again brings the first back as it was.
TEST_F(JournalOfRuns, ASwapBringsTheOtherContentBackAsItWas) {
    Run(1000);
    Run(1000);
    // Deleting the last row separates the next number from the highest one left: only run 1
    // remains, yet the next run is 3. A swap that worked the number out from the rows would give
    // 2.
    journal.DeleteRows({1});
    const std::vector<CJournalRow> rows = journal.GetRows();
    CJournal::CContent first = journal.Swap({});
    EXPECT_TRUE(journal.GetRows().empty());
    EXPECT_EQ(rows, first.rows);
    EXPECT_EQ(3, first.nextRun);
    EXPECT_FALSE(first.exported);
    Run(1000);
    EXPECT_EQ((std::vector<int>{1}), Runs());
    const CJournal::CContent second = journal.Swap(std::move(first));
    EXPECT_EQ(rows, journal.GetRows());
    EXPECT_TRUE(journal.HasUnexportedRows());
    EXPECT_EQ(1u, second.rows.size());
    Run(1000);
    EXPECT_EQ((std::vector<int>{1, 3}), Runs()) << "the numbers go on where they were";
}

TEST_F(JournalOfRuns, TimeSourceChoosesTheAnalysisTime) {
    Run(1100);
    Run(1300);
    ASSERT_EQ(1u, journal.GetSeries().size());
    // The mean of 1.1 and 1.3 is a computed value, so this check allows for rounding. With the
    // light gate both runs have the same 1.0, and the mean and the zero deviation are compared
    // exactly.
    EXPECT_DOUBLE_EQ(1.2, journal.GetSeries()[0].meanTime);
    journal.SetTimeSource(TimeSource::LightGate);
    EXPECT_EQ(1.0, journal.GetSeries()[0].meanTime);
    EXPECT_EQ(0.0, journal.GetSeries()[0].timeDeviation);
}

TEST_F(JournalOfRuns, DeletingRowsKeepsTheRunNumbers) {
    for (int i = 0; i < 4; ++i) {
        Run(1000);
    }
    // Indexes 1 and 3 are runs 2 and 4. If the repeated 1 were deleted twice, run 3 would go as
    // well, since it moves to index 1 after the first deletion.
    journal.DeleteRows({3, 1, 1, 9});
    EXPECT_EQ((std::vector<int>{1, 3}), Runs()) << "index 9 does not exist, 1 is given twice";
    Run(1000);
    EXPECT_EQ((std::vector<int>{1, 3, 5}), Runs());
}

TEST_F(JournalOfRuns, ClearingStartsTheNumbersAgain) {
    Run(1000);
    Run(1000);
    // Starts a third run without a new experiment and leaves it running while the table is
    // cleared. It is then recorded as run 1, and its reason shows that Clear resets the numbers
    // but not the state of the experiment.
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
    // The last run has already been stopped, so this STOP has nothing to record and must not mark
    // the journal as changed.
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
    // Replace leaves the rows counted as exported, yet it still calls the change handler once, as
    // the table of changes below expects. The two signals are separate.
    restored.Replace(rows);
    EXPECT_FALSE(restored.HasUnexportedRows()) << "restored";
    restored.SetNote(0, "checked");
    EXPECT_TRUE(restored.HasUnexportedRows()) << "a note after the restoring";
    restored.Replace(rows);
    EXPECT_FALSE(restored.HasUnexportedRows()) << "replaced again";
}

// A change to a journal of two runs, after what it needs to be one.
struct ChangeCase {
    const char* name;
    std::function<void(CJournal&)> before;
    std::function<void(CJournal&)> act;
    int changes;
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name << ": " << c.changes << " changes";
}

const std::function<void(CJournal&)> kNothing = [](CJournal&) {};

std::vector<ChangeCase> ChangeCases() {
    // Shared by two cases: once as the change itself, and once as both before and act, where
    // writing the same text a second time must not be reported.
    const auto note = [](CJournal& journal) { journal.SetNote(0, "by eye"); };
    return {
        {"a run recorded", kNothing,
         [](CJournal& journal) { Record(journal, ReadingOf(kSetUp, 1000)); }, 1},
        {"a STOP without a run", kNothing,
         [](CJournal& journal) { journal.OnStop(ReadingOf(kSetUp, 1000)); }, 0},
        {"a run started", kNothing, [](CJournal& journal) { journal.OnStart(); }, 0},
        {"a note", kNothing, note, 1},
        {"the same note again", note, note, 0},
        {"two rows deleted at once", kNothing,
         [](CJournal& journal) {
             // Two rows go in a single call, and the handler hears of the call once, not once for
             // each row.
             journal.DeleteRows({0, 1});
         },
         1},
        {"nothing deleted", kNothing, [](CJournal& journal) { journal.DeleteRows({7}); }, 0},
        {"rows put back", kNothing,
         [](CJournal& journal) {
             // Inserts a copy of a row that is still in the table, run number included. That is
             // enough here, since only the handler calls are counted.
             journal.InsertRows({{0, journal.GetRows().at(0)}});
         },
         1},
        {"left out", kNothing, [](CJournal& journal) { journal.LeaveOut(0, "late"); }, 1},
        {"taken back", [](CJournal& journal) { journal.LeaveOut(0, "late"); },
         [](CJournal& journal) { journal.TakeBack(0); }, 1},
        {"taken back, with nothing to take", kNothing,
         [](CJournal& journal) { journal.TakeBack(0); }, 0},
        {"the time source", kNothing,
         [](CJournal& journal) { journal.SetTimeSource(TimeSource::LightGate); }, 1},
        {"the rows replaced", kNothing, [](CJournal& journal) { journal.Replace({}); }, 1},
        {"cleared", kNothing, [](CJournal& journal) { journal.Clear(); }, 1},
        {"marked exported", kNothing, [](CJournal& journal) { journal.MarkExported(); }, 0},
        {"swapped", kNothing, [](CJournal& journal) { journal.Swap({}); }, 1},
    };
}

class JournalOfRunsChange : public JournalOfRuns, public testing::WithParamInterface<ChangeCase> {};

// Whoever keeps the journal's file hears of each change once, and of nothing else.
TEST_P(JournalOfRunsChange, EveryChangeCallsTheChangeHandlerOnce) {
    Run(1000);
    Run(1000);
    GetParam().before(journal);
    int changes = 0;
    // Set only after the two runs and before(), so their changes are not counted. The handler
    // refers to a local of this test while the journal belongs to the fixture and outlives it, so
    // nothing may change the journal after the test body ends.
    journal.SetChangeHandler([&] { ++changes; });
    GetParam().act(journal);
    EXPECT_EQ(GetParam().changes, changes);
}

INSTANTIATE_TEST_SUITE_P(, JournalOfRunsChange, testing::ValuesIn(ChangeCases()), RowNamed());

TEST_F(JournalOfRuns, ReplacedRowsNumberTheNextRunAfterTheirHighest) {
    Run(1000);
    // Two copies of a real row with numbers out of order: the rows must keep their order, and the
    // next number comes from the highest, 12, not from the last, 4.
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
    // Copies a recorded row, so that every row is one the file reader accepts; only the run number
    // differs.
    std::vector<CJournalRow> rows(static_cast<std::size_t>(count), like);
    for (int i = 0; i < count; ++i) {
        rows[static_cast<std::size_t>(i)].run = first + i;
    }
    return rows;
}

struct LastRunCase {
    const char* name;
    int first;        // the run number of the first of the rows before
    int count;        // of those rows
    std::string why;  // a part of it
};

void PrintTo(const LastRunCase& c, std::ostream* os) {
    *os << c.name << ": runs " << c.first << " to " << c.first + c.count - 1;
}

// Each case stops one run short of its limit, so one more run still fits. The first has a single
// row numbered 2147483645, and the next run takes 2147483646, the last. The second has 199999
// rows, and the next run makes 200000.
const LastRunCase kLastRunCases[] = {
    {"the last run number", CJournalFormat::kMaxRun - 1, 1, "run 2147483646, the last number"},
    {"the most runs", 1, CJournalFormat::kMaxRuns - 1, "holds 200000 runs"},
};

class JournalOfRunsLast : public JournalOfRuns, public testing::WithParamInterface<LastRunCase> {};

// At the last run number a file can hold, or with as many runs as a journal holds, a STOP records
// nothing and the journal says why, instead of numbering past an int or keeping a file that the
// next start would refuse; a new journal records again.
TEST_P(JournalOfRunsLast, RecordsNoRunPastTheLastNumberOrTheMostRuns) {
    // Recorded only to supply a model row for RowsFrom; Replace then drops it.
    Run(1000);
    const std::vector<CJournalRow> rows =
        RowsFrom(GetParam().first, GetParam().count, journal.GetRows()[0]);
    journal.Replace(rows);
    EXPECT_EQ(std::nullopt, journal.WhyNotRecording());
    Run(1000);
    const std::size_t count = rows.size() + 1;
    ASSERT_EQ(count, journal.GetRows().size()) << "the last run is recorded";
    EXPECT_EQ(rows.back().run + 1, journal.GetRows().back().run);
    // When there is no reason, value_or gives an empty string, in which the search finds nothing,
    // so the check fails instead of reading an empty optional.
    EXPECT_NE(std::string::npos, journal.WhyNotRecording().value_or("").find(GetParam().why))
        << journal.WhyNotRecording().value_or("records");

    // Spelled out instead of calling Run, because Record drops the result of OnStop and here it
    // must be false.
    journal.OnNewExperiment();
    journal.OnStart();
    EXPECT_FALSE(journal.OnStop(ReadingOf(kSetUp, 1000)));
    EXPECT_EQ(count, journal.GetRows().size()) << "the run after it is not";
    // The full journal goes through its file once more: a table at the limit must still be one the
    // reader takes.
    const CJournalFileReading kept = CJournalFileReader::Read(journal.Csv());
    EXPECT_FALSE(kept.error) << kept.error->Describe();
    EXPECT_EQ(journal.GetRows(), kept.rows);

    journal.Clear();
    EXPECT_EQ(std::nullopt, journal.WhyNotRecording()) << "a new journal";
    Run(1000);
    EXPECT_EQ((std::vector<int>{1}), Runs());
}

INSTANTIATE_TEST_SUITE_P(, JournalOfRunsLast, testing::ValuesIn(kLastRunCases), RowNamed());

// Every note the journal holds must come back from its file, whose reader takes text of a note's
// length only.
TEST_F(JournalOfRuns, ANoteIsKeptAsTextOfANotesLengthOnly) {
    Run(1000);
    // The control character becomes a space, which with the space after it makes two; the tab is
    // kept. The lone byte E9 is not valid UTF-8 and becomes the three bytes of the replacement
    // character U+FFFD.
    journal.SetNote(0, "by\x01 eye\t\xE9");
    EXPECT_EQ("by  eye\t\xEF\xBF\xBD", journal.GetRows()[0].note);
    journal.SetNote(0, std::string(CNoteText::kMaxCharacters + 1, 'x'));
    EXPECT_EQ(std::string(CNoteText::kMaxCharacters, 'x'), journal.GetRows()[0].note)
        << "a note longer than a note can be is cut";
}

// All the notes of a journal hold at most what its file's reader takes in all: a note that would
// pass that is not taken, and the one it would replace stays.
TEST_F(JournalOfRuns, ANoteThatWouldPassWhatAllNotesHoldIsNotTaken) {
    const std::size_t notes = FillTheNotes();
    const std::string full(CNoteText::kMaxCharacters, 'n');
    EXPECT_FALSE(journal.SetNote(notes, "n"));
    EXPECT_EQ("", journal.GetRows()[notes].note);
    // Seven characters take the place of a full note, so kMaxCharacters - 7 are free and the "n"
    // refused above now fits.
    EXPECT_TRUE(journal.SetNote(0, "shorter")) << "a note made shorter leaves room";
    EXPECT_TRUE(journal.SetNote(notes, "n"));
    // There were notes + 1 rows, so after this deletion the last one is at index notes - 1, which
    // is the index used below.
    journal.DeleteRows({1});
    EXPECT_TRUE(journal.SetNote(1, "")) << "and so does a row deleted";
    EXPECT_TRUE(journal.SetNote(notes - 1, full));
}

TEST_F(JournalOfRuns, CsvOfTheTable) {
    Run(1000);
    journal.SetNote(0, "a, b");
    const std::string csv = journal.Csv();
    EXPECT_EQ(0u, csv.find("kalvex lab journal,version 3\r\nstudent,\r\nclass,\r\nrun,")) << csv;
    EXPECT_NE(std::string::npos, csv.find("\r\n1,0.2,0.02,0.05,0.063,1,1,yes,,")) << csv;
    // The last nine characters are the comma, the quoted note of six characters and the line end
    // of two. The note is quoted because it holds a comma itself.
    EXPECT_EQ(",\"a, b\"\r\n", csv.substr(csv.size() - 9)) << csv;
    EXPECT_NE(std::string::npos,
              journal.TabSeparated().find("\n1\t0.2\t0.02\t0.05\t0.063\t1\t1\t"));
}

}  // namespace
