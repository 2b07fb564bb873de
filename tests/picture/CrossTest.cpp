#include <gtest/gtest.h>

#include <vector>

#include "Cross.h"
#include "Outline.h"
#include "RecordingDC.h"

namespace {

// A cross laid out on a client area 800 pixels wide about the axis (266, 160).
class CrossTest : public ::testing::Test {
protected:
    void SetUp() override { cross.Layout(CRect(0, 0, 800, 600), CPoint(266, 160), 0.0); }

    std::vector<int> WeightDistances() const {
        return {cross.GetWeight1().GetDistance(), cross.GetWeight2().GetDistance(),
                cross.GetWeight3().GetDistance(), cross.GetWeight4().GetDistance()};
    }

    CCross cross;
};

TEST_F(CrossTest, LayoutSizesTheRodsAndPutsTheWeightsAtATenth) {
    for (const CStick* stick : {&cross.GetStick1(), &cross.GetStick2()}) {
        EXPECT_EQ(stick->GetLength(), 320);
        EXPECT_EQ(stick->GetThickness(), 4);
        EXPECT_EQ(stick->GetCenter(), CPoint(266, 160));
    }
    EXPECT_EQ(WeightDistances(), (std::vector<int>{32, 32, 32, 32}));
    EXPECT_EQ(cross.GetWeight4().GetAxis(), CPoint(266, 160));

    cross.Layout(CRect(0, 0, 799, 600), CPoint(266, 160), 0.0);
    EXPECT_EQ(cross.GetStick2().GetLength(), 319);
    EXPECT_EQ(WeightDistances(), (std::vector<int>{31, 31, 31, 31}));
}

TEST_F(CrossTest, EachMemberTakesItsOffsetFromTheBaseAngle) {
    const double a = 0.25;
    cross.Layout(CRect(0, 0, 800, 600), CPoint(266, 160), a);

    EXPECT_EQ(cross.GetStick2().GetAngle(), a);
    EXPECT_EQ(cross.GetStick1().GetAngle(), a + 1.57);
    EXPECT_EQ(cross.GetWeight4().GetAngle(), a);
    EXPECT_EQ(cross.GetWeight3().GetAngle(), a + 1.57);
    EXPECT_EQ(cross.GetWeight2().GetAngle(), a + 3.14);
    EXPECT_EQ(cross.GetWeight1().GetAngle(), a + 4.71);
}

TEST_F(CrossTest, DrawsRodsThenWeightsInOrder) {
    CRecordingDC dc;
    cross.Draw(&dc, 0.0);

    struct Member {
        const char* name;
        Corners corners;
    };
    // Drawing order. The rod at 1.57 is not exactly upright.
    const Member members[] = {
        {"stick 2", {{106, 162}, {426, 162}, {426, 158}, {106, 158}}},
        {"stick 1", {{264, 1}, {265, 320}, {268, 319}, {267, 0}}},
        {"weight 4", {{305, 180}, {290, 180}, {290, 140}, {305, 140}}},
        {"weight 3", {{247, 199}, {247, 184}, {286, 184}, {286, 199}}},
        {"weight 2", {{227, 141}, {242, 141}, {242, 180}, {227, 180}}},
        {"weight 1", {{285, 121}, {285, 136}, {246, 136}, {246, 121}}},
    };
    const std::vector<DCCall> figures = dc.Figures();
    ASSERT_EQ(figures.size(), 6u * 5u);
    for (std::size_t i = 0; i < std::size(members); ++i) {
        SCOPED_TRACE(members[i].name);
        const std::vector<DCCall> outline(figures.begin() + 5 * i, figures.begin() + 5 * (i + 1));
        EXPECT_EQ(outline, Outline(members[i].corners));
    }
    EXPECT_EQ(CornersOf(cross.GetStick1()), members[1].corners);
    EXPECT_EQ(CornersOf(cross.GetWeight1()), members[5].corners);
}

TEST_F(CrossTest, WeightDistanceIsSeenAtTheNextDrawAndLayoutPutsItBack) {
    cross.SetWeightDistance(64);
    EXPECT_EQ(WeightDistances(), (std::vector<int>{64, 64, 64, 64}));

    CRecordingDC dc;
    cross.Draw(&dc, 0.0);
    EXPECT_EQ(CornersOf(cross.GetWeight4()),
              (Corners{{337, 180}, {322, 180}, {322, 140}, {337, 140}}));

    cross.Layout(CRect(0, 0, 800, 600), CPoint(266, 160), 0.0);
    EXPECT_EQ(WeightDistances(), (std::vector<int>{32, 32, 32, 32}));
}

TEST_F(CrossTest, GetStickIsACopy) {
    CStick stick = cross.GetStick();
    EXPECT_EQ(stick.GetLength(), 320);

    stick.Layout(CRect(0, 0, 100, 100), CPoint(0, 0), 1.0);
    EXPECT_EQ(cross.GetStick2().GetLength(), 320);
    EXPECT_EQ(cross.GetStick2().GetAngle(), 0.0);
}

}  // namespace
