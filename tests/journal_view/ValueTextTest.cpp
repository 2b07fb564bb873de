#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <ostream>

#include "RowName.h"
#include "ValueText.h"

namespace {

struct ErrorCase {
    const char* name;
    double value;
    std::optional<double> error;
    const char* text;
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.name;
}

const ErrorCase kErrorCases[] = {
    {"slope of I against R²", 0.81234, 0.02345, "0.812 ± 0.023"},
    {"intercept", 0.0041234, 0.00031, "0.00412 ± 0.00031"},
    {"error of one digit before the point", 165.34, 2.71, "165.3 ± 2.7"},
    {"error of tens", 1234.5, 56.0, "1235 ± 56"},
    {"error of hundreds", 1234.5, 560.0, "1230 ± 560"},
    {"value rounding to zero is not negative", -0.00001, 0.003, "0.0000 ± 0.0030"},
    {"value smaller than its error", 0.0002, 0.0123, "0.000 ± 0.012"},
    {"no error from two points", 0.81234, std::nullopt, "0.8123"},
    {"exact fit", 0.8, 0.0, "0.8"},
    {"error far below the value", 0.8, 1e-20, "0.8 ± 1e-20"},
    {"error a trillionth of the value", -12500.0, 1.3e-8, "-1.25e+04 ± 1.3e-08"},
    {"error not finite", 0.8, std::numeric_limits<double>::infinity(), "0.8"},
};

class JournalViewValueTextWithError : public testing::TestWithParam<ErrorCase> {};

TEST_P(JournalViewValueTextWithError, FitValuesRoundedToTheSecondDigitOfTheirError) {
    const ErrorCase& c = GetParam();
    EXPECT_EQ(QString::fromUtf8(c.text), CValueText::WithError(c.value, c.error));
}

INSTANTIATE_TEST_SUITE_P(, JournalViewValueTextWithError, testing::ValuesIn(kErrorCases),
                         RowNamed());

struct ShownCase {
    const char* name;
    std::function<QString()> text;
    const char* expected;
};

void PrintTo(const ShownCase& c, std::ostream* os) {
    *os << c.name << ": " << c.expected;
}

const ShownCase kShownCases[] = {
    {"570 ms", [] { return CValueText::Shown(570 * 0.001); }, "0.57"},
    {"R of slider position 55", [] { return CValueText::Shown((55 * 0.25) / 100); }, "0.1375"},
    {"derived", [] { return CValueText::Derived(0.0060123456); }, "0.006012"},
    {"small derived", [] { return CValueText::Derived(0.000012345); }, "1.234e-05"},
    {"percent", [] { return CValueText::Percent(1.23456); }, "1.23"},
    {"percent rounding to zero", [] { return CValueText::Percent(-0.001); }, "0.00"},
};

class JournalViewValueTextShown : public testing::TestWithParam<ShownCase> {};

TEST_P(JournalViewValueTextShown, ReadingsAsShownDerivedValuesWithFourDigits) {
    EXPECT_EQ(QString::fromUtf8(GetParam().expected), GetParam().text());
}

INSTANTIATE_TEST_SUITE_P(, JournalViewValueTextShown, testing::ValuesIn(kShownCases), RowNamed());

}  // namespace
