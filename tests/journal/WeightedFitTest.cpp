#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "LineFit.h"

namespace {

// Weighted least squares as a textbook works it: y = 1 + 2x with the points off by ±u, each
// weighed by 1 / u².
TEST(WeightedLineFit, WeighsEachPointByItsUncertainty) {
    const std::vector<CPlotPoint> points = {
        {0.0, 1.0, 0.0, 0.1}, {1.0, 3.1, 0.0, 0.1}, {2.0, 5.0, 0.0, 0.1}, {3.0, 6.5, 0.0, 1.0}};
    const std::optional<CLineFit> fit = CLineFit::Of(points);
    ASSERT_TRUE(fit);
    EXPECT_TRUE(fit->weighted);
    // Σw = 301, Σwx = 303, Σwx² = 509, Σwy = 916.5, Σwxy = 1329.5; Δ = Σw·Σwx² − (Σwx)².
    const double delta = 301.0 * 509.0 - 303.0 * 303.0;
    EXPECT_NEAR((301.0 * 1329.5 - 303.0 * 916.5) / delta, fit->slope, 1e-12);
    EXPECT_NEAR((509.0 * 916.5 - 303.0 * 1329.5) / delta, fit->intercept, 1e-12);
    EXPECT_NEAR(std::sqrt(301.0 / delta), *fit->slopeError, 1e-12);
    EXPECT_NEAR(std::sqrt(509.0 / delta), *fit->interceptError, 1e-12);
    double chiSquare = 0.0;
    for (const CPlotPoint& p : points) {
        const double e = (p.y - fit->intercept - fit->slope * p.x) / p.yError;
        chiSquare += e * e;
    }
    EXPECT_NEAR(chiSquare / 2.0, *fit->chiSquarePerDegree, 1e-12);
}

TEST(WeightedLineFit, ItsUncertaintiesAndChiSquareByCase) {
    const struct {
        const char* name;
        std::vector<CPlotPoint> points;
        bool weighted;
        bool chiSquare;
        double slope;
        double slopeError;
    } cases[] = {
        {"two points: a line and its uncertainties, no degree of freedom",
         {{0.0, 0.0, 0.0, 0.5}, {2.0, 4.0, 0.0, 0.5}},
         true,
         false,
         2.0,
         0.5 * std::sqrt(2.0) / 2.0},
        {"points on the line: χ² is 0",
         {{0.0, 0.0, 0.0, 0.1}, {1.0, 2.0, 0.0, 0.1}, {2.0, 4.0, 0.0, 0.1}},
         true,
         true,
         2.0,
         0.1 / std::sqrt(2.0)},
        {"a point without uncertainty: the ordinary fit",
         {{0.0, 0.0, 0.0, 0.1}, {1.0, 2.0, 0.0, 0.0}, {2.0, 4.0, 0.0, 0.1}},
         false,
         false,
         2.0,
         0.0},
        {"x alone uncertain: weighed by the y it moves the point by",
         {{0.0, 0.0, 0.1, 0.0}, {1.0, 2.0, 0.1, 0.0}, {2.0, 4.0, 0.1, 0.0}},
         true,
         true,
         2.0,
         0.2 / std::sqrt(2.0)},
    };
    for (const auto& c : cases) {
        const std::optional<CLineFit> fit = CLineFit::Of(c.points);
        ASSERT_TRUE(fit) << c.name;
        EXPECT_EQ(c.weighted, fit->weighted) << c.name;
        EXPECT_EQ(c.chiSquare, fit->chiSquarePerDegree.has_value()) << c.name;
        EXPECT_NEAR(c.slope, fit->slope, 1e-12) << c.name;
        ASSERT_TRUE(fit->slopeError) << c.name;
        EXPECT_NEAR(c.slopeError, *fit->slopeError, 1e-12) << c.name;
    }
}

// Points that move along a line of their own (ε and M from one a) count by how far that moves
// them off the fitted line: u² = (u(y) + slope · u(x))² for errors fully anticorrelated.
TEST(WeightedLineFit, AnticorrelatedErrorsCountAlongTheirOwnLine) {
    const std::vector<CPlotPoint> points = {{1.0, 1.0, 0.1, 0.2, -1.0},
                                            {2.0, 2.1, 0.1, 0.2, -1.0},
                                            {3.0, 2.9, 0.1, 0.2, -1.0},
                                            {4.0, 4.05, 0.1, 0.2, -1.0}};
    const std::optional<CLineFit> fit = CLineFit::Of(points);
    ASSERT_TRUE(fit);
    const double u = 0.2 + fit->slope * 0.1;  // the same for every point
    double chiSquare = 0.0;
    for (const CPlotPoint& p : points) {
        chiSquare += std::pow((p.y - fit->intercept - fit->slope * p.x) / u, 2.0);
    }
    EXPECT_NEAR(chiSquare / 2.0, *fit->chiSquarePerDegree, 1e-9);
    EXPECT_NEAR(u / std::sqrt(5.0), *fit->slopeError, 1e-9) << "Σ(x − x̄)² = 5";
}

}  // namespace
