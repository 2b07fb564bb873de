#include <gtest/gtest.h>

#include <climits>

#include "Cargo.h"
#include "RecordingDC.h"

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

TEST(Cargo, DrawsARoundedRectangleAboutItsPosition) {
    struct Row {
        const char* name;
        int height;
        int width;
        CPoint pos;
        DCCall expected;
    };
    const Row rows[] = {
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
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CCargo cargo(row.height, row.width, 0.03, true);
        cargo.SetPos(row.pos.x, row.pos.y);
        CRecordingDC dc;
        cargo.Draw(&dc);
        EXPECT_EQ(dc.Figures(), std::vector<DCCall>{row.expected});
    }
}

}  // namespace
