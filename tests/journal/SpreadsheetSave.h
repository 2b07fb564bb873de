#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "CsvDialect.h"

// What a spreadsheet makes of a CSV file that it opened when it saves it back, each way as one
// choice: lines padded with empty fields (to the widest line, as spreadsheets pad every row of
// the table they save; or further, when the sheet's used range reaches columns past the table),
// every field quoted, a UTF-8 byte-order mark, LF line ends instead of the journal's CR LF.
// The fields' contents stay as they were.
struct CSpreadsheetSave {
    enum class Padding { None, ToWidest, PastTheTable };

    Padding padding = Padding::None;
    bool quoteAll = false;
    bool byteOrderMark = false;
    bool lfLineEnds = false;

    // Every combination, the file as written first.
    static std::vector<CSpreadsheetSave> All();

    // "padded to the widest line, every field quoted", or "as written".
    std::string Name() const;
    // `csv`, a journal's file in `dialect`, saved back this way.
    std::string Saved(std::string_view csv, CCsvDialect dialect) const;
};
