#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "Pulley.h"
#include "RecordingDC.h"
#include "RowName.h"

namespace {

struct SizeRow {
    const char* name;
    double factor;
    CRect rect;
    int radius;
    CRect circle;
};

void PrintTo(const SizeRow& row, std::ostream* os) {
    *os << row.name;
}

const SizeRow kSizeRows[] = {
    {"small step, W 1000", 2.0, CRect(0, 0, 1000, 700), 16, CRect(317, 184, 349, 216)},
    {"big step, W 1000", 4.0, CRect(0, 0, 1000, 700), 32, CRect(301, 168, 365, 232)},
    // 1874 / 125 = 14.99 and 3748 / 125 = 29.98, truncated.
    {"small step, W 937", 2.0, CRect(0, 0, 937, 700), 14, CRect(319, 186, 347, 214)},
    {"big step, W 937", 4.0, CRect(0, 0, 937, 700), 29, CRect(304, 171, 362, 229)},
    {"small step, W 1000 away from the origin", 2.0, CRect(200, 100, 1200, 150), 16,
     CRect(317, 184, 349, 216)},
};

class PulleyOfWidth : public testing::TestWithParam<SizeRow> {};

TEST_P(PulleyOfWidth, RadiusAndSquareFollowTheClientWidth) {
    const SizeRow& row = GetParam();
    CPulley pulley(row.factor);
    pulley.Layout(row.rect, CPoint(333, 200));
    EXPECT_EQ(pulley.GetRadius(), row.radius);
    EXPECT_EQ(pulley.GetCenter(), CPoint(333, 200));
    EXPECT_EQ(pulley.GetCircle(), row.circle);
}

INSTANTIATE_TEST_SUITE_P(, PulleyOfWidth, testing::ValuesIn(kSizeRows), RowNamed());

struct SpokesRow {
    const char* name;
    double factor;
    double angle;
    CPoint ends[4];
};

void PrintTo(const SpokesRow& row, std::ostream* os) {
    *os << row.name;
}

// The spokes carry the pixel radius as a phase, and a quarter turn is 1.57.
const SpokesRow kSpokesRows[] = {
    {"small step at 0", 2.0, 0.0, {{318, 196}, {337, 185}, {348, 204}, {329, 215}}},
    {"small step at 1.0", 2.0, 1.0, {{329, 185}, {348, 196}, {337, 215}, {318, 204}}},
    {"big step at 0", 4.0, 0.0, {{359, 217}, {316, 226}, {307, 183}, {350, 174}}},
};

class PulleySpokes : public testing::TestWithParam<SpokesRow> {};

TEST_P(PulleySpokes, DrawsTheCircleThenFourSpokes) {
    const SpokesRow& row = GetParam();
    CPulley pulley(row.factor);
    pulley.Layout(CRect(0, 0, 1000, 700), CPoint(333, 200));
    CRecordingDC dc;
    pulley.Draw(&dc, row.angle);

    std::vector<DCCall> expected = {DCCall::Ellipse(pulley.GetCircle())};
    for (const CPoint& end : row.ends) {
        expected.push_back(DCCall::MoveTo(333, 200));
        expected.push_back(DCCall::LineTo(end.x, end.y));
    }
    EXPECT_EQ(dc.Figures(), expected);
}

INSTANTIATE_TEST_SUITE_P(, PulleySpokes, testing::ValuesIn(kSpokesRows), RowNamed());

TEST(Pulley, WithoutRadiusItCollapsesOntoItsCentre) {
    CPulley pulley(2.0);
    pulley.Layout(CRect(0, 0, 62, 700), CPoint(20, 12));
    CRecordingDC dc;
    pulley.Draw(&dc, 1.0);

    std::vector<DCCall> expected = {DCCall::Ellipse(CRect(20, 12, 20, 12))};
    for (int k = 0; k < 4; ++k) {
        expected.push_back(DCCall::MoveTo(20, 12));
        expected.push_back(DCCall::LineTo(20, 12));
    }
    EXPECT_EQ(pulley.GetRadius(), 0);
    EXPECT_EQ(dc.Figures(), expected);
}

}  // namespace
