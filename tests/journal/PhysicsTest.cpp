#include <gtest/gtest.h>

#include "Journal.h"
#include "Readings.h"

namespace {

// Five falls of 100 cm with all the cargo on the small step, the rod weights at five
// distances, timed by the light gate: the fit of I against R² finds the rod weights' 4·m0 and
// the bare cross's I0 in spite of the explicit steps' lag.
TEST(Physics, InertiaOverRadiusSquaredFromFiveRuns) {
    CJournal journal;
    journal.SetTimeSource(TimeSource::LightGate);
    for (const int position : {20, 40, 60, 80, 100}) {
        journal.OnNewExperiment();
        journal.OnStart();
        journal.OnStop(ReadingOf(CSetUp{kAllCargo, 1, position, 100.0}, 60000));
    }
    const CPlot plot = journal.GetPlot(CPlot::Kind::InertiaOverRadiusSquared);
    ASSERT_EQ(1u, plot.GetLines().size());
    ASSERT_EQ(5u, plot.GetLines()[0].points.size());
    const auto& fit = plot.GetLines()[0].fit;
    ASSERT_TRUE(fit);
    EXPECT_NEAR(0.8, fit->slope, 0.02 * 0.8);
    EXPECT_NEAR(0.004, fit->intercept, 0.001);
    ASSERT_TRUE(fit->slopeError);
    EXPECT_LT(*fit->slopeError, 0.01) << "five points on a line";
}

}  // namespace
