#include "RasterDC.h"

#include "IconImage.h"

#include <QPen>
#include <QString>
#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

constexpr QRgb kBlack = 0xFF000000u;
constexpr QRgb kWhite = 0xFFFFFFFFu;

// The most Qt pens that a surface keeps made; a frame uses three.
constexpr std::size_t kMaxMadePens = 16;

// Writes two pixels a store: the figures' insides are their most pixels.
void FillPixels(std::uint32_t* pixel, int count, QRgb color) {
    const std::uint64_t pair = (std::uint64_t{color} << 32) | color;
    for (; count >= 4; count -= 4, pixel += 4) {
        std::memcpy(pixel, &pair, sizeof pair);
        std::memcpy(pixel + 2, &pair, sizeof pair);
    }
    for (; count > 0; --count, ++pixel) {
        *pixel = color;
    }
}

QRgb ToRgb(COLORREF color) {
    return qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
}

}  // namespace

CRasterDC::Drawing::Drawing(CRasterDC& surface) : m_surface(surface) {
    if (m_surface.m_guard != nullptr) {
        m_surface.m_marks = &m_surface.m_guard->Lock();
    }
}

CRasterDC::Drawing::~Drawing() {
    if (m_surface.m_guard != nullptr) {
        m_surface.m_marks = nullptr;
        m_surface.m_guard->Unlock();
    }
}

CRasterDC::CRasterDC(QImage& image, const QFont& font, Guard* guard)
    : CRasterDC(reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
                static_cast<int>(image.bytesPerLine() / 4), font, guard) {
    assert(image.format() == QImage::Format_RGB32);
}

CRasterDC::CRasterDC(std::uint32_t* pixels, int width, int height, int stride, const QFont& font,
                     Guard* guard, Shared shared, double scale)
    : m_pixels(pixels),
      m_nWidth(width),
      m_nHeight(height),
      m_nStride(stride),
      m_guard(guard),
      m_dScale(scale),
      m_bScaled(scale != 1.0),
      m_font(font),
      m_target(reinterpret_cast<uchar*>(pixels), width, height, static_cast<qsizetype>(stride) * 4,
               QImage::Format_RGB32),
      m_ownTexts(shared.texts == nullptr ? std::make_unique<CTextLayouts>(font) : nullptr),
      m_texts(shared.texts == nullptr ? *m_ownTexts : *shared.texts),
      m_ownShapes(shared.shapes == nullptr ? std::make_unique<CFigureShapes>() : nullptr),
      m_shapes(shared.shapes == nullptr ? *m_ownShapes : *shared.shapes) {}

CRasterDC::~CRasterDC() = default;

CPen* CRasterDC::SelectObject(CPen* pen) {
    return std::exchange(m_pen, pen);
}

int CRasterDC::ToDevice(int value, double scale) {
    return static_cast<int>(std::lround(value * scale));
}

// Each rectangle's edges are scaled alike, so that rectangles that touch still touch.
QRegion CRasterDC::ToDevice(const QRegion& region, double scale) {
    if (scale == 1.0) {
        return region;
    }
    QRegion device;
    for (const QRect& rect : region) {
        const int left = ToDevice(rect.left(), scale);
        const int top = ToDevice(rect.top(), scale);
        device += QRect(left, top, ToDevice(rect.right() + 1, scale) - left,
                        ToDevice(rect.bottom() + 1, scale) - top);
    }
    return device;
}

void CRasterDC::MoveTo(int x, int y) {
    m_ptCurrent = ToDevice(CPoint(x, y));
}

void CRasterDC::LineTo(int x, int y) {
    const CPoint to = ToDevice(CPoint(x, y));
    {
        const Drawing drawing(*this);
        DrawLine(m_ptCurrent, to);
    }
    m_ptCurrent = to;
}

void CRasterDC::Ellipse(const CRect& rect) {
    DrawFigure(Figure::Ellipse, rect, 0, 0);
}

void CRasterDC::Rectangle(const CRect& rect) {
    DrawFigure(Figure::Rectangle, rect, 0, 0);
}

void CRasterDC::RoundRect(int left, int top, int right, int bottom, int width, int height) {
    DrawFigure(Figure::RoundRect, CRect(left, top, right, bottom), width, height);
}

