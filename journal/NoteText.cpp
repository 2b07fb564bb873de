/*
 * Checks, repairs, counts and cuts note text by walking it one character at a time. SequenceLength
 * decides what a character is, giving 0 for a byte that starts no well-formed sequence, and the
 * public functions differ in what they do then: FirstFault stops, Cleaned puts in a replacement,
 * and counting and cutting take the byte as one character. Because they all step alike, FirstFault
 * finds nothing in what Cleaned returns.
 */
#include "NoteText.h"

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

bool IsAllowedControl(unsigned char c) {
    return c == '\t' || c == '\n' || c == '\r';
}

bool IsControl(unsigned char c) {
    return (c < 0x20 && !IsAllowedControl(c)) || c == 0x7F;
}

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at `at` (Unicode's table 3-7: no overlong forms,
// no surrogates, nothing above U+10FFFF), or 0.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;  // bounds of the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The second byte's range narrows with the lead: ED A0 80 would be the surrogate U+D800,
        // but A0 is above 9F, so it gives 0.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The size is tested first, so that byte(1) is not read past the end: E2 82 at the end of a
    // text needs 3 bytes, has 2 and gives 0.
    if (at + length > text.size() || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsContinuation(byte(i))) {
            return 0;
        }
    }
    return length;
}

// The length of the character at `at`: its well-formed sequence, or the one byte that is none.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    const std::size_t length = SequenceLength(text, at);
    return length == 0 ? 1 : length;
}

}  // namespace

std::optional<std::size_t> CNoteText::FirstFault(std::string_view text) {
    std::size_t at = 0;
    for (std::size_t characters = 0; at < text.size(); ++characters) {
        const std::size_t length = SequenceLength(text, at);
        // A text of exactly kMaxCharacters ends the loop before this test; one character more is
        // reported at its own offset.
        if (length == 0 || IsControl(static_cast<unsigned char>(text[at])) ||
            characters == kMaxCharacters) {
            return at;
        }
        at += length;
    }
    return std::nullopt;
}

std::string CNoteText::Cleaned(std::string_view text) {
    // Cutting first is enough to keep the limit, since each step below turns one character into
    // one, even where a bad byte grows to three bytes.
    text = Prefix(text, kMaxCharacters);
    std::string cleaned;
    cleaned.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = SequenceLength(text, at);
        if (length == 0) {
            cleaned += kReplacement;
            ++at;
        } else if (IsControl(static_cast<unsigned char>(text[at]))) {
            cleaned += ' ';
            ++at;
        } else {
            cleaned += text.substr(at, length);
            at += length;
        }
    }
    return cleaned;
}

std::size_t CNoteText::Characters(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); at += CharacterLength(text, at)) {
        ++characters;
    }
    return characters;
}

std::string_view CNoteText::Prefix(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t characters = 0; at < text.size() && characters < count; ++characters) {
        at += CharacterLength(text, at);
    }
    return text.substr(0, at);
}
