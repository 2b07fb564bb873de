#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QRegion>
#include <climits>
#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "IconImage.h"
#include "RasterDC.h"
#include "RowName.h"

namespace {

constexpr QRgb kBackground = qRgb(10, 200, 10);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kDrawing = qRgb(100, 30, 230);

std::string Name(CPoint point) {
    return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
}

// A surface on a small image filled with a colour that no drawing uses.
class RasterDCTest : public testing::Test {
protected:
    RasterDCTest() : m_image(64, 48, QImage::Format_RGB32) {
        m_image.fill(kBackground);
        m_dc = std::make_unique<CRasterDC>(m_image);
    }

    QRgb At(CPoint point) const { return m_image.pixel(point.x, point.y); }
    bool Touched(CPoint point) const { return At(point) != kBackground; }

    // The smallest rectangle, edges inclusive, holding every touched pixel; none if untouched.
    std::optional<CRect> TouchedExtent() const {
        std::optional<CRect> extent;
        for (int y = 0; y < m_image.height(); ++y) {
            for (int x = 0; x < m_image.width(); ++x) {
                if (!Touched(CPoint(x, y))) {
                    continue;
                }
                if (!extent) {
                    extent = CRect(x, y, x, y);
                }
                extent = CRect(std::min(extent->left, x), std::min(extent->top, y),
                               std::max(extent->right, x), std::max(extent->bottom, y));
            }
        }
        return extent;
    }

    void ExpectPixels(const std::vector<CPoint>& drawn, QRgb color,
                      const std::vector<CPoint>& untouched) const {
        for (CPoint point : drawn) {
            EXPECT_EQ(At(point), color) << "pixel " << Name(point) << " should be drawn";
        }
        for (CPoint point : untouched) {
            EXPECT_FALSE(Touched(point)) << "pixel " << Name(point) << " should be untouched";
        }
    }