void CRasterDC::TextOut(int logicalX, int logicalY, std::string_view text) {
    if (text.empty()) {
        return;
    }
    const int x = ToDevice(logicalX);
    const int y = ToDevice(logicalY);
    // The layouts may be shared with other surfaces, so they are used under the guard only.
    const Drawing drawing(*this);
    const CTextLayouts::Text& laidOut = m_texts.Of(text);
    if (m_rendering == Rendering::Own && !laidOut.pixels.empty()) {
        CopyText(laidOut, x, y);
        return;
    }
    const QRect& ink = laidOut.ink;
    Mark(std::int64_t{x} + ink.left(), std::int64_t{y} + ink.top(), std::int64_t{x} + ink.right(),
         std::int64_t{y} + ink.bottom());
    ApplyPen(kBlack, 1);
    CTextLayouts::Paint(Painter(), laidOut, QPoint(x, y));
}

void CRasterDC::DrawIcon(int logicalX, int logicalY, HICON icon) {
    if (icon == nullptr) {
        return;
    }
    const QImage& image = icon->large;
    const QRect place(ToDevice(logicalX), ToDevice(logicalY), ToDevice(image.width()),
                      ToDevice(image.height()));
    const Drawing drawing(*this);
    Mark(place);
    Painter().drawImage(place, image);
}

void CRasterDC::SetClipRegion(const QRegion& logical) {
    m_clip = m_bScaled ? ToDevice(logical, m_dScale) : logical;
    m_clipBounds = m_clip.boundingRect();
    m_bClipped = true;
    if (m_painter) {
        m_painter->setClipRegion(m_clip);
    }
}

bool CRasterDC::IsClippedOut(std::int64_t x, std::int64_t y) const {
    return m_bClipped && !m_clip.contains(QPoint(static_cast<int>(x), static_cast<int>(y)));
}

void CRasterDC::Mark(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    if (m_marks == nullptr) {
        return;
    }
    left = std::max<std::int64_t>(left, 0);
    top = std::max<std::int64_t>(top, 0);
    right = std::min<std::int64_t>(right, m_nWidth - 1);
    bottom = std::min<std::int64_t>(bottom, m_nHeight - 1);
    if (m_bClipped) {
        left = std::max<std::int64_t>(left, m_clipBounds.left());
        top = std::max<std::int64_t>(top, m_clipBounds.top());
        right = std::min<std::int64_t>(right, m_clipBounds.right());
        bottom = std::min<std::int64_t>(bottom, m_clipBounds.bottom());
    }
    if (left <= right && top <= bottom) {
        m_marks->Add(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
                     static_cast<int>(bottom));
    }
}

// The pen widens a line across its main direction only; widening it both ways costs a pixel or
// two and keeps this simple.
void CRasterDC::MarkLine(CPoint from, CPoint to) {
    const Widening widening = WideningOf(PenWidth());
    Mark(std::int64_t{std::min(from.x, to.x)} + widening.first,
         std::int64_t{std::min(from.y, to.y)} + widening.first,
         std::int64_t{std::max(from.x, to.x)} + widening.last,
         std::int64_t{std::max(from.y, to.y)} + widening.last);
}

// Qt strokes the outline about the pixels left .. right - 1 and top .. bottom - 1 (QtFrame); one
// pixel more on each side allows for where its stroke rounds.
void CRasterDC::MarkFigure(const CRect& rect) {
    const Widening widening = WideningOf(PenWidth());
    Mark(std::int64_t{rect.left} + widening.first - 1, std::int64_t{rect.top} + widening.first - 1,
         std::int64_t{rect.right} - 1 + widening.last + 1,
         std::int64_t{rect.bottom} - 1 + widening.last + 1);
}

CRasterDC::Widening CRasterDC::WideningOf(int width) {
    // An even width puts its extra pixel before the line (above, or to the left), as Qt's own
    // even-width pens do: width 2 covers offsets -1 and 0.
    const int first = -(width / 2);
    return Widening{first, first + width - 1};
}

int CRasterDC::PenWidth() const {
    // Width 0 is the classic one-pixel pen.
    const int width = m_pen == nullptr ? 1 : std::max(1, m_pen->GetWidth());
    return std::max(1, ToDevice(width));
}

QRgb CRasterDC::PenColor() const {
    return m_pen == nullptr ? kBlack : ToRgb(m_pen->GetColor());
}

QPainter& CRasterDC::Painter() {
    if (!m_painter) {
        m_painter.emplace(&m_target);
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->setBrush(Qt::white);
        m_painter->setFont(m_font);
        if (m_bClipped) {
            m_painter->setClipRegion(m_clip);
        }
    }
    return *m_painter;
}

