#include "ReportPlots.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QTextCursor>
#include <QTextDocument>

#include "PlotPicture.h"

namespace {
constexpr qreal kBaseDpi = 96.0;  // of the sizes in the document, as of its images
}  // namespace

CReportPlots::CReportPlots() = default;
CReportPlots::~CReportPlots() = default;

void CReportPlots::Register(QTextDocument& document) {
    document.documentLayout()->registerHandler(kObjectType, this);
}

void CReportPlots::Insert(QTextCursor& cursor, std::unique_ptr<CPlotPicture> picture) {
    QTextCharFormat format;
    format.setObjectType(kObjectType);
    format.setProperty(kPictureProperty, static_cast<int>(m_pictures.size()));
    m_pictures.push_back(std::move(picture));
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
    if (index >= 0 && index < static_cast<int>(m_pictures.size())) {
        m_pictures[static_cast<std::size_t>(index)]->PaintChart(*painter, rect, kLayoutSize);
    }
}
