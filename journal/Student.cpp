/*
 * Cleans and checks the student's texts by the rules for notes, made stricter by refusing tabs and
 * line breaks. Both functions look only at the first kMaxCharacters characters.
 */
#include "Student.h"

#include <algorithm>

#include "NoteText.h"

namespace {
// What a note may hold but a line may not.
constexpr std::string_view kLineBreaks = "\t\r\n";
}  // namespace

std::string CStudent::Cleaned(std::string_view text) {
    std::string cleaned = CNoteText::Cleaned(CNoteText::Prefix(text, kMaxCharacters));
    std::replace_if(
        cleaned.begin(), cleaned.end(),
        [](char c) { return kLineBreaks.find(c) != std::string_view::npos; }, ' ');
    return cleaned;
}

std::optional<std::size_t> CStudent::FirstFault(std::string_view text) {
    const std::string_view allowed = CNoteText::Prefix(text, kMaxCharacters);
    std::optional<std::size_t> fault = CNoteText::FirstFault(allowed);
    // A line break counts only if it comes before the fault already found, so the earliest offset
    // wins.
    if (const std::size_t at = allowed.find_first_of(kLineBreaks);
        at != std::string_view::npos && (!fault || at < *fault)) {
        fault = at;
    }
    // Excess length is reported last, at the first byte past the limit, because a fault within the
    // limit lies before it.
    if (!fault && allowed.size() < text.size()) {
        fault = allowed.size();
    }
    return fault;
}
