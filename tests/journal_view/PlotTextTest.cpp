#include <gtest/gtest.h>

#include <QString>
#include <ostream>

#include "PlotText.h"
#include "RowName.h"

namespace {

struct EquationCase {
    const char* name;
    CPlot::Kind kind;
    double slope;
    double intercept;
    const char* equation;
};

void PrintTo(const EquationCase& line, std::ostream* os) {
    *os << line.name;
}

const EquationCase kEquationCases[] = {
    {"I against R²", CPlot::Kind::InertiaOverRadiusSquared, 0.80029, 0.0040261,
     "I = 0.8003 · R² + 0.004026"},
    {"a negative intercept", CPlot::Kind::HeightOverTimeSquared, 0.12634, -0.00051,
     "h = 0.1263 · t² − 0.00051"},
    {"through the origin", CPlot::Kind::AngularAccelerationOverTorque, 166.5, 0.0,
     "ε = 166.5 · M + 0"},
};

class PlotTextEquation : public testing::TestWithParam<EquationCase> {};

TEST_P(PlotTextEquation, EquationOfTheFittedLineInThePlotsQuantities) {
    const EquationCase& line = GetParam();
    CLineFit fit;
    fit.slope = line.slope;
    fit.intercept = line.intercept;
    EXPECT_EQ(QString::fromUtf8(line.equation), CPlotText::Equation(line.kind, fit));
}

INSTANTIATE_TEST_SUITE_P(, PlotTextEquation, testing::ValuesIn(kEquationCases), RowNamed());

}  // namespace
