#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "JournalFile.h"
#include "JournalFileReader.h"
#include "JournalFormat.h"
#include "NoteText.h"
#include "RowName.h"
#include "Rows.h"
#include "SpreadsheetSave.h"
#include "TableText.h"
#include "TemporaryFolder.h"

namespace {

using Lines = std::vector<std::vector<std::string>>;

const std::vector<std::string> kHeadings = {"run",
                                            "m (kg)",
                                            "r (m)",
                                            "R (m)",
                                            "h (m)",
                                            "t (s)",
                                            "light gate t (s)",
                                            "valid",
                                            "reason",
                                            "a (m/s^2)",
                                            "epsilon (rad/s^2)",
                                            "M (N*m)",
                                            "I (kg*m^2)",
                                            "I theory (kg*m^2)",
                                            "difference (%)",
                                            "note"};

// A journal's file as fields, line by line: the format's line, the headings, two rows.
Lines Base() {
    return {
        {"kalvex lab journal", "version 1"},
        kHeadings,
        {"1", "0.2", "0.02", "0.05", "1", "4", "3.94", "yes", "", "0.125", "6.25", "0.0387",
         "0.006192", "0.006", "3.2", ""},
        {"2", "0.05", "0.04", "0.1375", "", "1.23", "", "no", "continued run", "", "", "", "", "",
         "", "by eye"},
    };
}

std::string Join(const Lines& lines, char separator = ',', const std::string& end = "\r\n") {
    std::string text;
    for (const auto& fields : lines) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            text += (i > 0 ? std::string(1, separator) : "") + fields[i];
        }
        text += end;
    }
    return text;
}

std::vector<CJournalRow> BaseRows() {
    std::vector<CJournalRow> rows = {RowOf(1, 0.2, 0.02, 0.05, 1.0, 4.0),
                                     RowOf(2, 0.05, 0.04, 0.1375, {}, 1.23)};
    rows[0].gate = {CGateTime::State::Reached, 3.94};
    rows[1].reason = RowReason::ContinuedRun;
    rows[1].note = "by eye";
    return rows;
}

// The base file with field `column` (from 1) of line `line` (from 1) replaced.
std::string WithField(int line, int column, std::string text) {
    Lines lines = Base();
    lines[static_cast<std::size_t>(line - 1)][static_cast<std::size_t>(column - 1)] =
        std::move(text);
    return Join(lines);
}

// The base file with the fields of line `line` (from 1) replaced, each at its column (from 1).
std::string WithFields(int line, const std::vector<std::pair<int, std::string>>& fields) {
    Lines lines = Base();
    for (const auto& [column, text] : fields) {
        lines[static_cast<std::size_t>(line - 1)][static_cast<std::size_t>(column - 1)] = text;
    }
    return Join(lines);
}

// The base file without its last line end.
std::string EndingIn(const std::string& end, const Lines& lines = Base()) {
    const std::string text = Join(lines);
    return text.substr(0, text.size() - 2) + end;
}

struct AcceptedCase {
    const char* name;
    std::string text;
};

void PrintTo(const AcceptedCase& c, std::ostream* os) {
    *os << c.name << ": " << testing::PrintToString(c.text);
}

std::vector<AcceptedCase> AcceptedCases() {
    return {
        {"CR LF line ends", Join(Base())},
        {"no line end after the last line", EndingIn("")},
        {"an empty line at the end, as a text editor leaves it", Join(Base()) + "\r\n"},
        {"an empty line at the end after LF line ends", Join(Base(), ',', "\n") + "\n"},
        {"an editor's LF after the CR LF of the last line", Join(Base()) + "\n"},
        {"derived values of another time source or none", WithField(3, 10, "0.1288")},
        {"the decimal-comma dialect",
         [] {
             Lines lines = Base();
             lines[0] = {"kalvex lab journal", "version 1"};
             for (auto& fields : lines) {
                 for (auto& field : fields) {
                     std::replace(field.begin(), field.end(), '.', ',');
                 }
             }
             return Join(lines, ';');
         }()},
    };
}

class JournalFileReaderAccepted : public testing::TestWithParam<AcceptedCase> {};

