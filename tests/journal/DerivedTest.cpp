#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "Derived.h"
#include "JournalRow.h"

namespace {

struct DerivedCase {
    const char* name;
    double mass, pulleyRadius, weightRadius, height, time;  // kg, m, m, m, s
    CDerived expected;
};

void ExpectClose(double expected, double actual, const char* what, const char* row) {
    EXPECT_NEAR(expected, actual, 1e-12 * std::max(1.0, std::fabs(expected)))
        << what << " in row \"" << row << "\"";
}

TEST(Derived, KnownAnswers) {
    const DerivedCase cases[] = {
        {"0.2 kg, small step, R 0.05 m, 1 m in 4 s",
         0.2,
         0.02,
         0.05,
         1.0,
         4.0,
         {0.125, 6.25, 0.0387, 0.006192, 0.006, 3.2}},
        {"0.1 kg, big step, R 0.25 m, 0.5 m in 2 s",
         0.1,
         0.04,
         0.25,
         0.5,
         2.0,
         {0.25, 6.25, 0.0382, 0.006112, 0.054, (0.006112 - 0.054) / 0.054 * 100.0}},
    };
    for (const DerivedCase& c : cases) {
        const auto d = CDerived::From(c.mass, c.pulleyRadius, c.weightRadius, c.height, c.time);
        ASSERT_TRUE(d) << c.name;
        ExpectClose(c.expected.acceleration, d->acceleration, "a", c.name);
        ExpectClose(c.expected.angularAcceleration, d->angularAcceleration, "epsilon", c.name);
        ExpectClose(c.expected.torque, d->torque, "M", c.name);
        ExpectClose(c.expected.inertia, d->inertia, "I", c.name);
        ExpectClose(c.expected.inertiaTheory, d->inertiaTheory, "I theory", c.name);
        ExpectClose(c.expected.differencePercent, d->differencePercent, "difference", c.name);
    }
}

TEST(Derived, AbsentWithoutHeightOrTime) {
    const struct {
        const char* name;
        double height, time;
    } cases[] = {
        {"no height", 0.0, 2.0},
        {"no time", 1.0, 0.0},
        {"negative time", 1.0, -1.0},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(CDerived::From(0.2, 0.02, 0.05, c.height, c.time)) << c.name;
    }
}

// A height or time so small that a value overflows, or the acceleration underflows to 0, leaves
// the row with no derived values rather than with an infinity that its file cannot hold.
TEST(Derived, EveryValueIsAFiniteNumberOrThereAreNone) {
    const struct {
        const char* name;
        double height, time;  // m, s
        bool derived;
    } cases[] = {
        {"a time of 1e-300 s", 1.0, 1e-300, false},
        {"a height of 1e-320 m", 1e-320, 4.0, false},
        {"the least height and the stopwatch's end", 5e-324, 2147483.647, false},
        {"a millimetre in the stopwatch's first millisecond", 0.001, 0.001, true},
        {"the ruler in the stopwatch's first millisecond", 1.5, 0.001, true},
        {"a micrometre at the stopwatch's end", 1e-6, 2147483.647, true},
    };
    for (const auto& c : cases) {
        const std::optional<CDerived> d = CDerived::From(0.2, 0.02, 0.05, c.height, c.time);
        EXPECT_EQ(c.derived, d.has_value()) << c.name;
        if (d) {
            for (const double value : {d->acceleration, d->angularAcceleration, d->torque,
                                       d->inertia, d->inertiaTheory, d->differencePercent}) {
                EXPECT_TRUE(std::isfinite(value)) << c.name;
            }
        }
    }
}

TEST(Derived, RowTakesItsTimeFromTheChosenSource) {
    CJournalRow row;
    row.mass = 0.2;
    row.pulleyRadius = 0.02;
    row.weightRadius = 0.05;
    row.height = 1.0;
    row.time = 4.0;
    row.gate = {CGateTime::State::Reached, 2.0};

    EXPECT_DOUBLE_EQ(0.125, row.Derive(TimeSource::Stopwatch)->acceleration);
    EXPECT_DOUBLE_EQ(0.5, row.Derive(TimeSource::LightGate)->acceleration);

    row.gate = {CGateTime::State::NotReached, 0.0};
    EXPECT_FALSE(row.Derive(TimeSource::LightGate)) << "gate not reached";

    row.reason = RowReason::ContinuedRun;
    EXPECT_FALSE(row.Derive(TimeSource::Stopwatch)) << "a row that does not count";

    row.reason = RowReason::None;
    row.height.reset();
    EXPECT_FALSE(row.Derive(TimeSource::Stopwatch)) << "a row without a height";
}

}  // namespace
