#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "Device.h"
#include "NumberText.h"
#include "RowReason.h"

namespace {

std::string Handbook() {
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

// The handbook is prose for students, so it writes the apparatus's numbers and the journal's
// reasons out; they must be the program's own.
TEST(Handbook, StatesTheApparatusNumbersAndTheReasonsAsTheProgramHasThem) {
    const std::string handbook = Handbook();
    ASSERT_FALSE(handbook.empty()) << KALVEX_HANDBOOK;
    using D = CDevice;
    const FactCase facts[] = {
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
    };
    for (const FactCase& fact : facts) {
        EXPECT_NE(handbook.find(fact.text), std::string::npos)
            << fact.name << ": \"" << fact.text << "\" is not in the handbook";
    }
}

}  // namespace