TEST_P(JournalFileReaderAccepted, TakesWhatTheJournalWritesWithAnyDerivedValuesAndEnd) {
    const CJournalFileReading reading = CJournalFileReader::Read(GetParam().text);
    EXPECT_FALSE(reading.error) << reading.error->Describe();
    EXPECT_EQ(BaseRows(), reading.rows);
}

INSTANTIATE_TEST_SUITE_P(, JournalFileReaderAccepted, testing::ValuesIn(AcceptedCases()),
                         RowNamed());

// A journal's file as the journal writes it: in one dialect, with the derived values of one time
// source.
struct WritingCase {
    const char* name;
    CCsvDialect dialect;
    TimeSource source;
};

void PrintTo(const WritingCase& c, std::ostream* os) {
    *os << c.name;
}

const WritingCase kWritingCases[] = {
    {"standard, stopwatch", CCsvDialect::Standard(), TimeSource::Stopwatch},
    {"standard, light gate", CCsvDialect::Standard(), TimeSource::LightGate},
    {"decimal comma, stopwatch", CCsvDialect::DecimalComma(), TimeSource::Stopwatch},
    {"decimal comma, light gate", CCsvDialect::DecimalComma(), TimeSource::LightGate},
};

class JournalFileReaderWritten : public testing::TestWithParam<WritingCase> {};

TEST_P(JournalFileReaderWritten, WhatTheJournalWritesReadsBackAsTheSameRows) {
    std::vector<CJournalRow> rows = BaseRows();
    rows.push_back(RowOf(7, 0.09, 0.04, 0.25, 0.1234, 0.57));
    rows[2].gate = {CGateTime::State::NotReached, 0.0};
    rows[2].reason = RowReason::NotReached;
    rows[2].note = "=1+2; \"-3\", 'x'\r\nnext\tline";
    rows.push_back(RowOf(8, 0.0, 0.02, 0.05, 1.5, 0.0));
    rows[3].reason = RowReason::NoCargo;
    rows[3].note = "'=quoted";
    rows.push_back(rows[2]);
    rows[4].run = 9;
    rows[4].choice.takenIn = true;
    rows.push_back(rows[2]);
    rows[5].run = 10;
    rows[5].choice.leftOut = "=\"too early\", again\r\n";
    rows.push_back(rows[0]);
    rows[6].run = 11;
    rows[6].choice.leftOut = "left out: twice";
    const CJournalFileReading reading =
        CJournalFileReader::Read(CTableText::Csv(rows, GetParam().source, GetParam().dialect));
    EXPECT_FALSE(reading.error) << reading.error->Describe();
    EXPECT_EQ(rows, reading.rows);
    EXPECT_EQ(GetParam().dialect, reading.dialect);
}

INSTANTIATE_TEST_SUITE_P(, JournalFileReaderWritten, testing::ValuesIn(kWritingCases), RowNamed());

// A run whose light gate was not reached, in a file of one version with its validity and reason.
struct NotReachedCase {
    const char* name;
    const char* version;
    const char* valid;
    const char* reason;
    CRowChoice choice;  // as the journal holds it
};

void PrintTo(const NotReachedCase& c, std::ostream* os) {
    *os << c.name;
}

const NotReachedCase kNotReachedCases[] = {
    {"version 1, counted there", "version 1", "yes", "", {}},
    {"version 2, as the program judged it", "version 2", "no", "not reached", {}},
    {"version 2, taken in", "version 2", "yes", "", {{}, true}},
    {"version 2, left out", "version 2", "no", "left out: late", {"late", false}},
};

class JournalFileReaderNotReached : public testing::TestWithParam<NotReachedCase> {};

// Version 1 knew no light gate's reason: a run whose gate was not reached counted there, and is
// read as the journal records it now, left out until the student takes it in. From version 2 on,
// such a run without a reason is one the student took in.
TEST_P(JournalFileReaderNotReached, CountsOnlyWhereTheStudentTookItIn) {
    Lines lines = Base();
    lines[0][1] = GetParam().version;
    if (lines[0][1] != "version 1") {
        // The uncertainties' columns, before the note, left empty: the reader computes them.
        const std::size_t note = lines[1].size() - 1;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i == 1) {
                lines[i].insert(lines[i].begin() + static_cast<std::ptrdiff_t>(note),
                                {"u(t) (s)", "u(h) (m)", "u(a) (m/s^2)", "u(epsilon) (rad/s^2)",
                                 "u(M) (N*m)", "u(I) (kg*m^2)"});
            } else if (i > 1) {
                lines[i].insert(lines[i].begin() + static_cast<std::ptrdiff_t>(note), 6, "");
            }
        }
    }
    lines[2][6] = "not reached";
    lines[2][7] = GetParam().valid;
    lines[2][8] = GetParam().reason;
    const CJournalFileReading reading = CJournalFileReader::Read(Join(lines));
    ASSERT_FALSE(reading.error) << reading.error->Describe();
    EXPECT_EQ(RowReason::NotReached, reading.rows[0].reason);
    EXPECT_EQ(GetParam().choice, reading.rows[0].choice);
}

