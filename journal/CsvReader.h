#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ReadError.h"

// One record of a CSV text: its fields, unquoted, and the line it starts on.
struct CCsvRecord {
    int line = 0;
    std::vector<std::string> fields;
};

// Reads a CSV text record by record as RFC 4180 has it: fields between separators, a field in
// double quotes holding anything (separators, line breaks, quotes doubled), records ending at
// CR LF or LF (the last may end without, or be followed by one empty line, as a text editor that
// ends every file with a newline saves it). A spreadsheet that saves a table pads every line with
// empty fields to its widest line: empty fields past the count that the caller takes (quoted or
// not) are that padding, and are dropped. A quote inside an unquoted field, text after a closing
// quote, a quoted field that never ends, a CR that no LF follows outside quotes (a bare CR ends
// no line in this dialect, not even at the end of the text), and a field with text past the
// caller's count are refused with their place. One record at a time, and no padding kept, so
// that a refused text costs no more memory than its longest record.
//
// Not shared between threads; the text must outlive the reader.
class CCsvReader {
public:
    enum class Status { Record, End, Error };

    CCsvReader(std::string_view text, char separator) : m_text(text), m_separator(separator) {}

    // The next record into `record`, of at most `columns` fields, without its padding;
    // Status::Error leaves the place and reason in Error(), and every later call says Error again.
    Status Next(CCsvRecord& record, std::size_t columns);
    const CReadError& Error() const { return m_error; }

private:
    bool AtEnd() const { return m_at >= m_text.size(); }
    bool AtLastEmptyLine() const;
    char Peek() const { return m_text[m_at]; }
    bool EndsField(char c) const { return c == m_separator || c == '\n' || c == '\r'; }
    bool Fail(int line, int column, std::string message);

    bool ReadField(std::string& field, int column);
    bool ReadPlain(std::string& field, int column);
    bool ReadQuoted(std::string& field, int column);
    bool ReadLineEnd(int column);

    std::string_view m_text;
    char m_separator;
    std::size_t m_at = 0;
    int m_line = 1;
    bool m_bFailed = false;
    CReadError m_error;
    std::string m_padding;  // the field being read past the caller's count
};
