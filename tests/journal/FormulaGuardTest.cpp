#include <gtest/gtest.h>

#include <string>

#include "FormulaGuard.h"

namespace {

// What a spreadsheet would run gets a leading apostrophe; reading takes it off again, so every
// text comes back as it was written.
TEST(FormulaGuard, NeutralisesWhatASpreadsheetWouldRunAndGivesBackEveryText) {
    const struct {
        const char* name;
        std::string text;
        std::string cell;
    } cases[] = {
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
    for (const auto& c : cases) {
        EXPECT_EQ(c.cell, CFormulaGuard::Guarded(c.text)) << c.name;
        EXPECT_EQ(c.text, CFormulaGuard::Unguarded(c.cell)) << c.name;
    }
}

}  // namespace