INSTANTIATE_TEST_SUITE_P(, JournalFileReaderNotReached, testing::ValuesIn(kNotReachedCases),
                         RowNamed());

TEST(JournalFileReader, AJournalWithoutRowsReadsBackWithoutRows) {
    EXPECT_EQ(std::vector<CJournalRow>{},
              CJournalFileReader::Read(CTableText::Csv({}, TimeSource::Stopwatch)).rows);
}

struct HeightCase {
    const char* name;
    double height;  // m
};

void PrintTo(const HeightCase& c, std::ostream* os) {
    *os << c.name;
}

const HeightCase kHeightCases[] = {
    {"1.5 m", 1.5},
    {"1e-320 m", 1e-320},
    {"5e-324 m", 5e-324},
    {"0 m", 0.0},
};

class JournalFileReaderHeight : public testing::TestWithParam<HeightCase> {};

// Every height the laboratory's h field can give comes back: a height of a few 1e-322 cm is 0 m
// once divided by 100, and one of 1e-320 m gives no derived values, as it gives none finite.
TEST_P(JournalFileReaderHeight, TakesEveryHeightTheJournalRecords) {
    std::vector<CJournalRow> rows = {RowOf(1, 0.2, 0.02, 0.05, GetParam().height, 4.0)};
    const std::string written = CTableText::Csv(rows, TimeSource::Stopwatch);
    const CJournalFileReading reading = CJournalFileReader::Read(written);
    EXPECT_FALSE(reading.error) << reading.error->Describe();
    EXPECT_EQ(rows, reading.rows);
}

INSTANTIATE_TEST_SUITE_P(, JournalFileReaderHeight, testing::ValuesIn(kHeightCases), RowNamed());

// A file holds as many runs as a journal, and no more.
TEST(JournalFileReader, TakesAsManyRunsAsAJournalHoldsAndNoMore) {
    std::vector<CJournalRow> rows(CJournalFormat::kMaxRuns, RowOf(1, 0.2, 0.02, 0.05, 1.0, 4.0));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].run = static_cast<int>(i) + 1;
    }
    const CJournalFileReading full =
        CJournalFileReader::Read(CTableText::Csv(rows, TimeSource::Stopwatch));
    EXPECT_FALSE(full.error) << full.error->Describe();
    EXPECT_EQ(rows.size(), full.rows.size());

    rows.push_back(RowOf(CJournalFormat::kMaxRuns + 1, 0.2, 0.02, 0.05, 1.0, 4.0));
    const CJournalFileReading more =
        CJournalFileReader::Read(CTableText::Csv(rows, TimeSource::Stopwatch));
    ASSERT_TRUE(more.error);
    EXPECT_EQ("line 200005: more than the 200000 runs a lab journal can hold",
              more.error->Describe());
    EXPECT_TRUE(more.rows.empty());
}

// A spreadsheet's way of saving back a journal in one dialect.
struct SpreadsheetCase {
    std::string name;
    std::vector<CJournalRow> journal;
    CCsvDialect dialect;
    CSpreadsheetSave save;
};

void PrintTo(const SpreadsheetCase& c, std::ostream* os) {
    *os << c.name;
}

