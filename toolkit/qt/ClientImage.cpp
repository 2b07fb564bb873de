#include "ClientImage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Rows that did not change and end a band of rows that did; fewer join the band. The stack of
// cargo weights changes in its outlines only, a weight's height apart, and stays one band.
constexpr int kBandGap = 16;
// Pixels compared at a time while looking for the first or the last one that differs.
constexpr int kChunk = 8;

std::uint32_t ToPixel(COLORREF color) {
    return qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
}

// The application's font at the image's resolution: text stays as large beside the picture as
// on a screen at scale 1.
QFont ScaledFont(QFont font, double scale) {
    if (scale == 1.0) {
        return font;
    }
    if (font.pixelSize() > 0) {
        font.setPixelSize(CRasterDC::ToDevice(font.pixelSize(), scale));
    } else {
        font.setPointSizeF(font.pointSizeF() * scale);
    }
    return font;
}

// Inline and without an early exit, so that the compiler compares the chunk in one go.
bool SameChunk(const std::uint32_t* a, const std::uint32_t* b) {
    std::uint32_t differ = 0;
    for (int i = 0; i < kChunk; ++i) {
        differ |= a[i] ^ b[i];
    }
    return differ == 0;
}

}  // namespace

CClientImage::CClientImage(int width, int height, COLORREF background,
                           std::chrono::microseconds quietTime, double scale)
    : m_nWidth(width),
      m_nHeight(height),
      m_dScale(scale),
      m_nDeviceWidth(CRasterDC::ToDevice(width, scale)),
      m_nDeviceHeight(CRasterDC::ToDevice(height, scale)),
      m_quietTime(quietTime),
      m_font(ScaledFont(QFont(), scale)),
      m_uiThread(std::this_thread::get_id()),
      m_texts(m_font),
      m_pixels(static_cast<std::size_t>(m_nDeviceWidth) * static_cast<std::size_t>(m_nDeviceHeight),
               ToPixel(background)),
      m_pixelView(reinterpret_cast<const uchar*>(m_pixels.data()), m_nDeviceWidth, m_nDeviceHeight,
                  static_cast<qsizetype>(m_nDeviceWidth) * 4, QImage::Format_RGB32),
      m_shownPixels(m_pixels),
      m_shownView(reinterpret_cast<const uchar*>(m_shownPixels.data()), m_nDeviceWidth,
                  m_nDeviceHeight, static_cast<qsizetype>(m_nDeviceWidth) * 4,
                  QImage::Format_RGB32),
      m_showTimer([this] { OnShowRequest(); }) {}

CClientImage::~CClientImage() = default;

std::unique_ptr<CRasterDC> CClientImage::OpenSurface() {
    Guard* const guard = this;
    CTextLayouts* const shared = std::this_thread::get_id() == m_uiThread ? &m_texts : nullptr;
    return std::make_unique<CRasterDC>(m_pixels.data(), m_nDeviceWidth, m_nDeviceHeight,
                                       m_nDeviceWidth, m_font, guard, shared, m_dScale);
}

void CClientImage::Clear(COLORREF color) {
    Lock();
    std::fill(m_pixels.begin(), m_pixels.end(), ToPixel(color));
    Unlock(QRect(0, 0, m_nDeviceWidth, m_nDeviceHeight));
}

void CClientImage::Fill(COLORREF color, const QRegion& region) {
    const std::uint32_t pixel = ToPixel(color);
    const QRegion inside = CRasterDC::ToDevice(region, m_dScale)
                               .intersected(QRect(0, 0, m_nDeviceWidth, m_nDeviceHeight));
    Lock();
    for (const QRect& rect : inside) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            const auto row = m_pixels.begin() + static_cast<std::ptrdiff_t>(y) * m_nDeviceWidth;
            std::fill(row + rect.left(), row + rect.right() + 1, pixel);
        }
        m_changed.Add(rect);
    }
    Unlock(QRect());
}

QImage CClientImage::Snapshot() const {
    std::lock_guard lock(m_mutex);
    return m_pixelView.copy();
}

void CClientImage::AttachView(QWidget* view) {
    m_view = view;
}

