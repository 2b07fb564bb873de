#pragma once

#include <filesystem>

#include "JournalFileReader.h"

// A journal's file on the disk: read whole and checked (JournalFileReader.h), all or nothing.
//
// Any thread.
class CJournalFile {
public:
    // The rows of `file`, or why none are taken: the reader's fault with its line and column, or
    // one of the whole file (line 0): it cannot be read, or it is larger than a journal can be.
    static CJournalFileReading Load(const std::filesystem::path& file);
};