void CRasterDC::ApplyPen(QRgb color, int width) {
    if (m_painter && color == m_appliedColor && width == m_nAppliedWidth) {
        return;
    }
    Painter().setPen(PenFor(color, width));
    m_appliedColor = color;
    m_nAppliedWidth = width;
}

const QPen& CRasterDC::PenFor(QRgb color, int width) {
    for (const MadePen& made : m_pens) {
        if (made.color == color && made.width == width) {
            return made.pen;
        }
    }
    if (m_pens.size() >= kMaxMadePens) {
        m_pens.clear();
    }
    return m_pens.emplace_back(MadePen{color, width, CFigureShapes::MakePen(color, width)}).pen;
}

// Qt's own lines leave out the pixel at whichever end Qt happens to draw last (it may draw a
// line backwards), and its wide lines are filled polygons; the classic line always leaves out
// its end pixel. So lines are rasterised here: the step along the main axis runs from the start
// pixel up to the end pixel without it, and the position across is the exact line's, rounded
// half away from the start. Only the steps inside the image are visited, so a line with far-off
// ends costs no more than one across the image.
void CRasterDC::DrawLine(CPoint from, CPoint to) {
    const std::int64_t dx = std::int64_t{to.x} - from.x;
    const std::int64_t dy = std::int64_t{to.y} - from.y;
    if (dx == 0 && dy == 0) {
        return;
    }
    LineWalk walk{};
    walk.xMajor = std::llabs(dx) >= std::llabs(dy);
    walk.along0 = walk.xMajor ? from.x : from.y;
    walk.across0 = walk.xMajor ? from.y : from.x;
    const std::int64_t alongDelta = walk.xMajor ? dx : dy;
    const std::int64_t acrossDelta = walk.xMajor ? dy : dx;
    walk.alongSign = alongDelta > 0 ? 1 : -1;
    walk.acrossSign = acrossDelta >= 0 ? 1 : -1;
    walk.steps = static_cast<std::uint64_t>(std::llabs(alongDelta));
    walk.rise = static_cast<std::uint64_t>(std::llabs(acrossDelta));
    walk.widening = WideningOf(PenWidth());
    walk.color = PenColor();

    // The steps k (0 .. steps - 1) whose along coordinate along0 + alongSign * k is inside.
    const std::int64_t alongLimit = walk.xMajor ? m_nWidth : m_nHeight;
    const std::int64_t lastStep = static_cast<std::int64_t>(walk.steps) - 1;
    walk.first = walk.alongSign > 0 ? std::max<std::int64_t>(0, -walk.along0)
                                    : std::max<std::int64_t>(0, walk.along0 - (alongLimit - 1));
    walk.last = walk.alongSign > 0 ? std::min(lastStep, alongLimit - 1 - walk.along0)
                                   : std::min(lastStep, walk.along0);
    if (walk.first > walk.last) {
        return;
    }
    // Across, the line runs from where it is at its first step to where it is at its last.
    const std::int64_t acrossLimit = walk.xMajor ? m_nHeight : m_nWidth;
    const std::int64_t acrossA = walk.Across(walk.first);
    const std::int64_t acrossB = walk.Across(walk.last);
    const bool penInside = std::min(acrossA, acrossB) + walk.widening.first >= 0 &&
                           std::max(acrossA, acrossB) + walk.widening.last < acrossLimit;
    if (!penInside || m_bClipped) {
        Walk<true, 0>(walk);
        return;
    }
    // The pens of the pictures are 2 pixels wide, 3 or 4 at a device scale: a width known to the
    // compiler writes a step's pixels without a loop.
    switch (walk.widening.last - walk.widening.first + 1) {
        case 1:
            Walk<false, 1>(walk);
            break;
        case 2:
            Walk<false, 2>(walk);
            break;
        case 3:
            Walk<false, 3>(walk);
            break;
        case 4:
            Walk<false, 4>(walk);
            break;
        default:
            Walk<false, 0>(walk);
            break;
    }
}

// The offset across at step k is k * rise / steps, rounded half up; the product fits in 64 bits
// because both factors are below 2^32 + 1.
std::int64_t CRasterDC::LineWalk::Across(std::int64_t k) const {
    const std::uint64_t product = static_cast<std::uint64_t>(k) * rise;
    const std::uint64_t rounded = product / steps + (2 * (product % steps) >= steps);
    return across0 + acrossSign * static_cast<std::int64_t>(rounded);
}

