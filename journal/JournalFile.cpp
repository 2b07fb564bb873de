#include "JournalFile.h"

#include "FileBytes.h"
#include "JournalFormat.h"

CJournalFileReading CJournalFile::Load(const std::filesystem::path& file) {
    const CFileBytes::Reading read = CFileBytes::Read(file, CJournalFormat::kMaxFileBytes);
    CJournalFileReading refused;
    if (read.error) {
        refused.error = CReadError{0, 0, *read.error};
        return refused;
    }
    if (read.tooLarge) {
        // Bytes, not megabytes: a file one byte too large would hold "16.0 MB, more than 16.0 MB".
        refused.error = CReadError{
            0, 0,
            "it holds " + std::to_string(read.size) + " bytes, more than the " +
                std::to_string(CJournalFormat::kMaxFileBytes) + " bytes a lab journal can have"};
        return refused;
    }
    return CJournalFileReader::Read(read.bytes);
}
