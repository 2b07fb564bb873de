#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <vector>

#include "Journal.h"
#include "Readings.h"
#include "RowName.h"
#include "Rows.h"
#include "Series.h"
#include "SeriesIndex.h"

namespace {

// Each field, so that a failure names the series and what differs.
void ExpectSameSeries(const std::vector<CSeries>& expected, const std::vector<CSeries>& actual,
                      const char* name) {
    ASSERT_EQ(expected.size(), actual.size()) << name;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const CSeries& e = expected[i];
        const CSeries& a = actual[i];
        EXPECT_EQ(e.runs, a.runs) << name << ", series " << i;
        EXPECT_EQ(e.mass, a.mass) << name << ", series " << i;
        EXPECT_EQ(e.pulleyRadius, a.pulleyRadius) << name << ", series " << i;
        EXPECT_EQ(e.weightRadius, a.weightRadius) << name << ", series " << i;
        EXPECT_EQ(e.height, a.height) << name << ", series " << i;
        EXPECT_EQ(e.meanTime, a.meanTime) << name << ", series " << i;
        EXPECT_EQ(e.timeDeviation, a.timeDeviation) << name << ", series " << i;
        ASSERT_EQ(e.derived.has_value(), a.derived.has_value()) << name << ", series " << i;
        if (e.derived) {
            EXPECT_EQ(e.derived->inertia, a.derived->inertia) << name << ", series " << i;
        }
    }
}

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

// Repeats between other set-ups, a set-up that counts only with the stopwatch, 0 and −0 as one
// setting.
std::vector<CJournalRow> MixedRows() {
    std::vector<CJournalRow> rows;
    for (int i = 0; i < 12; ++i) {
        CJournalRow row =
            RowOf(i + 1, 0.1 + 0.1 * (i % 3), 0.02, 0.05, 0.5 + 0.5 * (i % 2), 2.0 + 0.01 * i);
        row.gate = {i % 4 == 3 ? CGateTime::State::NotReached : CGateTime::State::Reached,
                    1.9 + 0.01 * i};
        rows.push_back(row);
    }
    rows[5].reason = RowReason::CargoChanged;
    rows[2].weightRadius = 0.0;
    rows[8].weightRadius = -0.0;
    return rows;
}

struct SourceCase {
    const char* name;
    TimeSource source;
};

void PrintTo(const SourceCase& c, std::ostream* os) {
    *os << c.name;
}

const SourceCase kSourceCases[] = {
    {"stopwatch", TimeSource::Stopwatch},
    {"light gate", TimeSource::LightGate},
};

class SeriesIndexOfSource : public testing::TestWithParam<SourceCase> {};

TEST_P(SeriesIndexOfSource, RowsAddedOneByOneGiveTheSeriesOfTheWhole) {
    const std::vector<CJournalRow> rows = MixedRows();
    const TimeSource source = GetParam().source;
    const char* name = GetParam().name;
    CSeriesIndex index(source, CUncertainty::Time(source, CStopwatchDelay::Of(rows)));
    for (const CJournalRow& row : rows) {
        const std::optional<std::size_t> joined = index.Add(row);
        ASSERT_EQ(row.Derive(source).has_value(), joined.has_value()) << "run " << row.run;
        if (joined) {
            EXPECT_EQ(row.run, index.GetSeries()[*joined].runs.back());
        }
    }
    ExpectSameSeries(CSeries::Group(rows, source), index.GetSeries(), name);
    const std::vector<CSeries> series = CSeries::Group(rows, source);
    const auto atZero = std::find_if(series.begin(), series.end(),
                                     [](const CSeries& s) { return s.weightRadius == 0.0; });
    ASSERT_NE(series.end(), atZero);
    EXPECT_EQ((std::vector<int>{3, 9}), atZero->runs) << "R = 0 and −0 are one";
}

INSTANTIATE_TEST_SUITE_P(, SeriesIndexOfSource, testing::ValuesIn(kSourceCases), RowNamed());

// A run from rest of `setUp` that the laboratory stopped after `elapsedMs`.
void RecordRun(CJournal& journal, const CSetUp& setUp, int elapsedMs) {
    journal.OnNewExperiment();
    journal.OnStart();
    journal.OnStop(ReadingOf(setUp, elapsedMs));
}

struct ChangeStep {
    const char* name;
    std::function<void(CJournal&)> change;
};

// Each change after the changes before it.
const ChangeStep kChangeSteps[] = {
    {"runs of two set-ups",
     [](CJournal& journal) {
         for (const int ms : {3900, 4000, 4100}) {
             RecordRun(journal, {kAllCargo, 1, 20, 100.0}, ms);
             RecordRun(journal, {kAllCargo, 2, 20, 100.0}, ms - 1500);
         }
     }},
    {"a run stopped before the gate",
     [](CJournal& journal) {
         RecordRun(journal, {kAllCargo, 1, 20, 100.0}, 1000);
     }},
    {"the light gate chosen",
     [](CJournal& journal) { journal.SetTimeSource(TimeSource::LightGate); }},
    {"rows deleted",
     [](CJournal& journal) {
         journal.DeleteRows({0, 3});
     }},
    {"a run after the delete",
     [](CJournal& journal) {
         RecordRun(journal, {kAllCargo, 1, 20, 100.0}, 4200);
     }},
    {"the stopwatch chosen",
     [](CJournal& journal) { journal.SetTimeSource(TimeSource::Stopwatch); }},
    {"rows replaced", [](CJournal& journal) { journal.Replace(MixedRows()); }},
    {"cleared", [](CJournal& journal) { journal.Clear(); }},
};

class SeriesIndexOfJournal : public testing::TestWithParam<std::size_t> {};

// The journal keeps the series of both sources as rows come and go; each is what grouping all
// its rows gives.
TEST_P(SeriesIndexOfJournal, TheJournalsSeriesAreThoseOfItsRowsAfterEveryChange) {
    CJournal journal;
    for (std::size_t i = 0; i <= GetParam(); ++i) {
        kChangeSteps[i].change(journal);
    }
    ExpectSameSeries(CSeries::Group(journal.GetRows(), journal.GetTimeSource()),
                     journal.GetSeries(), kChangeSteps[GetParam()].name);
}

INSTANTIATE_TEST_SUITE_P(, SeriesIndexOfJournal, StepsOf(kChangeSteps), StepNamed(kChangeSteps));

}  // namespace
