#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "RecordingDC.h"
#include "RowName.h"
#include "Scale.h"

namespace {

// What a scale with the ruler at x = `x` from `top` to `bottom` and the given ticks draws: ruler,
// arrow head, one tick and label per row (long ticks at every fifth), marker, marker line.
std::vector<DCCall> ExpectedScale(int x, int top, int bottom, const std::vector<int>& ticks,
                                  const CRect& marker) {
    std::vector<DCCall> calls = {
        DCCall::MoveTo(x, top),    DCCall::LineTo(x, bottom),
        DCCall::MoveTo(x, bottom), DCCall::LineTo(x - 3, bottom - 7),
        DCCall::MoveTo(x, bottom), DCCall::LineTo(x + 3, bottom - 7),
    };
    for (std::size_t n = 0; n < ticks.size(); ++n) {
        const int end = n % 5 == 0 ? x - 12 : x - 5;
        calls.push_back(DCCall::MoveTo(x, ticks[n]));
        calls.push_back(DCCall::LineTo(end, ticks[n]));
        calls.push_back(DCCall::TextOut(x + 20, ticks[n] - 5, std::to_string(n * 10)));
    }
    calls.push_back(DCCall::Rectangle(marker));
    calls.push_back(DCCall::MoveTo(marker.left, marker.top));
    calls.push_back(DCCall::LineTo(marker.left - 140, marker.top));
    return calls;
}

TEST(Scale, StartsInTheZeroState) {
    const CScale scale;

    EXPECT_EQ(scale.GetPixPerCm(), 0.0);
    EXPECT_EQ(scale.GetTop(), CPoint(0, 0));
    EXPECT_EQ(scale.GetBottom(), CPoint(0, 0));
    EXPECT_EQ(scale.GetMarker(), CRect(0, 0, 0, 0));
}

struct SizeRow {
    const char* name;
    CRect rect;
    double pixPerCm;
    CPoint top;
    CPoint bottom;
    std::vector<int> ticks;
};

void PrintTo(const SizeRow& row, std::ostream* os) {
    *os << row.name;
}

const SizeRow kSizeRows[] = {
    {"W 1000 x H 700",
     CRect(0, 0, 1000, 700),
     8.0,
     {500, 280},
     {500, 700},
     {280, 360, 440, 520, 600, 680}},
    {"W 1000 x H 680, no tick on the bottom",
     CRect(0, 0, 1000, 680),
     8.0,
     {500, 280},
     {500, 680},
     {280, 360, 440, 520, 600}},
    {"W 880 x H 640",
     CRect(0, 0, 880, 640),
     7.0,
     {440, 246},
     {440, 640},
     {246, 316, 386, 456, 526, 596}},
    {"W 1000 x H 700 away from the origin",
     CRect(30, 40, 1030, 740),
     8.0,
     {500, 280},
     {500, 700},
     {280, 360, 440, 520, 600, 680}},
};

class ScaleOfSize : public testing::TestWithParam<SizeRow> {};

TEST_P(ScaleOfSize, LayoutAndDrawFollowTheClientSize) {
    const SizeRow& row = GetParam();
    CScale scale;
    scale.Layout(row.rect);
    const CRect marker(row.top.x, row.top.y, row.top.x + 15, row.top.y + 9);
    EXPECT_EQ(scale.GetPixPerCm(), row.pixPerCm);
    EXPECT_EQ(scale.GetTop(), row.top);
    EXPECT_EQ(scale.GetBottom(), row.bottom);
    EXPECT_EQ(scale.GetMarker(), marker);

    CRecordingDC dc;
    scale.Draw(&dc);
    EXPECT_EQ(dc.Figures(), ExpectedScale(row.top.x, row.top.y, row.bottom.y, row.ticks, marker));
}

INSTANTIATE_TEST_SUITE_P(, ScaleOfSize, testing::ValuesIn(kSizeRows), RowNamed());

TEST(Scale, MarkerMovesUntilTheNextLayout) {
    CScale scale;
    scale.Layout(CRect(0, 0, 1000, 700));
    scale.SetMarker(CRect(500, 360, 530, 369));
    CRecordingDC dc;
    scale.Draw(&dc);

    const std::vector<DCCall> figures = dc.Figures();
    const std::vector<DCCall> tail(figures.end() - 3, figures.end());
    EXPECT_EQ(tail, (std::vector<DCCall>{DCCall::Rectangle(CRect(500, 360, 530, 369)),
                                         DCCall::MoveTo(500, 360), DCCall::LineTo(360, 360)}));

    scale.Layout(CRect(0, 0, 1000, 700));
    EXPECT_EQ(scale.GetMarker(), CRect(500, 280, 515, 289));
}

struct NoTickRow {
    const char* name;
    bool laidOut;
    CRect rect;
    std::vector<DCCall> expected;
};

void PrintTo(const NoTickRow& row, std::ostream* os) {
    *os << row.name;
}

std::vector<NoTickRow> NoTickRows() {
    return {
        {"zero state", false, CRect(), ExpectedScale(0, 0, 0, {}, CRect(0, 0, 0, 0))},
        // 100 / 125 = 0 pixels per centimetre, with the ruler 672 pixels long.
        {"W 100, step 0", true, CRect(0, 0, 100, 700),
         ExpectedScale(50, 28, 700, {}, CRect(50, 28, 65, 37))},
        {"negative width, step -20", true, CRect(0, 0, -250, 700),
         ExpectedScale(-125, -70, 700, {}, CRect(-125, -70, -110, -61))},
    };
}

class ScaleWithoutTickStep : public testing::TestWithParam<NoTickRow> {};

TEST_P(ScaleWithoutTickStep, WithoutATickStepItDrawsNoTicks) {
    const NoTickRow& row = GetParam();
    CScale scale;
    if (row.laidOut) {
        scale.Layout(row.rect);
    }
    CRecordingDC dc;
    scale.Draw(&dc);
    EXPECT_EQ(dc.Figures(), row.expected);
    EXPECT_TRUE(dc.Texts().empty());
}

INSTANTIATE_TEST_SUITE_P(, ScaleWithoutTickStep, testing::ValuesIn(NoTickRows()), RowNamed());

}  // namespace
