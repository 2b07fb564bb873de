#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Whose work the journal is, as a report that a teacher grades names it: the student's name and
// class. Each is one line of UTF-8 text of at most kMaxCharacters characters, with no control
// character, not even a tab or a line break: the journal keeps only such texts and its file's
// reader takes exactly them, so that whatever the journal holds comes back from its file.
//
// Pure functions: any thread.
struct CStudent {
    // Room for a group's names in full ("Ann Smith, Bob Jones, Carla Diaz and Dmitri Ivanov" is
    // 51) and a school's longest class names, and still one line under the report's title.
    static constexpr std::size_t kMaxCharacters = 120;

    std::string name;
    std::string group;  // the class: a word that C++ keeps for itself

    friend bool operator==(const CStudent&, const CStudent&) = default;

    // `text` as either field: each control character (tabs and line breaks among them) made a
    // space, each ill-formed UTF-8 sequence U+FFFD, and cut after kMaxCharacters characters.
    static std::string Cleaned(std::string_view text);
    // The offset of the first byte that neither field may hold there, or nothing.
    static std::optional<std::size_t> FirstFault(std::string_view text);
};