// Every way, in both dialects, of a journal with notes and of one without rows.
std::vector<SpreadsheetCase> SpreadsheetCases() {
    std::vector<CJournalRow> rows = BaseRows();
    rows.push_back(RowOf(7, 0.09, 0.04, 0.25, 0.1234, 0.57));
    rows[2].note = "twice, by eye;\r\n\"again\",,";
    rows.push_back(RowOf(8, 0.1, 0.02, 0.05, 1.5, 2.0));
    const std::vector<CJournalRow> journals[] = {rows, {}};
    std::vector<SpreadsheetCase> cases;
    for (const std::vector<CJournalRow>& journal : journals) {
        for (const CCsvDialect dialect : {CCsvDialect::Standard(), CCsvDialect::DecimalComma()}) {
            for (const CSpreadsheetSave& save : CSpreadsheetSave::All()) {
                const std::string name =
                    save.Name() + (dialect == CCsvDialect::Standard() ? "" : ", decimal comma") +
                    ", " + std::to_string(journal.size()) + " rows";
                cases.push_back({name, journal, dialect, save});
            }
        }
    }
    return cases;
}

class JournalFileReaderSpreadsheet : public testing::TestWithParam<SpreadsheetCase> {};

// A spreadsheet that opened the journal's file and saves it back pads every line to the widest
// (the format's line of 2 fields to the table's 16), may quote every field, add a byte-order
// mark and end lines with LF; each way alone and with the others gives back the rows it opened,
// the empty notes at the end of a line among them.
TEST_P(JournalFileReaderSpreadsheet, TakesWhatASpreadsheetSavesBackAsTheRowsItOpened) {
    const SpreadsheetCase& c = GetParam();
    const std::string written = CTableText::Csv(c.journal, TimeSource::Stopwatch, c.dialect);
    const CJournalFileReading reading = CJournalFileReader::Read(c.save.Saved(written, c.dialect));
    EXPECT_FALSE(reading.error) << reading.error->Describe();
    EXPECT_EQ(c.journal, reading.rows);
    EXPECT_EQ(c.dialect, reading.dialect);
}

INSTANTIATE_TEST_SUITE_P(, JournalFileReaderSpreadsheet, testing::ValuesIn(SpreadsheetCases()),
                         RowNamed());

struct RefusedCase {
    const char* name;
    std::string text;
    int line;
    int column;
    std::string message;  // a part of it
};

// The file itself can be a megabyte of a note or of junk: its name says what it is.
void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name << ": line " << c.line << ", column " << c.column << ", "
        << testing::PrintToString(c.message);
}

std::string Junk() {
    std::mt19937 random(11);
    std::string junk(4096, '\0');
    for (char& c : junk) {
        c = static_cast<char>(random());
    }
    return junk;
}

