#include <gtest/gtest.h>

#include "Outline.h"
#include "RecordingDC.h"
#include "Stick.h"

namespace {

TEST(Stick, SizeFollowsTheClientWidth) {
    struct Row {
        const char* name;
        CRect rect;
        int length;
        int thickness;
    };
    const Row rows[] = {
        {"800 wide", CRect(0, 0, 800, 600), 320, 4},
        {"799 wide", CRect(0, 0, 799, 600), 319, 3},
        {"199 wide, narrower than 200", CRect(0, 0, 199, 600), 79, 0},
        {"800 wide away from the origin", CRect(100, 50, 900, 70), 320, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CStick stick;
        stick.Layout(row.rect, CPoint(266, 160), 0.0);
        EXPECT_EQ(stick.GetLength(), row.length);
        EXPECT_EQ(stick.GetThickness(), row.thickness);
    }
}

TEST(Stick, CornersTurnWithTheAngle) {
    struct Row {
        const char* name;
        double angle;
        Corners corners;
    };
    const Row rows[] = {
        {"angle 0", 0.0, {{106, 162}, {426, 162}, {426, 158}, {106, 158}}},
        {"angle 1.0", 1.0, {{178, 27}, {350, 295}, {354, 293}, {182, 25}}},
        // Not quite a half turn: the two ends truncate differently, a pixel apart.
        {"angle 3.14", 3.14, {{425, 158}, {106, 159}, {107, 162}, {426, 161}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CStick laidOut;
        laidOut.Layout(CRect(0, 0, 800, 600), CPoint(266, 160), row.angle);
        EXPECT_EQ(CornersOf(laidOut), row.corners);

        CStick drawn;
        drawn.Layout(CRect(0, 0, 800, 600), CPoint(266, 160), 0.5);
        CRecordingDC dc;
        drawn.Draw(&dc, row.angle);
        EXPECT_EQ(CornersOf(drawn), row.corners);
        EXPECT_EQ(dc.Figures(), Outline(row.corners));
        EXPECT_EQ(drawn.GetAngle(), row.angle);
    }
}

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
