#include <gtest/gtest.h>

#include "RowName.h"

namespace {

// The name a filter is typed with: the row's words joined, whatever stood between them.
TEST(RowName, IsTheRowsNameInLettersDigitsAndUnderscores) {
    EXPECT_EQ("a_CR_without_LF", RowTestName("a CR without LF"));
    EXPECT_EQ("a_formats_line_of_3_fields", RowTestName("a format's line of 3 fields"));
    EXPECT_EQ("r_cm_refused", RowTestName("\"r (cm)\" refused"));
    EXPECT_EQ("R_0_and_0_are_one", RowTestName("R = 0 and −0 are one"));
}

struct Step {
    const char* name;
};

const Step kSteps[] = {{"20 grams on"}, {"20 grams off again"}};

// A step runs under its own name, found by its place in the table.
TEST(RowName, OfAStepIsTheStepsName) {
    EXPECT_EQ("20_grams_off_again", StepNamed(kSteps)(testing::TestParamInfo<std::size_t>(1, 1)));
}

}  // namespace
