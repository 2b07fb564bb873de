#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Where and why a journal's file was refused. Lines count from 1 as a text editor counts them
// (a line break inside a quoted field starts a new line); columns are the table's, from 1.
struct CReadError {
    int line = 0;    // 0: the file as a whole
    int column = 0;  // 0: the line as a whole
    std::string message;
    // Of the column, in a row of the table ("after note" past its last); empty elsewhere.
    std::string heading{};

    // "line 3, column 6 (t (s)): "abc" is not a number", without the place where it is 0.
    std::string Describe() const;

    // A field's text as a message shows it: its first kQuotedCharacters characters (never part of
    // one) and an ellipsis when there are more, so that a field of a million digits makes a
    // message of one line; control characters, line breaks among them, become spaces and bytes
    // that are not UTF-8 the replacement character, U+FFFD.
    static std::string Excerpt(std::string_view field);
    // The excerpt in double quotes, for text that is not a number.
    static std::string Quoted(std::string_view field);
    static constexpr std::size_t kQuotedCharacters = 40;

    friend bool operator==(const CReadError&, const CReadError&) = default;
};
