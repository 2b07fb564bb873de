#include "ClientImage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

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

// Copies a tile's row of pixels into the shown frame; non-zero if it differed. Whether or not it
// did, the row is copied and nothing branches on the pixels: the processor then goes on fetching
// the next rows while it waits for these, where a guess about each row's comparison would stop
// it at every wrong guess.
std::uint32_t TakeTilePixels(const std::uint32_t* now, std::uint32_t* shown) {
    std::uint32_t pixels[CChangedTiles::kTile];
    std::memcpy(pixels, now, sizeof pixels);
    std::uint32_t differ = 0;
    for (int i = 0; i < CChangedTiles::kTile; ++i) {
        differ |= pixels[i] ^ shown[i];
    }
    std::memcpy(shown, pixels, sizeof pixels);
    return differ;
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
      m_pixels(m_nDeviceWidth, m_nDeviceHeight, ToPixel(background)),
      m_pixelView(m_pixels.View()),
      m_changed(m_nDeviceWidth, m_nDeviceHeight),
      m_shownPixels(m_pixels),
      m_shownView(m_shownPixels.View()),
      m_lastShown(m_nDeviceWidth, m_nDeviceHeight),
      m_unpresented(m_nDeviceWidth, m_nDeviceHeight),
      m_tileDiffers(static_cast<std::size_t>(m_changed.Columns()), 0),
      m_showTimer([this] { OnShowRequest(); }) {}

CClientImage::~CClientImage() = default;

CClientImage::Canvas CClientImage::SurfaceCanvas() {
    Guard* const guard = this;
    const CRasterDC::Shared shared{std::this_thread::get_id() == m_uiThread ? &m_texts : nullptr,
                                   &m_shapes};
    return Canvas{m_pixels.Row(0), m_nDeviceWidth, m_nDeviceHeight, m_pixels.Stride(),
                  m_font,          guard,          shared,          m_dScale};
}

std::unique_ptr<CRasterDC> CClientImage::OpenSurface() {
    const Canvas canvas = SurfaceCanvas();
    return std::make_unique<CRasterDC>(canvas.pixels, canvas.width, canvas.height, canvas.stride,
                                       canvas.font, canvas.guard, canvas.shared, canvas.scale);
}

void CClientImage::Clear(COLORREF color) {
    Lock().Add(0, 0, m_nDeviceWidth - 1, m_nDeviceHeight - 1);
    m_pixels.Fill(ToPixel(color));
    Unlock();
}

void CClientImage::Fill(COLORREF color, const QRegion& region) {
    const std::uint32_t pixel = ToPixel(color);
    const QRegion inside = CRasterDC::ToDevice(region, m_dScale)
                               .intersected(QRect(0, 0, m_nDeviceWidth, m_nDeviceHeight));
    CChangedTiles& changed = Lock();
    for (const QRect& rect : inside) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            std::uint32_t* row = m_pixels.Row(y);
            std::fill(row + rect.left(), row + rect.right() + 1, pixel);
        }
        changed.Add(rect);
    }
    Unlock();
}

QImage CClientImage::Snapshot() const {
    std::lock_guard lock(m_mutex);
    return m_pixelView.copy();
}

void CClientImage::AttachView(QWidget* view, Presenter* presenter) {
    m_view = view;
    m_presenter = presenter;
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

CChangedTiles& CClientImage::Lock() {
    m_mutex.lock();
    return m_changed;
}

void CClientImage::Unlock() {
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

// A firing without a show pending comes after a presenter's "not yet": it only presents.
void CClientImage::OnShowRequest() {
    if (m_bShowPending.load()) {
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
        lock.unlock();
        ++m_nShown;
        m_unpresented.Add(m_lastShown);
    }
    Present();
}

// Repainted a run of tiles at a time: Qt joins them into the view's update region, and a
// hidden view takes nothing, so that nothing is allocated for a window that is not shown.
void CClientImage::Present() {
    if (m_view == nullptr || m_unpresented.IsEmpty()) {
        m_unpresented.Clear();
        return;
    }
    const Presenter::Outcome outcome =
        m_presenter != nullptr ? m_presenter->Present(m_unpresented) : Presenter::Outcome::Repaint;
    if (outcome == Presenter::Outcome::NotYet) {
        m_showTimer.SetAt(Clock::now() + m_quietTime);
        return;
    }
    if (outcome == Presenter::Outcome::Repaint) {
        m_unpresented.ForEachRun([this](int row, int first, int last) {
            m_view->update(ToClient(m_unpresented.RunRect(row, first, last)));
        });
    }
    m_unpresented.Clear();
}

void CClientImage::TakeChanges() {
    m_lastShown.Clear();
    for (int row = m_changed.FirstRow(); row <= m_changed.LastRow(); ++row) {
        TakeTileRow(row);
    }
    m_changed.Clear();
}

// A row of pixels at a time across all the row's runs of tiles: rows of the image lie most of a
// memory page apart, and going along each of them, rather than down each tile, lets the
// processor fetch ahead the pixels that the worker wrote on another core. A tile's rows are
// whole in the buffers, as wide as the tile (PixelBuffer.h).
void CClientImage::TakeTileRow(int row) {
    constexpr int kTile = CChangedTiles::kTile;
    const int bottom = std::min((row + 1) * kTile, m_nDeviceHeight);
    for (int y = row * kTile; y < bottom; ++y) {
        const std::uint32_t* now = m_pixels.Row(y);
        std::uint32_t* shown = m_shownPixels.Row(y);
        m_changed.ForEachRunInRow(row, [&](int first, int last) {
            for (int column = first; column <= last; ++column) {
                m_tileDiffers[static_cast<std::size_t>(column)] |=
                    TakeTilePixels(now + column * kTile, shown + column * kTile);
            }
        });
    }
    m_changed.ForEachRunInRow(row, [&](int first, int last) {
        for (int column = first; column <= last; ++column) {
            std::uint32_t& differs = m_tileDiffers[static_cast<std::size_t>(column)];
            if (differs != 0) {
                m_lastShown.AddTile(column, row);
            }
            differs = 0;
        }
    });
}