std::vector<RefusedCase> RefusedCases() {
    return {
        {"another format", "name,age\r\nAda,36\r\n", 1, 1, "not a lab journal"},
        {"empty", "", 1, 1, "not a lab journal"},
        {"binary junk", Junk(), 1, 1, "not a lab journal"},
        {"a format's line of 3 fields", WithField(1, 2, "version 1,x"), 1, 3,
         "more than 2 columns"},
        {"text past the format line's padding", WithField(1, 2, "version 1,,,x"), 1, 5,
         "more than 2 columns"},
        {"an empty field before the version", WithField(1, 2, ",version 1"), 1, 3,
         "more than 2 columns"},
        {"an unknown version", WithField(1, 2, "version 4"), 1, 2, "version 4 of the"},
        {"no version", WithField(1, 2, "1"), 1, 2, "not the format's version"},
        {"a heading changed", WithField(2, 3, "r (cm)"), 2, 3, "\"r (cm)\" where \"r (m)\""},
        {"headings missing", "kalvex lab journal,version 1\r\n", 2, 0, "headings are missing"},
        {"a line of 15 columns",
         [] {
             Lines lines = Base();
             lines[2].pop_back();
             return Join(lines);
         }(),
         3, 0, "15 columns instead of 16"},
        {"a line of 17 columns", WithField(4, 16, "by eye,more"), 4, 17, "more than 16 columns"},
        {"text past a line's padding", WithField(3, 16, ",,\"\",x"), 3, 19, "more than 16 columns"},
        {"text past the headings' padding", WithField(2, 16, "note,,x"), 2, 18,
         "more than 16 columns"},
        {"a blank past the padding", WithField(3, 16, ", "), 3, 17, "more than 16 columns"},
        {"run not a number", WithField(3, 1, "one"), 3, 1, "not a run number"},
        {"run 0", WithField(3, 1, "0"), 3, 1, "not a run number"},
        {"run with a fraction", WithField(3, 1, "1.5"), 3, 1, "not a run number"},
        {"run beyond an int", WithField(3, 1, "2147483648"), 3, 1, "not a run number"},
        {"a run number twice", WithField(4, 1, "1"), 4, 1, "run 1 twice: line 3 has it already"},
        {"two empty lines at the end", Join(Base()) + "\r\n\r\n", 5, 0, "an empty line"},
        {"an empty line at the end after a line end of its own", Join(Base()) + "\r\n\n", 5, 0,
         "an empty line"},
        {"an empty line between rows",
         [] {
             Lines lines = Base();
             lines.insert(lines.begin() + 3, std::vector<std::string>{""});
             return Join(lines);
         }(),
         4, 0, "an empty line"},
        {"a line of one column",
         [] {
             Lines lines = Base();
             lines.push_back({"x"});
             return Join(lines);
         }(),
         5, 0, "this line has 1 column instead of 16"},
        {"m not a number", WithField(3, 2, "heavy"), 3, 2, "\"heavy\" is not a number"},
        {"m negative", WithField(3, 2, "-0.02"), 3, 2, "out of its range"},
        {"m above all cargo", WithField(3, 2, "0.21"), 3, 2, "out of its range"},
        {"r of no pulley step", WithField(3, 3, "0.03"), 3, 3, "not the radius of a pulley step"},
        {"R below the slider's reach", WithField(3, 4, "0.04"), 3, 4, "out of its range"},
        {"R above it", WithField(3, 4, "0.26"), 3, 4, "out of its range"},
        {"h negative", WithField(3, 5, "-0.01"), 3, 5, "out of its range"},
        {"h below the ruler", WithField(3, 5, "1.51"), 3, 5, "out of its range"},
        {"a negative time", WithField(3, 6, "-1"), 3, 6, "out of its range"},
        {"a time within the stopwatch's first millisecond", WithField(3, 6, "1e-300"), 3, 6,
         "1e-300 is more than 0 but less than the stopwatch's millisecond (0.001)"},
        {"a gate time within it", WithField(3, 7, "0.0009"), 3, 7, "less than the stopwatch's"},
        {"a time of minus zero", WithField(3, 6, "-0"), 3, 6, "-0 is a negative zero"},
        {"a mass of minus zero", WithField(3, 2, "-0.0"), 3, 2, "-0.0 is a negative zero"},
        {"a gate time of minus zero", WithField(3, 7, "-0e3"), 3, 7, "a negative zero"},
        {"a time past the stopwatch's end", WithField(3, 6, "2147484"), 3, 6, "out of its range"},
        {"NaN", WithField(3, 6, "nan"), 3, 6, "not a number"},
        {"NaN in capitals", WithField(3, 6, "NaN"), 3, 6, "not a number"},
        {"infinity", WithField(3, 6, "inf"), 3, 6, "not a number"},
        {"infinity spelt out", WithField(3, 6, "-infinity"), 3, 6, "not a number"},
        {"too large for a double", WithField(3, 6, "1e999"), 3, 6, "beyond what a number"},
        {"a decimal comma in the standard dialect", WithField(3, 6, "\"4,5\""), 3, 6,
         "not a number"},
        {"a blank around a number", WithField(3, 6, " 4"), 3, 6, "not a number"},
        {"a hexadecimal number", WithField(3, 6, "0x4"), 3, 6, "not a number"},
        {"a gate time not a number", WithField(3, 7, "soon"), 3, 7, "not a number"},
        {"a negative gate time", WithField(3, 7, "-3.94"), 3, 7, "out of its range"},
        {"valid neither yes nor no", WithField(3, 8, "maybe"), 3, 8, "neither"},
        {"valid with a reason", WithField(4, 8, "yes"), 4, 8, "\"yes\" with the reason"},
        {"not valid without a reason", WithField(3, 8, "no"), 3, 8, "\"no\" without a reason"},
        {"an unknown reason", WithField(4, 9, "tired"), 4, 9, "not a reason"},
        {"a derived value not a number", WithField(3, 12, "0.0387N"), 3, 12, "not a number"},
        {"a control character in a note", WithField(4, 16, "by\x01 eye"), 4, 16,
         "control character"},
        {"a note not in UTF-8", WithField(4, 16, "caf\xE9"), 4, 16, "not UTF-8"},
        {"a control character after an accented letter", WithField(4, 16, "\xC3\xA9\x01"), 4, 16,
         "not UTF-8 text, at its character 2"},
        {"a note longer than a note can be",
         WithField(4, 16, std::string(CNoteText::kMaxCharacters + 1, 'n')), 4, 16,
         "the note has 1000001 characters, more than the 1000000 a note can have"},
        {"a quote inside a field", WithField(4, 16, "by \"eye\""), 4, 16, "a quote inside"},
        {"text after a closing quote", WithField(4, 16, "\"by\" eye"), 4, 16, "after the closing"},
        {"a quoted field that never ends", WithField(4, 16, "\"by eye"), 4, 16, "never ends"},
        {"a CR without LF", WithField(4, 16, "by\reye"), 4, 16, "a CR that no LF follows"},
        {"a lone CR at the end of the file", EndingIn("\r"), 4, 16, "a CR that no LF follows"},
        {"a lone CR after a quoted note at the end",
         [] {
             Lines lines = Base();
             lines[3][15] = "\"by eye\"";
             return EndingIn("\r", lines);
         }(),
         4, 16, "a CR that no LF follows"},
        {"a lone CR after padding at the end",
         [] {
             Lines lines = Base();
             lines[3].resize(18);
             return EndingIn("\r", lines);
         }(),
         4, 18, "a CR that no LF follows"},
        {"a lone CR after the headings at the end",
         [] {
             Lines lines = Base();
             lines.resize(2);
             return EndingIn("\r", lines);
         }(),
         2, 16, "a CR that no LF follows"},
        {"a lone CR after the format's line at the end", EndingIn("\r", {Base()[0]}), 1, 2,
         "a CR that no LF follows"},
        {"a fault after a note of two lines",
         [] {
             Lines lines = Base();
             lines[2][15] = "\"two\nlines\"";
             lines[3][0] = "x";
             return Join(lines);
         }(),
         5, 1, "not a run number"},
        {"a run left out without a reason", WithFields(3, {{8, "no"}, {9, "left out:  "}}), 3, 9,
         "left out without a reason"},
        {"a run left out and valid", WithField(3, 9, "left out: by hand"), 3, 8,
         "\"yes\" with the reason \"left out: by hand\""},
        {"not reached for a gate that was reached", WithFields(3, {{8, "no"}, {9, "not reached"}}),
         3, 9, "for a light gate that is not \"not reached\""},
        {"a reason left out with a control character",
         WithFields(3, {{8, "no"}, {9, "left out: a\x01"}}), 3, 9,
         "the reason holds a control character"},
        {"a point in the decimal-comma dialect",
         [] {
             Lines lines = Base();
             lines[2][1] = "0,2";
             return Join(lines, ';');
         }(),
         3, 3, "not a number"},
    };
}