    QImage m_image;
    std::unique_ptr<CRasterDC> m_dc;
    CPen m_pen{PS_SOLID, 2, kDrawingPenColor};
};

struct LineCase {
    const char* name;
    bool initialPen;  // the surface's own 1-pixel black pen instead of the 2-pixel drawing pen
    CPoint from;
    CPoint to;
    std::vector<CPoint> drawn;
    std::vector<CPoint> untouched;
};

void PrintTo(const LineCase& row, std::ostream* os) {
    *os << row.name;
}

const LineCase kLineCases[] = {
    {"horizontal to the right",
     false,
     {5, 10},
     {15, 10},
     {{5, 10}, {14, 10}, {5, 9}, {14, 9}},
     {{15, 10}, {15, 9}, {4, 10}, {10, 11}, {10, 8}}},
    {"horizontal to the left",
     false,
     {15, 10},
     {5, 10},
     {{15, 10}, {6, 10}, {15, 9}, {6, 9}},
     {{5, 10}, {5, 9}, {16, 10}, {10, 11}, {10, 8}}},
    {"vertical downwards",
     false,
     {10, 5},
     {10, 15},
     {{10, 5}, {10, 14}, {9, 5}, {9, 14}},
     {{10, 15}, {9, 15}, {10, 4}, {11, 10}, {8, 10}}},
    {"vertical upwards",
     false,
     {10, 15},
     {10, 5},
     {{10, 15}, {10, 6}, {9, 15}, {9, 6}},
     {{10, 5}, {9, 5}, {10, 16}, {11, 10}, {8, 10}}},
    {"diagonal down to the right",
     false,
     {5, 5},
     {15, 15},
     {{5, 5}, {10, 10}, {14, 14}, {14, 13}},
     {{15, 15}, {15, 14}, {4, 4}, {14, 15}}},
    {"diagonal up to the left",
     false,
     {15, 15},
     {5, 5},
     {{15, 15}, {15, 14}, {6, 6}, {6, 5}},
     {{5, 5}, {5, 4}, {16, 16}, {6, 7}}},
    {"steep",
     false,
     {10, 5},
     {13, 20},
     {{10, 5}, {9, 5}, {13, 19}, {12, 19}},
     {{13, 20}, {12, 20}, {11, 5}, {14, 19}}},
    {"shallow",
     false,
     {5, 10},
     {25, 13},
     {{5, 10}, {5, 9}, {24, 13}, {24, 12}},
     {{25, 13}, {25, 12}, {5, 11}, {24, 14}}},
    {"one-pixel initial pen",
     true,
     {5, 10},
     {15, 10},
     {{5, 10}, {14, 10}},
     {{15, 10}, {10, 9}, {10, 11}}},
    {"zero length", false, {10, 10}, {10, 10}, {}, {{10, 10}, {10, 9}, {9, 10}}},
    {"far-off ends",
     false,
     {-100000, 20},
     {100000, 20},
     {{0, 20}, {63, 20}, {0, 19}, {63, 19}},
     {{30, 21}, {30, 18}}},
    {"extreme ends",
     false,
     {INT_MIN, INT_MIN},
     {INT_MAX, INT_MAX},
     {{0, 0}, {20, 20}, {47, 47}, {20, 19}},
     {{20, 21}, {21, 19}}},
};

class RasterDCLine : public RasterDCTest, public testing::WithParamInterface<LineCase> {};

TEST_P(RasterDCLine, LinesLeaveOutTheirEndPixel) {
    const LineCase& row = GetParam();
    m_dc->SelectObject(row.initialPen ? nullptr : &m_pen);
    m_dc->MoveTo(row.from.x, row.from.y);
    m_dc->LineTo(row.to.x, row.to.y);
    ExpectPixels(row.drawn, row.initialPen ? kBlack : kDrawing, row.untouched);
}

INSTANTIATE_TEST_SUITE_P(, RasterDCLine, testing::ValuesIn(kLineCases), RowNamed());

TEST_F(RasterDCTest, LinesOutsideTheImageDrawNothing) {
    m_dc->SelectObject(&m_pen);
    m_dc->MoveTo(-1000, 5000);
    m_dc->LineTo(1000, 6000);
    m_dc->MoveTo(-5, -5);
    m_dc->LineTo(-5, 100);
    m_dc->MoveTo(INT_MAX, INT_MIN);
    m_dc->LineTo(INT_MAX, INT_MAX);
    EXPECT_FALSE(TouchedExtent());
}

TEST_F(RasterDCTest, LineToMovesThePositionToItsEnd) {
    m_dc->SelectObject(&m_pen);
    m_dc->MoveTo(5, 10);
    EXPECT_FALSE(TouchedExtent()) << "MoveTo drew";
    m_dc->LineTo(15, 10);
    m_dc->LineTo(15, 20);
    // The joint is the second line's start pixel; the polyline's last pixel stays out.
    ExpectPixels({{15, 10}, {14, 10}, {15, 19}}, kDrawing, {{15, 20}, {14, 20}});
}

TEST_F(RasterDCTest, SelectObjectReturnsThePenItReplaces) {
    CPen erase(PS_SOLID, 2, kErasePenColor);
    EXPECT_EQ(m_dc->SelectObject(&m_pen), nullptr);
    EXPECT_EQ(m_dc->SelectObject(&erase), &m_pen);
    EXPECT_EQ(m_dc->SelectObject(nullptr), &erase);
    m_dc->MoveTo(5, 10);
    m_dc->LineTo(15, 10);
    ExpectPixels({{5, 10}}, kBlack, {{5, 9}});
}

enum class Figure { Rectangle, Ellipse, RoundRect };

struct FigureCase {
    const char* name;
    Figure figure;
    CRect rect;
    std::optional<CRect> extent;  // of the touched pixels, edges inclusive
    std::vector<CPoint> outline;
    std::vector<CPoint> white;
    std::vector<CPoint> untouched;
};

void PrintTo(const FigureCase& row, std::ostream* os) {
    *os << row.name;
}

const FigureCase kFigureCases[] = {
    {"rectangle",
     Figure::Rectangle,
     {5, 5, 15, 12},
     CRect(4, 4, 14, 11),
     {{4, 4}, {5, 5}, {14, 11}, {13, 10}, {14, 8}, {4, 8}, {9, 4}, {9, 11}},
     {{6, 6}, {12, 9}, {9, 8}},
     {{15, 8}, {9, 12}, {15, 12}, {3, 8}, {9, 3}}},
    {"rectangle given backwards",
     Figure::Rectangle,
     {15, 12, 5, 5},
     CRect(4, 4, 14, 11),
     {{4, 4}, {14, 11}},
     {{9, 8}},
     {{15, 8}, {9, 12}}},
    {"ellipse",
     Figure::Ellipse,
     {5, 5, 25, 19},
     CRect(4, 4, 24, 18),
     {},
     {{15, 12}},
     {{4, 4}, {24, 4}, {4, 18}, {24, 18}, {25, 12}, {15, 19}}},
    {"rounded rectangle",
     Figure::RoundRect,
     {2, 2, 19, 11},
     CRect(1, 1, 18, 10),
     {{2, 1}, {1, 2}, {18, 5}, {10, 10}},
     {{10, 6}},
     {{1, 1}, {18, 10}, {19, 5}, {10, 11}}},
    {"one pixel wide",
     Figure::Rectangle,
     {10, 5, 11, 15},
     CRect(9, 5, 10, 14),
     {{10, 5}, {10, 14}, {9, 14}},
     {},
     {{11, 10}, {10, 15}}},
    {"empty", Figure::Rectangle, {10, 5, 10, 15}, std::nullopt, {}, {}, {}},
    // The figure of the client image's snapshot test: top and left sides half outside.
    {"rectangle over the whole image",
     Figure::Rectangle,
     {0, 0, 64, 48},
     CRect(0, 0, 63, 47),
     {{0, 0}, {32, 0}, {0, 24}, {63, 24}, {62, 24}, {32, 47}, {32, 46}, {63, 47}},
     {{1, 1}, {32, 1}, {1, 24}, {32, 24}, {61, 45}},
     {}},
};

class RasterDCFigure : public RasterDCTest, public testing::WithParamInterface<FigureCase> {};

TEST_P(RasterDCFigure, FiguresStopShortOfTheirRightAndBottomEdges) {
    const FigureCase& row = GetParam();
    m_dc->SelectObject(&m_pen);
    const CRect& r = row.rect;
    switch (row.figure) {
        case Figure::Rectangle:
            m_dc->Rectangle(r);
            break;
        case Figure::Ellipse:
            m_dc->Ellipse(r);
            break;
        case Figure::RoundRect:
            m_dc->RoundRect(r.left, r.top, r.right, r.bottom, 5, 2);
            break;
    }
    EXPECT_EQ(TouchedExtent(), row.extent);
    ExpectPixels(row.outline, kDrawing, row.untouched);
    ExpectPixels(row.white, kWhite, {});
}

INSTANTIATE_TEST_SUITE_P(, RasterDCFigure, testing::ValuesIn(kFigureCases), RowNamed());

struct ClipCase {
    const char* name;
    std::function<void(CDC& dc)> draw;
};

void PrintTo(const ClipCase& row, std::ostream* os) {
    *os << row.name;
}

const ClipCase kClipCases[] = {
    {"lines along both axes across both parts",
     [](CDC& dc) {
         dc.MoveTo(0, 15);
         dc.LineTo(64, 35);
         dc.MoveTo(45, 0);
         dc.LineTo(15, 48);
     }},
    {"a rectangle around both parts", [](CDC& dc) { dc.Rectangle(CRect(12, 12, 48, 38)); }},
    {"an ellipse across both parts", [](CDC& dc) { dc.Ellipse(CRect(0, 0, 64, 48)); }},
    {"a text on the first part's edge", [](CDC& dc) { dc.TextOut(20, 8, "WWWW"); }},
};

class RasterDCClip : public RasterDCTest, public testing::WithParamInterface<ClipCase> {};

TEST_P(RasterDCClip, AClipRegionKeepsEveryDrawingCallInsideIt) {
    const ClipCase& row = GetParam();
    const QRegion clip = QRegion(10, 10, 20, 10) + QRegion(40, 30, 10, 10);
    CRasterDC dc(m_image);
    dc.SetClipRegion(clip);
    dc.SelectObject(&m_pen);
    row.draw(dc);
    int inside = 0;
    for (int y = 0; y < m_image.height(); ++y) {
        for (int x = 0; x < m_image.width(); ++x) {
            if (!Touched(CPoint(x, y))) {
                continue;
            }
            ++inside;
            EXPECT_TRUE(clip.contains(QPoint(x, y)))
                << "pixel " << Name(CPoint(x, y)) << " is outside the clip";
        }
    }
    EXPECT_GT(inside, 0) << "nothing drawn inside the clip";
}

INSTANTIATE_TEST_SUITE_P(, RasterDCClip, testing::ValuesIn(kClipCases), RowNamed());

TEST_F(RasterDCTest, FigureInsidesCoverWhatIsBeneath) {
    m_dc->SelectObject(&m_pen);
    m_dc->MoveTo(0, 20);
    m_dc->LineTo(64, 20);
    m_dc->Ellipse(CRect(10, 10, 40, 30));
    ExpectPixels({{25, 20}}, kWhite, {});
    ExpectPixels({{5, 20}, {45, 20}}, kDrawing, {});
}

TEST_F(RasterDCTest, TextIsBlackOnAWhiteBoxFromItsTopLeftCorner) {
    m_dc->SelectObject(&m_pen);
    const QFontMetrics metrics{QFont()};
    const CRect box(3, 4, 3 + metrics.horizontalAdvance("150"), 4 + metrics.height());
    m_dc->TextOut(box.left, box.top, "150");

    bool sawInk = false;
    for (int y = 0; y < m_image.height(); ++y) {
        for (int x = 0; x < m_image.width(); ++x) {
            const CPoint point(x, y);
            const bool inBox = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
            if (!inBox) {
                EXPECT_FALSE(Touched(point)) << "pixel " << Name(point) << " outside the box";
                continue;
            }
            const QColor color = QColor::fromRgb(At(point));
            EXPECT_TRUE(color.red() == color.green() && color.green() == color.blue())
                << "pixel " << Name(point) << " is not grey: the pen coloured the text";
            sawInk = sawInk || qGray(At(point)) < 128;
        }
    }
    EXPECT_TRUE(sawInk) << "no text drawn";
    ExpectPixels({{box.left, box.top}, {box.right - 1, box.bottom - 1}}, kWhite, {});
}

TEST_F(RasterDCTest, TextDrawnAgainLooksTheSame) {
    m_dc->TextOut(0, 0, "150");
    m_dc->TextOut(0, 24, "150");
    m_dc->TextOut(32, 0, "10");
    EXPECT_EQ(m_image.copy(0, 0, 32, 20), m_image.copy(0, 24, 32, 20));
    EXPECT_NE(m_image.copy(0, 0, 32, 20), m_image.copy(32, 0, 32, 20));
}

// A 16-colour icon whose large image has three coloured pixels, the rest transparent.
struct TestIcon {
    TestIcon() {
        largeRows.assign(32, std::string(32, '.'));
        largeRows[0] = "1.2" + std::string(29, '.');
        largeRows[31] = std::string(31, '.') + "f";
        smallRows = {"F", "", "..2"};
        for (const std::string& row : largeRows) {
            largePointers.push_back(row.c_str());
        }
        for (const std::string& row : smallRows) {
            smallPointers.push_back(row.c_str());
        }
        resource.id = 128;
        resource.palette[1] = RGB(255, 0, 0);
        resource.palette[2] = RGB(0, 0, 255);
        resource.palette[15] = RGB(1, 2, 3);
        resource.large = IconImageResource{32, largePointers};
        resource.small = IconImageResource{16, smallPointers};
    }

