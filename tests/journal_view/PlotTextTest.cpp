#include <gtest/gtest.h>

#include <QString>

#include "PlotText.h"

namespace {

TEST(PlotText, EquationOfTheFittedLineInThePlotsQuantities) {
    using Kind = CPlot::Kind;
    const struct {
        const char* name;
        Kind kind;
        double slope;
        double intercept;
        const char* equation;
    } lines[] = {
        {"I against R²", Kind::InertiaOverRadiusSquared, 0.80029, 0.0040261,
         "I = 0.8003 · R² + 0.004026"},
        {"a negative intercept", Kind::HeightOverTimeSquared, 0.12634, -0.00051,
         "h = 0.1263 · t² − 0.00051"},
        {"through the origin", Kind::AngularAccelerationOverTorque, 166.5, 0.0,
         "ε = 166.5 · M + 0"},
    };
    for (const auto& line : lines) {
        CLineFit fit;
        fit.slope = line.slope;
        fit.intercept = line.intercept;
        EXPECT_EQ(QString::fromUtf8(line.equation), CPlotText::Equation(line.kind, fit))
            << line.name;
    }
}

}  // namespace
