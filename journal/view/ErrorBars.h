#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QList>
#include <QRectF>
#include <vector>

#include "PlotPoint.h"

class QChart;

// The error bars of a chart's points, ± each coordinate's standard uncertainty, drawn over the
// chart's plot area in the colours of their lines. Qt Charts has no error bars of its own; this
// item, a child of the chart, maps the points to the chart's axes whenever it is painted, so that
// it follows every change of the axes or the chart's size, on the screen and in a picture alike.
// A point with correlated errors (ε and M from one a) has one bar along the line it moves on
// instead of two across. User-interface thread only.
class CErrorBars : public QGraphicsItem {
public:
    enum { Type = UserType + 1 };

    // The bars of `chart`, made as its child if it has none.
    static CErrorBars& Of(QChart& chart);

    // The bars of the points of one line, in its colour.
    struct Line {
        QColor colour;
        std::vector<CPlotPoint> points;
    };
    void SetLines(std::vector<Line> lines);

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    explicit CErrorBars(QChart& chart);

    void PaintPoint(QPainter& painter, const CPlotPoint& point) const;

    QChart& m_chart;
    std::vector<Line> m_lines;
};
