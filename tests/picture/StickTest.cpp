#include <gtest/gtest.h>

#include <ostream>

#include "Outline.h"
#include "RecordingDC.h"
#include "RowName.h"
#include "Stick.h"

namespace {

struct SizeRow {
    const char* name;
    CRect rect;
    int length;
    int thickness;
};

void PrintTo(const SizeRow& row, std::ostream* os) {
    *os << row.name;
}

const SizeRow kSizeRows[] = {
    {"800 wide", CRect(0, 0, 800, 600), 320, 4},
    {"799 wide", CRect(0, 0, 799, 600), 319, 3},
    {"199 wide, narrower than 200", CRect(0, 0, 199, 600), 79, 0},
    {"800 wide away from the origin", CRect(100, 50, 900, 70), 320, 4},
};

class StickOfWidth : public testing::TestWithParam<SizeRow> {};

TEST_P(StickOfWidth, SizeFollowsTheClientWidth) {
    CStick stick;
    stick.Layout(GetParam().rect, CPoint(266, 160), 0.0);
    EXPECT_EQ(stick.GetLength(), GetParam().length);
    EXPECT_EQ(stick.GetThickness(), GetParam().thickness);
}

INSTANTIATE_TEST_SUITE_P(, StickOfWidth, testing::ValuesIn(kSizeRows), RowNamed());

const TurnedCorners kTurns[] = {
    {"angle 0", 0.0, {{106, 162}, {426, 162}, {426, 158}, {106, 158}}},
    {"angle 1.0", 1.0, {{178, 27}, {350, 295}, {354, 293}, {182, 25}}},
    // Not quite a half turn: the two ends truncate differently, a pixel apart.
    {"angle 3.14", 3.14, {{425, 158}, {106, 159}, {107, 162}, {426, 161}}},
};

class StickAtAngle : public testing::TestWithParam<TurnedCorners> {};

TEST_P(StickAtAngle, CornersTurnWithTheAngle) {
    const TurnedCorners& row = GetParam();
    CStick laidOut;
    laidOut.Layout(CRect(0, 0, 800, 600), CPoint(266, 160), row.angle);
    CStick drawn;
    drawn.Layout(CRect(0, 0, 800, 600), CPoint(266, 160), 0.5);
    ExpectTurned(row, laidOut, drawn);
}

INSTANTIATE_TEST_SUITE_P(, StickAtAngle, testing::ValuesIn(kTurns), RowNamed());

TEST(Stick, WithoutThicknessItsOutlineIsALineOutAndBack) {
    CStick stick;
    stick.Layout(CRect(0, 0, 199, 600), CPoint(100, 100), 0.0);
    CRecordingDC dc;
    stick.Draw(&dc, 0.0);

    const std::vector<DCCall> expected = {DCCall::MoveTo(61, 100), DCCall::LineTo(139, 100),
                                          DCCall::LineTo(139, 100), DCCall::LineTo(61, 100),
                                          DCCall::LineTo(61, 100)};
    EXPECT_EQ(dc.Figures(), expected);
}

TEST(Stick, CopyTakesEveryField) {
    CStick original;
    original.Layout(CRect(0, 0, 800, 600), CPoint(266, 160), 1.0);
    CStick copy = original;
    original.Layout(CRect(0, 0, 400, 600), CPoint(10, 10), 0.0);

    EXPECT_EQ(copy.GetLength(), 320);
    EXPECT_EQ(copy.GetThickness(), 4);
    EXPECT_EQ(copy.GetCenter(), CPoint(266, 160));
    EXPECT_EQ(copy.GetAngle(), 1.0);
    EXPECT_EQ(CornersOf(copy), (Corners{{178, 27}, {350, 295}, {354, 293}, {182, 25}}));
}

}  // namespace
