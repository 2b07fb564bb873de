#include "ClientImage.h"

#include <QMetaObject>
#include <algorithm>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

std::uint32_t ToPixel(COLORREF color) {
    return qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
}

}  // namespace

CClientImage::CClientImage(int width, int height, COLORREF background,
                           std::chrono::microseconds quietTime)
    : m_nWidth(width),
      m_nHeight(height),
      m_quietTime(quietTime),
      m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
               ToPixel(background)),
      m_pixelView(reinterpret_cast<const uchar*>(m_pixels.data()), width, height,
                  static_cast<qsizetype>(width) * 4, QImage::Format_RGB32),
      m_shown(m_pixelView.copy()),
      m_receiver(std::make_unique<QObject>()),
      m_timer(new QTimer(m_receiver.get())) {
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(m_timer, &QTimer::timeout, m_receiver.get(), [this] { OnShowRequest(); });
}

CClientImage::~CClientImage() = default;

std::unique_ptr<CRasterDC> CClientImage::OpenSurface() {
    Guard* const guard = this;
    return std::make_unique<CRasterDC>(m_pixels.data(), m_nWidth, m_nHeight, m_nWidth, m_font,
                                       guard);
}

void CClientImage::Clear(COLORREF color) {
    Lock();
    std::fill(m_pixels.begin(), m_pixels.end(), ToPixel(color));
    Unlock();
}

void CClientImage::Fill(COLORREF color, const QRegion& region) {
    const std::uint32_t pixel = ToPixel(color);
    const QRegion inside = region.intersected(QRect(0, 0, m_nWidth, m_nHeight));
    Lock();
    for (const QRect& rect : inside) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            const auto row = m_pixels.begin() + static_cast<std::ptrdiff_t>(y) * m_nWidth;
            std::fill(row + rect.left(), row + rect.right() + 1, pixel);
        }
    }
    Unlock();
}

QImage CClientImage::Snapshot() const {
    std::lock_guard lock(m_mutex);
    return m_pixelView.copy();
}

void CClientImage::AttachView(QWidget* view) {
    m_view = view;
}

void CClientImage::PaintTo(QPainter& painter) const {
    painter.drawImage(QPoint(0, 0), m_shown);
}

void CClientImage::Lock() {
    m_mutex.lock();
}

void CClientImage::Unlock() {
    m_lastChange = Clock::now();
    m_mutex.unlock();
    RequestShow();
}

void CClientImage::RequestShow() {
    if (!m_bShowPending.exchange(true)) {
        QMetaObject::invokeMethod(
            m_receiver.get(), [this] { OnShowRequest(); }, Qt::QueuedConnection);
    }
}

void CClientImage::OnShowRequest() {
    {
        std::unique_lock lock(m_mutex);
        const Clock::duration quiet = Clock::now() - m_lastChange;
        if (quiet < m_quietTime) {
            lock.unlock();
            const auto rest = std::chrono::ceil<std::chrono::milliseconds>(m_quietTime - quiet);
            m_timer->start(std::max(rest, std::chrono::milliseconds(1)));
            return;
        }
        std::memcpy(m_shown.bits(), m_pixels.data(), m_pixels.size() * sizeof m_pixels[0]);
        // Cleared while the pixels are held: a drawing call after this sees no request and
        // makes one; a call before it was stamped in time for the check above.
        m_bShowPending.store(false);
    }
    ++m_nShown;
    if (m_view != nullptr) {
        m_view->update();
    }
}
