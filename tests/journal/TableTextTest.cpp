#include <gtest/gtest.h>

#include <locale>
#include <ostream>
#include <string>
#include <vector>

#include "NumberText.h"
#include "RowName.h"
#include "Rows.h"
#include "TableText.h"

namespace {

// Three rows as the journal records them: one that counts with its gate reached, a continued run
// without a height and with a note that needs quoting, and one whose gate was not reached, which
// the student took in, with a note that a spreadsheet would run as a formula.
class FixedJournal : public ::testing::Test {
protected:
    void SetUp() override {
        rows.push_back(RowOf(1, 0.2, 0.02, 0.05, 1.0, 4.0));
        rows[0].gate = {CGateTime::State::Reached, 3.94};

        rows.push_back(RowOf(2, 0.05, 0.04, 0.1375, {}, 1.23));
        rows[1].reason = RowReason::ContinuedRun;
        rows[1].note = "first \"try\", by hand\nagain";

        rows.push_back(RowOf(3, 0.09, 0.04, 0.25, 0.1234, 0.57));
        rows[2].gate = {CGateTime::State::NotReached, 0.0};
        rows[2].reason = RowReason::NotReached;
        rows[2].choice.takenIn = true;
        rows[2].note = "=1+2; -3";
    }

    std::vector<CJournalRow> rows;
};

const std::string kHeadings =
    "run,m (kg),r (m),R (m),h (m),t (s),light gate t (s),valid,reason,a (m/s^2),"
    "epsilon (rad/s^2),M (N*m),I (kg*m^2),I theory (kg*m^2),difference (%),u(t) (s),u(h) (m),"
    "u(a) (m/s^2),u(epsilon) (rad/s^2),u(M) (N*m),u(I) (kg*m^2),note";

const std::string kCsv =
    "kalvex lab journal,version 3\r\nstudent,\r\nclass,\r\n" + kHeadings + "\r\n" +
    "1,0.2,0.02,0.05,1,4,3.94,yes,,0.125,6.25,0.038700000000000005,0.0061920000000000005,"
    "0.006,3.2000000000000055,0.07,0.005,0.004419417382415923,0.22097086912079614,"
    "1.7677669529663692e-05,0.00022174868658010136,\r\n"
    "2,0.05,0.04,0.1375,,1.23,,no,continued run,,,,,,,,,,,,,"
    "\"first \"\"try\"\", by hand\nagain\"\r\n"
    "3,0.09,0.04,0.25,0.1234,0.57,not reached,yes,,0.7596183441058788,18.99045860264697,"
    "0.032545373961218836,0.0017137750405186384,0.054000000000000006,-96.82634251755809,"
    "0.07,0.005,0.1890946466515533,4.727366166288832,0.0006807407279455918,"
    "0.00046246291650374103,'=1+2; -3\r\n";

TEST_F(FixedJournal, CsvByteForByte) {
    EXPECT_EQ(kCsv, CTableText::Csv(rows, TimeSource::Stopwatch));
}

TEST_F(FixedJournal, CsvWithLightGateTimes) {
    const std::string csv = CTableText::Csv(rows, TimeSource::LightGate);
    EXPECT_NE(std::string::npos,
              csv.find("\r\n1,0.2,0.02,0.05,1,4,3.94,yes,,0.12883609472029683,6.441804736014841,"
                       "0.038684655621118814,0.006005251200000001,0.006,0.08752000000000759,"
                       "0.002886751345948129,0.005,0.0006712752255125572,0.03356376127562786,"
                       "2.685100902050229e-06,3.1706008944533995e-05,\r\n"))
        << csv;
    EXPECT_NE(std::string::npos,
              csv.find("\r\n3,0.09,0.04,0.25,0.1234,0.57,not reached,yes,,,,,,,,,,,,,,"
                       "'=1+2; -3\r\n"))
        << "no derived values without a gate time:\n"
        << csv;
}

// The reason column says why a run does not count: the program's reason, or the student's after
// "left out: "; a run that counts, taken in or not, has none.
TEST_F(FixedJournal, TheReasonColumnTellsTheStudentsChoice) {
    const struct {
        const char* name;
        CRowChoice choice;
        const char* fields;  // from the light gate to the reason
    } cases[] = {
        {"not reached, as the program judged it", {}, ",not reached,no,not reached,,"},
        {"not reached, taken in", {{}, true}, ",not reached,yes,,0.7596183441058788,"},
        {"left out", {"my finger slipped", false}, ",not reached,no,left out: my finger slipped,,"},
        {"left out for a formula's text", {"=2", false}, ",not reached,no,left out: =2,,"},
    };
    for (const auto& c : cases) {
        rows[2].choice = c.choice;
        const std::string csv = CTableText::Csv(rows, TimeSource::Stopwatch);
        EXPECT_NE(std::string::npos,
                  csv.find("\r\n3,0.09,0.04,0.25,0.1234,0.57" + std::string(c.fields)))
            << c.name << ":\n"
            << csv;
    }
}

// Semicolons between the fields, commas in the numbers; a field is quoted for a semicolon, not
// for a comma.
TEST_F(FixedJournal, CsvForDecimalCommaSpreadsheets) {
    const std::string csv =
        CTableText::Csv(rows, TimeSource::Stopwatch, CCsvDialect::DecimalComma());
    EXPECT_EQ(0u,
              csv.find("kalvex lab journal;version 3\r\nstudent;\r\nclass;\r\nrun;m (kg);r (m);"))
        << csv;
    EXPECT_NE(std::string::npos,
              csv.find("\r\n1;0,2;0,02;0,05;1;4;3,94;yes;;0,125;6,25;0,038700000000000005;"
                       "0,0061920000000000005;0,006;3,2000000000000055;0,07;0,005;"
                       "0,004419417382415923;0,22097086912079614;1,7677669529663692e-05;"
                       "0,00022174868658010136;\r\n"))
        << csv;
    EXPECT_NE(std::string::npos, csv.find(";\"first \"\"try\"\", by hand\nagain\"\r\n")) << csv;
    EXPECT_NE(std::string::npos, csv.find(";0,00046246291650374103;\"'=1+2; -3\"\r\n")) << csv;
}

struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST_F(FixedJournal, CsvIgnoresTheGlobalLocale) {
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    const std::string csv = CTableText::Csv(rows, TimeSource::Stopwatch);
    std::locale::global(previous);
    EXPECT_EQ(kCsv, csv);
}

// A tab, a CR and an LF in a note each become a space, so that the note stays one cell; a note
// that a spreadsheet would run is neutralised on the clipboard too.
TEST_F(FixedJournal, TabSeparatedForTheClipboard) {
    rows[1].note = "first \"try\",\tby hand\r\nagain";
    const std::string text = CTableText::TabSeparated(rows, TimeSource::Stopwatch);
    const std::string expected =
        "2\t0.05\t0.04\t0.1375\t\t1.23\t\tno\tcontinued run\t\t\t\t\t\t\t\t\t\t\t\t\t"
        "first \"try\", by hand  again\n";
    EXPECT_EQ(0u, text.find("run\tm (kg)\tr (m)\t")) << text;
    EXPECT_NE(std::string::npos, text.find("\n" + expected)) << text;
    EXPECT_NE(std::string::npos, text.find("\t0.00046246291650374103\t'=1+2; -3\n")) << text;
    EXPECT_EQ(std::string::npos, text.find('\r')) << text;
}

struct QuotingCase {
    const char* name;
    std::string text;
    char separator;
    std::string field;
};

void PrintTo(const QuotingCase& c, std::ostream* os) {
    *os << c.name << ": " << testing::PrintToString(c.text) << " between '" << c.separator
        << "' gives " << testing::PrintToString(c.field);
}

const QuotingCase kQuotingCases[] = {
    {"plain", "continued run", ',', "continued run"},
    {"empty", "", ',', ""},
    {"comma", "a,b", ',', "\"a,b\""},
    {"comma beside semicolons", "a,b", ';', "a,b"},
    {"semicolon", "a;b", ';', "\"a;b\""},
    {"quote", "say \"hi\"", ',', "\"say \"\"hi\"\"\""},
    {"carriage return", "a\rb", ',', "\"a\rb\""},
    {"line feed", "a\nb", ',', "\"a\nb\""},
};

class TableTextQuoting : public testing::TestWithParam<QuotingCase> {};

TEST_P(TableTextQuoting, CsvFieldQuoting) {
    EXPECT_EQ(GetParam().field, CTableText::CsvField(GetParam().text, GetParam().separator));
}

INSTANTIATE_TEST_SUITE_P(, TableTextQuoting, testing::ValuesIn(kQuotingCases), RowNamed());

struct NumberFormCase {
    const char* name;
    double value;
    std::string shown;
    std::string exact;
    std::string exactWithComma;
};

void PrintTo(const NumberFormCase& c, std::ostream* os) {
    *os << c.name << ": " << c.exact;
}

const NumberFormCase kNumberFormCases[] = {
    {"a time as recorded", 0.57, "0.57", "0.57", "0,57"},
    {"570 ms times 0.001", 570 * 0.001, "0.57", "0.5700000000000001", "0,5700000000000001"},
    {"a derived value", 0.02712, "0.02712", "0.02712", "0,02712"},
    {"integer", 4.0, "4", "4", "4"},
    {"negative", -96.5, "-96.5", "-96.5", "-96,5"},
    {"small", 0.00002, "2e-05", "2e-05", "2e-05"},
    {"a third", 1.0 / 3.0, "0.333333333333333", "0.3333333333333333", "0,3333333333333333"},
};

class TableTextNumberForm : public testing::TestWithParam<NumberFormCase> {};

// Shown is the laboratory window's 15 digits; Exact is what a file holds, the shortest text that
// reads back to the same double.
TEST_P(TableTextNumberForm, NumberForms) {
    const NumberFormCase& c = GetParam();
    EXPECT_EQ(c.shown, FormatDialogDouble(c.value));
    EXPECT_EQ(c.exact, CTableText::Exact(c.value));
    EXPECT_EQ(c.exactWithComma, CTableText::Exact(c.value, ','));
}

INSTANTIATE_TEST_SUITE_P(, TableTextNumberForm, testing::ValuesIn(kNumberFormCases), RowNamed());

}  // namespace
