// The raster surface's own pixels for figures and texts against Qt's painting of the same calls
// (Rendering::Qt, the surface's way before it drew them itself): the same pixels on a table of
// sizes, pens, positions and device scales, over the image's edges and in a clip region; and the
// tiles that each call marks hold every pixel it changed.

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QRegion>
#include <cmath>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ChangedTiles.h"
#include "RasterDC.h"
#include "RowName.h"

namespace {

constexpr int kLogicalWidth = 120;  // of the picture's coordinates at every scale
constexpr int kLogicalHeight = 90;
constexpr double kScales[] = {1.0, 1.25, 1.5, 2.0};

// What a shared image's guard does, without the sharing: it keeps the tiles that the calls mark.
class MarkingGuard : public CRasterDC::Guard {
public:
    explicit MarkingGuard(QSize size) : m_tiles(size.width(), size.height()) {}
    CChangedTiles& Lock() override { return m_tiles; }
    void Unlock() override {}
    const CChangedTiles& Tiles() const { return m_tiles; }

private:
    CChangedTiles m_tiles;
};

// An image at a device scale with a background of stripes, which no call draws, so that a text's
// soft edges fall on more than one colour and a pixel drawn where it should not be shows.
QImage Background(double scale) {
    QImage image(CRasterDC::ToDevice(kLogicalWidth, scale),
                 CRasterDC::ToDevice(kLogicalHeight, scale), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, (x / 3 + y / 5) % 2 == 0 ? qRgb(10, 200, 10) : qRgb(40, 40, 160));
        }
    }
    return image;
}

// The application's font at a device scale, as the client image gives it to its surfaces.
QFont ScaledFont(double scale) {
    QFont font;
    font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

std::string FirstDifference(const QImage& own, const QImage& qt) {
    for (int y = 0; y < own.height(); ++y) {
        for (int x = 0; x < own.width(); ++x) {
            if (own.pixel(x, y) != qt.pixel(x, y)) {
                char text[96];
                std::snprintf(text, sizeof text, "(%d, %d): #%08x where Qt paints #%08x", x, y,
                              static_cast<unsigned>(own.pixel(x, y)),
                              static_cast<unsigned>(qt.pixel(x, y)));
                return text;
            }
        }
    }
    return {};
}

// A pixel that `after` changed from `before` outside every marked tile; empty if there is none.
std::string ChangedOutsideTheTiles(const QImage& before, const QImage& after,
                                   const CChangedTiles& tiles) {
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y) &&
                !tiles.Has(x / CChangedTiles::kTile, y / CChangedTiles::kTile)) {
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
    }
    return {};
}

using Call = std::function<void(CDC& dc)>;

// Makes the call on the surface's own pixels and on Qt's painting alike, at `scale`, with `pen`
// selected (none: the initial pen) and `clip` if it is not empty, and expects the same pixels and
// every changed pixel in a marked tile.
void ExpectAsQtPaints(const std::string& name, double scale, CPen* pen, const QRegion& clip,
                      const Call& call) {
    const QImage before = Background(scale);
    QImage own = before;
    QImage qt = before;
    MarkingGuard guard(own.size());
    for (QImage* image : {&own, &qt}) {
        CRasterDC dc(reinterpret_cast<std::uint32_t*>(image->bits()), image->width(),
                     image->height(), image->width(), ScaledFont(scale),
                     image == &own ? &guard : nullptr, {}, scale);
        dc.SetRendering(image == &own ? CRasterDC::Rendering::Own : CRasterDC::Rendering::Qt);
        if (!clip.isEmpty()) {
            dc.SetClipRegion(clip);
        }
        dc.SelectObject(pen);
        call(dc);
    }
    const std::string where = name + " at scale " + std::to_string(scale);
    ASSERT_EQ(FirstDifference(own, qt), "") << where;
    EXPECT_EQ(ChangedOutsideTheTiles(before, own, guard.Tiles()), "")
        << where << ": a changed pixel in no marked tile";
}

enum class Figure { Ellipse, Rectangle, RoundRect };

struct FigureShape {
    const char* name;
    Figure figure;
    int width;  // of the bounding rectangle in the picture's coordinates
    int height;
    int cornerWidth = 0;
    int cornerHeight = 0;
};

