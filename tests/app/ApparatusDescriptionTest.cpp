#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ApparatusDescription.h"
#include "Device.h"
#include "RowName.h"

namespace {

struct DescriptionCase {
    const char* name;
    std::array<bool, CDevice::kCargoCount> cargo;
    int pulley;
    int position;  // of the R slider
    double heightCm;
    bool running;
    double lastTime;  // s
    const char* description;
};

void PrintTo(const DescriptionCase& row, std::ostream* os) {
    *os << row.name;
}

const DescriptionCase kDescriptionCases[] = {
    {"at the start",
     {},
     CDevice::kSmallPulley,
     20,
     0.0,
     false,
     0.0,
     "No cargo on the small pulley; rod weights at R = 0.05 m; height marker at 0 cm; last "
     "run 0 s."},
    {"during a run",
     {true, false, false, false, true},
     CDevice::kBigPulley,
     58,
     50.0,
     true,
     0.0,
     "Cargo 20 g, 60 g (0.08 kg) on the big pulley; rod weights at R = 0.145 m; height marker "
     "at 50 cm; the cargo is falling."},
    {"after a run",
     {false, true, false, false, false},
     CDevice::kSmallPulley,
     100,
     12.5,
     false,
     3.14,
     "Cargo 30 g (0.03 kg) on the small pulley; rod weights at R = 0.25 m; height marker at "
     "12.5 cm; last run 3.14 s."},
};

class ApparatusDescriptionOf : public testing::TestWithParam<DescriptionCase> {};

TEST_P(ApparatusDescriptionOf, SaysTheSetUpAndTheRunInWords) {
    const DescriptionCase& row = GetParam();
    CDevice device;
    device.Layout(CRect(0, 0, 882, 640));
    device.SetPulley(row.pulley);
    device.SetRadius(row.position);
    for (int i = 0; i < CDevice::kCargoCount; ++i) {
        device.GetCargo()[i].Select(row.cargo[static_cast<std::size_t>(i)]);
    }
    device.SumMass();
    EXPECT_EQ(DescribeApparatus(DescribeSetUp(device, row.heightCm),
                                DescribeRun(row.running, row.lastTime)),
              row.description);
}

INSTANTIATE_TEST_SUITE_P(, ApparatusDescriptionOf, testing::ValuesIn(kDescriptionCases),
                         RowNamed());

}  // namespace
