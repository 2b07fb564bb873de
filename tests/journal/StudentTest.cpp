// The student's name and class: what the journal keeps of them, their lines in the journal's file
// (version 3), and the files that the reader refuses for them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Journal.h"
#include "JournalFileReader.h"
#include "JournalFormat.h"
#include "RowName.h"
#include "Rows.h"
#include "TableText.h"

namespace {

const std::string kLongest(CStudent::kMaxCharacters, 'x');
// 120 characters of 3 bytes each: the bound counts characters, not bytes.
std::string LongestInKana() {
    std::string text;
    for (std::size_t i = 0; i < CStudent::kMaxCharacters; ++i) {
        text += "\xE3\x81\x82";  // U+3042
    }
    return text;
}

struct CleanedCase {
    const char* name;
    std::string typed;
    std::string kept;
};

void PrintTo(const CleanedCase& c, std::ostream* os) {
    *os << c.name;
}

const CleanedCase kCleanedCases[] = {
    {"a name as it is", "Ann Smith, 9b", "Ann Smith, 9b"},
    {"a line break becomes a space", "Ann\r\nSmith", "Ann  Smith"},
    {"a tab becomes a space", "Ann\tSmith", "Ann Smith"},
    {"a control character becomes a space", std::string("Ann\0Smith", 9), "Ann Smith"},
    {"a byte that is not UTF-8 becomes U+FFFD", "Ann\xFFSmith", "Ann\xEF\xBF\xBDSmith"},
    {"cut after the longest", kLongest + "yz", kLongest},
    {"cut by characters, not bytes", LongestInKana() + "\xE3\x81\x82", LongestInKana()},
};

class StudentCleaned : public testing::TestWithParam<CleanedCase> {};

// Whatever is typed or pasted, the journal keeps one line that its file holds.
TEST_P(StudentCleaned, TheJournalKeepsOneLineWithinTheBound) {
    CJournal journal;
    journal.SetStudent({GetParam().typed, GetParam().typed});
    EXPECT_EQ(GetParam().kept, journal.GetStudent().name);
    EXPECT_EQ(GetParam().kept, journal.GetStudent().group);
    EXPECT_FALSE(CStudent::FirstFault(journal.GetStudent().name));
}

INSTANTIATE_TEST_SUITE_P(, StudentCleaned, testing::ValuesIn(kCleanedCases), RowNamed());

// A new name is a change of the journal, which its keeper hears of; the same name again is none.
TEST(Student, ANewNameIsAChangeAndTheSameNameNone) {
    CJournal journal;
    int changes = 0;
    journal.SetChangeHandler([&] { ++changes; });
    journal.SetStudent({"Ann", ""});
    journal.SetStudent({"Ann", ""});
    journal.SetStudent({"Ann", "9b"});
    EXPECT_EQ(2, changes);
    EXPECT_EQ((CStudent{"Ann", "9b"}), journal.GetStudent());
}

// A journal swapped in brings its own student, and a new journal (empty content) none; the swap
// back gives the first one's again.
TEST(Student, EachDocumentHasItsOwn) {
    CJournal journal;
    journal.SetStudent({"Ann", "9b"});
    CJournal::CContent first = journal.Swap({});
    EXPECT_EQ(CStudent{}, journal.GetStudent()) << "a new journal";
    EXPECT_EQ((CStudent{"Ann", "9b"}), first.student);
    journal.Swap(std::move(first));
    EXPECT_EQ((CStudent{"Ann", "9b"}), journal.GetStudent());
    journal.Replace({}, {"Bob", "10a"});
    EXPECT_EQ((CStudent{"Bob", "10a"}), journal.GetStudent()) << "a file's own";
}

struct HostileCase {
    const char* name;
    std::string text;
};

void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.name;
}

const HostileCase kHostileCases[] = {
    {"empty", ""},
    {"commas and semicolons", "Smith, Ann; Jones, Bob"},
    {"quotes", "Ann \"Nan\" O'Brien"},
    {"a formula", "=cmd|' /C calc'!A0"},
    {"a plus, a minus, an at", "+1 -2 @SUM(A1)"},
    {"a guard of its own", "'=already guarded"},
    {"an apostrophe first", "'Nan"},
    {"the label of the other line", "class"},
    {"a spreadsheet's heading", "run"},
    {"the longest, in kana", LongestInKana()},
    {"right to left",
     "\xD7\xA9\xD7\xA8\xD7\x94 \xE2\x80\xAE"
     "abc"},
};

class StudentHostile : public testing::TestWithParam<HostileCase> {};

// Any name and class the journal keeps come back from its file in either dialect, and the rows
// with them.
TEST_P(StudentHostile, ComesBackAsTheJournalKeptItFromItsFile) {
    const std::vector<CJournalRow> rows = {RowOf(1, 0.2, 0.02, 0.05, 1.0, 4.0)};
    CJournal journal;
    journal.Replace(rows, {GetParam().text, GetParam().text + " 9b"});
    for (const CCsvDialect dialect : {CCsvDialect::Standard(), CCsvDialect::DecimalComma()}) {
        const CJournalFileReading reading = CJournalFileReader::Read(journal.Csv(dialect));
        ASSERT_FALSE(reading.error) << reading.error->Describe();
        EXPECT_EQ(journal.GetStudent(), reading.student);
        EXPECT_EQ(rows, reading.rows);
    }
}

