#pragma once

#include <span>
#include <string>
#include <string_view>

#include "CsvDialect.h"
#include "JournalRow.h"
#include "Student.h"
#include "TimeSource.h"

// The journal's table as text: its file (JournalFormat.h), which is CSV for keeping, reopening
// and spreadsheets, and tab-separated text for the clipboard. An absent value is an empty field.
// Numbers are the shortest text that reads back to the same double, in the C locale whatever
// the process locale (or with the decimal comma of CCsvDialect::DecimalComma); the derived
// values come from `source`'s times, and their uncertainties from those times' (Uncertainty.h,
// with the stopwatch's delays over `rows`). Text cells that a spreadsheet would run as a formula
// are neutralised (FormulaGuard.h).
class CTableText {
public:
    // The journal's file: the format's line, the student's name and class, the headings, one
    // line per row. RFC 4180: CRLF after every line; a field holding the separator, a quote, CR
    // or LF is quoted, with its quotes doubled.
    static std::string Csv(std::span<const CJournalRow> rows, TimeSource source,
                           CCsvDialect dialect = CCsvDialect::Standard(),
                           const CStudent& student = {});
    // The headings and the rows; LF after every line; tabs and line breaks inside a note become
    // spaces; `decimal` separates the numbers' fractions.
    static std::string TabSeparated(std::span<const CJournalRow> rows, TimeSource source,
                                    char decimal = '.');

    static std::string CsvField(std::string_view text, char separator = ',');
    // The shortest text that reads back to `value`, with `decimal` as its decimal separator.
    static std::string Exact(double value, char decimal = '.');
};
