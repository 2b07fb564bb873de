#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "NumberText.h"
#include "RowName.h"

namespace {

// Enough digits to tell any two doubles apart.
void PrintValue(double value, std::ostream* os) {
    *os << std::setprecision(std::numeric_limits<double>::max_digits10) << value;
}

struct ReadingCase {
    const char* name;
    std::string text;
    bool accepted;
    double value;  // when accepted
};

void PrintTo(const ReadingCase& row, std::ostream* os) {
    *os << row.name << ": " << testing::PrintToString(row.text);
    if (row.accepted) {
        *os << " reads as ";
        PrintValue(row.value, os);
    } else {
        *os << " is refused";
    }
}

std::vector<ReadingCase> ReadingCases() {
    const std::string digits31(31, '1');
    return {
        {"zero", "0", true, 0.0},
        {"zero with a fraction", "0.0", true, 0.0},
        {"zero with an exponent", "0e5", true, 0.0},
        {"upper bound", "150", true, 150.0},
        {"fraction only", ".5", true, 0.5},
        {"blanks around", " 12 ", true, 12.0},
        {"tabs around", "\t12\t", true, 12.0},
        {"point without fraction", "5.", true, 5.0},
        {"plus sign", "+5", true, 5.0},
        {"minus sign", "-5", true, -5.0},
        {"exponent", "1e2", true, 100.0},
        {"exponent with sign", "25E-1", true, 2.5},
        {"31 digits then a letter", digits31 + "x", true, std::stod(digits31)},
        {"31 digits then a blank and a digit", digits31 + " 5", true, std::stod(digits31)},
        {"subnormal", "1e-310", true, 1e-310},
        {"overflow reads as infinity", "1e999", true, std::numeric_limits<double>::infinity()},
        {"negative overflow", "-1e999", true, -std::numeric_limits<double>::infinity()},
        {"empty", "", false, 0.0},
        {"blanks only", "   ", false, 0.0},
        {"letters", "abc", false, 0.0},
        {"trailing letter", "12a", false, 0.0},
        {"minus zero", "-0", false, 0.0},
        {"zero without leading digit", ".0", false, 0.0},
        {"plus zero", "+0", false, 0.0},
        {"underflow to zero", "1e-400", false, 0.0},
        {"infinity", "inf", false, 0.0},
        {"not a number", "nan", false, 0.0},
        {"hexadecimal", "0x10", false, 0.0},
        {"decimal comma", "1,5", false, 0.0},
        {"exponent without digits", "1e", false, 0.0},
        {"exponent sign without digits", "1e+", false, 0.0},
        {"two points", "1.2.3", false, 0.0},
        {"sign only", "-", false, 0.0},
        {"point only", ".", false, 0.0},
        {"newline after", "12\n", false, 0.0},
        {"blank inside", "1 2", false, 0.0},
        {"letter as 31st character", std::string(30, '1') + "x", false, 0.0},
        {"blanks push the number past 31 characters", std::string(31, ' ') + "5", false, 0.0},
    };
}

class NumberTextReading : public testing::TestWithParam<ReadingCase> {};

TEST_P(NumberTextReading, ReadsDialogNumbers) {
    const ReadingCase& row = GetParam();
    constexpr double kUntouched = 777.0;
    double value = kUntouched;
    EXPECT_EQ(ParseDialogDouble(row.text, value), row.accepted);
    if (row.accepted) {
        EXPECT_EQ(value, row.value);
    } else {
        EXPECT_EQ(value, kUntouched) << "a refused text must leave the value alone";
    }
}

INSTANTIATE_TEST_SUITE_P(, NumberTextReading, testing::ValuesIn(ReadingCases()), RowNamed());

struct RangeCase {
    const char* name;
    double value;
    bool within;
};

void PrintTo(const RangeCase& row, std::ostream* os) {
    *os << row.name << ": ";
    PrintValue(row.value, os);
    *os << (row.within ? " within" : " outside");
}

const RangeCase kRangeCases[] = {
    {"lower bound", 0.0, true},
    {"upper bound", 150.0, true},
    {"inside", 75.5, true},
    {"just above", 150.5, false},
    {"below", -1.0, false},
    {"far above", 1e3, false},
    {"infinity", std::numeric_limits<double>::infinity(), false},
    {"not a number", std::nan(""), false},
};

class NumberTextRange : public testing::TestWithParam<RangeCase> {};

TEST_P(NumberTextRange, ChecksTheRange) {
    EXPECT_EQ(InDialogRange(GetParam().value, 0.0, 150.0), GetParam().within);
}

INSTANTIATE_TEST_SUITE_P(, NumberTextRange, testing::ValuesIn(kRangeCases), RowNamed());

struct WritingCase {
    const char* name;
    double value;
    const char* text;
};

void PrintTo(const WritingCase& row, std::ostream* os) {
    *os << row.name << ": ";
    PrintValue(row.value, os);
    *os << " as \"" << row.text << '"';
}

const WritingCase kWritingCases[] = {
    {"zero", 0.0, "0"},
    {"mass step", 0.05, "0.05"},
    {"radius at 55", 0.1375, "0.1375"},
    {"all cargo", 0.2, "0.2"},
    {"time of 123 frames", 1.23, "1.23"},
    {"small", 1e-05, "1e-05"},
    {"upper bound", 150.0, "150"},
    {"15 digits kept", 123456789012345.0, "123456789012345"},
    {"16 digits rounded to an exponent", 1234567890123456.0, "1.23456789012346e+15"},
    {"sum with a binary tail", 0.1 + 0.2, "0.3"},
    {"negative", -2.5, "-2.5"},
};

class NumberTextWriting : public testing::TestWithParam<WritingCase> {};

TEST_P(NumberTextWriting, WritesLikePercentG15) {
    EXPECT_EQ(FormatDialogDouble(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(, NumberTextWriting, testing::ValuesIn(kWritingCases), RowNamed());

TEST(NumberTextTest, RefusalTexts) {
    EXPECT_EQ(kNumberRefusalText, "Please enter a number.");
    EXPECT_EQ(RangeRefusalText(0.0, 150.0), "Please enter a number between 0 and 150.");
    EXPECT_EQ(RangeRefusalText(0.5, 1e-05), "Please enter a number between 0.5 and 1e-05.");
}

}  // namespace
