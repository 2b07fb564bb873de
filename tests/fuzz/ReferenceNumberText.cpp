#include "ReferenceNumberText.h"

#include <locale.h>
#include <stdlib.h>

#include <cstdlib>
#include <regex>
#include <string>

namespace {

// Blanks and tabs, a decimal number, blanks and tabs: the whole of what is read.
const std::regex& NumberPattern() {
    static const std::regex pattern(
        R"(^[ \t]*([+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][+-]?[0-9]+)?)[ \t]*$)",
        std::regex::ECMAScript | std::regex::optimize);
    return pattern;
}

locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

}  // namespace

bool ReferenceParseDialogDouble(std::string_view text, double& value) {
    const std::string read(text.substr(0, 31));
    std::smatch match;
    if (!std::regex_match(read, match, NumberPattern())) {
        return false;
    }
    const std::string number = match[1].str();
    char* end = nullptr;
    const double result = strtod_l(number.c_str(), &end, CLocale());
    if (end != number.c_str() + number.size()) {
        std::abort();  // the pattern let through what strtod does not read: the reference is wrong
    }
    if (result == 0.0 && number.front() != '0') {
        return false;
    }
    value = result;
    return true;
}
