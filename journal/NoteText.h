#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// What a student's note may hold: UTF-8 text of at most kMaxCharacters characters, with tabs and
// line breaks but no other control character. The journal keeps only such notes, and its file's
// reader accepts exactly them, so that every note the journal holds comes back from its file.
//
// Characters are Unicode's code points: each well-formed UTF-8 sequence counts one, and so does
// each byte that is not part of one.
//
// Pure functions: any thread.
class CNoteText {
public:
    // A note may be long, a whole report pasted in (a million characters is some four hundred
    // pages); all the notes of one journal together hold at most kMaxCharactersInAll, so that
    // the journal's file stays within what its reader takes (JournalFormat.h). An editor that
    // counts UTF-16 code units (as QString does) holds a note of kMaxCharacters characters in at
    // most twice as many.
    static constexpr std::size_t kMaxCharacters = 1000000;
    static constexpr std::size_t kMaxCharactersInAll = 10000000;

    // The offset of the first byte that no note may hold there (a control character, a byte that
    // is not well-formed UTF-8, or the first character past kMaxCharacters), or nothing.
    static std::optional<std::size_t> FirstFault(std::string_view text);
    // `text` as a note: each control character made a space, each ill-formed UTF-8 sequence made
    // U+FFFD, the replacement character, and cut after kMaxCharacters characters.
    static std::string Cleaned(std::string_view text);

    static std::size_t Characters(std::string_view text);
    // The first `count` characters of `text`, never part of one.
    static std::string_view Prefix(std::string_view text, std::size_t count);
};
