#include "Scale.h"

#include <charconv>

namespace {

constexpr int kMarkerWidth = 15;        // pixels
constexpr int kMarkerHeight = 9;        // pixels
constexpr int kMarkerLineLength = 140;  // pixels
constexpr int kLongTick = 12;           // every 50 cm, pixels
constexpr int kShortTick = 5;           // pixels

}  // namespace

void CScale::Layout(CRect rect) {
    const int width = rect.Width();
    m_dPixPerCm = width / 125;
    m_ptTop = CPoint(width / 2, width * 7 / 25);
    m_ptBottom = CPoint(width / 2, rect.Height());
    m_rcMarker = CRect(m_ptTop.x, m_ptTop.y, m_ptTop.x + kMarkerWidth, m_ptTop.y + kMarkerHeight);
}

void CScale::Draw(CDC* dc) {
    dc->MoveTo(m_ptTop.x, m_ptTop.y);
    dc->LineTo(m_ptBottom.x, m_ptBottom.y);
    dc->MoveTo(m_ptBottom.x, m_ptBottom.y);
    dc->LineTo(m_ptBottom.x - 3, m_ptBottom.y - 7);
    dc->MoveTo(m_ptBottom.x, m_ptBottom.y);
    dc->LineTo(m_ptBottom.x + 3, m_ptBottom.y - 7);
    DrawTicks(dc);
    dc->Rectangle(m_rcMarker);
    dc->MoveTo(m_rcMarker.left, m_rcMarker.top);
    dc->LineTo(m_rcMarker.left - kMarkerLineLength, m_rcMarker.top);
}

void CScale::DrawTicks(CDC* dc) const {
    const int step = static_cast<int>(m_dPixPerCm * 10.0);
    // A scale narrower than 125 pixels has no 10 cm step: it gets no ticks rather than an endless
    // loop. The counters are wide so that no ruler length can overflow them.
    if (step <= 0) {
        return;
    }
    long long n = 0;
    for (long long y = m_ptTop.y; y < m_ptBottom.y; y += step, ++n) {
        const int tickY = static_cast<int>(y);
        const int tickEnd = n % 5 == 0 ? m_ptTop.x - kLongTick : m_ptTop.x - kShortTick;
        dc->MoveTo(m_ptTop.x, tickY);
        dc->LineTo(tickEnd, tickY);
        char label[24];
        const auto result = std::to_chars(label, label + sizeof label, n * 10);
        dc->TextOut(m_ptTop.x + 20, tickY - 5, std::string_view(label, result.ptr - label));
    }
}
