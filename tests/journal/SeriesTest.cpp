#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Rows.h"
#include "Series.h"

namespace {

TEST(Series, MeanAndSampleDeviationOfRepeats) {
    const std::vector<CJournalRow> rows = {
        RowOf(1, 0.2, 0.02, 0.05, 1.0, 2.0),
        RowOf(2, 0.2, 0.02, 0.05, 1.0, 2.2),
        RowOf(3, 0.2, 0.02, 0.05, 1.0, 2.4),
    };
    const auto series = CSeries::Group(rows, TimeSource::Stopwatch);
    ASSERT_EQ(1u, series.size());
    EXPECT_EQ((std::vector<int>{1, 2, 3}), series[0].runs);
    EXPECT_NEAR(2.2, series[0].meanTime, 1e-14);
    ASSERT_TRUE(series[0].timeDeviation);
    EXPECT_NEAR(0.2, *series[0].timeDeviation, 1e-14);
    ASSERT_TRUE(series[0].derived);
    EXPECT_DOUBLE_EQ(2.0 / (series[0].meanTime * series[0].meanTime),
                     series[0].derived->acceleration);
}

TEST(Series, OneRunHasNoDeviation) {
    const std::vector<CJournalRow> rows = {RowOf(1, 0.2, 0.02, 0.05, 1.0, 2.0)};
    const auto series = CSeries::Group(rows, TimeSource::Stopwatch);
    ASSERT_EQ(1u, series.size());
    EXPECT_EQ(2.0, series[0].meanTime);
    EXPECT_FALSE(series[0].timeDeviation);
}

TEST(Series, EachSettingSplitsTheRepeats) {
    std::vector<CJournalRow> rows = {
        RowOf(1, 0.2, 0.02, 0.05, 1.0, 2.0), RowOf(2, 0.1, 0.02, 0.05, 1.0, 3.0),
        RowOf(3, 0.2, 0.04, 0.05, 1.0, 1.0), RowOf(4, 0.2, 0.02, 0.1, 1.0, 4.0),
        RowOf(5, 0.2, 0.02, 0.05, 0.5, 1.5), RowOf(6, 0.2, 0.02, 0.05, 1.0, 2.2),
        RowOf(7, 0.2, 0.02, 0.05, {}, 2.2),  RowOf(8, 0.2, 0.02, 0.05, 1.0, 0.0),
        RowOf(9, 0.2, 0.02, 0.05, 1.0, 9.0),
    };
    rows[8].reason = RowReason::ContinuedRun;
    const auto series = CSeries::Group(rows, TimeSource::Stopwatch);
    ASSERT_EQ(5u, series.size());
    EXPECT_EQ((std::vector<int>{1, 6}), series[0].runs) << "without h, t = 0 and invalid rows";
    EXPECT_EQ((std::vector<int>{2}), series[1].runs) << "m";
    EXPECT_EQ((std::vector<int>{3}), series[2].runs) << "r";
    EXPECT_EQ((std::vector<int>{4}), series[3].runs) << "R";
    EXPECT_EQ((std::vector<int>{5}), series[4].runs) << "h";
}

TEST(Series, LightGateTimesLeaveOutUnreachedGates) {
    std::vector<CJournalRow> rows = {
        RowOf(1, 0.2, 0.02, 0.05, 1.0, 4.1),
        RowOf(2, 0.2, 0.02, 0.05, 1.0, 3.9),
        RowOf(3, 0.2, 0.02, 0.05, 1.0, 2.0),
    };
    rows[0].gate = {CGateTime::State::Reached, 3.94};
    rows[1].gate = {CGateTime::State::Reached, 3.94};
    rows[2].gate = {CGateTime::State::NotReached, 0.0};
    const auto series = CSeries::Group(rows, TimeSource::LightGate);
    ASSERT_EQ(1u, series.size());
    EXPECT_EQ((std::vector<int>{1, 2}), series[0].runs);
    EXPECT_EQ(3.94, series[0].meanTime);
    EXPECT_EQ(0.0, series[0].timeDeviation);
}

}  // namespace
