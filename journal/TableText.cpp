/*
 * Builds the journal's table as CSV or as tab-separated text. RowFields turns a row into a list of
 * plain cells, with the reason and the note already guarded against being run as formulas;
 * AppendLine then joins the cells, passing each through the encoder of the output format. Quoting
 * therefore comes last and sees the guarded text. The CSV puts a format line and the student's
 * name and class before the headings, which the clipboard text leaves out.
 */
#include "TableText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <utility>
#include <vector>

#include "FormulaGuard.h"
#include "JournalFormat.h"
#include "Uncertainty.h"

namespace {

using Format = CJournalFormat;
using Fields = std::vector<std::string>;

std::string Optional(const std::optional<double>& value, char decimal) {
    return value ? CTableText::Exact(*value, decimal) : std::string();
}

std::string GateText(const CGateTime& gate, char decimal) {
    switch (gate.state) {
        case CGateTime::State::None:
            return "";
        case CGateTime::State::Reached:
            return CTableText::Exact(gate.time, decimal);
        // A gate that was not reached gets a token of its own, so that it stays distinct from a
        // row without a gate time, whose cell is empty.
        case CGateTime::State::NotReached:
            return std::string(Format::kGateNotReached);
    }
    return "";
}

void AddDerived(Fields& fields, const std::optional<CDerived>& d, char decimal) {
    if (!d) {
        // As many empty cells as there are derived columns, so that the uncertainties and the note
        // stay under their headings.
        fields.insert(fields.end(), Format::kLastDerived - Format::kFirstDerived + 1,
                      std::string());
        return;
    }
    // The order is that of the columns, and the number of values must equal the number of empty
    // cells above.
    for (const double value : {d->acceleration, d->angularAcceleration, d->torque, d->inertia,
                               d->inertiaTheory, d->differencePercent}) {
        fields.push_back(CTableText::Exact(value, decimal));
    }
}

void AddUncertainties(Fields& fields, const std::optional<CDerivedUncertainty>& u, char decimal) {
    if (!u) {
        fields.insert(fields.end(), Format::kLastUncertainty - Format::kFirstUncertainty + 1,
                      std::string());
        return;
    }
    // Time and height come first here, before the derived values; a change must keep step with the
    // columns and the empty cells above.
    for (const double value :
         {u->time, u->height, u->acceleration, u->angularAcceleration, u->torque, u->inertia}) {
        fields.push_back(CTableText::Exact(value, decimal));
    }
}

// Text cells are guarded here; numbers never start with anything but a digit or a minus sign,
// and a negative number is no formula.
Fields RowFields(const CJournalRow& row, TimeSource source, const CTimeUncertainty& time,
                 char decimal) {
    // Cells are placed by position alone, so this order and that of the calls below have to agree
    // with Format::kHeadings.
    Fields fields = {std::to_string(row.run),
                     CTableText::Exact(row.mass, decimal),
                     CTableText::Exact(row.pulleyRadius, decimal),
                     CTableText::Exact(row.weightRadius, decimal),
                     Optional(row.height, decimal),
                     CTableText::Exact(row.time, decimal),
                     GateText(row.gate, decimal),
                     std::string(row.IsValid() ? Format::kValidYes : Format::kValidNo),
                     CFormulaGuard::Guarded(row.WhyNotCounted())};
    AddDerived(fields, row.Derive(source), decimal);
    AddUncertainties(fields, CUncertainty::OfRun(row, source, time), decimal);
    fields.push_back(CFormulaGuard::Guarded(row.note));
    return fields;
}

Fields Headings() {
    return Fields(Format::kHeadings.begin(), Format::kHeadings.end());
}

Fields FormatLine() {
    return {std::string(Format::kName),
            std::string(Format::kVersionPrefix) + std::to_string(Format::kVersion)};
}

std::string TabField(std::string_view text) {
    std::string field(text);
    // One character becomes one space, so a CRLF leaves two spaces.
    std::replace_if(
        field.begin(), field.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; },
        ' ');
    return field;
}

// Separators and line ends are added unencoded; keeping those characters from splitting a field is
// the task of `encode`.
template <typename Encode>
void AppendLine(std::string& text, const Fields& fields, char separator, std::string_view lineEnd,
                Encode encode) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            text += separator;
        }
        text += encode(fields[i]);
    }
    text += lineEnd;
}

}  // namespace

std::string CTableText::Csv(std::span<const CJournalRow> rows, TimeSource source,
                            CCsvDialect dialect, const CStudent& student) {
    const auto encode = [&](const std::string& field) {
        return CsvField(field, dialect.separator);
    };
    // Computed once, since the stopwatch's uncertainty comes from the delays of the whole table
    // and is the same for all its rows.
    const CTimeUncertainty time = CUncertainty::Time(source, CStopwatchDelay::Of(rows));
    std::string text;
    AppendLine(text, FormatLine(), dialect.separator, "\r\n", encode);
    for (const auto& [key, value] :
         {std::pair{Format::kStudentKey, &student.name}, {Format::kClassKey, &student.group}}) {
        // The name and class are typed text, so they are guarded like a note before they are
        // quoted.
        AppendLine(text, {std::string(key), CFormulaGuard::Guarded(*value)}, dialect.separator,
                   "\r\n", encode);
    }
    AppendLine(text, Headings(), dialect.separator, "\r\n", encode);
    for (const CJournalRow& row : rows) {
        AppendLine(text, RowFields(row, source, time, dialect.decimal), dialect.separator, "\r\n",
                   encode);
    }
    return text;
}

std::string CTableText::TabSeparated(std::span<const CJournalRow> rows, TimeSource source,
                                     char decimal) {
    const CTimeUncertainty time = CUncertainty::Time(source, CStopwatchDelay::Of(rows));
    std::string text;
    AppendLine(text, Headings(), '\t', "\n", &TabField);
    for (const CJournalRow& row : rows) {
        AppendLine(text, RowFields(row, source, time, decimal), '\t', "\n", &TabField);
    }
    return text;
}

std::string CTableText::CsvField(std::string_view text, char separator) {
    // The final '\0' ends the string for find_first_of and is not itself searched for. With a
    // semicolon as separator, a number with a decimal comma needs no quotes.
    const char special[] = {separator, '"', '\r', '\n', '\0'};
    if (text.find_first_of(special) == std::string_view::npos) {
        return std::string(text);
    }
    std::string field = "\"";
    for (const char c : text) {
        // Doubling the quote inside the enclosing ones turns a"b into "a""b".
        if (c == '"') {
            field += '"';
        }
        field += c;
    }
    field += '"';
    return field;
}

std::string CTableText::Exact(double value, char decimal) {
    // The shortest text of a double takes at most 24 characters, so the buffer suffices and the
    // error code is not examined.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    std::string text(buffer.data(), result.ptr);
    // The text holds at most one point, so 1.5 becomes 1,5 and an exponent is left as it is.
    std::replace(text.begin(), text.end(), '.', decimal);
    return text;
}
