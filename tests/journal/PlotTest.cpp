#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "Plot.h"
#include "RowName.h"
#include "Rows.h"

namespace {

double Acceleration(double mass, double pulleyRadius, double weightRadius) {
    const double inertia = 0.8 * weightRadius * weightRadius + 0.004;
    return mass * 9.8 / (inertia / (pulleyRadius * pulleyRadius) + mass);
}

// Times of the exact constant-acceleration fall, so each I equals 0.8·R² + 0.004.
class PlotOfExactFalls : public ::testing::Test {
protected:
    void Add(double mass, double weightRadius, double height) {
        const double a = Acceleration(mass, kPulleyRadius, weightRadius);
        rows.push_back(RowOf(static_cast<int>(rows.size()) + 1, mass, kPulleyRadius, weightRadius,
                             height, std::sqrt(2.0 * height / a)));
    }

    void SetUp() override {
        for (const double mass : {0.1, 0.2}) {
            for (const double weightRadius : {0.05, 0.1, 0.15}) {
                Add(mass, weightRadius, 1.0);
            }
        }
        Add(0.2, 0.05, 0.5);
        Add(0.2, 0.05, 1.5);
        series = CSeries::Group(rows, TimeSource::Stopwatch);
    }

    static constexpr double kPulleyRadius = 0.02;  // m
    std::vector<CJournalRow> rows;
    std::vector<CSeries> series;
};

TEST_F(PlotOfExactFalls, InertiaOverRadiusSquaredHasOneLinePerMassPulleyAndHeight) {
    const CPlot plot = CPlot::Build(CPlot::Kind::InertiaOverRadiusSquared, series);
    ASSERT_EQ(4u, plot.GetLines().size());
    EXPECT_EQ((std::vector<std::size_t>{0, 1, 2}), plot.GetLines()[0].series) << "0.1 kg, 1 m";
    EXPECT_EQ((std::vector<std::size_t>{3, 4, 5}), plot.GetLines()[1].series) << "0.2 kg, 1 m";
    EXPECT_EQ((std::vector<std::size_t>{6}), plot.GetLines()[2].series) << "0.2 kg, 0.5 m";
    for (std::size_t k = 0; k < 2; ++k) {
        const auto& fit = plot.GetLines()[k].fit;
        ASSERT_TRUE(fit) << "line " << k;
        EXPECT_NEAR(0.8, fit->slope, 1e-12) << "line " << k;
        EXPECT_NEAR(0.004, fit->intercept, 1e-12) << "line " << k;
        EXPECT_NEAR(0.0, *fit->chiSquarePerDegree, 1e-12) << "exact points, line " << k;
    }
    EXPECT_FALSE(plot.GetLines()[2].fit) << "one point";
    EXPECT_DOUBLE_EQ(0.05 * 0.05, plot.GetLines()[2].points[0].x);
}

TEST_F(PlotOfExactFalls, AngularAccelerationOverTorqueHasOneLinePerRadius) {
    const CPlot plot = CPlot::Build(CPlot::Kind::AngularAccelerationOverTorque, series);
    ASSERT_EQ(3u, plot.GetLines().size());
    EXPECT_EQ((std::vector<std::size_t>{0, 3, 6, 7}), plot.GetLines()[0].series) << "R 0.05";
    EXPECT_EQ((std::vector<std::size_t>{1, 4}), plot.GetLines()[1].series) << "R 0.1";
    EXPECT_EQ((std::vector<std::size_t>{2, 5}), plot.GetLines()[2].series) << "R 0.15";
    const double radii[] = {0.05, 0.1, 0.15};
    for (std::size_t k = 0; k < 3; ++k) {
        const auto& fit = plot.GetLines()[k].fit;
        ASSERT_TRUE(fit) << "line " << k;
        const double inertia = 0.8 * radii[k] * radii[k] + 0.004;
        EXPECT_NEAR(1.0 / inertia, fit->slope, 1e-9) << "line " << k;
        EXPECT_NEAR(0.0, fit->intercept, 1e-9) << "line " << k;
    }
    EXPECT_FALSE(plot.GetLines()[1].fit->chiSquarePerDegree) << "two points";
}

TEST_F(PlotOfExactFalls, HeightOverTimeSquaredHasOneLinePerMassPulleyAndRadius) {
    const CPlot plot = CPlot::Build(CPlot::Kind::HeightOverTimeSquared, series);
    ASSERT_EQ(6u, plot.GetLines().size());
    const CPlotLine& line = plot.GetLines()[3];
    EXPECT_EQ((std::vector<std::size_t>{3, 6, 7}), line.series) << "0.2 kg, R 0.05";
    ASSERT_TRUE(line.fit);
    EXPECT_NEAR(Acceleration(0.2, kPulleyRadius, 0.05) / 2.0, line.fit->slope, 1e-12);
    EXPECT_NEAR(0.0, line.fit->intercept, 1e-12);
    EXPECT_DOUBLE_EQ(1.5, line.points[2].y);
}

// The kind's name in a test's name; every kind has one.
std::string KindName(CPlot::Kind kind) {
    switch (kind) {
        case CPlot::Kind::InertiaOverRadiusSquared:
            return "I over R squared";
        case CPlot::Kind::AngularAccelerationOverTorque:
            return "epsilon over M";
        case CPlot::Kind::HeightOverTimeSquared:
            return "h over t squared";
    }
    return "unknown";
}

class PlotOfExactFallsPlaced : public PlotOfExactFalls,
                               public testing::WithParamInterface<CPlot::Kind> {};

// A plot kept up to date as series come and change is the plot built from the last series.
TEST_P(PlotOfExactFallsPlaced, SeriesPlacedAsTheyComeGiveThePlotOfTheWhole) {
    const CPlot::Kind kind = GetParam();
    rows.push_back(RowOf(10, 0.1, kPulleyRadius, 0.1, 1.0, 2.5));  // a repeat moves a point
    rows.push_back(RowOf(11, 0.2, kPulleyRadius, 0.05, 0.5, 1.0));
    CPlot placed(kind);
    for (std::size_t n = 1; n <= rows.size(); ++n) {
        const std::vector<CSeries> sofar =
            CSeries::Group(std::span(rows).first(n), TimeSource::Stopwatch);
        // The series the latest row joined: the new one, or the one with that run.
        for (std::size_t i = 0; i < sofar.size(); ++i) {
            if (sofar[i].runs.back() == rows[n - 1].run) {
                placed.Place(i, sofar[i]);
            }
        }
    }
    const CPlot built = CPlot::Build(kind, CSeries::Group(rows, TimeSource::Stopwatch));
    ASSERT_EQ(built.GetLines().size(), placed.GetLines().size());
    for (std::size_t k = 0; k < built.GetLines().size(); ++k) {
        const CPlotLine& b = built.GetLines()[k];
        const CPlotLine& p = placed.GetLines()[k];
        EXPECT_EQ(b.series, p.series) << "line " << k;
        ASSERT_EQ(b.points.size(), p.points.size()) << "line " << k;
        for (std::size_t i = 0; i < b.points.size(); ++i) {
            EXPECT_EQ(b.points[i].x, p.points[i].x) << "line " << k << ", point " << i;
            EXPECT_EQ(b.points[i].y, p.points[i].y) << "line " << k << ", point " << i;
        }
        ASSERT_EQ(b.fit.has_value(), p.fit.has_value()) << "line " << k;
        if (b.fit) {
            EXPECT_EQ(b.fit->slope, p.fit->slope) << "line " << k;
            EXPECT_EQ(b.fit->intercept, p.fit->intercept) << "line " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, PlotOfExactFallsPlaced, testing::ValuesIn(CPlot::kKinds),
                         [](const testing::TestParamInfo<CPlot::Kind>& info) {
                             return RowTestName(KindName(info.param));
                         });

}  // namespace