// A step writes the pen's pixels across the line: with `kChecked` those inside the image and the
// clip region, one by one; without, all `kWidth` of them (0: as wide as the pen), the line being
// known to lie inside, along a pointer. The offset across moves on when the exact line's offset,
// plus a half, passes a whole pixel: `error` is twice that sum's fraction in steps. The tiles are
// marked a tile's width of steps at a time, across as far as the pen went in those steps.
template <bool kChecked, int kWidth>
void CRasterDC::Walk(const LineWalk& walk) {
    const std::int64_t alongStride = walk.xMajor ? 1 : m_nStride;
    const std::int64_t acrossStride = walk.xMajor ? m_nStride : 1;
    const std::int64_t acrossLimit = walk.xMajor ? m_nHeight : m_nWidth;
    const int width = kWidth > 0 ? kWidth : walk.widening.last - walk.widening.first + 1;
    const std::uint64_t twiceSteps = 2 * walk.steps;
    const std::uint64_t twiceRise = 2 * walk.rise;
    const std::uint64_t product = static_cast<std::uint64_t>(walk.first) * walk.rise;
    std::uint64_t error = 2 * (product % walk.steps) + walk.steps;
    error = error >= twiceSteps ? error - twiceSteps : error;
    std::int64_t across = walk.Across(walk.first);
    // Only a line known to lie inside walks a pointer along its pixels.
    std::uint32_t* pixel =
        kChecked ? nullptr
                 : m_pixels + (walk.along0 + walk.alongSign * walk.first) * alongStride +
                       (across + walk.widening.first) * acrossStride;
    const std::int64_t alongStep = walk.alongSign * alongStride;
    const std::int64_t acrossStep = walk.acrossSign * acrossStride;
    for (std::int64_t k = walk.first; k <= walk.last;) {
        const std::int64_t chunkAlong = walk.along0 + walk.alongSign * k;
        const std::int64_t toTileEdge =
            walk.alongSign > 0 ? CChangedTiles::kTile - 1 - chunkAlong % CChangedTiles::kTile
                               : chunkAlong % CChangedTiles::kTile;
        const std::int64_t chunkEnd = std::min(walk.last, k + toTileEdge);
        const std::int64_t acrossFirst = across;
        std::int64_t acrossLast = across;
        for (; k <= chunkEnd; ++k) {
            if constexpr (kChecked) {
                const std::int64_t along = walk.along0 + walk.alongSign * k;
                const std::int64_t first = std::max<std::int64_t>(across + walk.widening.first, 0);
                const std::int64_t last =
                    std::min<std::int64_t>(across + walk.widening.last, acrossLimit - 1);
                std::uint32_t* at = m_pixels + along * alongStride + first * acrossStride;
                for (std::int64_t a = first; a <= last; ++a, at += acrossStride) {
                    if (!(walk.xMajor ? IsClippedOut(along, a) : IsClippedOut(a, along))) {
                        *at = walk.color;
                    }
                }
            } else {
                for (int i = 0; i < width; ++i) {
                    pixel[i * acrossStride] = walk.color;
                }
                pixel += alongStep;
            }
            acrossLast = across;
            error += twiceRise;
            if (error >= twiceSteps) {
                error -= twiceSteps;
                across += walk.acrossSign;
                if constexpr (!kChecked) {
                    pixel += acrossStep;
                }
            }
        }
        const std::int64_t chunkLast = walk.along0 + walk.alongSign * chunkEnd;
        const std::int64_t acrossLow = std::min(acrossFirst, acrossLast) + walk.widening.first;
        const std::int64_t acrossHigh = std::max(acrossFirst, acrossLast) + walk.widening.last;
        if (walk.xMajor) {
            Mark(std::min(chunkAlong, chunkLast), acrossLow, std::max(chunkAlong, chunkLast),
                 acrossHigh);
        } else {
            Mark(acrossLow, std::min(chunkAlong, chunkLast), acrossHigh,
                 std::max(chunkAlong, chunkLast));
        }
    }
}