INSTANTIATE_TEST_SUITE_P(, StudentHostile, testing::ValuesIn(kHostileCases), RowNamed());

// The student's lines as the journal writes them, a formula guarded as a note is.
TEST(StudentInTheFile, AreTwoLabelledLinesAfterTheFormatsLine) {
    CJournal journal;
    journal.SetStudent({"Smith, \"Ann\"", "=9b"});
    const std::string csv = journal.Csv();
    EXPECT_EQ(0u, csv.find("kalvex lab journal,version 3\r\nstudent,\"Smith, \"\"Ann\"\"\"\r\n"
                           "class,'=9b\r\nrun,"))
        << csv;
}

const std::string kHeadings(
    "run,m (kg),r (m),R (m),h (m),t (s),light gate t (s),valid,reason,a (m/s^2),"
    "epsilon (rad/s^2),M (N*m),I (kg*m^2),I theory (kg*m^2),difference (%),u(t) (s),u(h) (m),"
    "u(a) (m/s^2),u(epsilon) (rad/s^2),u(M) (N*m),u(I) (kg*m^2),note");

std::string FileWith(const std::string& studentLines) {
    return "kalvex lab journal,version 3\r\n" + studentLines + kHeadings + "\r\n";
}

// A spreadsheet that saves the file back pads the lines to the widest and may quote every field.
TEST(StudentInTheFile, AsASpreadsheetSavesItBack) {
    const CJournalFileReading reading =
        CJournalFileReader::Read(FileWith("\"student\",\"Ann\",,,\"\"\r\n\"class\",\"9b\",,\r\n"));
    ASSERT_FALSE(reading.error) << reading.error->Describe();
    EXPECT_EQ((CStudent{"Ann", "9b"}), reading.student);
}

// A file of version 2 had no student: it opens with none, and is written back as version 3.
TEST(StudentInTheFile, AVersion2FileHasNone) {
    const std::string version2 = "kalvex lab journal,version 2\r\n" + kHeadings + "\r\n" +
                                 "1,0.2,0.02,0.05,1,4,,yes,,,,,,,,,,,,,,\r\n";
    const CJournalFileReading reading = CJournalFileReader::Read(version2);
    ASSERT_FALSE(reading.error) << reading.error->Describe();
    EXPECT_EQ(CStudent{}, reading.student);
    EXPECT_EQ(1u, reading.rows.size());
}

struct RefusedCase {
    const char* name;
    std::string lines;  // the student's, as the file has them
    int line;
    int column;
    std::string message;  // a part of it
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

const RefusedCase kRefusedCases[] = {
    {"no student's lines", "", 2, 3, "more than 2 columns"},
    {"the class's line missing", "student,Ann\r\n", 3, 3, "more than 2 columns"},
    {"the lines swapped", "class,9b\r\nstudent,Ann\r\n", 2, 1,
     "\"class\" where \"student\" belongs, before the student's name"},
    {"another label", "student,Ann\r\nform,9b\r\n", 3, 1, "\"form\" where \"class\" belongs"},
    {"a label alone", "student\r\nclass,9b\r\n", 2, 0, "has 1 field instead of 2"},
    {"a name with its comma unquoted", "student,Smith, Ann\r\nclass,9b\r\n", 2, 3,
     "more than 2 columns"},
    {"a line break in the name", "student,\"Ann\r\nSmith\"\r\nclass,9b\r\n", 2, 2,
     "the student's name holds a control character, a tab or a line break, or is not UTF-8 "
     "text, at its character 4"},
    {"a tab in the class", "student,Ann\r\nclass,9\tb\r\n", 3, 2, "at its character 2"},
    {"a byte that is not UTF-8", "student,Ann\xFF\r\nclass,9b\r\n", 2, 2, "not UTF-8"},
    {"a name too long", "student," + kLongest + "y\r\nclass,9b\r\n", 2, 2,
     "the student's name has 121 characters, more than the 120 it can have"},
    {"a class too long, in kana", "student,Ann\r\nclass," + LongestInKana() + "\xE3\x81\x82\r\n", 3,
     2, "the class has 121 characters"},
};

class StudentRefused : public testing::TestWithParam<RefusedCase> {};

// A student's line that the journal never writes refuses the whole file, with its place.
TEST_P(StudentRefused, RefusesTheFileWithTheLineAndColumn) {
    const CJournalFileReading reading = CJournalFileReader::Read(
        FileWith(GetParam().lines) + "1,0.2,0.02,0.05,1,4,,yes,,,,,,,,,,,,,,\r\n");
    ASSERT_TRUE(reading.error);
    EXPECT_EQ(GetParam().line, reading.error->line) << reading.error->Describe();
    EXPECT_EQ(GetParam().column, reading.error->column) << reading.error->Describe();
    EXPECT_NE(std::string::npos, reading.error->message.find(GetParam().message))
        << reading.error->Describe();
    EXPECT_TRUE(reading.rows.empty());
    EXPECT_EQ(CStudent{}, reading.student) << "nothing half-loaded";
}

INSTANTIATE_TEST_SUITE_P(, StudentRefused, testing::ValuesIn(kRefusedCases), RowNamed());

}  // namespace
