#include "JournalFile.h"

#include <cstdio>

#include "FileBytes.h"
#include "JournalFormat.h"

namespace {

std::string Megabytes(long long bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return text;
}

}  // namespace

CJournalFileReading CJournalFile::Load(const std::filesystem::path& file) {
    const CFileBytes::Reading read = CFileBytes::Read(file, CJournalFormat::kMaxFileBytes);
    CJournalFileReading refused;
    if (read.error) {
        refused.error = CReadError{0, 0, *read.error};
        return refused;
    }
    if (read.tooLarge) {
        refused.error =
            CReadError{0, 0,
                       "it holds " + Megabytes(read.size) + ", more than the " +
                           Megabytes(CJournalFormat::kMaxFileBytes) + " a lab journal can have"};
        return refused;
    }
    return CJournalFileReader::Read(read.bytes);
}
