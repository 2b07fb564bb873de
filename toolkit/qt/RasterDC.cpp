#include "RasterDC.h"

#include "IconImage.h"

#include <QPen>
#include <QString>
#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

constexpr QRgb kBlack = 0xFF000000u;

// The most Qt pens that a surface keeps made; a frame uses three.
constexpr std::size_t kMaxMadePens = 16;

QRgb ToRgb(COLORREF color) {
    return qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
}

}  // namespace

CRasterDC::Drawing::Drawing(Guard* guard, const QRect& changed)
    : m_guard(guard), m_changed(changed) {
    if (m_guard != nullptr) {
        m_guard->Lock();
    }
}

CRasterDC::Drawing::~Drawing() {
    if (m_guard != nullptr) {
        m_guard->Unlock(m_changed);
    }
}

CRasterDC::CRasterDC(QImage& image, const QFont& font, Guard* guard)
    : CRasterDC(reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
                static_cast<int>(image.bytesPerLine() / 4), font, guard) {
    assert(image.format() == QImage::Format_RGB32);
}

CRasterDC::CRasterDC(std::uint32_t* pixels, int width, int height, int stride, const QFont& font,
                     Guard* guard, CTextLayouts* shared, double scale)
    : m_pixels(pixels),
      m_nWidth(width),
      m_nHeight(height),
      m_nStride(stride),
      m_guard(guard),
      m_dScale(scale),
      m_bScaled(scale != 1.0),
      m_target(reinterpret_cast<uchar*>(pixels), width, height, static_cast<qsizetype>(stride) * 4,
               QImage::Format_RGB32),
      m_painter(&m_target),
      m_ownTexts(shared == nullptr ? std::make_unique<CTextLayouts>(font) : nullptr),
      m_texts(shared == nullptr ? *m_ownTexts : *shared) {
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setBrush(Qt::white);
    m_painter.setFont(font);
    ApplyPen(kBlack, 1);
}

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
        Drawing drawing(m_guard, LineBounds(m_ptCurrent, to));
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
    ApplyPen(kBlack, 1);
    // The layouts may be shared with other surfaces, so they are used under the guard only.
    Drawing drawing(m_guard);
    const CTextLayouts::Text& laidOut = m_texts.Of(text);
    const QRect ink = laidOut.ink.translated(x, y);
    drawing.SetChanged(Bounds(ink.left(), ink.top(), ink.right(), ink.bottom()));
    // Qt places text by its baseline and leaves the background alone; the classic surface
    // places its opaque box by the top-left corner, the baseline one ascent below.
    m_painter.fillRect(laidOut.box.translated(x, y), Qt::white);
    m_painter.drawStaticText(QPoint(x, y), laidOut.layout);
}

void CRasterDC::DrawIcon(int logicalX, int logicalY, HICON icon) {
    if (icon == nullptr) {
        return;
    }
    const QImage& image = icon->large;
    const QRect place(ToDevice(logicalX), ToDevice(logicalY), ToDevice(image.width()),
                      ToDevice(image.height()));
    Drawing drawing(m_guard, Bounds(place.left(), place.top(), place.right(), place.bottom()));
    m_painter.drawImage(place, image);
}

void CRasterDC::SetClipRegion(const QRegion& logical) {
    m_clip = m_bScaled ? ToDevice(logical, m_dScale) : logical;
    m_clipBounds = m_clip.boundingRect();
    m_bClipped = true;
    m_painter.setClipRegion(m_clip);
}

bool CRasterDC::IsClippedOut(std::int64_t x, std::int64_t y) const {
    return m_bClipped && !m_clip.contains(QPoint(static_cast<int>(x), static_cast<int>(y)));
}

QRect CRasterDC::Bounds(std::int64_t left, std::int64_t top, std::int64_t right,
                        std::int64_t bottom) const {
    left = std::max<std::int64_t>(left, 0);
    top = std::max<std::int64_t>(top, 0);
    right = std::min<std::int64_t>(right, m_nWidth - 1);
    bottom = std::min<std::int64_t>(bottom, m_nHeight - 1);
    if (left > right || top > bottom) {
        return QRect();
    }
    const QRect inside(QPoint(static_cast<int>(left), static_cast<int>(top)),
                       QPoint(static_cast<int>(right), static_cast<int>(bottom)));
    return m_bClipped ? inside.intersected(m_clipBounds) : inside;
}

// The pen widens a line across its main direction only; widening it both ways costs a pixel or
// two of the bounds and keeps them simple.
QRect CRasterDC::LineBounds(CPoint from, CPoint to) const {
    const Widening widening = WideningOf(PenWidth());
    return Bounds(std::int64_t{std::min(from.x, to.x)} + widening.first,
                  std::int64_t{std::min(from.y, to.y)} + widening.first,
                  std::int64_t{std::max(from.x, to.x)} + widening.last,
                  std::int64_t{std::max(from.y, to.y)} + widening.last);
}