class JournalFileReaderRefusal : public testing::TestWithParam<RefusedCase> {};

TEST_P(JournalFileReaderRefusal, RefusesTheWholeFileAtItsFirstFaultWithItsLineAndColumn) {
    const RefusedCase& c = GetParam();
    const CJournalFileReading reading = CJournalFileReader::Read(c.text);
    ASSERT_TRUE(reading.error);
    EXPECT_TRUE(reading.rows.empty()) << "nothing is loaded";
    EXPECT_EQ(c.line, reading.error->line) << reading.error->Describe();
    EXPECT_EQ(c.column, reading.error->column) << reading.error->Describe();
    EXPECT_NE(std::string::npos, reading.error->message.find(c.message))
        << reading.error->Describe();
}

INSTANTIATE_TEST_SUITE_P(, JournalFileReaderRefusal, testing::ValuesIn(RefusedCases()), RowNamed());

// A file that a message is made from, and the whole message.
struct MessageCase {
    const char* name;
    std::string text;
    std::string message;
};

void PrintTo(const MessageCase& c, std::ostream* os) {
    *os << c.name << ": " << testing::PrintToString(c.message);
}

std::vector<MessageCase> NamingCases() {
    return {
        {"a field's check", WithField(4, 6, "abc"),
         "line 4, column 6 (t (s)): \"abc\" is not a number"},
        {"a quote inside a note", WithField(4, 16, "by \"eye\""),
         "line 4, column 16 (note): a quote inside a field that does not start with one"},
        {"a lone CR after a note", EndingIn("\r"),
         "line 4, column 16 (note): a CR that no LF follows, outside quotes"},
        {"a note with a separator but no quotes", WithField(4, 16, "by eye, twice"),
         "line 4, column 17 (after note): more than 16 columns (a field that holds \",\" goes "
         "in double quotes)"},
        {"a heading, which is no row", WithField(2, 16, "no\"te"),
         "line 2, column 16: a quote inside a field that does not start with one"},
    };
}