// The apparatus's own figures first: the two pulley steps on the window's 882 pixels, the
// ruler's marker and the five cargo weights; then sizes odd and even, thin and wide.
const FigureShape kShapes[] = {
    {"big pulley", Figure::Ellipse, 56, 56},
    {"small pulley", Figure::Ellipse, 28, 28},
    {"ruler marker", Figure::Rectangle, 15, 9},
    {"cargo 20 g", Figure::RoundRect, 8, 8, 5, 2},
    {"cargo 30 g", Figure::RoundRect, 13, 8, 5, 2},
    {"cargo 40 g", Figure::RoundRect, 17, 8, 5, 2},
    {"cargo 50 g", Figure::RoundRect, 22, 8, 5, 2},
    {"cargo 60 g", Figure::RoundRect, 26, 8, 5, 2},
    {"odd circle", Figure::Ellipse, 35, 35},
    {"wide ellipse", Figure::Ellipse, 70, 21},
    {"tall ellipse", Figure::Ellipse, 9, 40},
    {"small ellipse", Figure::Ellipse, 5, 7},
    {"square", Figure::Rectangle, 20, 20},
    {"thin rectangle", Figure::Rectangle, 60, 3},
    {"rounded rectangle with round corners", Figure::RoundRect, 40, 30, 12, 12},
    {"rounded rectangle with corners wider than it", Figure::RoundRect, 10, 30, 16, 8},
};

struct Place {
    const char* name;
    int x;  // the bounding rectangle's top-left corner, as a share of its size past the edge
    int y;
};

void DrawFigure(CDC& dc, const FigureShape& shape, int left, int top) {
    const CRect rect(left, top, left + shape.width, top + shape.height);
    switch (shape.figure) {
        case Figure::Ellipse:
            dc.Ellipse(rect);
            break;
        case Figure::Rectangle:
            dc.Rectangle(rect);
            break;
        case Figure::RoundRect:
            dc.RoundRect(rect.left, rect.top, rect.right, rect.bottom, shape.cornerWidth,
                         shape.cornerHeight);
            break;
    }
}

struct PenRow {
    const char* name;
    int width;  // 0: the surface's initial pen
    COLORREF color;
};

const PenRow kPens[] = {
    {"initial pen", 0, 0},
    {"drawing pen", kPenWidth, kDrawingPenColor},
    {"erase pen", kPenWidth, kErasePenColor},
    {"3-pixel pen", 3, RGB(200, 20, 20)},
    {"4-pixel pen", 4, RGB(20, 20, 20)},
};

void PrintTo(const FigureShape& shape, std::ostream* os) {
    *os << shape.name;
}

class RasterPrimitiveFigure : public testing::TestWithParam<FigureShape> {};

TEST_P(RasterPrimitiveFigure, FiguresHaveQtsPixelsWhereverTheyLie) {
    const FigureShape& shape = GetParam();
    const Place places[] = {
        {"inside", 11, 9},
        {"over the left and top edges", -shape.width / 2, -shape.height / 3},
        {"over the right and bottom edges", kLogicalWidth - shape.width / 3,
         kLogicalHeight - shape.height / 2},
        {"one pixel in from the bottom right", kLogicalWidth - shape.width + 1,
         kLogicalHeight - shape.height + 1},
        {"all outside", -1000, 40},
    };
    for (const double scale : kScales) {
        for (const PenRow& penRow : kPens) {
            CPen pen(PS_SOLID, penRow.width, penRow.color);
            CPen* const selected = penRow.width == 0 ? nullptr : &pen;
            for (const Place& place : places) {
                ExpectAsQtPaints(std::string(penRow.name) + ", " + place.name, scale, selected,
                                 QRegion(),
                                 [&](CDC& dc) { DrawFigure(dc, shape, place.x, place.y); });
            }
        }
    }
}

TEST_P(RasterPrimitiveFigure, FiguresKeepToAClipRegionAsQtDoes) {
    const FigureShape& shape = GetParam();
    const QRegion clip = QRegion(10, 10, 30, 20) + QRegion(45, 25, 40, 30) + QRegion(0, 70, 120, 3);
    CPen pen(PS_SOLID, kPenWidth, kDrawingPenColor);
    for (const double scale : kScales) {
        ExpectAsQtPaints("across the clip", scale, &pen, clip,
                         [&](CDC& dc) { DrawFigure(dc, shape, 20, 15); });
    }
}

INSTANTIATE_TEST_SUITE_P(, RasterPrimitiveFigure, testing::ValuesIn(kShapes), RowNamed());

