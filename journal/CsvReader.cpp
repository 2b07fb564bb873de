/*
 * Walks the text once with a single position, m_at, and a line count for error places. Next reads
 * fields until a line end or the end of the text; the field readers stop on the character that
 * ends the field and leave it for Next to judge. A failure is recorded by Fail and passed up as
 * false, and it is final.
 */
#include "CsvReader.h"

#include <utility>

CCsvReader::Status CCsvReader::Next(CCsvRecord& record, std::size_t columns) {
    record.fields.clear();
    record.line = m_line;
    if (m_bFailed) {
        return Status::Error;
    }
    if (AtEnd() || AtLastEmptyLine()) {
        return Status::End;
    }
    for (int column = 1;; ++column) {
        // Kept from before the read, because a quoted field may span lines and move m_line.
        const int line = m_line;
        // With columns = 2, "a,b,," gives two fields and drops two empty ones, while "a,b,,x"
        // fails at column 4.
        const bool kept = record.fields.size() < columns;
        std::string& field = kept ? record.fields.emplace_back() : m_padding;
        if (!ReadField(field, column)) {
            return Status::Error;
        }
        if (!kept && !field.empty()) {
            Fail(line, column,
                 "more than " + std::to_string(columns) + " columns (a field that holds \"" +
                     std::string(1, m_separator) + "\" goes in double quotes)");
            return Status::Error;
        }
        if (AtEnd()) {
            return Status::Record;
        }
        // ReadField stops only at a separator, a CR, an LF or the end, so what remains here is a
        // line end.
        if (Peek() != m_separator) {
            return ReadLineEnd(column) ? Status::Record : Status::Error;
        }
        // After a trailing separator the loop runs once more, so "a," gives two fields, the second
        // empty.
        ++m_at;
    }
}

// After a line end, nothing but one more: the empty last line that a text editor's newline at the
// end of the file leaves.
bool CCsvReader::AtLastEmptyLine() const {
    const std::string_view rest = m_text.substr(m_at);
    // m_at > 0 makes a text of just "\n" one record with an empty field, not an end. The position
    // stays put, so later calls say End again.
    return m_at > 0 && (rest == "\n" || rest == "\r\n");
}

// Returns false so that a reader can fail and return in one statement.
bool CCsvReader::Fail(int line, int column, std::string message) {
    m_bFailed = true;
    m_error = {line, column, std::move(message)};
    return false;
}

bool CCsvReader::ReadField(std::string& field, int column) {
    field.clear();
    return !AtEnd() && Peek() == '"' ? ReadQuoted(field, column) : ReadPlain(field, column);
}

// Up to the separator, a line end or the end of the text.
bool CCsvReader::ReadPlain(std::string& field, int column) {
    const std::size_t start = m_at;
    while (!AtEnd() && !EndsField(Peek())) {
        if (Peek() == '"') {
            return Fail(m_line, column, "a quote inside a field that does not start with one");
        }
        ++m_at;
    }
    field.assign(m_text.substr(start, m_at - start));
    return true;
}

bool CCsvReader::ReadQuoted(std::string& field, int column) {
    const int startLine = m_line;
    ++m_at;
    while (true) {
        if (AtEnd()) {
            // Reported where the field opened, as the text's end would not show which quote is
            // unmatched.
            return Fail(startLine, column, "a quoted field that never ends");
        }
        const char c = Peek();
        ++m_at;
        if (c == '"') {
            // A quote followed by another is one quote of content: "a""b" in quotes reads as a"b.
            // A lone quote closes the field.
            if (AtEnd() || Peek() != '"') {
                break;
            }
            ++m_at;
        } else if (c == '\n') {
            ++m_line;
        }
        field += c;
    }
    if (!AtEnd() && !EndsField(Peek())) {
        return Fail(m_line, column, "text after the closing quote of a field");
    }
    return true;
}

// At a CR or an LF that ends the record.
bool CCsvReader::ReadLineEnd(int column) {
    if (Peek() == '\r') {
        ++m_at;
        if (AtEnd() || Peek() != '\n') {
            return Fail(m_line, column, "a CR that no LF follows, outside quotes");
        }
    }
    ++m_at;
    ++m_line;
    return true;
}
