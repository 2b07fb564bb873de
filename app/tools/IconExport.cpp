// Writes the program's icon as kalvex-32.png and kalvex-16.png into the folder named on the
// command line, for installation into the desktop's icon theme. The images come from the
// toolkit's own conversion, so the desktop shows exactly the window's icon.

#include <QDir>
#include <QImage>
#include <QString>
#include <algorithm>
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
    if (argc != 2) {
        std::cerr << "usage: kalvex_icon_export <output folder>\n";
        return 2;
    }
    const IconResource* icon = FindIcon(IDR_MAINFRAME);
    if (icon == nullptr) {
        std::cerr << "kalvex_icon_export: the resources hold no icon " << IDR_MAINFRAME << '\n';
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const IconImage images = IconImage::FromResource(*icon);
    const bool large = Save(images.large, folder);
    const bool small = Save(images.small, folder);
    return large && small ? 0 : 1;
}
