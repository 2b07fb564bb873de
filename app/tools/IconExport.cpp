// Writes the program's icon into an icon theme's folder layout, <size>x<size>/apps/<name>.png
// under the folder named on the command line, for each size named there. The images are the
// window's own: at 16 and 32 pixels the resource's, drawn pixel by pixel for those sizes, and the
// resource's scalable drawing rendered at the others, through the toolkit's conversion, so that
// the desktop shows exactly the window's icon.
//
// Usage: kalvex_icon_export <output folder> <icon name> <size in pixels>...

#include <QDir>
#include <QImage>
#include <QString>
#include <cstdlib>
#include <iostream>

#include "IconImage.h"
#include "KalvexResources.h"
#include "Resource.h"

namespace {

// The window's image of `size`, or the drawing rendered at it.
QImage ImageOf(int size, const IconImage& images, const IconResource& resource) {
    for (const QImage& image : {images.large, images.small}) {
        if (image.width() == size) {
            return image;
        }
    }
    for (const QImage& image : images.drawn) {
        if (image.width() == size) {
            return image;
        }
    }
    return IconImage::Render(resource.scalable, size);
}

bool Save(const QImage& image, int size, const QDir& folder, const QString& name) {
    const QString apps = QStringLiteral("%1x%1/apps").arg(size);
    const QString path = folder.filePath(apps + '/' + name + ".png");
    if (image.isNull() || !folder.mkpath(apps) || !image.save(path, "PNG")) {
        std::cerr << "kalvex_icon_export: cannot write " << path.toStdString() << '\n';
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::cerr << "usage: kalvex_icon_export <output folder> <icon name> <size>...\n";
        return 2;
    }
    const IconResource* icon = FindIcon(KalvexResources(), IDR_MAINFRAME);
    if (icon == nullptr) {
        std::cerr << "kalvex_icon_export: the resources hold no icon " << IDR_MAINFRAME << '\n';
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);
    const IconImage images = IconImage::FromResource(*icon);
    bool saved = true;
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0) {
            std::cerr << "kalvex_icon_export: not a size in pixels: " << argv[i] << '\n';
            return 2;
        }
        saved = Save(ImageOf(size, images, *icon), size, folder, name) && saved;
    }
    return saved ? 0 : 1;
}
