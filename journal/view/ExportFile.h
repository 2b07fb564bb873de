#pragma once

#include <QString>
#include <filesystem>
#include <optional>

class QByteArray;
class QImage;

// Writes a whole file or nothing (FileBytes.h): the bytes go to a temporary file beside the
// target, every write and the sync to the disk are checked, and only then does it replace the
// target. An existing file is kept on failure. A PNG is encoded in memory first, so that a
// failing encoder leaves no file either.
class CExportFile {
public:
    // Nothing on success, otherwise why the file could not be written.
    static std::optional<QString> Write(const QString& path, const QByteArray& bytes);
    static std::optional<QString> WritePng(const QString& path, const QImage& image);

    // A path of the file dialogs as the file system names it.
    static std::filesystem::path ToPath(const QString& path);
};
