#pragma once

#include <span>
#include <string>
#include <string_view>

#include "JournalRow.h"
#include "TimeSource.h"

// The journal's table as text: CSV for a file, tab-separated text for the clipboard. One header
// line with SI units, then one line per row; an absent value is an empty field. Numbers are
// written in the C locale whatever the process locale: what the window shows (m, r, R, h and
// the times) with its 15 significant digits, so that 570 ms read as 0.57 s stay "0.57"; the
// derived values in the shortest form that reads back to the same double.
class CTableText {
public:
    // RFC 4180: CRLF after every line; a field holding a comma, a quote, CR or LF is quoted,
    // with its quotes doubled.
    static std::string Csv(std::span<const CJournalRow> rows, TimeSource source);
    // LF after every line; tabs and line breaks inside a note become spaces.
    static std::string TabSeparated(std::span<const CJournalRow> rows, TimeSource source);

    static std::string CsvField(std::string_view text);
    // As the laboratory window's fields write it: "%.15g" in the C locale (FormatDialogDouble).
    static std::string Shown(double value);
    // The shortest text that reads back to `value`.
    static std::string Exact(double value);
};
