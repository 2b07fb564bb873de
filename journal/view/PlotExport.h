#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

class CPlotPicture;

// A plot's picture as files and for the clipboard, the same whatever the size of the journal's
// window: a PNG image of kImageSize pixels, and an SVG drawing of the picture's own size in
// which the lines, points and words stay vectors and text. User-interface thread only.
class CPlotExport {
    Q_DECLARE_TR_FUNCTIONS(CPlotExport)

public:
    static constexpr QSize kImageSize{1600, 1000};  // pixels, twice the picture's layout

    // kImageSize pixels on white.
    static QImage Image(CPlotPicture& picture);
    static QByteArray Svg(CPlotPicture& picture, const QString& title);
    // Writes `picture` to `path` whole or not at all, as SVG when the name ends in ".svg" and as
    // PNG when it ends in ".png", whatever the letters' case; refuses any other name. Nothing on
    // success, otherwise why it was not written.
    static std::optional<QString> Save(CPlotPicture& picture, const QString& path,
                                       const QString& title);
    // Puts kImageSize pixels of the picture on the clipboard.
    static void Copy(CPlotPicture& picture);
};
