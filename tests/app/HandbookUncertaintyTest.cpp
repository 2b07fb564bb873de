#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "Agreement.h"
#include "JournalFormat.h"
#include "NumberText.h"
#include "Uncertainty.h"

namespace {

std::string HandbookText() {
    std::ifstream file(KALVEX_HANDBOOK);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The handbook explains the journal's uncertainties to students: the numbers it gives for them
// are the journal's own, and it names the file's columns as the file has them.
TEST(HandbookUncertainty, StatesTheJournalsUncertaintiesAsTheJournalHasThem) {
    const std::string handbook = HandbookText();
    ASSERT_FALSE(handbook.empty()) << KALVEX_HANDBOOK;
    const auto milliseconds = [](double seconds) {
        return FormatDialogDouble(std::round(seconds * 10000.0) / 10.0) + " ms";
    };
    const struct {
        const char* name;
        std::string text;
    } facts[] = {
        {"u(h)", "u(h) = " + FormatDialogDouble(CUncertainty::kHeight * 100.0) + " cm"},
        {"the stopwatch's default",
         "; " + FormatDialogDouble(CUncertainty::kDefaultReaction) + " s before"},
        {"the runs the spread needs",
         "from " + std::to_string(CUncertainty::kReactionRuns) + " valid runs"},
        {"the step's reading", "10 ms / √12 = " + milliseconds(CUncertainty::StepReading())},
        {"the gate's bias", milliseconds(CUncertainty::GateBias()) + " on average"},
        {"the floor of the stopwatch's u(t)",
         "never taken below " + milliseconds(CUncertainty::StepReading())},
        {"the comparison's bound",
         "within " + FormatDialogDouble(CAgreement::kWithin) + " <i>u</i>"},
    };
    for (const auto& fact : facts) {
        EXPECT_NE(std::string::npos, handbook.find(fact.text))
            << fact.name << ": \"" << fact.text << "\" is not in the handbook";
    }
    for (int column = CJournalFormat::kFirstUncertainty; column <= CJournalFormat::kLastUncertainty;
         ++column) {
        const std::string heading(CJournalFormat::kHeadings[static_cast<std::size_t>(column)]);
        EXPECT_NE(std::string::npos, handbook.find("<code>" + heading + "</code>")) << heading;
    }
}

// The model and the light gate time the thread's end, the middle of the lowest cargo weight: the
// handbook tells the student to stop on it, not on the weight's bottom edge.
TEST(HandbookUncertainty, SaysTrulyWhatIsTimed) {
    const std::string handbook = HandbookText();
    EXPECT_EQ(std::string::npos, handbook.find("its bottom passes the marker"));
    EXPECT_NE(std::string::npos,
              handbook.find("the middle of the\nlowest cargo weight, where the thread ends"));
}

}  // namespace
