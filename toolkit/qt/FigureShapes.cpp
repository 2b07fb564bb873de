#include "FigureShapes.h"

#include <QBrush>
#include <QImage>
#include <algorithm>

namespace {

// The colours of a shape's painting: none of them is another's, so every pixel tells what Qt
// made of it.
constexpr QRgb kUntouched = 0xFF000000u;
constexpr QRgb kOutline = 0xFFFF0000u;
constexpr QRgb kInside = 0xFFFFFFFFu;

}  // namespace

bool CFigureShapes::Rasterises(const Key& key) {
    // Shapes are made in an image of their own size: a figure far larger than the window is
    // left to Qt rather than made in an image of gigabytes.
    constexpr int kLargestSide = 4096;
    return key.penWidth >= 2 && std::min(key.width, key.height) > 2 * key.penWidth &&
           std::max(key.width, key.height) <= kLargestSide;
}

QPen CFigureShapes::MakePen(QRgb color, int width) {
    return QPen(QBrush(QColor::fromRgb(color)), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

void CFigureShapes::PaintFigure(QPainter& painter, Figure figure, const QRect& frame,
                                int cornerWidth, int cornerHeight) {
    switch (figure) {
        case Figure::Ellipse:
            painter.drawEllipse(frame);
            break;
        case Figure::Rectangle:
            painter.drawRect(frame);
            break;
        case Figure::RoundRect:
            // The classic corner is an ellipse of the given width and height.
            painter.drawRoundedRect(frame, cornerWidth / 2.0, cornerHeight / 2.0, Qt::AbsoluteSize);
            break;
    }
}

const CFigureShapes::Shape& CFigureShapes::Of(const Key& key) {
    for (const Shape& shape : m_shapes) {
        if (shape.key == key) {
            return shape;
        }
    }
    if (m_shapes.size() >= kMaxShapes) {
        m_shapes.clear();
    }
    return m_shapes.emplace_back(Made(key));
}

// Qt paints the figure with the frame's corner a margin into an image of its own, which the pen
// cannot cross; every row's pixels then become runs.
CFigureShapes::Shape CFigureShapes::Made(const Key& key) {
    const int margin = key.penWidth + 2;
    QImage image(key.width + 2 * margin, key.height + 2 * margin, QImage::Format_RGB32);
    image.fill(kUntouched);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(QColor::fromRgb(kInside));
        painter.setPen(MakePen(kOutline, key.penWidth));
        PaintFigure(painter, key.figure, QRect(margin, margin, key.width - 1, key.height - 1),
                    key.cornerWidth, key.cornerHeight);
    }
    Shape shape{key, {}, QRect()};
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width();) {
            const QRgb pixel = row[x];
            int end = x + 1;
            while (end < image.width() && row[end] == pixel) {
                ++end;
            }
            if (pixel != kUntouched) {
                const Run run{y - margin, x - margin, end - 1 - margin, pixel == kOutline};
                shape.runs.push_back(run);
                shape.bounds |= QRect(QPoint(run.left, run.dy), QPoint(run.right, run.dy));
            }
            x = end;
        }
    }
    return shape;
}
