#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <vector>

#include "Cargo.h"
#include "RecordingDC.h"
#include "RowName.h"

namespace {

TEST(Cargo, DefaultHoldsNothing) {
    const CCargo cargo;

    EXPECT_FALSE(cargo.IsSelected());
    EXPECT_EQ(cargo.GetMass(), 0.0);
    EXPECT_EQ(cargo.GetHeight(), 0);
    EXPECT_EQ(cargo.GetWidth(), 0);
    EXPECT_EQ(cargo.GetPos(), CPoint(0, 0));
}

TEST(Cargo, ConstructorTakesHeightWidthMassAndSelection) {
    const CCargo cargo(10, 13, 0.03, true);

    EXPECT_EQ(cargo.GetHeight(), 10);
    EXPECT_EQ(cargo.GetWidth(), 13);
    EXPECT_EQ(cargo.GetMass(), 0.03);
    EXPECT_TRUE(cargo.IsSelected());
}

TEST(Cargo, SelectionFlipsAndLeavesTheRestAlone) {
    CCargo cargo(10, 15, 0.03, false);
    cargo.Select(true);
    cargo.Select(false);
    cargo.Select(true);

    EXPECT_TRUE(cargo.IsSelected());
    EXPECT_EQ(cargo.GetMass(), 0.03);
    EXPECT_EQ(cargo.GetHeight(), 10);
    EXPECT_EQ(cargo.GetWidth(), 15);
}

struct DrawingRow {
    const char* name;
    int height;
    int width;
    CPoint pos;
    DCCall expected;
};

void PrintTo(const DrawingRow& row, std::ostream* os) {
    *os << row.name;
}

const DrawingRow kDrawingRows[] = {
    {"13 wide, odd: one pixel narrower",
     10,
     13,
     {349, 280},
     DCCall::RoundRect(343, 275, 355, 285, 5, 2)},
    {"10 by 10", 10, 10, {349, 280}, DCCall::RoundRect(344, 275, 354, 285, 5, 2)},
    // The thread end saturates at the last int row after a very long fall.
    {"on the last int row",
     10,
     10,
     {349, INT_MAX},
     DCCall::RoundRect(344, INT_MAX - 5, 354, INT_MAX, 5, 2)},
    {"on the first int row",
     10,
     10,
     {INT_MIN, INT_MIN},
     DCCall::RoundRect(INT_MIN, INT_MIN, INT_MIN + 5, INT_MIN + 5, 5, 2)},
};

class CargoDrawing : public testing::TestWithParam<DrawingRow> {};

TEST_P(CargoDrawing, DrawsARoundedRectangleAboutItsPosition) {
    const DrawingRow& row = GetParam();
    CCargo cargo(row.height, row.width, 0.03, true);
    cargo.SetPos(row.pos.x, row.pos.y);
    CRecordingDC dc;
    cargo.Draw(&dc);
    EXPECT_EQ(dc.Figures(), std::vector<DCCall>{row.expected});
}

INSTANTIATE_TEST_SUITE_P(, CargoDrawing, testing::ValuesIn(kDrawingRows), RowNamed());

}  // namespace
