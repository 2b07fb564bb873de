#include "ClientView.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>
#include <cmath>
#include <cstring>

namespace {

// Unchanged tiles between two runs of changed ones that are put on the screen with them: the X
// server's work goes with the number of rectangles it gets more than with their pixels, and
// the backing store holds the right pixels there too.
constexpr int kFlushedGap = 2;

// Where a widget's pixels lie in the image of its window's backing store.
struct StoreTarget {
    QImage* image = nullptr;  // null when the view cannot write there
    QPoint offset;            // of the widget's top-left pixel, in the image's pixels
};

bool HoldsPixelsAsTheClientImage(const QImage& image) {
    return image.format() == QImage::Format_RGB32 ||
           image.format() == QImage::Format_ARGB32_Premultiplied;
}

// `device`'s image when it is an image of 32-bit pixels, with `origin` (the widget's top-left
// corner in it, possibly between two pixels) on a whole pixel.
StoreTarget TargetOf(QPaintDevice* device, QPointF origin) {
    if (device == nullptr || device->devType() != QInternal::Image) {
        return {};
    }
    auto* image = static_cast<QImage*>(device);
    const QPoint offset(static_cast<int>(std::lround(origin.x())),
                        static_cast<int>(std::lround(origin.y())));
    if (!HoldsPixelsAsTheClientImage(*image) || QPointF(offset) != origin) {
        return {};
    }
    return {image, offset};
}

// Copies the part of `source` within `region` (in its pixels) into `target`, `offset` to the
// right and down, as far as it lies inside both: a row at a time, one copy.
void CopyRows(const QImage& source, const QRegion& region, const StoreTarget& target) {
    const QRect targetArea = target.image->rect().translated(-target.offset);
    for (const QRect& rect : region) {
        const QRect inside = rect.intersected(source.rect()).intersected(targetArea);
        const auto bytes = static_cast<std::size_t>(inside.width()) * 4;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            const uchar* from =
                source.constScanLine(y) + static_cast<std::ptrdiff_t>(inside.left()) * 4;
            uchar* to = target.image->scanLine(y + target.offset.y()) +
                        static_cast<std::ptrdiff_t>(inside.left() + target.offset.x()) * 4;
            std::memcpy(to, from, bytes);
        }
    }
}

}  // namespace

CClientView::CClientView(CClientImage& image, QWidget* parent) : QWidget(parent), m_image(image) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(0, 0, image.Width(), image.Height());
    image.AttachView(this, this);
}

// A paint into the window's backing store (not a grab into a picture) copies the image's pixels
// there, within the part that Qt repaints (its system clip, in the store's pixels), if the
// painter maps the image's pixels one to one onto the store's.
void CClientView::paintEvent(QPaintEvent* event) {
    m_bPaintedByQt = true;
    QPainter painter(this);
    QPaintEngine* engine = painter.paintEngine();
    QBackingStore* store = backingStore();
    const QTransform toDevice = painter.deviceTransform();
    const bool oneToOne = toDevice.type() <= QTransform::TxScale &&
                          toDevice.m11() == m_image.Scale() && toDevice.m22() == m_image.Scale();
    const bool intoStore =
        store != nullptr && engine != nullptr && engine->paintDevice() == store->paintDevice();
    const StoreTarget target = intoStore && oneToOne
                                   ? TargetOf(engine->paintDevice(), toDevice.map(QPointF(0, 0)))
                                   : StoreTarget{};
    if (target.image == nullptr || engine->systemClip().isEmpty()) {
        m_image.PaintTo(painter, event->region());
        return;
    }
    CopyRows(m_image.ShownFrame(), engine->systemClip().translated(-target.offset), target);
}

CClientView::Outcome CClientView::Present(const CChangedTiles& tiles) {
    if (!CanWrite()) {
        return Outcome::Repaint;
    }
    const QRegion changed = tiles.Region();
    if (Covered(changed)) {
        return Outcome::Repaint;
    }
    if (m_bPaintedByQt) {
        m_fence.Set();
        m_bPaintedByQt = false;
    }
    if (!m_fence.Passed()) {
        return Outcome::NotYet;
    }
    const qreal scale = m_image.Scale();
    const QPoint corner = mapTo(window(), QPoint(0, 0));
    QBackingStore* store = backingStore();
    const StoreTarget target = TargetOf(store->paintDevice(), QPointF(corner) * scale);
    if (target.image == nullptr) {
        return Outcome::Repaint;
    }
    CopyRows(m_image.ShownFrame(), changed, target);
    // At a whole scale the client area's pixels cover the image's exactly.
    QRegion flushed;
    for (const QRect& rect : tiles.Region(kFlushedGap)) {
        flushed += QRect(rect.topLeft() / scale, rect.size() / scale).translated(corner);
    }
    store->flush(flushed, window()->windowHandle());
    m_fence.Set();
    return Outcome::Shown;
}

bool CClientView::CanWrite() const {
    const QWindow* window = this->window()->windowHandle();
    const qreal scale = m_image.Scale();
    return window != nullptr && window->isExposed() && isVisible() && backingStore() != nullptr &&
           devicePixelRatioF() == scale && scale == std::round(scale);
}

bool CClientView::Covered(const QRegion& changed) const {
    const qreal scale = m_image.Scale();
    const QWidget* parent = parentWidget();
    if (parent == nullptr) {
        return false;
    }
    const QRect bounds = changed.boundingRect();
    for (const QObject* child : parent->children()) {
        if (!child->isWidgetType() || child == this) {
            continue;
        }
        const auto* widget = static_cast<const QWidget*>(child);
        const QRect below = widget->geometry().translated(-pos());
        const QRect pixels(below.topLeft() * scale, below.size() * scale);
        if (pixels.intersects(bounds) && !widget->isWindow() && widget->isVisible() &&
            changed.intersects(pixels)) {
            return true;
        }
    }
    return false;
}
