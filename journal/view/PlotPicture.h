#pragma once

#include <QGraphicsScene>
#include <QRectF>
#include <QSize>
#include <QTextDocument>
#include <span>

#include "Plot.h"
#include "Series.h"

class QChart;
class QPainter;

// A plot as a picture of its own, whatever the journal's window looks like: its title, the
// chart of its lines (CPlotChart) and the fit of each line below it, laid out once at a fixed
// size in logical pixels with fonts sized in pixels, and painted scaled into any rectangle of
// any painter: an image, an SVG generator or a PDF page, where it stays vectors and text.
// User-interface thread only (Qt's graphics scene).
class CPlotPicture {
public:
    static constexpr QSize kLayoutSize{800, 500};  // logical pixels

    CPlotPicture(const CPlot& plot, std::span<const CSeries> series);
    ~CPlotPicture();
    CPlotPicture(const CPlotPicture&) = delete;
    CPlotPicture& operator=(const CPlotPicture&) = delete;

    // True when the plot has a drawn line; a picture without one shows its axes' place empty.
    bool HasChart() const { return m_bHasChart; }
    // The title, the chart and the fits, kLayoutSize scaled into `target`, centred.
    void Paint(QPainter& painter, const QRectF& target);
    // The chart alone, laid out at `layout` logical pixels and scaled into `target`.
    void PaintChart(QPainter& painter, const QRectF& target, QSizeF layout);

private:
    void LayOutChart(QSizeF size);

    QGraphicsScene m_scene;
    QChart* m_pChart;  // owned by m_scene
    QTextDocument m_fits;
    QString m_title;
    bool m_bHasChart;
};
