#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>

#include "Derived.h"
#include "JournalRow.h"
#include "RowName.h"

namespace {

struct DerivedCase {
    const char* name;
    double mass, pulleyRadius, weightRadius, height, time;  // kg, m, m, m, s
    CDerived expected;
};

void PrintTo(const DerivedCase& c, std::ostream* os) {
    *os << c.name;
}

void ExpectClose(double expected, double actual, const char* what) {
    EXPECT_NEAR(expected, actual, 1e-12 * std::max(1.0, std::fabs(expected))) << what;
}

const DerivedCase kKnownAnswers[] = {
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

class DerivedKnownAnswer : public testing::TestWithParam<DerivedCase> {};

TEST_P(DerivedKnownAnswer, KnownAnswers) {
    const DerivedCase& c = GetParam();
    const auto d = CDerived::From(c.mass, c.pulleyRadius, c.weightRadius, c.height, c.time);
    ASSERT_TRUE(d);
    ExpectClose(c.expected.acceleration, d->acceleration, "a");
    ExpectClose(c.expected.angularAcceleration, d->angularAcceleration, "epsilon");
    ExpectClose(c.expected.torque, d->torque, "M");
    ExpectClose(c.expected.inertia, d->inertia, "I");
    ExpectClose(c.expected.inertiaTheory, d->inertiaTheory, "I theory");
    ExpectClose(c.expected.differencePercent, d->differencePercent, "difference");
}

INSTANTIATE_TEST_SUITE_P(, DerivedKnownAnswer, testing::ValuesIn(kKnownAnswers), RowNamed());

struct HeightAndTimeCase {
    const char* name;
    double height, time;  // m, s
    bool derived;
};

void PrintTo(const HeightAndTimeCase& c, std::ostream* os) {
    *os << c.name << ": " << c.height << " m in " << c.time << " s";
}

const HeightAndTimeCase kAbsentCases[] = {
    {"no height", 0.0, 2.0, false},
    {"no time", 1.0, 0.0, false},
    {"negative time", 1.0, -1.0, false},
};

class DerivedAbsent : public testing::TestWithParam<HeightAndTimeCase> {};

TEST_P(DerivedAbsent, AbsentWithoutHeightOrTime) {
    EXPECT_FALSE(CDerived::From(0.2, 0.02, 0.05, GetParam().height, GetParam().time));
}

INSTANTIATE_TEST_SUITE_P(, DerivedAbsent, testing::ValuesIn(kAbsentCases), RowNamed());

const HeightAndTimeCase kExtremeCases[] = {
    {"a time of 1e-300 s", 1.0, 1e-300, false},
    {"a height of 1e-320 m", 1e-320, 4.0, false},
    {"the least height and the stopwatch's end", 5e-324, 2147483.647, false},
    {"a millimetre in the stopwatch's first millisecond", 0.001, 0.001, true},
    {"the ruler in the stopwatch's first millisecond", 1.5, 0.001, true},
    {"a micrometre at the stopwatch's end", 1e-6, 2147483.647, true},
};

class DerivedFinite : public testing::TestWithParam<HeightAndTimeCase> {};

// A height or time so small that a value overflows, or the acceleration underflows to 0, leaves
// the row with no derived values rather than with an infinity that its file cannot hold.
TEST_P(DerivedFinite, EveryValueIsAFiniteNumberOrThereAreNone) {
    const HeightAndTimeCase& c = GetParam();
    const std::optional<CDerived> d = CDerived::From(0.2, 0.02, 0.05, c.height, c.time);
    EXPECT_EQ(c.derived, d.has_value());
    if (d) {
        for (const double value : {d->acceleration, d->angularAcceleration, d->torque, d->inertia,
                                   d->inertiaTheory, d->differencePercent}) {
            EXPECT_TRUE(std::isfinite(value));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, DerivedFinite, testing::ValuesIn(kExtremeCases), RowNamed());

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
