#include <gtest/gtest.h>

#include <locale>
#include <string>
#include <vector>

#include "Rows.h"
#include "TableText.h"

namespace {

// Three rows: one that counts with its gate reached, a continued run without a height and with
// a note that needs quoting, and one whose gate was not reached.
class FixedJournal : public ::testing::Test {
protected:
    void SetUp() override {
        rows.push_back(RowOf(1, 0.2, 0.02, 0.05, 1.0, 4.0));
        rows[0].gate = {CGateTime::State::Reached, static_cast<double>(3940) * 0.001};

        rows.push_back(RowOf(2, 0.05, 0.04, (55 * 0.25) / 100, {}, 1230 * 0.001));
        rows[1].reason = RowReason::ContinuedRun;
        rows[1].note = "first \"try\", by hand\nagain";

        rows.push_back(RowOf(3, 0.06 + 0.03, 0.04, (100 * 0.25) / 100, 12.34 / 100.0, 570 * 0.001));
        rows[2].gate = {CGateTime::State::NotReached, 0.0};
    }

    std::vector<CJournalRow> rows;
};

const std::string kHeader =
    "run,m (kg),r (m),R (m),h (m),t (s),light gate t (s),valid,reason,a (m/s^2),"
    "epsilon (rad/s^2),M (N*m),I (kg*m^2),I theory (kg*m^2),difference (%),note";

const std::string kCsv =
    kHeader + "\r\n" +
    "1,0.2,0.02,0.05,1,4,3.94,yes,,0.125,6.25,0.038700000000000005,0.0061920000000000005,"
    "0.006,3.2000000000000055,\r\n"
    "2,0.05,0.04,0.1375,,1.23,,no,continued run,,,,,,,\"first \"\"try\"\", by hand\nagain\"\r\n"
    "3,0.09,0.04,0.25,0.1234,0.57,not reached,yes,,0.7596183441058785,18.99045860264696,"
    "0.03254537396121884,0.0017137750405186397,0.054000000000000006,-96.82634251755809,\r\n";

TEST_F(FixedJournal, CsvByteForByte) {
    EXPECT_EQ(kCsv, CTableText::Csv(rows, TimeSource::Stopwatch));
}

TEST_F(FixedJournal, CsvWithLightGateTimes) {
    const std::string csv = CTableText::Csv(rows, TimeSource::LightGate);
    EXPECT_NE(std::string::npos,
              csv.find("\r\n1,0.2,0.02,0.05,1,4,3.94,yes,,0.12883609472029683,6.441804736014841,"
                       "0.038684655621118814,0.006005251200000001,0.006,0.08752000000000759,\r\n"))
        << csv;
    EXPECT_NE(std::string::npos,
              csv.find("\r\n3,0.09,0.04,0.25,0.1234,0.57,not reached,yes,,,,,,,,\r\n"))
        << "no derived values without a gate time:\n"
        << csv;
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

// A tab, a CR and an LF in a note each become a space, so that the note stays one cell.
TEST_F(FixedJournal, TabSeparatedForTheClipboard) {
    rows[1].note = "first \"try\",\tby hand\r\nagain";
    const std::string text = CTableText::TabSeparated(rows, TimeSource::Stopwatch);
    const std::string expected =
        "2\t0.05\t0.04\t0.1375\t\t1.23\t\tno\tcontinued run\t\t\t\t\t\t\t"
        "first \"try\", by hand  again\n";
    EXPECT_EQ(0u, text.find("run\tm (kg)\tr (m)\t")) << text;
    EXPECT_NE(std::string::npos, text.find("\n" + expected)) << text;
    EXPECT_EQ(std::string::npos, text.find('\r')) << text;
}

TEST(TableText, CsvFieldQuoting) {
    const struct {
        const char* name;
        std::string text;
        std::string field;
    } cases[] = {
        {"plain", "continued run", "continued run"},
        {"empty", "", ""},
        {"comma", "a,b", "\"a,b\""},
        {"quote", "say \"hi\"", "\"say \"\"hi\"\"\""},
        {"carriage return", "a\rb", "\"a\rb\""},
        {"line feed", "a\nb", "\"a\nb\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.field, CTableText::CsvField(c.text)) << c.name;
    }
}

TEST(TableText, NumberForms) {
    const struct {
        const char* name;
        double value;
        std::string shown;
        std::string exact;
    } cases[] = {
        {"570 ms in seconds", 570 * 0.001, "0.57", "0.5700000000000001"},
        {"integer", 4.0, "4", "4"},
        {"negative", -96.5, "-96.5", "-96.5"},
        {"small", 0.00002, "2e-05", "2e-05"},
        {"a third", 1.0 / 3.0, "0.333333333333333", "0.3333333333333333"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.shown, CTableText::Shown(c.value)) << c.name;
        EXPECT_EQ(c.exact, CTableText::Exact(c.value)) << c.name;
    }
}

}  // namespace
