#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "LineFit.h"
#include "RowName.h"

namespace {

TEST(LineFit, ExactPointsGiveTheirLineWithZeroErrors) {
    const std::vector<CPlotPoint> points = {{0, 2}, {1, 5}, {2, 8}, {3, 11}, {4, 14}};
    const auto fit = CLineFit::Of(points);
    ASSERT_TRUE(fit);
    EXPECT_EQ(2.0, fit->intercept);
    EXPECT_EQ(3.0, fit->slope);
    EXPECT_EQ(0.0, fit->interceptError);
    EXPECT_EQ(0.0, fit->slopeError);
}

TEST(LineFit, StandardErrorsOfASmallDataSet) {
    // x̄ = 2.5, ȳ = 4, Sxx = 5, Sxy = 7: slope 1.4, intercept 0.5; residuals 0.1, -0.3, 0.3,
    // -0.1 give s² = 0.2 / 2 = 0.1, so SE(slope) = sqrt(0.1 / 5) and
    // SE(intercept) = sqrt(0.1 · (1/4 + 2.5² / 5)) = sqrt(0.15).
    const std::vector<CPlotPoint> points = {{1, 2}, {2, 3}, {3, 5}, {4, 6}};
    const auto fit = CLineFit::Of(points);
    ASSERT_TRUE(fit);
    EXPECT_NEAR(0.5, fit->intercept, 1e-14);
    EXPECT_NEAR(1.4, fit->slope, 1e-14);
    ASSERT_TRUE(fit->slopeError && fit->interceptError);
    EXPECT_NEAR(std::sqrt(0.02), *fit->slopeError, 1e-14);
    EXPECT_NEAR(std::sqrt(0.15), *fit->interceptError, 1e-14);
}

TEST(LineFit, TwoPointsGiveALineWithoutErrors) {
    const std::vector<CPlotPoint> points = {{1, 1}, {3, 2}};
    const auto fit = CLineFit::Of(points);
    ASSERT_TRUE(fit);
    EXPECT_DOUBLE_EQ(0.5, fit->intercept);
    EXPECT_DOUBLE_EQ(0.5, fit->slope);
    EXPECT_FALSE(fit->slopeError);
    EXPECT_FALSE(fit->interceptError);
}

struct SpreadCase {
    const char* name;
    std::vector<CPlotPoint> points;
};

void PrintTo(const SpreadCase& c, std::ostream* os) {
    *os << c.name;
}

const SpreadCase kNoSpreadCases[] = {
    {"no points", {}},
    {"one point", {{1, 2}}},
    {"three points at x 0.1", {{0.1, 1}, {0.1, 2}, {0.1, 4}}},
};

class LineFitNoSpread : public testing::TestWithParam<SpreadCase> {};

TEST_P(LineFitNoSpread, NoLineWithoutASpreadOfX) {
    EXPECT_FALSE(CLineFit::Of(GetParam().points));
}

INSTANTIATE_TEST_SUITE_P(, LineFitNoSpread, testing::ValuesIn(kNoSpreadCases), RowNamed());

}  // namespace
