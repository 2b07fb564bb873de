#include "JournalViewFixture.h"

namespace {

TEST_F(JournalWindowTest, ClosingTheWindowHidesItAndKeepsTheRows) {
    Run(kHeavy, 4000);
    ShowActive();
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(1u, journal.GetRows().size());
    EXPECT_TRUE(prompts.questions.isEmpty());
    Window().ShowAndRaise();
    EXPECT_EQ(1, Runs().RowCount());
}

}  // namespace