// The image's pixels land one to one on the screen's: a region of the client area is painted
// from the image's pixels that it covers, into the client-area rectangle they make up.
void CClientImage::PaintTo(QPainter& painter, const QRegion& region) const {
    for (const QRect& rect : CRasterDC::ToDevice(region, m_dScale)) {
        const QRect inside = rect.intersected(m_shownView.rect());
        if (inside.isEmpty()) {
            continue;
        }
        if (m_dScale == 1.0) {
            painter.drawImage(inside.topLeft(), m_shownView, inside);
        } else {
            const QRectF target(inside.left() / m_dScale, inside.top() / m_dScale,
                                inside.width() / m_dScale, inside.height() / m_dScale);
            painter.drawImage(target, m_shownView, inside);
        }
    }
}

void CClientImage::PaintTo(QPainter& painter) const {
    PaintTo(painter, QRegion(0, 0, m_nWidth, m_nHeight));
}

QRect CClientImage::ToClient(const QRect& device) const {
    if (m_dScale == 1.0) {
        return device;
    }
    const auto left = static_cast<int>(std::floor(device.left() / m_dScale));
    const auto top = static_cast<int>(std::floor(device.top() / m_dScale));
    const auto right = static_cast<int>(std::ceil((device.right() + 1) / m_dScale));
    const auto bottom = static_cast<int>(std::ceil((device.bottom() + 1) / m_dScale));
    return {left, top, right - left, bottom - top};
}

void CClientImage::Lock() {
    m_mutex.lock();
}

void CClientImage::Unlock(const QRect& changed) {
    m_changed.Add(changed);
    const Clock::time_point now = Clock::now();
    m_lastChange = now;
    m_mutex.unlock();
    RequestShow(now);
}

void CClientImage::RequestShow(Clock::time_point lastChange) {
    if (!m_bShowPending.exchange(true)) {
        m_showTimer.SetAt(lastChange + m_quietTime);
    }
}

void CClientImage::OnShowRequest() {
    {
        std::unique_lock lock(m_mutex);
        if (Clock::now() - m_lastChange < m_quietTime) {
            const Clock::time_point quietFrom = m_lastChange + m_quietTime;
            lock.unlock();
            m_showTimer.SetAt(quietFrom);
            return;
        }
        TakeChanges();
        // Cleared while the pixels are held: a drawing call after this sees no pending show and
        // asks for one; a call before it was taken in time.
        m_bShowPending.store(false);
    }
    ++m_nShown;
    if (m_view == nullptr) {
        return;
    }
    for (const QRect& rect : m_lastShown) {
        m_view->update(ToClient(rect));
    }
}

void CClientImage::TakeChanges() {
    m_lastShown.Clear();
    for (const QRect& changed : m_changed) {
        TakeChangesWithin(changed);
    }
    m_changed.Clear();
}

// Where changed rectangles overlap, the first one's bands take the pixels that differ and the
// second finds them equal.
void CClientImage::TakeChangesWithin(const QRect& changed) {
    QRect band;
    int unchangedRows = 0;
    for (int y = changed.top(); y <= changed.bottom(); ++y) {
        int first = 0;
        int last = 0;
        if (TakeRow(y, changed.left(), changed.right(), first, last)) {
            band |= QRect(QPoint(first, y), QPoint(last, y));
            unchangedRows = 0;
        } else if (!band.isEmpty() && ++unchangedRows >= kBandGap) {
            m_lastShown.Add(band);
            band = QRect();
        }
    }
    m_lastShown.Add(band);
}

bool CClientImage::TakeRow(int y, int left, int right, int& first, int& last) {
    const std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(y) * m_nDeviceWidth;
    const std::uint32_t* now = m_pixels.data() + offset;
    std::uint32_t* shown = m_shownPixels.data() + offset;
    const std::size_t length = static_cast<std::size_t>(right - left + 1);
    if (std::memcmp(now + left, shown + left, length * sizeof *now) == 0) {
        return false;
    }
    first = left;
    while (first + kChunk <= right && SameChunk(now + first, shown + first)) {
        first += kChunk;
    }
    while (now[first] == shown[first]) {
        ++first;
    }
    last = right;
    while (last - kChunk >= first &&
           SameChunk(now + last - kChunk + 1, shown + last - kChunk + 1)) {
        last -= kChunk;
    }
    while (now[last] == shown[last]) {
        --last;
    }
    std::copy(now + first, now + last + 1, shown + first);
    return true;
}
