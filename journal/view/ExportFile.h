#pragma once

#include <QString>
#include <optional>

class QByteArray;
class QImage;

// Writes a whole file or nothing: the bytes go to a temporary file beside the target, which
// replaces the target only once everything is written. An existing file is kept on failure.
class CExportFile {
public:
    // Nothing on success, otherwise why the file could not be written.
    static std::optional<QString> Write(const QString& path, const QByteArray& bytes);
    static std::optional<QString> WritePng(const QString& path, const QImage& image);
};