void CRasterDC::DrawFigure(Figure figure, CRect logical, int cornerWidth, int cornerHeight) {
    CRect rect(ToDevice(logical.left), ToDevice(logical.top), ToDevice(logical.right),
               ToDevice(logical.bottom));
    if (rect.right < rect.left) {
        std::swap(rect.left, rect.right);
    }
    if (rect.bottom < rect.top) {
        std::swap(rect.top, rect.bottom);
    }
    if (rect.Width() == 0 || rect.Height() == 0) {
        return;
    }
    const Drawing drawing(*this);
    if (rect.Width() == 1 || rect.Height() == 1) {
        // The outline collapses into a line through the figure's pixels; Qt would draw a
        // rectangle with no inside well beyond it.
        const CPoint end =
            rect.Width() == 1 ? CPoint(rect.left, rect.bottom) : CPoint(rect.right, rect.top);
        DrawLine(CPoint(rect.left, rect.top), end);
        return;
    }
    const bool rounded = figure == Figure::RoundRect;
    const CFigureShapes::Key key{figure,
                                 rect.Width(),
                                 rect.Height(),
                                 rounded ? ToDevice(cornerWidth) : 0,
                                 rounded ? ToDevice(cornerHeight) : 0,
                                 PenWidth()};
    if (m_rendering == Rendering::Own && CFigureShapes::Rasterises(key)) {
        FillShape(m_shapes.Of(key), rect.left, rect.top);
        return;
    }
    // QtFrame: Qt's outline of QRect(x, y, w, h) runs through the pixels x .. x + w and
    // y .. y + h, its right and bottom edges inclusive; the classic ones are exclusive.
    MarkFigure(rect);
    ApplyPen(PenColor(), key.penWidth);
    CFigureShapes::PaintFigure(Painter(), figure,
                               QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1),
                               key.cornerWidth, key.cornerHeight);
}

// A filled figure covers the tiles of its bounds, all but a corner or so.
void CRasterDC::FillShape(const CFigureShapes::Shape& shape, std::int64_t left, std::int64_t top) {
    const QRgb outline = PenColor();
    for (const CFigureShapes::Run& run : shape.runs) {
        FillRow(top + run.dy, left + run.left, left + run.right, run.outline ? outline : kWhite);
    }
    const QRect& bounds = shape.bounds;
    Mark(left + bounds.left(), top + bounds.top(), left + bounds.right(), top + bounds.bottom());
}

template <typename Write>
void CRasterDC::ForEachSpanInside(std::int64_t y, std::int64_t left, std::int64_t right,
                                  Write&& write) const {
    if (y < 0 || y >= m_nHeight) {
        return;
    }
    left = std::max<std::int64_t>(left, 0);
    right = std::min<std::int64_t>(right, m_nWidth - 1);
    if (left > right) {
        return;
    }
    if (!m_bClipped) {
        write(static_cast<int>(left), static_cast<int>(right));
        return;
    }
    for (const QRect& part : m_clip) {
        if (y >= part.top() && y <= part.bottom()) {
            const std::int64_t from = std::max<std::int64_t>(left, part.left());
            const std::int64_t to = std::min<std::int64_t>(right, part.right());
            if (from <= to) {
                write(static_cast<int>(from), static_cast<int>(to));
            }
        }
    }
}

void CRasterDC::FillRow(std::int64_t y, std::int64_t left, std::int64_t right, QRgb color) {
    ForEachSpanInside(y, left, right, [&](int from, int to) {
        FillPixels(m_pixels + y * m_nStride + from, to - from + 1, color);
    });
}

// Rows the text's box already shows are left alone, so that a text drawn again where it stands
// changes nothing and marks no tile.
void CRasterDC::CopyText(const CTextLayouts::Text& text, int x, int y) {
    const int width = text.box.width();
    std::int64_t firstChanged = m_nHeight;
    std::int64_t lastChanged = -1;
    for (int row = 0; row < text.box.height(); ++row) {
        const std::int64_t at = std::int64_t{y} + row;
        const std::uint32_t* source = text.pixels.data() + static_cast<std::ptrdiff_t>(row) * width;
        ForEachSpanInside(at, x, std::int64_t{x} + width - 1, [&](int from, int to) {
            std::uint32_t* target = m_pixels + at * m_nStride + from;
            const std::uint32_t* part = source + (from - x);
            const auto count = static_cast<std::size_t>(to - from + 1);
            if (std::memcmp(target, part, count * sizeof *part) != 0) {
                std::memcpy(target, part, count * sizeof *part);
                firstChanged = std::min(firstChanged, at);
                lastChanged = at;
            }
        });
    }
    Mark(x, firstChanged, std::int64_t{x} + width - 1, lastChanged);
}
