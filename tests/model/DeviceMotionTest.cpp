#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "Device.h"
#include "MessageRecorder.h"
#include "RecordingDC.h"
#include "RowName.h"

namespace {

// Whether `value` written out in fixed notation begins with `digits`: a value printed as
// 0.128947... must agree with every digit shown.
::testing::AssertionResult HasDigits(double value, std::string_view digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.20f", value);
    if (std::string_view(text).starts_with(digits)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << text << " does not begin with " << digits;
}

// Selects the cargo weights at the given indices and recomputes the hanging mass.
void Hang(CDevice& device, const std::vector<int>& indices) {
    for (int i = 0; i < CDevice::kCargoCount; ++i) {
        device.GetCargo()[i].Select(false);
    }
    for (int i : indices) {
        device.GetCargo()[i].Select(true);
    }
    device.SumMass();
}

void StepTimes(CDevice& device, int steps) {
    for (int i = 0; i < steps; ++i) {
        device.Step(10);
    }
}

// W = 750 puts the axis at y = 150 and the thread end's start at y = 210.
class DeviceMotionTest : public ::testing::Test {
protected:
    void SetUp() override { device.Layout(CRect(0, 0, 750, 640)); }

    CDevice device;
};

TEST(DeviceConstruction, StartsAtRestOnTheSmallStep) {
    const CDevice device;

    EXPECT_EQ(device.GetPulley(), 1);
    EXPECT_EQ(device.GetPulleyRadius(), 0.02);
    EXPECT_EQ(device.GetWeightRadius(), 0.05);
    EXPECT_DOUBLE_EQ(device.GetInertia(), 0.006);
    EXPECT_EQ(device.GetVelocity(), 0.0);
    EXPECT_EQ(device.GetPath(), 0.0);
    EXPECT_EQ(device.GetMass(), 0.0);
    EXPECT_EQ(device.GetAngle(), 0.0);
    for (int i = 0; i < CDevice::kCargoCount; ++i) {
        EXPECT_FALSE(device.GetCargo()[i].IsSelected()) << "cargo " << i;
    }
}

TEST_F(DeviceMotionTest, FirstStepsMoveTheSpeedBeforeThePath) {
    Hang(device, {0, 1, 2, 3, 4});
    ASSERT_EQ(device.GetMass(), 0.2);

    // a = 1.96 / 15.2 = 0.128947... m/s^2; the path takes the speed from before the step.
    device.Step(10);
    EXPECT_EQ(device.GetPath(), 0.0);
    EXPECT_EQ(device.GetAngle(), 0.0);
    EXPECT_TRUE(HasDigits(device.GetVelocity(), "0.00128947"));
    EXPECT_EQ(device.GetThreadEnd().y, 210);

    device.Step(10);
    EXPECT_TRUE(HasDigits(device.GetPath(), "0.000012894736"));
    EXPECT_TRUE(HasDigits(device.GetVelocity(), "0.00257894"));
}

struct FallRow {
    const char* name;
    std::vector<int> cargo;
    const char* velocity;
    const char* path;
    const char* angle;
    int threadEndY;
};

void PrintTo(const FallRow& row, std::ostream* os) {
    *os << row.name;
}

const FallRow kFallRows[] = {
    // The exact a t^2 / 2 would be 0.0644737 m.
    {"all five, 0.2 kg", {0, 1, 2, 3, 4}, "0.1289473", "0.0638289", "3.1914473", 248},
    {"only 20 g", {0}, "0.0130492", "0.0064593", "0.3229693", 213},
};

class DeviceMotionFall : public testing::TestWithParam<FallRow> {};

TEST_P(DeviceMotionFall, HundredStepsFallByExplicitEuler) {
    const FallRow& row = GetParam();
    CDevice fresh;
    fresh.Layout(CRect(0, 0, 750, 640));
    Hang(fresh, row.cargo);
    EXPECT_EQ(fresh.GetThreadEnd().y, 210);

    StepTimes(fresh, 100);
    EXPECT_TRUE(HasDigits(fresh.GetVelocity(), row.velocity));
    EXPECT_TRUE(HasDigits(fresh.GetPath(), row.path));
    EXPECT_TRUE(HasDigits(fresh.GetAngle(), row.angle));
    EXPECT_EQ(fresh.GetThreadEnd().y, row.threadEndY);
    EXPECT_EQ(fresh.GetThreadEnd().x, 262);
    EXPECT_EQ(fresh.GetStack(), CPoint(262, 210));
    EXPECT_EQ(fresh.GetPulley(), 1);
    EXPECT_EQ(fresh.GetWeightRadius(), 0.05);
}

INSTANTIATE_TEST_SUITE_P(, DeviceMotionFall, testing::ValuesIn(kFallRows), RowNamed());

TEST_F(DeviceMotionTest, WithoutCargoNothingMovesFromRest) {
    StepTimes(device, 50);

    EXPECT_EQ(device.GetVelocity(), 0.0);
    EXPECT_EQ(device.GetPath(), 0.0);
    EXPECT_EQ(device.GetAngle(), 0.0);
    EXPECT_EQ(device.GetThreadEnd(), CPoint(262, 210));
}

TEST_F(DeviceMotionTest, WithoutCargoTheFallCoastsAndTheAngleWaitsForTheNextStep) {
    Hang(device, {0, 1, 2, 3, 4});
    StepTimes(device, 100);
    Hang(device, {});
    const double velocity = device.GetVelocity();
    const double path = device.GetPath();

    // No hanging mass, no acceleration: the speed stays and the path grows by it.
    device.Step(10);
    EXPECT_EQ(device.GetVelocity(), velocity);
    EXPECT_EQ(device.GetPath(), path + (10 * velocity) / 1000);
    EXPECT_EQ(device.GetAngle(), device.GetPath() / 0.02);

    const double angle = device.GetAngle();
    device.SetPulley(2);
    EXPECT_EQ(device.GetAngle(), angle);
    device.Step(10);
    EXPECT_EQ(device.GetAngle(), device.GetPath() / 0.04);
    EXPECT_EQ(device.GetVelocity(), velocity);
}

TEST(DeviceLongRun, ThreadEndSaturatesAtTheLastIntRow) {
    // The fastest fall: 0.2 kg on the big step with R = 0.05 m, in the dialog's 882 pixels;
    // the thread end leaves the int range after about 58 minutes of model time.
    CDevice device;
    device.Layout(CRect(0, 0, 882, 640));
    device.SetPulley(2);
    Hang(device, {0, 1, 2, 3, 4});

    int steps = 0;
    int previous = device.GetThreadEnd().y;
    while (device.GetThreadEnd().y < INT_MAX && steps < 1'000'000) {
        device.Step(10);
        ++steps;
        ASSERT_GE(device.GetThreadEnd().y, previous) << "after " << steps << " steps";
        previous = device.GetThreadEnd().y;
    }
    EXPECT_EQ(device.GetThreadEnd().y, INT_MAX);
    EXPECT_GT(steps, 57 * 60 * 100);
    EXPECT_LT(steps, 60 * 60 * 100);

    StepTimes(device, 100'000);
    EXPECT_EQ(device.GetThreadEnd().y, INT_MAX);
    EXPECT_GT(device.GetPath(), 3.0e6);
}

struct RadiusRow {
    const char* name;
    int position;
    double radius;
    double inertia;
    bool complains;
};

void PrintTo(const RadiusRow& row, std::ostream* os) {
    *os << row.name;
}

const RadiusRow kRadiusRows[] = {
    {"lowest position 20", 20, 0.05, 0.006, false},
    {"highest position 100", 100, 0.25, 0.054, false},
    {"position 21", 21, 0.0525, 0.006205, false},
    {"position 10, below the range", 10, 0.025, 0.0045, true},
    {"position 19, just below", 19, 0.0475, 0.005805, true},
    {"position 101, just above", 101, 0.2525, 0.055005, true},
};

class DeviceRadiusOfPosition : public testing::TestWithParam<RadiusRow> {};

TEST_P(DeviceRadiusOfPosition, SetsRAndIAndComplainsOutsideTheSliderRange) {
    const RadiusRow& row = GetParam();
    CMessageRecorder messages;
    CDevice device;
    device.SetRadius(row.position);

    EXPECT_DOUBLE_EQ(device.GetWeightRadius(), row.radius);
    EXPECT_DOUBLE_EQ(device.GetInertia(), row.inertia);
    const std::vector<CMessageRecorder::Message> expected =
        row.complains ? std::vector<CMessageRecorder::Message>{{"Non correct radius value",
                                                                MB_OK | MB_ICONEXCLAMATION}}
                      : std::vector<CMessageRecorder::Message>{};
    EXPECT_EQ(messages.Messages(), expected);
}

INSTANTIATE_TEST_SUITE_P(, DeviceRadiusOfPosition, testing::ValuesIn(kRadiusRows), RowNamed());

TEST(DeviceRadius, LeavesTheMotionAlone) {
    CDevice device;
    device.Layout(CRect(0, 0, 750, 640));
    Hang(device, {4});
    StepTimes(device, 10);
    const double velocity = device.GetVelocity();
    const double path = device.GetPath();
    const CPoint threadEnd = device.GetThreadEnd();

    device.SetRadius(60);
    EXPECT_EQ(device.GetVelocity(), velocity);
    EXPECT_EQ(device.GetPath(), path);
    EXPECT_EQ(device.GetThreadEnd(), threadEnd);
    EXPECT_EQ(device.GetCross().GetWeight4().GetDistance(), 30);
}

struct PulleyRow {
    const char* name;
    int from;  // the step of the fall
    int pulley;
    double radius;
    int x;
};

void PrintTo(const PulleyRow& row, std::ostream* os) {
    *os << row.name;
}

const PulleyRow kPulleyRows[] = {
    {"big step", 1, 2, 0.04, 322},
    {"small step", 2, 1, 0.02, 308},
};

class DevicePulleyOfStep : public testing::TestWithParam<PulleyRow> {};

// A fall on one step, then the other step chosen.
TEST_P(DevicePulleyOfStep, HangsTheThreadFromTheActiveRim) {
    const PulleyRow& row = GetParam();
    // W = 882: 7 pixels per centimetre and the axis at (294, 176).
    CDevice device;
    device.Layout(CRect(0, 0, 882, 640));
    ASSERT_EQ(device.GetPixPerCm(), 7.0);
    ASSERT_EQ(device.GetAxis(), CPoint(294, 176));
    if (row.from != device.GetPulley()) {
        device.SetPulley(row.from);
    }
    Hang(device, {2});
    StepTimes(device, 100);
    const int threadEndY = device.GetThreadEnd().y;
    const int stackY = device.GetStack().y;

    device.SetPulley(row.pulley);
    EXPECT_EQ(device.GetPulley(), row.pulley);
    EXPECT_EQ(device.GetPulleyRadius(), row.radius);
    EXPECT_EQ(device.GetThreadEnd(), CPoint(row.x, threadEndY));
    EXPECT_EQ(device.GetStack(), CPoint(row.x, stackY));
}

INSTANTIATE_TEST_SUITE_P(, DevicePulleyOfStep, testing::ValuesIn(kPulleyRows), RowNamed());

TEST(DevicePulleyDeathTest, OnlyTheTwoStepsExist) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CDevice device;

    EXPECT_DEBUG_DEATH(device.SetPulley(3), "IsPulleyStep\\(pulley\\)");
    EXPECT_DEBUG_DEATH(device.SetPulley(0), "IsPulleyStep\\(pulley\\)");
}

// The journal asks the apparatus for a selection's mass without a device of its own: it must be
// the very double that the laid-out apparatus sums, for every selection.
TEST(DeviceMass, ThePublishedMassOfASelectionIsTheSummedOne) {
    CDevice device;
    device.Layout(CRect(0, 0, 882, 640));
    for (int bits = 0; bits < (1 << CDevice::kCargoCount); ++bits) {
        std::array<bool, CDevice::kCargoCount> selected{};
        for (int i = 0; i < CDevice::kCargoCount; ++i) {
            selected[static_cast<std::size_t>(i)] = (bits >> i & 1) != 0;
            device.GetCargo()[i].Select(selected[static_cast<std::size_t>(i)]);
        }
        EXPECT_EQ(CDevice::MassOf(selected), device.SumMass()) << "selection " << bits;
    }
    for (int i = 0; i < CDevice::kCargoCount; ++i) {
        EXPECT_EQ(CDevice::CargoMassOf(i), device.GetCargo()[i].GetMass()) << i;
    }
}

struct MassRow {
    const char* name;
    std::vector<int> before;  // the weights on before
    std::vector<int> cargo;
    double mass;
};

void PrintTo(const MassRow& row, std::ostream* os) {
    *os << row.name;
}

const MassRow kMassRows[] = {
    {"30 g and 60 g", {}, {1, 4}, 0.09},
    {"none", {1, 4}, {}, 0.0},
    {"all five, exactly 0.2", {}, {0, 1, 2, 3, 4}, 0.2},
    {"only 20 g", {0, 1, 2, 3, 4}, {0}, 0.02},
};

class DeviceMassOfCargo : public testing::TestWithParam<MassRow> {};

TEST_P(DeviceMassOfCargo, SumsTheSelectedWeightsAfresh) {
    const MassRow& row = GetParam();
    CDevice device;
    device.Layout(CRect(0, 0, 882, 640));
    Hang(device, row.before);
    Hang(device, row.cargo);
    EXPECT_EQ(device.SumMass(), row.mass);
    EXPECT_EQ(device.GetMass(), row.mass);
}

INSTANTIATE_TEST_SUITE_P(, DeviceMassOfCargo, testing::ValuesIn(kMassRows), RowNamed());

TEST(DeviceReset, BringsTheMotionBackAndKeepsTheSetUp) {
    CDevice device;
    device.Layout(CRect(0, 0, 882, 640));
    device.SetPulley(2);
    device.SetRadius(60);
    Hang(device, {1, 4});
    StepTimes(device, 300);
    ASSERT_GT(device.GetThreadEnd().y, 246);
    CRecordingDC dc;
    device.Draw(&dc);
    const CPoint stack = device.GetStack();

    device.Reset();
    EXPECT_EQ(device.GetVelocity(), 0.0);
    EXPECT_EQ(device.GetPath(), 0.0);
    EXPECT_EQ(device.GetAngle(), 0.0);
    // 294 + trunc(4 cm * 7 px/cm), and 176 * 7 / 5 = 246.4 truncated.
    EXPECT_EQ(device.GetThreadEnd(), CPoint(322, 246));
    EXPECT_EQ(device.GetStack(), stack);
    EXPECT_EQ(device.GetMass(), 0.09);
    EXPECT_EQ(device.GetPulley(), 2);
    EXPECT_EQ(device.GetWeightRadius(), 0.15);
    EXPECT_TRUE(device.GetCargo()[1].IsSelected());
}

}  // namespace
