#include <gtest/gtest.h>

#include "Outline.h"
#include "RecordingDC.h"
#include "RodWeight.h"
#include "RowName.h"

namespace {

TEST(RodWeight, HasAFixedSize) {
    const CRodWeight weight;

    EXPECT_EQ(weight.GetWidth(), 40);
    EXPECT_EQ(weight.GetLength(), 15);
}

const TurnedCorners kTurns[] = {
    // The edges lie 39 and 24 pixels out: 39.5 and 24.5 truncated, not rounded.
    {"angle 0", 0.0, {{305, 180}, {290, 180}, {290, 140}, {305, 140}}},
    // Corner 2's x comes from -3.59, truncated toward zero to -3.
    {"angle 1.0", 1.0, {{270, 204}, {263, 191}, {296, 169}, {304, 182}}},
    {"angle 3.14", 3.14, {{227, 141}, {242, 141}, {242, 180}, {227, 180}}},
};

class RodWeightAtAngle : public testing::TestWithParam<TurnedCorners> {};

TEST_P(RodWeightAtAngle, CornersTurnWithTheAngle) {
    const TurnedCorners& row = GetParam();
    CRodWeight rotated;
    rotated.Layout(266, 160, 32, row.angle);
    rotated.Rotate(row.angle);
    CRodWeight drawn;
    drawn.Layout(266, 160, 32, 0.5);
    ExpectTurned(row, rotated, drawn);
}

INSTANTIATE_TEST_SUITE_P(, RodWeightAtAngle, testing::ValuesIn(kTurns), RowNamed());

TEST(RodWeight, DistanceIsSeenAtTheNextDraw) {
    CRodWeight weight;
    weight.Layout(266, 160, 32, 0.0);
    weight.Rotate(0.0);
    const Corners before = CornersOf(weight);

    weight.SetDistance(64);
    EXPECT_EQ(CornersOf(weight), before);

    CRecordingDC dc;
    weight.Draw(&dc, 0.0);
    const Corners moved = {{337, 180}, {322, 180}, {322, 140}, {337, 140}};
    EXPECT_EQ(CornersOf(weight), moved);
    EXPECT_EQ(dc.Figures(), Outline(moved));
}

}  // namespace
