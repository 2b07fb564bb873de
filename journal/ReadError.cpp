/*
 * Builds the texts that say where and why a file was refused: Describe puts the place before the
 * message, and Excerpt and Quoted make a field's text fit to stand in one.
 */
#include "ReadError.h"

#include <algorithm>

#include "NoteText.h"

std::string CReadError::Describe() const {
    std::string place;
    if (line > 0) {
        place = "line " + std::to_string(line);
        if (column > 0) {
            place += ", column " + std::to_string(column);
            if (!heading.empty()) {
                place += " (" + heading + ")";
            }
        }
        place += ": ";
    }
    return place + message;
}

std::string CReadError::Excerpt(std::string_view field) {
    const std::string_view prefix = CNoteText::Prefix(field, kQuotedCharacters);
    std::string shown = CNoteText::Cleaned(prefix);
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; },
        ' ');
    constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // U+2026, in UTF-8
    // The uncleaned prefix is compared, since cleaning can lengthen the text: a bad byte becomes
    // three.
    return shown + (prefix.size() < field.size() ? std::string(kEllipsis) : "");
}

std::string CReadError::Quoted(std::string_view field) {
    return "\"" + Excerpt(field) + "\"";
}