// The cargo stack as it falls through the window, a pixel at a time, at every scale: where the
// scaled corners round one way or the other, a weight's device size changes from row to row.
TEST(RasterPrimitives, FallingCargoHasQtsPixelsAtEveryRow) {
    CPen pen(PS_SOLID, kPenWidth, kDrawingPenColor);
    for (const double scale : kScales) {
        for (int y = -10; y < kLogicalHeight + 10; ++y) {
            ExpectAsQtPaints(
                "cargo stack at row " + std::to_string(y), scale, &pen, QRegion(), [y](CDC& dc) {
                    for (int i = 0; i < 5; ++i) {
                        const int half = (i + 2) * 882 / 400;
                        dc.RoundRect(60 - half, y - 8 * i - 4, 60 + half, y - 8 * i + 4, 5, 2);
                    }
                });
        }
    }
}

struct TextRow {
    const char* name;
    const char* text;
    int x;
    int y;
};

void PrintTo(const TextRow& row, std::ostream* os) {
    *os << row.name << ": \"" << row.text << "\"";
}

const TextRow kTextRows[] = {
    {"a ruler label", "0", 30, 20},
    {"a two-digit label", "50", 31, 41},
    {"a three-digit label", "150", 7, 3},
    {"a decimal number", "0.125", 60, 60},
    {"letters beyond their box", "jf 0.125", 40, 30},
    {"over the left and top edges", "120", -4, -5},
    {"over the right and bottom edges", "140", kLogicalWidth - 8, kLogicalHeight - 6},
    {"all outside", "10", -500, 10},
};

class RasterPrimitiveText : public testing::TestWithParam<TextRow> {};

// The ruler's labels, other texts and texts whose glyphs reach beyond their box, over the
// stripes, over the image's edges and drawn twice in the same place.
TEST_P(RasterPrimitiveText, TextsHaveQtsPixelsWhereverTheyLie) {
    const TextRow& row = GetParam();
    for (const double scale : kScales) {
        ExpectAsQtPaints(row.name, scale, nullptr, QRegion(), [&](CDC& dc) {
            dc.TextOut(row.x, row.y, row.text);
            dc.TextOut(row.x, row.y, row.text);
            dc.TextOut(row.x + 3, row.y + 2, row.text);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(, RasterPrimitiveText, testing::ValuesIn(kTextRows), RowNamed());

TEST(RasterPrimitives, TextsKeepToAClipRegionAsQtDoes) {
    const QRegion clip = QRegion(10, 10, 30, 9) + QRegion(45, 25, 40, 30);
    for (const double scale : kScales) {
        ExpectAsQtPaints("a label across the clip", scale, nullptr, clip, [](CDC& dc) {
            dc.TextOut(20, 12, "150");
            dc.TextOut(40, 30, "0.125");
        });
    }
}

struct LineRow {
    const char* name;
    CPoint from;
    CPoint to;
};

void PrintTo(const LineRow& row, std::ostream* os) {
    *os << row.name;
}

const LineRow kLineRows[] = {
    {"diagonal", {0, 0}, {120, 90}},   {"diagonal backwards", {119, 89}, {-1, -1}},
    {"steep", {50, -10}, {70, 100}},   {"steep upwards", {70, 100}, {50, -10}},
    {"shallow", {-20, 40}, {140, 52}}, {"shallow backwards", {140, 52}, {-20, 40}},
    {"short", {33, 47}, {35, 49}},
};

class RasterPrimitiveLine : public testing::TestWithParam<LineRow> {};

// Lines were the surface's own before; their tiles are new: along a diagonal, a steep and a
// shallow line in every direction, clipped and not.
TEST_P(RasterPrimitiveLine, LinesMarkTheTilesOfTheirPixels) {
    const LineRow& row = GetParam();
    CPen pen(PS_SOLID, 4, kDrawingPenColor);
    const QRegion clip = QRegion(10, 10, 30, 20) + QRegion(45, 25, 40, 30);
    for (const double scale : kScales) {
        for (const QRegion& region : {QRegion(), clip}) {
            ExpectAsQtPaints(region.isEmpty() ? "unclipped" : "clipped", scale, &pen, region,
                             [&](CDC& dc) {
                                 dc.MoveTo(row.from.x, row.from.y);
                                 dc.LineTo(row.to.x, row.to.y);
                             });
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, RasterPrimitiveLine, testing::ValuesIn(kLineRows), RowNamed());

}  // namespace
