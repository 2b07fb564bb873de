#include "IconImage.h"

#include <QByteArray>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cassert>
#include <cstring>

namespace {

// The palette index of a hexadecimal digit, or -1 for any other character.
int PaletteIndex(char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    if (digit >= 'a' && digit <= 'f') {
        return digit - 'a' + 10;
    }
    if (digit >= 'A' && digit <= 'F') {
        return digit - 'A' + 10;
    }
    return -1;
}

QRgb Opaque(COLORREF color) {
    return qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
}

// Rows or characters missing from the resource are transparent.
QImage BuildImage(const IconImageResource& resource, const std::array<COLORREF, 16>& palette) {
    QImage image(resource.size, resource.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const int rows = std::min(resource.size, static_cast<int>(resource.rows.size()));
    for (int y = 0; y < rows; ++y) {
        const char* const row = resource.rows[static_cast<std::size_t>(y)];
        const int length = row == nullptr ? 0 : static_cast<int>(std::strlen(row));
        for (int x = 0; x < std::min(resource.size, length); ++x) {
            const int index = PaletteIndex(row[x]);
            assert((index >= 0 || row[x] == '.') && "an icon row holds a character of no colour");
            if (index >= 0) {
                image.setPixel(x, y, Opaque(palette[static_cast<std::size_t>(index)]));
            }
        }
    }
    return image;
}

}  // namespace

IconImage IconImage::FromResource(const IconResource& resource) {
    IconImage icon{BuildImage(resource.large, resource.palette),
                   BuildImage(resource.small, resource.palette),
                   {}};
    if (resource.scalable.empty()) {
        return icon;
    }
    for (const int size : kDrawnSizes) {
        QImage image = Render(resource.scalable, size);
        if (image.isNull()) {
            icon.drawn.clear();
            break;
        }
        icon.drawn.push_back(std::move(image));
    }
    return icon;
}

QImage IconImage::Render(std::string_view drawing, int size) {
    QSvgRenderer renderer(
        QByteArray::fromRawData(drawing.data(), static_cast<qsizetype>(drawing.size())));
    if (!renderer.isValid()) {
        return {};
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
    return image;
}
