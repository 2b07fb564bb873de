/*
 * Renders a picture as pixels or as an SVG document, both by way of its Paint. Save chooses
 * between them by the name's ending, hands the result to CExportFile and passes its answer back
 * unchanged. The clipboard gets the same pixels as a PNG file.
 */
#include "PlotExport.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>

#include "ExportFile.h"
#include "PlotPicture.h"

namespace {
constexpr int kSvgDpi = 96;  // of the drawing's pixels, for its size on paper
}  // namespace

QImage CPlotExport::Image(CPlotPicture& picture) {
    QImage image(kImageSize, QImage::Format_RGB32);
    // A new QImage's pixels are uninitialised, so they are set before anything is painted.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    picture.Paint(painter, QRectF(QPointF(0, 0), QSizeF(kImageSize)));
    return image;
}

QByteArray CPlotExport::Svg(CPlotPicture& picture, const QString& title) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(CPlotPicture::kLayoutSize);
    // With the layout's 800 by 500 pixels this makes about 8.3 by 5.2 inches.
    svg.setResolution(kSvgDpi);
    svg.setViewBox(QRect(QPoint(0, 0), CPlotPicture::kLayoutSize));
    svg.setTitle(title);
    svg.setDescription(tr("A plot of the Kalvex pendulum's lab journal"));
    QPainter painter(&svg);
    picture.Paint(painter, QRectF(QPointF(0, 0), QSizeF(CPlotPicture::kLayoutSize)));
    // The generator writes the document out when painting ends, so the buffer must not be read
    // before this.
    painter.end();
    return buffer.data();
}

std::optional<QString> CPlotExport::Save(CPlotPicture& picture, const QString& path,
                                         const QString& title) {
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        return CExportFile::Write(path, Svg(picture, title));
    }
    if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        return CExportFile::WritePng(path, Image(picture));
    }
    return tr(
        "A plot is saved as a PNG image (.png) or an SVG drawing (.svg): "
        "give the name one of these endings.");
}

void CPlotExport::Copy(CPlotPicture& picture) {
    QGuiApplication::clipboard()->setImage(Image(picture));
}
