/*
 * Splits a CSV text into lines of fields and writes them out again as a spreadsheet would save the
 * table. All lines are read before the first is written, because padding needs the widest one. The
 * choices are independent of each other, so the list of saves is their full product, 3 × 2 × 2 × 2
 * = 24.
 */
#include "SpreadsheetSave.h"

#include <algorithm>

#include "CsvReader.h"
#include "JournalFormat.h"
#include "TableText.h"

namespace {

// Past the table: the columns of a sheet's used range beyond the widest line.
constexpr std::size_t kColumnsPastTheTable = 4;

// Reading ends at the first status that is not Record, be it the end or an error; the lines read
// until then are returned.
std::vector<std::vector<std::string>> Lines(std::string_view csv, char separator) {
    CCsvReader reader(csv, separator);
    std::vector<std::vector<std::string>> lines;
    for (CCsvRecord record;
         reader.Next(record, CJournalFormat::kColumnCount) == CCsvReader::Status::Record;) {
        lines.push_back(record.fields);
    }
    return lines;
}

}  // namespace

std::vector<CSpreadsheetSave> CSpreadsheetSave::All() {
    std::vector<CSpreadsheetSave> all;
    for (const Padding padding : {Padding::None, Padding::ToWidest, Padding::PastTheTable}) {
        for (const bool quoteAll : {false, true}) {
            for (const bool byteOrderMark : {false, true}) {
                for (const bool lfLineEnds : {false, true}) {
                    // Filled by position: the last three are all bool, so reordering the struct's
                    // fields would still compile and mix them up.
                    all.push_back({padding, quoteAll, byteOrderMark, lfLineEnds});
                }
            }
        }
    }
    return all;
}

std::string CSpreadsheetSave::Name() const {
    std::vector<std::string> ways;
    if (padding == Padding::ToWidest) {
        ways.emplace_back("padded to the widest line");
    } else if (padding == Padding::PastTheTable) {
        ways.emplace_back("padded past the table");
    }
    if (quoteAll) {
        ways.emplace_back("every field quoted");
    }
    if (byteOrderMark) {
        ways.emplace_back("a byte-order mark");
    }
    if (lfLineEnds) {
        ways.emplace_back("LF line ends");
    }
    std::string name;
    for (const std::string& way : ways) {
        name += (name.empty() ? "" : ", ") + way;
    }
    return name.empty() ? "as written" : name;
}

std::string CSpreadsheetSave::Saved(std::string_view csv, CCsvDialect dialect) const {
    std::vector<std::vector<std::string>> lines = Lines(csv, dialect.separator);
    std::size_t widest = 0;
    for (const auto& fields : lines) {
        widest = std::max(widest, fields.size());
    }
    std::string saved = byteOrderMark ? "\xEF\xBB\xBF" : "";
    for (auto& fields : lines) {
        if (padding != Padding::None) {
            const std::size_t extra = padding == Padding::PastTheTable ? kColumnsPastTheTable : 0;
            // Never cuts a line, since widest is the maximum. In a table of 22 columns a line of 2
            // fields grows to 22, or to 26 past the table.
            fields.resize(widest + extra);
        }
        for (std::size_t i = 0; i < fields.size(); ++i) {
            saved += i > 0 ? std::string(1, dialect.separator) : "";
            // The writer quotes what must be; what it left bare holds no quote to double.
            const std::string field = CTableText::CsvField(fields[i], dialect.separator);
            // An empty field becomes a bare pair of quotes here.
            saved += quoteAll && !field.starts_with('"') ? "\"" + field + "\"" : field;
        }
        saved += lfLineEnds ? "\n" : "\r\n";
    }
    return saved;
}
