/*
 * Draws error bars as a graphics item laid over a chart. SetLines() stores points in axis units
 * and asks for a repaint; paint() clips to the plot area and has PaintPoint() map each point to
 * pixels at that moment, so no pixel position is kept that could go stale.
 */
#include "ErrorBars.h"

#include <QChart>
#include <QPainter>
#include <QPen>

namespace {
constexpr qreal kCapHalfWidth = 4.0;  // pixels, each side of a bar's end
constexpr qreal kBarWidth = 1.5;      // pixels
}  // namespace

// Finds an earlier item among the chart's children by its type number, so repeated calls share one
// item instead of stacking several.
CErrorBars& CErrorBars::Of(QChart& chart) {
    for (QGraphicsItem* child : chart.childItems()) {
        if (child->type() == Type) {
            return *static_cast<CErrorBars*>(child);
        }
    }
    return *new CErrorBars(chart);
}

CErrorBars::CErrorBars(QChart& chart) : QGraphicsItem(&chart), m_chart(chart) {
    // Above the series, which the chart puts at its own z values.
    setZValue(1000.0);
    QObject::connect(&chart, &QChart::plotAreaChanged, &chart, [this] {
        prepareGeometryChange();
        update();
    });
}

void CErrorBars::SetLines(std::vector<Line> lines) {
    m_lines = std::move(lines);
    update();
}

QRectF CErrorBars::boundingRect() const {
    return m_chart.plotArea();
}

void CErrorBars::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    // mapToPosition() is called without a series and then takes the chart's first, so there must
    // be one.
    if (m_chart.series().isEmpty()) {
        return;
    }
    painter->save();
    painter->setClipRect(m_chart.plotArea());
    for (const Line& line : m_lines) {
        painter->setPen(QPen(line.colour, kBarWidth));
        for (const CPlotPoint& point : line.points) {
            PaintPoint(*painter, point);
        }
    }
    painter->restore();
}

void CErrorBars::PaintPoint(QPainter& painter, const CPlotPoint& p) const {
    const auto at = [this](double x, double y) { return m_chart.mapToPosition(QPointF(x, y)); };
    // The sign of the correlation picks the diagonal. Point (2, 3) with errors 0.5 and 0.2 gives
    // (1.5, 2.8) to (2.5, 3.2) when positive, (1.5, 3.2) to (2.5, 2.8) when negative.
    if (p.correlation != 0.0 && p.xError > 0.0 && p.yError > 0.0) {
        const double side = p.correlation > 0.0 ? 1.0 : -1.0;
        painter.drawLine(at(p.x - p.xError, p.y - side * p.yError),
                         at(p.x + p.xError, p.y + side * p.yError));
        return;
    }
    if (p.yError > 0.0) {
        const QPointF low = at(p.x, p.y - p.yError);
        const QPointF high = at(p.x, p.y + p.yError);
        painter.drawLine(low, high);
        for (const QPointF& end : {low, high}) {
            // The caps are added after mapping, so their size stays in pixels at any axis scale.
            painter.drawLine(end - QPointF(kCapHalfWidth, 0), end + QPointF(kCapHalfWidth, 0));
        }
    }
    if (p.xError > 0.0) {
        const QPointF left = at(p.x - p.xError, p.y);
        const QPointF right = at(p.x + p.xError, p.y);
        painter.drawLine(left, right);
        for (const QPointF& end : {left, right}) {
            painter.drawLine(end - QPointF(0, kCapHalfWidth), end + QPointF(0, kCapHalfWidth));
        }
    }
}
