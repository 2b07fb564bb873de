#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "FormulaGuard.h"
#include "RowName.h"

namespace {

struct GuardCase {
    const char* name;
    std::string text;
    std::string cell;
};

void PrintTo(const GuardCase& c, std::ostream* os) {
    *os << c.name << ": " << testing::PrintToString(c.text) << " in a cell "
        << testing::PrintToString(c.cell);
}

const GuardCase kGuardCases[] = {
    {"a formula", "=1+2", "'=1+2"},
    {"a plus", "+1", "'+1"},
    {"a minus", "-3 cm short", "'-3 cm short"},
    {"an at sign", "@SUM(A1)", "'@SUM(A1)"},
    {"a tab first", "\t=1", "'\t=1"},
    {"a CR first", "\r=1", "'\r=1"},
    {"an apostrophe before a formula", "'=1", "''=1"},
    {"two apostrophes", "''", "'''"},
    {"an apostrophe before text", "'quoted'", "'quoted'"},
    {"an apostrophe alone", "'", "'"},
    {"a formula sign inside", "a=b", "a=b"},
    {"plain text", "by eye", "by eye"},
    {"empty", "", ""},
};

class FormulaGuard : public testing::TestWithParam<GuardCase> {};

// What a spreadsheet would run gets a leading apostrophe; reading takes it off again, so every
// text comes back as it was written.
TEST_P(FormulaGuard, NeutralisesWhatASpreadsheetWouldRunAndGivesBackEveryText) {
    EXPECT_EQ(GetParam().cell, CFormulaGuard::Guarded(GetParam().text));
    EXPECT_EQ(GetParam().text, CFormulaGuard::Unguarded(GetParam().cell));
}

INSTANTIATE_TEST_SUITE_P(, FormulaGuard, testing::ValuesIn(kGuardCases), RowNamed());

}  // namespace
