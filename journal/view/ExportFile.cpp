#include "ExportFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <string_view>

#include "FileBytes.h"

// Qt's QSaveFile is not used: Qt 6.4's commit() renames the temporary file even when the
// flush of its buffer failed, so that a full disk replaced the old file by a cut one.
std::optional<QString> CExportFile::Write(const QString& path, const QByteArray& bytes) {
    const std::string_view data(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (const std::optional<std::string> reason = CFileBytes::WriteAtomically(ToPath(path), data)) {
        return QString::fromStdString(*reason);
    }
    return std::nullopt;
}

std::optional<QString> CExportFile::WritePng(const QString& path, const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) {
        return writer.errorString();
    }
    return Write(path, bytes);
}

std::filesystem::path CExportFile::ToPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}
