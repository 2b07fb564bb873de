#include "TableText.h"

#include <array>
#include <charconv>
#include <optional>
#include <vector>

#include "NumberText.h"

namespace {
const std::vector<std::string> kHeader = {"run",
                                          "m (kg)",
                                          "r (m)",
                                          "R (m)",
                                          "h (m)",
                                          "t (s)",
                                          "light gate t (s)",
                                          "valid",
                                          "reason",
                                          "a (m/s^2)",
                                          "epsilon (rad/s^2)",
                                          "M (N*m)",
                                          "I (kg*m^2)",
                                          "I theory (kg*m^2)",
                                          "difference (%)",
                                          "note"};

std::string Optional(const std::optional<double>& value) {
    return value ? CTableText::Shown(*value) : std::string();
}

std::string GateText(const CGateTime& gate) {
    switch (gate.state) {
        case CGateTime::State::None:
            return "";
        case CGateTime::State::Reached:
            return CTableText::Shown(gate.time);
        case CGateTime::State::NotReached:
            return "not reached";
    }
    return "";
}

void AddDerived(std::vector<std::string>& fields, const std::optional<CDerived>& d) {
    if (!d) {
        fields.insert(fields.end(), 6, std::string());
        return;
    }
    for (const double value : {d->acceleration, d->angularAcceleration, d->torque, d->inertia,
                               d->inertiaTheory, d->differencePercent}) {
        fields.push_back(CTableText::Exact(value));
    }
}

std::vector<std::string> Fields(const CJournalRow& row, TimeSource source) {
    std::vector<std::string> fields = {std::to_string(row.run),
                                       CTableText::Shown(row.mass),
                                       CTableText::Shown(row.pulleyRadius),
                                       CTableText::Shown(row.weightRadius),
                                       Optional(row.height),
                                       CTableText::Shown(row.time),
                                       GateText(row.gate),
                                       row.IsValid() ? "yes" : "no",
                                       std::string(ReasonText(row.reason))};
    AddDerived(fields, row.Derive(source));
    fields.push_back(row.note);
    return fields;
}

std::string TabField(std::string_view text) {
    std::string field(text);
    for (char& c : field) {
        if (c == '\t' || c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return field;
}

template <typename Encode>
void AppendLine(std::string& text, const std::vector<std::string>& fields, char separator,
                std::string_view lineEnd, Encode encode) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            text += separator;
        }
        text += encode(fields[i]);
    }
    text += lineEnd;
}

template <typename Encode>
std::string Table(std::span<const CJournalRow> rows, TimeSource source, char separator,
                  std::string_view lineEnd, Encode encode) {
    std::string text;
    AppendLine(text, kHeader, separator, lineEnd, encode);
    for (const CJournalRow& row : rows) {
        AppendLine(text, Fields(row, source), separator, lineEnd, encode);
    }
    return text;
}
}  // namespace

std::string CTableText::Csv(std::span<const CJournalRow> rows, TimeSource source) {
    return Table(rows, source, ',', "\r\n", &CTableText::CsvField);
}

std::string CTableText::TabSeparated(std::span<const CJournalRow> rows, TimeSource source) {
    return Table(rows, source, '\t', "\n", &TabField);
}

std::string CTableText::CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string field = "\"";
    for (const char c : text) {
        if (c == '"') {
            field += '"';
        }
        field += c;
    }
    field += '"';
    return field;
}

std::string CTableText::Shown(double value) {
    return FormatDialogDouble(value);
}

std::string CTableText::Exact(double value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}
