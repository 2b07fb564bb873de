// Writes the program's icon as kalvex-<size>.png for each size named on the command line, into
// the folder named there. At 16 and 32 pixels the images are the resource's own, drawn pixel by
// pixel for those sizes, through the toolkit's conversion, so that the desktop shows exactly the
// window's icon; other sizes are the scalable icon (the same picture as vectors) rendered.
//
// Usage: kalvex_icon_export <output folder> <kalvex.svg> <size in pixels>...

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "IconImage.h"
#include "KalvexResources.h"
#include "Resource.h"

namespace {

const IconResource* FindIcon(int id) {
    const auto icons = KalvexResources().icons;
    const auto found = std::find_if(icons.begin(), icons.end(),
                                    [id](const IconResource& icon) { return icon.id == id; });
    return found == icons.end() ? nullptr : &*found;
}

QImage Render(QSvgRenderer& svg, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(0, 0, size, size));
    return image;
}

// The resource's own image of `size`, or the scalable icon rendered at it.
QImage ImageOf(int size, const IconImage& images, QSvgRenderer& svg) {
    for (const QImage& image : {images.large, images.small}) {
        if (image.width() == size) {
            return image;
        }
    }
    return Render(svg, size);
}

bool Save(const QImage& image, const QDir& folder) {
    const QString path = folder.filePath(QStringLiteral("kalvex-%1.png").arg(image.width()));
    if (image.isNull() || !image.save(path, "PNG")) {
        std::cerr << "kalvex_icon_export: cannot write " << path.toStdString() << '\n';
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::cerr << "usage: kalvex_icon_export <output folder> <kalvex.svg> <size>...\n";
        return 2;
    }
    const IconResource* icon = FindIcon(IDR_MAINFRAME);
    if (icon == nullptr) {
        std::cerr << "kalvex_icon_export: the resources hold no icon " << IDR_MAINFRAME << '\n';
        return 1;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[2]));
    if (!svg.isValid()) {
        std::cerr << "kalvex_icon_export: cannot read the scalable icon " << argv[2] << '\n';
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const IconImage images = IconImage::FromResource(*icon);
    bool saved = true;
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0) {
            std::cerr << "kalvex_icon_export: not a size in pixels: " << argv[i] << '\n';
            return 2;
        }
        saved = Save(ImageOf(size, images, svg), folder) && saved;
    }
    return saved ? 0 : 1;
}
