#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// What a student's note may hold: UTF-8 text, with tabs and line breaks but no other control
// character. The journal keeps only such notes, and its file's reader accepts exactly them, so
// that every note the journal holds comes back from its file.
//
// Pure functions: any thread.
class CNoteText {
public:
    // The offset of the first byte that is not part of such text (a control character, or a
    // byte that is not well-formed UTF-8), or nothing.
    static std::optional<std::size_t> FirstFault(std::string_view text);
    // `text` with each control character made a space and each ill-formed UTF-8 sequence made
    // U+FFFD, the replacement character.
    static std::string Cleaned(std::string_view text);
};