class JournalFileReaderMessage : public testing::TestWithParam<MessageCase> {};

// In a row of the table, a fault of the CSV names its column as a field's check does; past the
// last column it names the note, which a separator without quotes most often ends too soon.
TEST_P(JournalFileReaderMessage, TheMessageNamesTheLineTheColumnAndItsHeading) {
    const CJournalFileReading reading = CJournalFileReader::Read(GetParam().text);
    ASSERT_TRUE(reading.error);
    EXPECT_EQ(GetParam().message, reading.error->Describe());
}

INSTANTIATE_TEST_SUITE_P(, JournalFileReaderMessage, testing::ValuesIn(NamingCases()), RowNamed());

std::vector<MessageCase> QuotingCases() {
    const std::string million(1000000, '9');
    const std::string e40 = [] {
        std::string text;
        for (int i = 0; i < 40; ++i) {
            text += "\xC3\xA9";  // é
        }
        return text;
    }();
    return {
        {"a mass of a million digits", WithField(3, 2, "0." + million),
         "line 3, column 2 (m (kg)): 0." + std::string(38, '9') +
             "\xE2\x80\xA6 is out of its range (from 0 to all cargo)"},
        {"a pulley radius of a million digits", WithField(3, 3, "0.02" + million),
         "line 3, column 3 (r (m)): 0.02" + std::string(36, '9') +
             "\xE2\x80\xA6 is not the radius of a pulley step"},
        {"a number too large", WithField(3, 6, million),
         "line 3, column 6 (t (s)): \"" + std::string(40, '9') +
             "\xE2\x80\xA6\" is beyond what a number can hold"},
        {"a version of a million digits", WithField(1, 2, "version " + million),
         "line 1, column 2: \"version " + std::string(32, '9') +
             "\xE2\x80\xA6\" is not the format's version (\"version 3\")"},
        {"a reason of accented letters, cut between two", WithField(4, 9, e40 + "\xC3\xA9x"),
         "line 4, column 9 (reason): \"" + e40 +
             "\xE2\x80\xA6\" is not a reason this program gives"},
        {"a reason of 40 characters, whole", WithField(4, 9, e40),
         "line 4, column 9 (reason): \"" + e40 + "\" is not a reason this program gives"},
        {"a heading with a line break and a byte that is not UTF-8",
         WithField(2, 3, "\"r\n(m)\xE9\""),
         "line 2, column 3: the heading \"r (m)\xEF\xBF\xBD\" where \"r (m)\" belongs"},
    };
}

class JournalFileReaderQuote : public testing::TestWithParam<MessageCase> {};

// A message quotes a few dozen characters of a field at most, whole characters in UTF-8: a field
// of a million digits once made a message box 32767 pixels wide.
TEST_P(JournalFileReaderQuote, AMessageQuotesAFewDozenCharactersOfAField) {
    const CJournalFileReading reading = CJournalFileReader::Read(GetParam().text);
    ASSERT_TRUE(reading.error);
    EXPECT_EQ(GetParam().message, reading.error->Describe());
    EXPECT_EQ(std::nullopt, CNoteText::FirstFault(reading.error->Describe()))
        << "whole characters of UTF-8";
}

INSTANTIATE_TEST_SUITE_P(, JournalFileReaderQuote, testing::ValuesIn(QuotingCases()), RowNamed());

