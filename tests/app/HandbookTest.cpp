#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "Device.h"
#include "NumberText.h"
#include "RowName.h"
#include "RowReason.h"
#include "VersionText.h"

namespace {

std::string ReadHandbook() {
    std::ifstream file(KALVEX_HANDBOOK);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string Shown(double value) {
    return FormatDialogDouble(value);
}

struct FactCase {
    const char* name;
    std::string text;
};

void PrintTo(const FactCase& fact, std::ostream* os) {
    *os << fact.name << ": \"" << fact.text << '"';
}

std::vector<FactCase> Facts() {
    using D = CDevice;
    return {
        {"g", "g = " + Shown(D::kGravity) + " m/s²"},
        {"the small step", "<i>r</i> = " + Shown(D::PulleyRadiusOf(D::kSmallPulley)) + " m"},
        {"the big step", "<i>r</i> = " + Shown(D::PulleyRadiusOf(D::kBigPulley)) + " m"},
        {"the range of R", "(" + Shown(D::WeightRadiusAt(D::kMinRadiusPosition)) + " to " +
                               Shown(D::WeightRadiusAt(D::kMaxRadiusPosition)) + " m)"},
        {"the marker's reach",
         "(" + Shown(D::kMinHeightCm) + " to " + Shown(D::kMaxHeightCm) + " cm)"},
        {"the theory's I",
         Shown(D::kRodWeightsMass) + " kg · R² + " + Shown(D::kCrossInertia) + " kg·m²"},
        {"no cargo", std::string(ReasonText(RowReason::NoCargo))},
        {"cargo changed", std::string(ReasonText(RowReason::CargoChanged))},
        {"restarted", std::string(ReasonText(RowReason::Restarted))},
        {"continued run", std::string(ReasonText(RowReason::ContinuedRun))},
        {"not reached", std::string(ReasonText(RowReason::NotReached))},
        {"left out", "left out: <i>your reason</i>"},
    };
}

// The About section, which the journal's window links to by its id: the program's own version,
// its licence, and where that is published.
std::vector<FactCase> AboutFacts() {
    return {
        {"the section", "<h2 id=\"about\">About and licence</h2>"},
        {"the version", "version " + KalvexVersionText() + "."},
        {"the licence", "GPL-3.0-or-later"},
        {"no warranty", "WITHOUT ANY WARRANTY"},
        {"where it is published", "https://www.gnu.org/licenses/gpl-3.0.html"},
    };
}

class Handbook : public testing::TestWithParam<FactCase> {};

// The handbook is prose for students, so it writes the apparatus's numbers and the journal's
// reasons out; they must be the program's own.
TEST_P(Handbook, StatesTheApparatusNumbersAndTheReasonsAsTheProgramHasThem) {
    const std::string handbook = ReadHandbook();
    ASSERT_FALSE(handbook.empty()) << KALVEX_HANDBOOK;
    EXPECT_NE(handbook.find(GetParam().text), std::string::npos)
        << "\"" << GetParam().text << "\" is not in the handbook";
}

INSTANTIATE_TEST_SUITE_P(, Handbook, testing::ValuesIn(Facts()), RowNamed());

class HandbookAbout : public testing::TestWithParam<FactCase> {};

TEST_P(HandbookAbout, TellsTheVersionAndTheLicence) {
    EXPECT_NE(ReadHandbook().find(GetParam().text), std::string::npos)
        << "\"" << GetParam().text << "\" is not in the handbook";
}

INSTANTIATE_TEST_SUITE_P(, HandbookAbout, testing::ValuesIn(AboutFacts()), RowNamed());

}  // namespace
