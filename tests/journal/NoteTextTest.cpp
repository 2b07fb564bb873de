#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "NoteText.h"
#include "RowName.h"

namespace {

struct NoteCase {
    const char* name;
    std::string text;
    std::optional<std::size_t> fault;
    std::string cleaned;
};

// A text of a note's bound is a megabyte or more: its name says what it is.
void PrintTo(const NoteCase& c, std::ostream* os) {
    constexpr std::size_t kShown = 40;
    *os << c.name << ": ";
    if (c.text.size() <= kShown) {
        *os << testing::PrintToString(c.text);
    } else {
        *os << c.text.size() << " bytes";
    }
}

// The first fault of the text, what it becomes as a note, and that this is a note.
void ExpectNote(const NoteCase& c) {
    EXPECT_EQ(c.fault, CNoteText::FirstFault(c.text));
    EXPECT_EQ(c.cleaned, CNoteText::Cleaned(c.text));
    EXPECT_EQ(std::nullopt, CNoteText::FirstFault(CNoteText::Cleaned(c.text)));
}

const NoteCase kTextCases[] = {
    {"plain", "by eye", std::nullopt, "by eye"},
    {"tab and line breaks", "a\tb\r\nc", std::nullopt, "a\tb\r\nc"},
    {"Cyrillic and a degree sign", "\xD0\xBE\xD0\xBA 20\xC2\xB0", std::nullopt,
     "\xD0\xBE\xD0\xBA 20\xC2\xB0"},
    {"a four-byte character", "\xF0\x9F\x98\x80", std::nullopt, "\xF0\x9F\x98\x80"},
    {"NUL", std::string("a\0b", 3), 1, "a b"},
    {"escape", "a\x1b[31m", 1, "a [31m"},
    {"delete", "a\x7f", 1, "a "},
    {"a lone continuation byte", "a\x80", 1, "a\xEF\xBF\xBD"},
    {"Latin-1", "caf\xE9", 3, "caf\xEF\xBF\xBD"},
    {"cut short", "\xE2\x82", 0, "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"overlong", "\xC0\xAF", 0, "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"a surrogate", "\xED\xA0\x80", 0, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"above U+10FFFF", "\xF4\x90\x80\x80", 0, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
};

class NoteTextUtf8 : public testing::TestWithParam<NoteCase> {};

TEST_P(NoteTextUtf8, TakesUtf8TextWithTabsAndLineBreaksOnly) {
    ExpectNote(GetParam());
}

INSTANTIATE_TEST_SUITE_P(, NoteTextUtf8, testing::ValuesIn(kTextCases), RowNamed());

std::string Times(std::size_t count, const std::string& text) {
    std::string repeated;
    for (std::size_t i = 0; i < count; ++i) {
        repeated += text;
    }
    return repeated;
}

std::vector<NoteCase> BoundCases() {
    constexpr std::size_t kMax = CNoteText::kMaxCharacters;
    const std::string smile = "\xF0\x9F\x98\x80";
    return {
        {"the bound in letters", std::string(kMax, 'x'), std::nullopt, std::string(kMax, 'x')},
        {"a letter more", std::string(kMax + 1, 'x'), kMax, std::string(kMax, 'x')},
        {"the bound in four-byte characters", Times(kMax, smile), std::nullopt, Times(kMax, smile)},
        {"one more of them", Times(kMax + 1, smile), 4 * kMax, Times(kMax, smile)},
        {"a byte that is not UTF-8 as the last character",
         std::string(kMax - 1, 'x') + "\xE9" + "y", kMax - 1,
         std::string(kMax - 1, 'x') + "\xEF\xBF\xBD"},
    };
}

class NoteTextBound : public testing::TestWithParam<NoteCase> {};

// A note holds kMaxCharacters characters, of one byte or four, and no more; a longer one is cut
// after its last whole character.
TEST_P(NoteTextBound, HoldsAtMostItsBoundOfCharacters) {
    ExpectNote(GetParam());
}

INSTANTIATE_TEST_SUITE_P(, NoteTextBound, testing::ValuesIn(BoundCases()), RowNamed());

struct CharactersCase {
    const char* name;
    std::string text;
    std::size_t characters;
    std::string firstTwo;
};

void PrintTo(const CharactersCase& c, std::ostream* os) {
    *os << c.name << ": " << testing::PrintToString(c.text);
}

const CharactersCase kCharactersCases[] = {
    {"letters", "abc", 3, "ab"},
    {"two-byte and three-byte characters", "\xC3\xA9\xE2\x82\xAC!", 3, "\xC3\xA9\xE2\x82\xAC"},
    {"a character cut short counts a byte each", "\xE2\x82", 2, "\xE2\x82"},
    {"a lone continuation byte", "\x80\xC3\xA9", 2, "\x80\xC3\xA9"},
    {"empty", "", 0, ""},
};

class NoteTextCharacters : public testing::TestWithParam<CharactersCase> {};

TEST_P(NoteTextCharacters, CountsAndCutsWholeCharacters) {
    EXPECT_EQ(GetParam().characters, CNoteText::Characters(GetParam().text));
    EXPECT_EQ(GetParam().firstTwo, CNoteText::Prefix(GetParam().text, 2));
}

INSTANTIATE_TEST_SUITE_P(, NoteTextCharacters, testing::ValuesIn(kCharactersCases), RowNamed());

}  // namespace
