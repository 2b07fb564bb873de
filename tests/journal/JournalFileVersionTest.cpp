/*
 * Checks how journal text of the three format versions is read back, and that writing always
 * yields the current one. A literal version 1 text is the root of the test data: it is read into
 * rows, written out as version 3, and cut back to version 2 by swapping its first lines. The tests
 * then edit these texts and compare rows, error positions or the text written again. A change to
 * the written format therefore shows up here first as a text replacement that no longer finds its
 * place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Journal.h"
#include "JournalFileReader.h"
#include "JournalFormat.h"
#include "Rows.h"
#include "TableText.h"

namespace {

// Sixteen columns in each line after the title. Run 1 is complete and its derived values agree: a
// = 2 * 0.5 / 4^2 = 0.0625, epsilon = 0.0625 / 0.02 = 3.125. Run 2 has no height and is not valid,
// so its derived columns stay empty.
const std::string kVersion1 =
    "kalvex lab journal,version 1\r\n"
    "run,m (kg),r (m),R (m),h (m),t (s),light gate t (s),valid,reason,a (m/s^2),"
    "epsilon (rad/s^2),M (N*m),I (kg*m^2),I theory (kg*m^2),difference (%),note\r\n"
    "1,0.2,0.02,0.05,0.5,4,3.94,yes,,0.0625,3.125,0.0390775,0.0125048,0.006,108.41,by eye\r\n"
    "2,0.05,0.04,0.1375,,1.23,,no,continued run,,,,,,,\r\n";

// The rows of kVersion1 written by this program, as the current version.
std::string Rewritten() {
    // EXPECT and not ASSERT, since a fatal assertion returns without a value and cannot stand in a
    // function that returns a string.
    const CJournalFileReading reading = CJournalFileReader::Read(kVersion1);
    EXPECT_FALSE(reading.error) << reading.error->Describe();
    return CTableText::Csv(reading.rows, TimeSource::Stopwatch);
}

const std::string kStudentLines = "version 3\r\nstudent,\r\nclass,\r\n";

// Replaces the first occurrence only. When `from` is absent, find gives npos and replace throws
// std::out_of_range, so a stale fixture fails its test instead of passing unedited.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

// The same rows as version 2 wrote them: the columns of version 3, no student's lines.
std::string AsVersion2(const std::string& current) {
    return Replaced(current, kStudentLines, "version 2\r\n");
}

// A file of the first version opens as it was; its uncertainties, which it did not have, are
// computed, and the journal writes them.
TEST(JournalFileVersion, AVersion1FileOpensAndGainsItsUncertainties) {
    const CJournalFileReading reading = CJournalFileReader::Read(kVersion1);
    ASSERT_FALSE(reading.error) << reading.error->Describe();
    // The derived values of the file are not set here; the rows are given by their measurements.
    std::vector<CJournalRow> expected = {RowOf(1, 0.2, 0.02, 0.05, 0.5, 4.0),
                                         RowOf(2, 0.05, 0.04, 0.1375, {}, 1.23)};
    expected[0].gate = {CGateTime::State::Reached, 3.94};
    expected[0].note = "by eye";
    expected[1].reason = RowReason::ContinuedRun;
    EXPECT_EQ(expected, reading.rows);

    CJournal journal;
    journal.Replace(reading.rows);
    const std::string written = journal.Csv();
    EXPECT_EQ(0u, written.find("kalvex lab journal," + kStudentLines)) << written;
    EXPECT_NE(std::string::npos, written.find(",0.07,0.005,")) << "u(t) and u(h): " << written;
    // Reading back what was just written must give equal rows, so the step from version 1 to the
    // current one loses nothing that a row compares.
    EXPECT_EQ(reading.rows, CJournalFileReader::Read(written).rows);
}

TEST(JournalFileVersion, EachVersionHasItsOwnColumns) {
    const std::string current = AsVersion2(Rewritten());
    const auto& replaced = Replaced;
    const struct {
        const char* name;
        std::string text;
        int line;
        int column;
        std::string message;
    } cases[] = {
        {"version 1 with the uncertainties' headings", replaced(current, "version 2", "version 1"),
         2, 17, "more than 16 columns"},
        {"version 2 without them", replaced(kVersion1, "version 1", "version 2"), 2, 16,
         "the heading \"note\" where \"u(t) (s)\" belongs"},
        {"a version 2 row of version 1's columns",
         replaced(current, "\r\n2,", "\r\n3,0.2,0.02,0.05,0.5,4,,yes,,,,,,,,\r\n2,"), 4, 0,
         "this line has 16 columns instead of 22"},
        {"version 3 without the student's lines", replaced(current, "version 2", "version 3"), 2, 3,
         "more than 2 columns"},
        {"version 2 with them", replaced(Rewritten(), "version 3", "version 2"), 2, 1,
         "the heading \"student\" where \"run\" belongs"},
        {"an uncertainty that is not a number", replaced(current, ",0.07,", ",0.07s,"), 3, 16,
         "\"0.07s\" is not a number"},
    };
    for (const auto& c : cases) {
        const CJournalFileReading reading = CJournalFileReader::Read(c.text);
        ASSERT_TRUE(reading.error) << c.name;
        EXPECT_EQ(c.line, reading.error->line) << c.name << ": " << reading.error->Describe();
        EXPECT_EQ(c.column, reading.error->column) << c.name << ": " << reading.error->Describe();
        EXPECT_NE(std::string::npos, reading.error->message.find(c.message))
            << c.name << ": " << reading.error->Describe();
        EXPECT_TRUE(reading.rows.empty()) << c.name;
    }
    const CJournalFileReading refused =
        CJournalFileReader::Read(replaced(current, ",0.07,", ",x,"));
    ASSERT_TRUE(refused.error);
    EXPECT_EQ("u(t) (s)", refused.error->heading) << "the message names the column";
}

// A spreadsheet may put any number in the uncertainties' columns: they are the journal's own,
// computed anew, as the derived values are.
TEST(JournalFileVersion, TheUncertaintiesAreComputedAnewOnReading) {
    std::string edited = Rewritten();
    // 12 is the length of the text searched for, both outer commas included; it must change with
    // that text.
    edited.replace(edited.find(",0.07,0.005,"), 12, ",1,2,");
    const CJournalFileReading reading = CJournalFileReader::Read(edited);
    ASSERT_FALSE(reading.error) << reading.error->Describe();
    EXPECT_EQ(Rewritten(), CTableText::Csv(reading.rows, TimeSource::Stopwatch));
}

}  // namespace
