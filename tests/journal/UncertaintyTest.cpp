/*
 * Checks the uncertainties that the journal gives its times, its derived values, its series and
 * its fits. Journals are built either by playing runs through the journal's own events or from
 * rows made by hand. The expected values are worked out again here, by numerical differentiation
 * of the formulas or from a few round numbers, and compared with the journal's file or its
 * objects. The last test covers the verdict that such an uncertainty allows: whether a value
 * agrees with the expected one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Agreement.h"
#include "CsvReader.h"
#include "Device.h"
#include "Journal.h"
#include "JournalFormat.h"
#include "LightGate.h"
#include "Readings.h"
#include "Rows.h"
#include "Series.h"
#include "Uncertainty.h"

namespace {

// A run from rest whose stopwatch stopped `delayMs` after the light gate saw the cargo.
void RunWithDelay(CJournal& journal, const CSetUp& setUp, int delayMs) {
    // The gate time comes first, from a reading 1,000,000 ms into the run, late enough for the
    // cargo to have reached the gate. The set-up holds the height in centimetres and Measure takes
    // metres.
    const CGateTime gate = CLightGate::Measure(ReadingOf(setUp, 1000000), setUp.heightCm / 100.0);
    // A failed ASSERT leaves only this helper, which must return void for it; the caller goes on
    // with one run fewer.
    ASSERT_EQ(CGateTime::State::Reached, gate.state);
    journal.OnNewExperiment();
    journal.OnStart();
    // The stop is the gate time in whole milliseconds plus the delay: a gate time of 3.94 s and a
    // delay of 180 ms stop the watch at 4120 ms.
    journal.OnStop(ReadingOf(setUp, static_cast<int>(std::lround(gate.time * 1000.0)) + delayMs));
}

// Twelve runs at three R, as a student times them, late by 150 to 260 ms.
CJournal StudentsJournal() {
    CJournal journal;
    const int delays[] = {180, 150, 230, 200, 170, 260, 190, 210, 160, 240, 200, 180};
    // The integer division i / 4 gives 0, 1 and 2, so the runs come in three groups of four, with
    // 20, 60 and 100 for R.
    for (int i = 0; i < 12; ++i) {
        RunWithDelay(journal, CSetUp{kAllCargo, 1, 20 + 40 * (i / 4), 50.0}, delays[i]);
    }
    return journal;
}

// The journal's file as its columns, by heading, of each row.
std::vector<std::map<std::string, std::string>> Table(const std::string& csv) {
    CCsvReader reader(csv, ',');
    CCsvRecord record;
    // The format's line and the student's lines are read only to move the reader on to the
    // headings; each of them may have 2 columns at most.
    for (std::size_t line = 0; line < 1 + CJournalFormat::kStudentLines; ++line) {
        reader.Next(record, 2);
    }
    reader.Next(record, CJournalFormat::kColumnCount);
    // A copy, because the record is filled anew by each following read.
    const std::vector<std::string> headings = record.fields;
    std::vector<std::map<std::string, std::string>> rows;
    while (reader.Next(record, CJournalFormat::kColumnCount) == CCsvReader::Status::Record) {
        std::map<std::string, std::string>& row = rows.emplace_back();
        for (std::size_t i = 0; i < headings.size(); ++i) {
            // Empty cells are kept as empty strings. std::stod throws on those, so a test may
            // convert only columns that are filled in the rows it reads.
            row[headings[i]] = record.fields[i];
        }
    }
    return rows;
}

// The formulas of a student's sheet, of h (m) and t (s).
struct CFormulas {
    double m;
    double r;

    // From rest h = a·t² / 2. With m = 0.2, r = 0.02, h = 1 and t = 4 this gives a = 0.125, then
    // epsilon = 6.25, M = 0.0387 and I = 0.006192.
    double A(double h, double t) const { return 2.0 * h / (t * t); }
    double Epsilon(double h, double t) const { return A(h, t) / r; }
    double M(double h, double t) const { return m * r * (CDevice::kGravity - A(h, t)); }
    // M and Epsilon are taken at the same h and t, so a change of either input moves both at once.
    // Combining u(M) and u(epsilon) as if they were independent would give a different u(I).
    double I(double h, double t) const { return M(h, t) / Epsilon(h, t); }
};

// First-order propagation by central differences: √((∂f/∂h · u(h))² + (∂f/∂t · u(t))²).
template <typename F>
double Propagated(F f, double h, double t, double uh, double ut) {
    // The steps are relative, so h and t must not be zero, or the quotients below divide by zero.
    // With steps of a millionth, the error of the central difference is far smaller than the 1e-6
    // that the test allows.
    const double dh = h * 1e-6;
    const double dt = t * 1e-6;
    const double byH = (f(h + dh, t) - f(h - dh, t)) / (2.0 * dh);
    const double byT = (f(h, t + dt) - f(h, t - dt)) / (2.0 * dt);
    return std::hypot(byH * uh, byT * ut);
}

// Every uncertainty the file holds is what first-order propagation gives from the file's own m,
// r, h, t, u(t) and u(h), with the formulas differentiated numerically; u(t) is the spread of
// the stopwatch's delays (or the light gate's step / √12) and u(h) half a centimetre.
TEST(UncertaintyInTheFile, IsTheFirstOrderPropagationOfItsOwnTimeAndHeight) {
    CJournal journal = StudentsJournal();
    for (const TimeSource source : {TimeSource::Stopwatch, TimeSource::LightGate}) {
        journal.SetTimeSource(source);
        const auto rows = Table(journal.Csv());
        ASSERT_EQ(12u, rows.size());
        double sum = 0.0;
        double squares = 0.0;
        // A pass of its own over all rows: the spread belongs to the whole journal, and every row
        // is then checked against that one value. Both time columns are in the file whichever
        // source is chosen.
        for (const auto& row : rows) {
            const double delay = std::stod(row.at("t (s)")) - std::stod(row.at("light gate t (s)"));
            sum += delay;
            squares += delay * delay;
        }
        // The sample deviation from running sums, with n - 1 = 11 below. The delays of
        // StudentsJournal, taken as given, have √(12025 / 11), about 33 ms.
        const double spread = std::sqrt((squares - sum * sum / 12.0) / 11.0);
        // A reading in steps of 0.01 s is off by an evenly spread error, whose standard deviation
        // is the step / √12, about 0.0029 s.
        const double expectedUt = source == TimeSource::Stopwatch ? spread : 0.01 / std::sqrt(12.0);
        for (const auto& row : rows) {
            const std::string name =
                std::string(source == TimeSource::Stopwatch ? "stopwatch" : "gate") + ", run " +
                row.at("run");
            const auto number = [&row](const char* heading) { return std::stod(row.at(heading)); };
            // Only m and r are fixed here; they count as exact and add nothing to the
            // uncertainties.
            const CFormulas f{number("m (kg)"), number("r (m)")};
            const double h = number("h (m)");
            const double t = number(source == TimeSource::Stopwatch ? "t (s)" : "light gate t (s)");
            const double ut = number("u(t) (s)");
            const double uh = number("u(h) (m)");
            EXPECT_NEAR(expectedUt, ut, 1e-12) << name;
            EXPECT_EQ(0.005, uh) << name;
            const struct {
                const char* heading;
                double expected;
            } columns[] = {
                {"u(a) (m/s^2)",
                 Propagated([&](double h, double t) { return f.A(h, t); }, h, t, uh, ut)},
                {"u(epsilon) (rad/s^2)",
                 Propagated([&](double h, double t) { return f.Epsilon(h, t); }, h, t, uh, ut)},
                {"u(M) (N*m)",
                 Propagated([&](double h, double t) { return f.M(h, t); }, h, t, uh, ut)},
                {"u(I) (kg*m^2)",
                 Propagated([&](double h, double t) { return f.I(h, t); }, h, t, uh, ut)},
            };
            for (const auto& c : columns) {
                // A ratio makes the tolerance relative, so that columns of very different size are
                // held to the same six digits.
                EXPECT_NEAR(1.0, number(c.heading) / c.expected, 1e-6) << name << ", " << c.heading;
            }
        }
    }
}

// The delays that count are 0.2, 0.3 and 0.1 s: their mean is 0.2 and their deviation √(0.02 / 2)
// = 0.1. The run marked CargoChanged would bring in a delay of 6 s and spoil both, so a wrong
// selection cannot go unnoticed.
TEST(StopwatchDelay, IsTheStopwatchAgainstTheGateOverTheValidRunsWithBothTimes) {
    std::vector<CJournalRow> rows;
    const auto add = [&rows](double time, CGateTime gate, RowReason reason = RowReason::None) {
        CJournalRow row = RowOf(static_cast<int>(rows.size()) + 1, 0.2, 0.02, 0.05, 0.5, time);
        row.gate = gate;
        row.reason = reason;
        rows.push_back(row);
    };
    const CGateTime notReached{CGateTime::State::NotReached, 0.0};
    add(4.1, {CGateTime::State::Reached, 3.9});
    add(3.0, notReached);
    add(4.2, {CGateTime::State::Reached, 3.9});
    add(9.9, {CGateTime::State::Reached, 3.9}, RowReason::CargoChanged);
    add(4.0, {CGateTime::State::Reached, 3.9});
    const CStopwatchDelay delay = CStopwatchDelay::Of(rows);
    EXPECT_EQ(3u, delay.Count()) << "not the run before the gate, nor the one that does not count";
    EXPECT_NEAR(0.2, *delay.Mean(), 1e-12);
    EXPECT_NEAR(0.1, *delay.Deviation(), 1e-12);

    CStopwatchDelay one;
    one.Add(rows[0]);
    EXPECT_NEAR(0.2, *one.Mean(), 1e-12);
    EXPECT_FALSE(one.Deviation()) << "a spread from 2 runs";
    EXPECT_FALSE(CStopwatchDelay().Mean());
}

// The random part shrinks with repeats and the fixed part does not. The stopwatch has 0.07 s until
// three delays are known: the pair 0.1 and 0.3 has a deviation of 0.14 that is not used yet. Three
// equal delays have a deviation of 0, and the step / √12 takes its place.
TEST(TimeUncertainty, OfEachSourceAsTheHandbookGivesIt) {
    const auto delays = [](const std::vector<double>& seconds) {
        return CStopwatchDelay::Of(RowsLateBy(seconds));
    };
    const double step = 0.01 / std::sqrt(12.0);
    const struct {
        const char* name;
        TimeSource source;
        CStopwatchDelay delay;
        CTimeUncertainty expected;
    } cases[] = {
        {"the stopwatch without runs to compare", TimeSource::Stopwatch, {}, {0.07, 0.0}},
        {"the stopwatch with two runs to compare",
         TimeSource::Stopwatch,
         delays({0.1, 0.3}),
         {0.07, 0.0}},
        {"the stopwatch's spread from three",
         TimeSource::Stopwatch,
         delays({0.1, 0.2, 0.3}),
         {0.1, 0.0}},
        {"never below reading whole steps",
         TimeSource::Stopwatch,
         delays({0.2, 0.2, 0.2}),
         {step, 0.0}},
        {"the light gate: alike in every repeat",
         TimeSource::LightGate,
         delays({0.1, 0.2, 0.3}),
         {0.0, step}},
    };
    for (const auto& c : cases) {
        const CTimeUncertainty u = CUncertainty::Time(c.source, c.delay);
        EXPECT_NEAR(c.expected.random, u.random, 1e-12) << c.name;
        EXPECT_NEAR(c.expected.fixed, u.fixed, 1e-12) << c.name;
    }
    EXPECT_NEAR(0.005, CUncertainty::GateBias(), 1e-15);
}

// The mean of n repeats: (s² + random²) / n + fixed², so repeating reduces the stopwatch's
// uncertainty and not the light gate's step.
TEST(SeriesUncertainty, CombinesTheSpreadWithTheRunsOwn) {
    std::vector<CJournalRow> rows;
    const double times[] = {4.0, 4.1, 4.2, 4.3};
    for (const double t : times) {
        CJournalRow row = RowOf(static_cast<int>(rows.size()) + 1, 0.2, 0.02, 0.05, 0.5, t);
        row.gate = {CGateTime::State::Reached, 3.95};
        rows.push_back(row);
    }
    // The times lie 0.15, 0.05, 0.05 and 0.15 from their mean of 4.15, so the squares add up to
    // 0.05, and s = √(0.05 / 3), about 0.129.
    const double s = std::sqrt((0.15 * 0.15 + 0.05 * 0.05) * 2.0 / 3.0);
    const double stopwatch = std::max(s, 0.01 / std::sqrt(12.0));  // the delays spread as t
    const CSeries timed = CSeries::Group(rows, TimeSource::Stopwatch).at(0);
    // Both parts equal s here, so the result is s / √2, about 0.091.
    EXPECT_NEAR(std::sqrt((s * s + stopwatch * stopwatch) / 4.0), timed.timeUncertainty, 1e-12);
    const CSeries gated = CSeries::Group(rows, TimeSource::LightGate).at(0);
    // Equal gate times have no spread and the gate has no random part, so the step / √12 is left
    // whole, not divided by the four runs.
    EXPECT_NEAR(0.01 / std::sqrt(12.0), gated.timeUncertainty, 1e-12) << "equal gate times";
    const CSeries single = CSeries::Group(std::span(rows).first(1), TimeSource::Stopwatch).at(0);
    EXPECT_NEAR(0.07, single.timeUncertainty, 1e-12) << "one run keeps its own";

    ASSERT_TRUE(timed.derived && timed.uncertainty);
    const CDerived& d = *timed.derived;
    // As a = 2h / t², the relative uncertainty of h counts once and that of t twice.
    const double ua =
        d.acceleration * std::hypot(0.005 / 0.5, 2.0 * timed.timeUncertainty / timed.meanTime);
    EXPECT_NEAR(ua, timed.uncertainty->acceleration, 1e-15);
    EXPECT_EQ(0.005, timed.uncertainty->height);
}

// The third run with both times gives the stopwatch its measured spread: the series and the fits
// made before follow, as if the journal had been analysed whole.
TEST(SeriesUncertainty, FollowTheStopwatchsSpreadAsRunsCome) {
    // This journal grew run by run, and its first two runs were analysed with 0.07 s; the other
    // gets the same rows in one go.
    CJournal journal = StudentsJournal();
    const std::vector<CJournalRow> rows = journal.GetRows();
    CJournal whole;
    whole.Replace(rows);
    ASSERT_EQ(journal.GetSeries().size(), whole.GetSeries().size());
    for (std::size_t i = 0; i < whole.GetSeries().size(); ++i) {
        EXPECT_DOUBLE_EQ(whole.GetSeries()[i].timeUncertainty,
                         journal.GetSeries()[i].timeUncertainty)
            << "series " << i;
    }
    const auto& added = journal.GetPlot(CPlot::Kind::InertiaOverRadiusSquared).GetLines().at(0);
    const auto& built = whole.GetPlot(CPlot::Kind::InertiaOverRadiusSquared).GetLines().at(0);
    ASSERT_TRUE(added.fit && built.fit);
    EXPECT_DOUBLE_EQ(built.fit->slope, added.fit->slope);
    EXPECT_DOUBLE_EQ(*built.fit->slopeError, *added.fit->slopeError);
    EXPECT_DOUBLE_EQ(built.points[0].yError, added.points[0].yError);
    // Guards the comparisons above, which would also hold if both journals had stayed at the 0.07
    // s used without a measured spread.
    EXPECT_NE(0.07, journal.GetTimeUncertainty(TimeSource::Stopwatch).random);
    EXPECT_EQ(12u, journal.GetStopwatchDelay().Count());
}

TEST(Agreement, WithinTwoUncertaintiesAgreesBeyondDiffers) {
    const struct {
        const char* name;
        double value;
        double uncertainty;
        double expected;
        double deviations;
        bool agrees;
    } cases[] = {
        {"on the theory", 0.8, 0.01, 0.8, 0.0, true},
        {"just within", 0.8199, 0.01, 0.8, 1.99, true},
        {"below", 0.77, 0.01, 0.8, -3.0, false},
        {"above", 0.831, 0.01, 0.8, 3.1, false},
    };
    for (const auto& c : cases) {
        const std::optional<CAgreement> agreement =
            CAgreement::Of(c.value, c.uncertainty, c.expected);
        ASSERT_TRUE(agreement) << c.name;
        EXPECT_NEAR(c.deviations, agreement->deviations, 1e-9) << c.name;
        EXPECT_EQ(c.agrees, agreement->Agrees()) << c.name;
    }
    // Nothing comes back even though the value equals the expected one, as 0 / 0 is no number of
    // uncertainties.
    EXPECT_FALSE(CAgreement::Of(0.8, 0.0, 0.8)) << "no uncertainty, no statement";
    // The quotient would be 1e600, which overflows to infinity.
    EXPECT_FALSE(CAgreement::Of(1e300, 1e-300, 0.0)) << "a deviation past a double";
}

}  // namespace