    std::vector<std::string> largeRows;
    std::vector<std::string> smallRows;
    std::vector<const char*> largePointers;
    std::vector<const char*> smallPointers;
    IconResource resource{};
};

TEST(IconImageTest, BuildsBothImagesFromTheRows) {
    const TestIcon icon;
    const IconImage image = IconImage::FromResource(icon.resource);
    ASSERT_EQ(image.large.size(), QSize(32, 32));
    ASSERT_EQ(image.small.size(), QSize(16, 16));
    EXPECT_EQ(image.large.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(image.large.pixel(1, 0)), 0);
    EXPECT_EQ(image.large.pixel(31, 31), qRgb(1, 2, 3)) << "lower-case digit";
    EXPECT_EQ(image.small.pixel(0, 0), qRgb(1, 2, 3)) << "upper-case digit";
    EXPECT_EQ(image.small.pixel(2, 2), qRgb(0, 0, 255));
    EXPECT_EQ(qAlpha(image.small.pixel(0, 1)), 0) << "an empty row is transparent";
    EXPECT_EQ(qAlpha(image.small.pixel(0, 15)), 0) << "a missing row is transparent";
}

TEST_F(RasterDCTest, DrawIconPaintsTheLargeImageOverTheBackground) {
    const TestIcon icon;
    const IconImage image = IconImage::FromResource(icon.resource);
    m_dc->DrawIcon(5, 6, &image);
    ExpectPixels({{5, 6}}, qRgb(255, 0, 0), {{6, 6}, {4, 6}, {5, 5}, {35, 37}});
    ExpectPixels({{7, 6}}, qRgb(0, 0, 255), {});
    ExpectPixels({{36, 37}}, qRgb(1, 2, 3), {});
    m_dc->DrawIcon(20, 20, nullptr);
    ExpectPixels({}, 0, {{20, 20}});
}

// The runs of `color` along row `y` (or column `x` when `alongRow` is false) of `image`.
std::vector<int> Runs(const QImage& image, bool alongRow, int at, QRgb color) {
    std::vector<int> runs;
    int run = 0;
    const int length = alongRow ? image.width() : image.height();
    for (int i = 0; i <= length; ++i) {
        if (i < length && (alongRow ? image.pixel(i, at) : image.pixel(at, i)) == color) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    return runs;
}

struct ScaledFigureCase {
    const char* name;
    double scale;
    std::function<void(CDC& dc)> draw;  // about the square (10, 10) to (30, 30)
};

void PrintTo(const ScaledFigureCase& row, std::ostream* os) {
    *os << row.name;
}

const ScaledFigureCase kScaledFigureCases[] = {
    {"rectangle at 1.5", 1.5, [](CDC& dc) { dc.Rectangle(CRect(10, 10, 31, 31)); }},
    {"rectangle at 1.25", 1.25, [](CDC& dc) { dc.Rectangle(CRect(11, 11, 30, 30)); }},
    {"rectangle at 2", 2.0, [](CDC& dc) { dc.Rectangle(CRect(10, 10, 31, 31)); }},
    {"rounded rectangle at 1.5", 1.5, [](CDC& dc) { dc.RoundRect(10, 10, 31, 31, 5, 2); }},
    {"lines at 1.5", 1.5,
     [](CDC& dc) {
         dc.MoveTo(10, 10);
         dc.LineTo(31, 10);
         dc.LineTo(31, 31);
         dc.MoveTo(10, 11);
         dc.LineTo(10, 31);
         dc.LineTo(31, 31);
     }},
};

class RasterDCScale : public testing::TestWithParam<ScaledFigureCase> {};

// At a device scale the 2-pixel pen is as wide on every side of a figure and along every line:
// 3 pixels at 1.5, whether the scaled coordinate falls on a whole pixel or half one.
TEST_P(RasterDCScale, EverySideAndLineHasThePensScaledWidth) {
    const ScaledFigureCase& row = GetParam();
    CPen pen(PS_SOLID, 2, kDrawingPenColor);
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(kBackground);
    CRasterDC dc(reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
                 image.width(), QFont(), nullptr, {}, row.scale);
    dc.SelectObject(&pen);
    row.draw(dc);
    const int width = static_cast<int>(std::lround(2 * row.scale));
    const int middle = static_cast<int>(20 * row.scale);
    for (const bool alongRow : {true, false}) {
        const std::vector<int> runs = Runs(image, alongRow, middle, kDrawing);
        EXPECT_EQ(runs, (std::vector<int>{width, width}))
            << (alongRow ? "the left and right sides" : "top and bottom");
    }
}

INSTANTIATE_TEST_SUITE_P(, RasterDCScale, testing::ValuesIn(kScaledFigureCases), RowNamed());

}  // namespace
