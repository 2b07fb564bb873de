#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "CsvDialect.h"
#include "JournalRow.h"
#include "ReadError.h"
#include "Student.h"

// What a journal's file held: all its rows and its student, or the first fault and none of them.
struct CJournalFileReading {
    std::vector<CJournalRow> rows;
    CStudent student;  // empty before version 3, which had none
    std::optional<CReadError> error;
    CCsvDialect dialect;  // as the file's first line has it
};

// Reads a journal's file (JournalFormat.h) and checks every field; one fault refuses the whole
// file. Taken: what the journal writes and what a spreadsheet makes of it when it saves the file
// back: a UTF-8 byte-order mark before the first line, CR LF or LF line ends, one empty line at
// the end (a text editor's newline at the end of the file), any field in quotes, every line
// padded with empty fields to the widest (empty fields past a line's count, 2 on the format's
// line and the table's count elsewhere, are no columns; an empty note within the count is a
// note), the standard and the decimal-comma dialects (told by the separator after the format's
// name), the current version and version 1, which has no uncertainties (JournalLayout.h).
// Refused, with their line and column: another format or version, a heading other than the
// version's, an empty line elsewhere, a line of fewer fields than its count or with text past it,
// a bare CR anywhere outside quotes (the end of the file included), more rows than a journal
// holds (CJournalFormat::kMaxRuns), a run number twice, a field that is not a number where one
// belongs or is out of its range (run 1 to CJournalFormat::kMaxRun; m from 0 to all cargo; r a
// pulley step's; R within the slider's reach; h from 0 within the ruler's; the times 0 or from
// the stopwatch's millisecond to its end; NaN, infinity and a negative zero never), a validity
// that its reason contradicts, an unknown reason, "not reached" for a light gate that reached the
// marker, a run left out (CJournalFormat::kLeftOutPrefix) without a reason, and a note or a
// reason of the student's that CNoteText does not take (not UTF-8, control characters other than
// tabs and line breaks, too long). Versions from CJournalFormat::kOldestVersion on are read as
// JournalFormat.h tells. The reader's ranges are
// the journal's own: whatever the journal holds, its file gives back, and whatever a file gives,
// the journal writes back so. The derived values and their uncertainties are checked to be
// numbers and then computed anew from the rows, as the journal computes them. A message quotes a
// few dozen characters of a field at most (CReadError::Quoted).
//
// Pure: any thread.
class CJournalFileReader {
public:
    static CJournalFileReading Read(std::string_view bytes);
};
