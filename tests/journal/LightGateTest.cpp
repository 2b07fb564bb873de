#include <gtest/gtest.h>

#include <ostream>

#include "Device.h"
#include "LightGate.h"
#include "Readings.h"
#include "RowName.h"

namespace {

// Steps of 10 ms from rest on the laboratory's own apparatus until the path reaches `height`.
int StepsOnTheApparatus(const CSetUp& setUp, double height) {
    CDevice device;
    device.Layout(CRect(0, 0, 1000, 700));
    device.SetPulley(setUp.pulley);
    device.SetRadius(setUp.position);
    for (int i = 0; i < CDevice::kCargoCount; ++i) {
        device.GetCargo()[i].Select(setUp.cargo[static_cast<std::size_t>(i)]);
    }
    device.SumMass();
    int steps = 0;
    while (device.GetPath() < height) {
        device.Step(10);
        ++steps;
    }
    return steps;
}

struct GateCase {
    const char* name;
    CSetUp setUp;
};

void PrintTo(const GateCase& c, std::ostream* os) {
    *os << c.name;
}

const GateCase kGateCases[] = {
    {"all cargo, small step, R 0.05 m, 100 cm", {kAllCargo, 1, 20, 100.0}},
    {"20 g, small step, R 0.25 m, 150 cm: the slowest fall", {kCargo20, 1, 100, 150.0}},
    {"30 g and 60 g, big step, R 0.1375 m, 12.34 cm",
     {{false, true, false, false, true}, 2, 55, 12.34}},
    {"40 g, big step, R 0.0525 m, 0.5 cm", {{false, false, true, false, false}, 2, 21, 0.5}},
};

class LightGateMarker : public testing::TestWithParam<GateCase> {};

TEST_P(LightGateMarker, TimeOfTheFirstStepAtTheMarker) {
    const CSetUp& setUp = GetParam().setUp;
    const double height = setUp.heightCm / 100.0;
    const int steps = StepsOnTheApparatus(setUp, height);
    const CGateTime gate = CLightGate::Measure(ReadingOf(setUp, 1000000), height);
    ASSERT_EQ(CGateTime::State::Reached, gate.state);
    EXPECT_EQ(static_cast<double>(steps * 10) * 0.001, gate.time);
}

INSTANTIATE_TEST_SUITE_P(, LightGateMarker, testing::ValuesIn(kGateCases), RowNamed());

struct StopCase {
    const char* name;
    int elapsedMs;
    CGateTime expected;
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name << ": " << c.elapsedMs << " ms";
}

const StopCase kStopCases[] = {
    {"run stopped at the gate", 1000, {CGateTime::State::Reached, 1.0}},
    {"run stopped later", 5000, {CGateTime::State::Reached, 1.0}},
    {"run stopped one step early", 990, {CGateTime::State::NotReached, 0.0}},
    {"run stopped at once", 0, {CGateTime::State::NotReached, 0.0}},
};

class LightGateFall : public testing::TestWithParam<StopCase> {};

TEST_P(LightGateFall, KnownFallOfAHundredSteps) {
    // 0.2 kg, r = 0.02 m, R = 0.05 m: the path is 0.0625526… m after 99 steps and
    // 0.0638289… m after 100.
    const CSetUp setUp{kAllCargo, 1, 20, 6.3};
    EXPECT_EQ(GetParam().expected,
              CLightGate::Measure(ReadingOf(setUp, GetParam().elapsedMs), 0.063));
}

INSTANTIATE_TEST_SUITE_P(, LightGateFall, testing::ValuesIn(kStopCases), RowNamed());

struct UnrepeatableCase {
    const char* name;
    CSetUp setUp;
};

void PrintTo(const UnrepeatableCase& c, std::ostream* os) {
    *os << c.name;
}

const UnrepeatableCase kUnrepeatableCases[] = {
    {"no cargo", {{}, 1, 20, 100.0}},
    {"R below the slider", {kAllCargo, 1, 10, 100.0}},
    {"R above the slider", {kAllCargo, 1, 101, 100.0}},
    {"pulley 3", {kAllCargo, 3, 20, 100.0}},
};

class LightGateUnrepeatable : public testing::TestWithParam<UnrepeatableCase> {};

TEST_P(LightGateUnrepeatable, NothingForASetUpThatCannotBeRedone) {
    EXPECT_EQ(CGateTime::State::None,
              CLightGate::Measure(ReadingOf(GetParam().setUp, 100000), 1.0).state);
}

INSTANTIATE_TEST_SUITE_P(, LightGateUnrepeatable, testing::ValuesIn(kUnrepeatableCases),
                         RowNamed());

}  // namespace
