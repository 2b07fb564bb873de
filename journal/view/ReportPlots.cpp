#include "ReportPlots.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

#include "PlotPicture.h"

namespace {
constexpr qreal kBaseDpi = 96.0;  // of the sizes in the document, as of its images
}  // namespace

QPicture CReportPlots::Record(CPlotPicture& picture) {
    QPicture chart;
    QPainter painter(&chart);
    picture.PaintChart(painter, QRectF(QPointF(0, 0), kSize), kLayoutSize);
    painter.end();
    return chart;
}

CReportPlots::CReportPlots() = default;
CReportPlots::~CReportPlots() = default;

void CReportPlots::Register(QTextDocument& document) {
    document.documentLayout()->registerHandler(kObjectType, this);
}

void CReportPlots::Insert(QTextCursor& cursor, const QPicture& chart) {
    QTextCharFormat format;
    format.setObjectType(kObjectType);
    format.setProperty(kPictureProperty, static_cast<int>(m_charts.size()));
    m_charts.push_back(chart);
    cursor.insertBlock();
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
    cursor.insertBlock();
}

QSizeF CReportPlots::intrinsicSize(QTextDocument* document, int, const QTextFormat&) {
    // Laid out for a printer, the document counts in its device's pixels.
    const QPaintDevice* device = document->documentLayout()->paintDevice();
    const qreal scale = device != nullptr ? device->logicalDpiY() / kBaseDpi : 1.0;
    return kSize * scale;
}

void CReportPlots::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                              const QTextFormat& format) {
    const int index = format.property(kPictureProperty).toInt();
    if (index < 0 || index >= static_cast<int>(m_charts.size())) {
        return;
    }
    const QPicture& chart = m_charts[static_cast<std::size_t>(index)];
    // A picture plays back scaled from its own resolution to the device's.
    const qreal played = painter->device()->logicalDpiX() / qreal(chart.logicalDpiX());
    painter->save();
    painter->translate(rect.topLeft());
    painter->scale(rect.width() / kSize.width() / played, rect.height() / kSize.height() / played);
    painter->drawPicture(0, 0, chart);
    painter->restore();
}
