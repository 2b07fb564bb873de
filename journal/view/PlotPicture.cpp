/*
 * Builds a plot's title, chart and fit text once in the constructor, then paints them into
 * whatever rectangle the caller gives. Paint works in layout pixels under one uniform scale and
 * places the title at the top, the fits at the bottom and the chart in the height left between
 * them. The chart lives in a private graphics scene and is laid out again on each painting, as its
 * size can differ between calls.
 */
#include "PlotPicture.h"

#include <QAbstractAxis>
#include <QChart>
#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <algorithm>

#include "PlotChart.h"
#include "PlotText.h"

namespace {
// Font sizes and spacing, logical pixels.
constexpr int kTitlePixels = 20;
constexpr int kAxisTitlePixels = 15;
constexpr int kLabelPixels = 13;
constexpr int kFitPixels = 14;
constexpr qreal kPadding = 12.0;
constexpr qreal kTitleHeight = 34.0;

QFont FontOf(int pixels, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
}  // namespace

CPlotPicture::CPlotPicture(const CPlot& plot, std::span<const CSeries> series)
    : m_pChart(new QChart),
      m_title(CPlotText::Title(plot.GetKind())),
      m_bHasChart(CPlotChart::AnyDrawn(plot)) {
    m_scene.addItem(m_pChart);
    CPlotChart::Prepare(*m_pChart);
    CPlotChart::Show(*m_pChart, plot, series);
    // The fonts are set after Show, which gives the chart its axes.
    for (QAbstractAxis* axis : m_pChart->axes()) {
        axis->setTitleFont(FontOf(kAxisTitlePixels));
        axis->setLabelsFont(FontOf(kLabelPixels));
    }
    m_fits.setDefaultFont(FontOf(kFitPixels));
    m_fits.setDocumentMargin(0.0);
    m_fits.setTextWidth(kLayoutSize.width() - 2.0 * kPadding);
    // The message is plain text, so it is escaped before it is read as HTML.
    m_fits.setHtml(m_bHasChart ? CPlotChart::FitHtml(plot, series)
                               : CPlotText::TooFewPoints(plot.GetKind()).toHtmlEscaped());
}

CPlotPicture::~CPlotPicture() = default;

void CPlotPicture::Paint(QPainter& painter, const QRectF& target) {
    // The smaller ratio keeps the proportions: a 1600 by 1200 target gives min(2, 2.4) = 2, and
    // the 1600 by 1000 picture is centred with 100 pixels free above and below.
    const qreal scale =
        std::min(target.width() / kLayoutSize.width(), target.height() / kLayoutSize.height());
    const QSizeF scaled = QSizeF(kLayoutSize) * scale;
    painter.save();
    painter.translate(target.center() - QPointF(scaled.width(), scaled.height()) / 2.0);
    painter.scale(scale, scale);
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(kLayoutSize)), Qt::white);

    painter.setFont(FontOf(kTitlePixels, true));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(kPadding, 0, kLayoutSize.width() - 2 * kPadding, kTitleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, m_title);

    const qreal fitsHeight = m_fits.size().height();
    // One padding lies under the fits and one between them and the chart: with fits 60 high the
    // chart gets 500 - 34 - 60 - 24 = 382, ends at 416, and the fits start at 428.
    const qreal chartHeight = kLayoutSize.height() - kTitleHeight - fitsHeight - 2 * kPadding;
    const QRectF chart(0, kTitleHeight, kLayoutSize.width(), chartHeight);
    PaintChart(painter, chart, chart.size());

    painter.translate(kPadding, kLayoutSize.height() - kPadding - fitsHeight);
    m_fits.drawContents(&painter);
    painter.restore();
}

void CPlotPicture::PaintChart(QPainter& painter, const QRectF& target, QSizeF layout) {
    LayOutChart(layout);
    // A `layout` of other proportions than `target` is stretched to fill it; Paint passes equal
    // sizes.
    m_scene.render(&painter, target, QRectF(QPointF(0, 0), layout), Qt::IgnoreAspectRatio);
}

void CPlotPicture::LayOutChart(QSizeF size) {
    m_scene.setSceneRect(QRectF(QPointF(0, 0), size));
    m_pChart->setGeometry(QRectF(QPointF(0, 0), size));
    // The chart lays its axes and series out on a posted layout request: have it now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}
