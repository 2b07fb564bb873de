#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "NoteText.h"

namespace {

TEST(NoteText, TakesUtf8TextWithTabsAndLineBreaksOnly) {
    const struct {
        const char* name;
        std::string text;
        std::optional<std::size_t> fault;
        std::string cleaned;
    } cases[] = {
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
        {"above U+10FFFF", "\xF4\x90\x80\x80", 0,
         "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.fault, CNoteText::FirstFault(c.text)) << c.name;
        EXPECT_EQ(c.cleaned, CNoteText::Cleaned(c.text)) << c.name;
        EXPECT_EQ(std::nullopt, CNoteText::FirstFault(CNoteText::Cleaned(c.text))) << c.name;
    }
}

}  // namespace
