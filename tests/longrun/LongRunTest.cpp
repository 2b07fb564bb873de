// A fall left running for days of model time: the model alone, at the fastest settings, far
// longer than the thread end's pixel row takes to leave the int range.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "AllocationCounter.h"
#include "Device.h"
#include "RecordingDC.h"

namespace {

// 10 ms steps; 10^8 of them are about 11.6 days of model time.
constexpr std::int64_t kSteps = 100'000'000;

// A surface that draws nothing and keeps nothing, so that a frame's own allocations show.
class CNullDC : public CDC {
public:
    CPen* SelectObject(CPen* pen) override { return std::exchange(m_pen, pen); }
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void Ellipse(const CRect&) override {}
    void Rectangle(const CRect&) override {}
    void RoundRect(int, int, int, int, int, int) override {}
    void TextOut(int, int, std::string_view) override {}
    void DrawIcon(int, int, HICON) override {}

private:
    CPen* m_pen = nullptr;
};

// What the thread end did during the run.
struct Fall {
    std::int64_t decreases = 0;        // steps after which y was smaller than before
    std::int64_t firstSaturated = -1;  // the first step that ended at INT_MAX
    std::int64_t leftSaturation = 0;   // steps after that one that ended below INT_MAX
    std::int64_t movedSideways = 0;    // steps that changed x
    std::size_t allocations = 0;
};

struct Client {
    const char* name;
    CRect rect;
};

void PrintTo(const Client& client, std::ostream* out) {
    *out << client.name;
}

// 0.2 kg on the big step with R = 0.05 m: the greatest acceleration the control panel allows.
void SetFastest(CDevice& device, CRect client) {
    device.Layout(client);
    device.SetPulley(2);
    device.SetRadius(20);
    for (int i = 0; i < CDevice::kCargoCount; ++i) {
        device.GetCargo()[i].Select(true);
    }
    device.SumMass();
}

Fall RunFor(CDevice& device, std::int64_t steps) {
    Fall fall;
    const int x = device.GetThreadEnd().x;
    int previous = device.GetThreadEnd().y;
    const std::size_t allocationsBefore = AllocationCount();
    for (std::int64_t step = 1; step <= steps; ++step) {
        device.Step(10);
        const CPoint end = device.GetThreadEnd();
        fall.decreases += end.y < previous;
        fall.movedSideways += end.x != x;
        if (end.y == INT_MAX && fall.firstSaturated < 0) {
            fall.firstSaturated = step;
        }
        fall.leftSaturation += fall.firstSaturated >= 0 && end.y != INT_MAX;
        previous = end.y;
    }
    fall.allocations = AllocationCount() - allocationsBefore;
    return fall;
}

// The frame after the fall: the thread runs down to the saturated end, and the cargo weights
// hang, lightest lowest, in the last rows of the int range without wrapping round.
void ExpectFrameAtTheSaturatedEnd(CDevice& device) {
    CRecordingDC dc;
    device.Draw(&dc);

    bool threadFound = false;
    for (const DCSegment& segment : dc.Segments()) {
        threadFound = threadFound || segment.to == device.GetThreadEnd();
    }
    EXPECT_TRUE(threadFound) << "no line ends at the thread end";

    const std::vector<DCCall> cargo = dc.Only(DCOp::RoundRect);
    ASSERT_EQ(cargo.size(), 5u);
    int below = INT_MAX;
    for (const DCCall& call : cargo) {
        SCOPED_TRACE(Describe(call));
        EXPECT_LT(call.rect.top, call.rect.bottom);
        EXPECT_LE(call.rect.bottom, below) << "a heavier cargo hangs below a lighter one";
        EXPECT_GT(call.rect.top, INT_MAX - 1000);
        below = call.rect.bottom;
    }
    EXPECT_EQ(device.GetStack().y, INT_MAX - 5 * device.GetCargo()[0].GetHeight());
}

class LongRun : public ::testing::TestWithParam<Client> {};

TEST_P(LongRun, ThreadEndSaturatesAndStaysThereForDaysOfModelTime) {
    CDevice device;
    SetFastest(device, GetParam().rect);
    ASSERT_DOUBLE_EQ(device.GetMass(), 0.2);
    const CPoint start = device.GetThreadEnd();

    const Fall fall = RunFor(device, kSteps);

    EXPECT_EQ(fall.decreases, 0);
    EXPECT_GT(fall.firstSaturated, 0) << "never reached the end of the int range";
    EXPECT_EQ(fall.leftSaturation, 0);
    EXPECT_EQ(fall.movedSideways, 0);
    EXPECT_EQ(fall.allocations, 0u) << "Step allocated";
    EXPECT_EQ(device.GetThreadEnd(), CPoint(start.x, INT_MAX));
    EXPECT_TRUE(std::isfinite(device.GetPath()) && device.GetPath() > 0.0);
    EXPECT_TRUE(std::isfinite(device.GetVelocity()) && device.GetVelocity() > 0.0);
    EXPECT_EQ(device.GetAngle(), device.GetPath() / 0.04);

    ExpectFrameAtTheSaturatedEnd(device);

    CNullDC dc;
    const std::size_t before = AllocationCount();
    device.Draw(&dc);
    EXPECT_EQ(AllocationCount() - before, 0u) << "Draw allocated";
}

INSTANTIATE_TEST_SUITE_P(Clients, LongRun,
                         ::testing::Values(Client{"Window", CRect(0, 0, 882, 640)},
                                           Client{"Wide", CRect(0, 0, 7680, 4320)}),
                         [](const ::testing::TestParamInfo<Client>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