// Qt strokes the outline about the pixels left .. right - 1 and top .. bottom - 1 (QtFrame); one
// pixel more on each side allows for where its stroke rounds.
QRect CRasterDC::FigureBounds(const CRect& rect) const {
    const Widening widening = WideningOf(PenWidth());
    return Bounds(std::int64_t{rect.left} + widening.first - 1,
                  std::int64_t{rect.top} + widening.first - 1,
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

void CRasterDC::ApplyPen(QRgb color, int width) {
    if (color == m_appliedColor && width == m_nAppliedWidth) {
        return;
    }
    m_painter.setPen(PenFor(color, width));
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
    const QPen pen(QBrush(QColor::fromRgb(color)), width, Qt::SolidLine, Qt::FlatCap,
                   Qt::MiterJoin);
    return m_pens.emplace_back(MadePen{color, width, pen}).pen;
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
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t along0 = xMajor ? from.x : from.y;
    const std::int64_t across0 = xMajor ? from.y : from.x;
    const std::int64_t alongDelta = xMajor ? dx : dy;
    const std::int64_t acrossDelta = xMajor ? dy : dx;
    const std::int64_t alongLimit = xMajor ? m_nWidth : m_nHeight;
    const std::int64_t acrossLimit = xMajor ? m_nHeight : m_nWidth;
    const std::int64_t alongStride = xMajor ? 1 : m_nStride;
    const std::int64_t acrossStride = xMajor ? m_nStride : 1;
    const int alongSign = alongDelta > 0 ? 1 : -1;
    const int acrossSign = acrossDelta >= 0 ? 1 : -1;
    const auto steps = static_cast<std::uint64_t>(std::llabs(alongDelta));
    const auto rise = static_cast<std::uint64_t>(std::llabs(acrossDelta));

    // The steps k (0 .. steps - 1) whose along coordinate along0 + alongSign * k is inside.
    const std::int64_t lastStep = static_cast<std::int64_t>(steps) - 1;
    const std::int64_t firstInside = alongSign > 0
                                         ? std::max<std::int64_t>(0, -along0)
                                         : std::max<std::int64_t>(0, along0 - (alongLimit - 1));
    const std::int64_t lastInside =
        alongSign > 0 ? std::min(lastStep, alongLimit - 1 - along0) : std::min(lastStep, along0);
    if (firstInside > lastInside) {
        return;
    }

    const Widening widening = WideningOf(PenWidth());
    const QRgb color = PenColor();
    // The offset across at step k is k * rise / steps, kept as quotient and remainder; the
    // product fits in 64 bits because both factors are below 2^32 + 1.
    const std::uint64_t product = static_cast<std::uint64_t>(firstInside) * rise;
    std::uint64_t quotient = product / steps;
    std::uint64_t remainder = product % steps;
    for (std::int64_t k = firstInside; k <= lastInside; ++k) {
        const std::int64_t along = along0 + alongSign * k;
        const auto rounded = static_cast<std::int64_t>(quotient + (2 * remainder >= steps));
        const std::int64_t across = across0 + acrossSign * rounded;
        // The pen's pixels across the line that lie inside the image.
        const std::int64_t first = std::max<std::int64_t>(across + widening.first, 0);
        const std::int64_t last = std::min<std::int64_t>(across + widening.last, acrossLimit - 1);
        std::uint32_t* pixel = m_pixels + along * alongStride + first * acrossStride;
        for (std::int64_t at = first; at <= last; ++at, pixel += acrossStride) {
            if (!m_bClipped || !(xMajor ? IsClippedOut(along, at) : IsClippedOut(at, along))) {
                *pixel = color;
            }
        }
        remainder += rise;
        if (remainder >= steps) {
            remainder -= steps;
            ++quotient;
        }
    }
}

void CRasterDC::DrawFigure(Figure figure, CRect logical, int cornerWidth, int cornerHeight) {
    CRect rect(ToDevice(logical.left), ToDevice(logical.top), ToDevice(logical.right),
               ToDevice(logical.bottom));
    cornerWidth = ToDevice(cornerWidth);
    cornerHeight = ToDevice(cornerHeight);
    if (rect.right < rect.left) {
        std::swap(rect.left, rect.right);
    }
    if (rect.bottom < rect.top) {
        std::swap(rect.top, rect.bottom);
    }
    if (rect.Width() == 0 || rect.Height() == 0) {
        return;
    }
    if (rect.Width() == 1 || rect.Height() == 1) {
        // The outline collapses into a line through the figure's pixels; Qt would draw a
        // rectangle with no inside well beyond it.
        const CPoint end =
            rect.Width() == 1 ? CPoint(rect.left, rect.bottom) : CPoint(rect.right, rect.top);
        Drawing drawing(m_guard, LineBounds(CPoint(rect.left, rect.top), end));
        DrawLine(CPoint(rect.left, rect.top), end);
        return;
    }
    // QtFrame: Qt's outline of QRect(x, y, w, h) runs through the pixels x .. x + w and
    // y .. y + h, its right and bottom edges inclusive; the classic ones are exclusive.
    const QRect frame(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1);
    ApplyPen(PenColor(), PenWidth());
    Drawing drawing(m_guard, FigureBounds(rect));
    switch (figure) {
        case Figure::Ellipse:
            m_painter.drawEllipse(frame);
            break;
        case Figure::Rectangle:
            m_painter.drawRect(frame);
            break;
        case Figure::RoundRect:
            // The classic corner is an ellipse of the given width and height.
            m_painter.drawRoundedRect(frame, cornerWidth / 2.0, cornerHeight / 2.0,
                                      Qt::AbsoluteSize);
            break;
    }
}