// The largest journal the program can hold, kept and read back at the next start: as many runs
// as a journal holds, with the longest run numbers and numbers, and all the characters that its
// notes can hold, of four bytes each, in notes as long as a note can be, in quotes, with quotes
// and a formula guard. The reader's bound on a file's size is above all that, so that no kept
// journal is ever refused for its size.
TEST(JournalFile, TheLargestJournalTheProgramCanHoldComesBackFromTheDisk) {
    const CTemporaryFolder folder;
    ASSERT_TRUE(folder.IsValid());
    std::string note = "=\"";
    for (std::size_t i = 2; i < CNoteText::kMaxCharacters; ++i) {
        note += "\xF0\x9F\x98\x80";
    }
    CJournalRow longest = RowOf(0, std::nextafter(0.2, 0.0), 0.04, std::nextafter(0.25, 0.0),
                                std::nextafter(1.5, 0.0), std::nextafter(0.001, 1.0));
    longest.gate = {CGateTime::State::Reached, std::nextafter(0.001, 1.0)};
    std::vector<CJournalRow> rows(CJournalFormat::kMaxRuns, longest);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].run = CJournalFormat::kMaxRun - static_cast<int>(i);
    }
    for (std::size_t i = 0; i < CNoteText::kMaxCharactersInAll / CNoteText::kMaxCharacters; ++i) {
        rows[i].note = note;
    }
    const std::string written = CTableText::Csv(rows, TimeSource::Stopwatch);
    const std::filesystem::path file = folder / "journal.csv";
    ASSERT_EQ(std::nullopt, CFileBytes::WriteAtomically(file, written));

    const CJournalFileReading reading = CJournalFile::Load(file);
    EXPECT_FALSE(reading.error) << reading.error->Describe();
    EXPECT_TRUE(rows == reading.rows);
    EXPECT_LE(static_cast<long long>(written.size()), CJournalFormat::kMaxFileBytes);
}

// All the notes of a file hold at most what a journal's notes can hold in all; the line whose
// note passes that is refused.
TEST(JournalFileReader, RefusesNotesPastWhatAJournalsNotesHoldInAll) {
    const std::size_t notes = CNoteText::kMaxCharactersInAll / CNoteText::kMaxCharacters;
    std::vector<CJournalRow> rows(notes + 1, RowOf(1, 0.2, 0.02, 0.05, 1.0, 4.0));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].run = static_cast<int>(i) + 1;
        rows[i].note = std::string(i < notes ? CNoteText::kMaxCharacters : 0, 'n');
    }
    EXPECT_FALSE(CJournalFileReader::Read(CTableText::Csv(rows, TimeSource::Stopwatch)).error);
    rows.back().note = "n";
    const CJournalFileReading more =
        CJournalFileReader::Read(CTableText::Csv(rows, TimeSource::Stopwatch));
    ASSERT_TRUE(more.error);
    // After the format's line, the student's two and the headings.
    EXPECT_EQ(static_cast<int>(notes) + 5, more.error->line);
    EXPECT_EQ(CJournalFormat::kNote + 1, more.error->column);
    EXPECT_NE(std::string::npos, more.error->Describe().find("10000000 characters"))
        << more.error->Describe();
}

// Read from the disk, a file is refused whole before it is read when it is larger than a journal
// can be (a sparse file costs no disk), and a file that cannot be read says why.
TEST(JournalFile, LoadRefusesAFileTooLargeOrUnreadable) {
    const CTemporaryFolder folder;
    ASSERT_TRUE(folder.IsValid());
    const std::filesystem::path large = folder / "large.csv";
    const int fd = ::open(large.c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(0, ::ftruncate(fd, CJournalFormat::kMaxFileBytes + 1));
    ::close(fd);

    const CJournalFileReading tooLarge = CJournalFile::Load(large);
    ASSERT_TRUE(tooLarge.error);
    EXPECT_EQ("it holds " + std::to_string(CJournalFormat::kMaxFileBytes + 1) +
                  " bytes, more than the " + std::to_string(CJournalFormat::kMaxFileBytes) +
                  " bytes a lab journal can have",
              tooLarge.error->Describe());

    const CJournalFileReading missing = CJournalFile::Load(folder / "none.csv");
    ASSERT_TRUE(missing.error);
    EXPECT_EQ("No such file or directory", missing.error->Describe());

    const CJournalFileReading folderItself = CJournalFile::Load(folder.Path());
    ASSERT_TRUE(folderItself.error);
    EXPECT_EQ("it is a folder, not a file", folderItself.error->Describe());
}

}  // namespace
