#include "NumberText.h"

#include <charconv>
#include <cstddef>
#include <limits>
#include <system_error>
#include <utility>

namespace {

// The classic field reader looks at no more characters than this.
constexpr std::size_t kReadLength = 31;

// The pieces of a decimal number found at the start of a text.
struct NumberScan {
    std::size_t end = 0;    // one past the last character of the number
    bool negative = false;  // a leading '-'
    bool negativeExponent = false;
    bool valid = false;  // at least one mantissa digit
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at])) {
        ++at;
    }
    return at;
}

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && IsBlank(text[at])) {
        ++at;
    }
    return at;
}

// Scans [+|-] digits [. digits] at the start of `text`.
NumberScan ScanMantissa(std::string_view text) {
    NumberScan scan;
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        scan.negative = text[at] == '-';
        ++at;
    }
    scan.end = SkipDigits(text, at);
    std::size_t digits = scan.end - at;
    if (scan.end < text.size() && text[scan.end] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, scan.end + 1);
        digits += fractionEnd - (scan.end + 1);
        scan.end = fractionEnd;
    }
    scan.valid = digits > 0;
    return scan;
}

// Extends `scan` by an exponent (e|E) [+|-] digits, if one with at least one digit follows.
void ScanExponent(std::string_view text, NumberScan& scan) {
    if (scan.end >= text.size() || (text[scan.end] != 'e' && text[scan.end] != 'E')) {
        return;
    }
    std::size_t at = scan.end + 1;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    const std::size_t end = SkipDigits(text, at);
    if (end > at) {
        scan.end = end;
        scan.negativeExponent = negative;
    }
}

// Scans the longest decimal number at the start of `text`, its sign included.
NumberScan ScanNumber(std::string_view text) {
    NumberScan scan = ScanMantissa(text);
    if (scan.valid) {
        ScanExponent(text, scan);
    }
    return scan;
}

// Converts an unsigned decimal number already checked by ScanNumber.
bool ConvertMagnitude(std::string_view digits, bool negativeExponent, double& magnitude) {
    const char* const last = digits.data() + digits.size();
    const auto [end, error] =
        std::from_chars(digits.data(), last, magnitude, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // from_chars leaves the value alone where strtod would give infinity or zero. Within 31
        // characters neither the mantissa's digits nor its leading zeros can reach the limits
        // of a double (10^308, 10^-324), so the exponent's sign says which of the two it is.
        magnitude = negativeExponent ? 0.0 : std::numeric_limits<double>::infinity();
        return true;
    }
    return error == std::errc() && end == last;
}

}  // namespace

bool ParseDialogDouble(std::string_view text, double& value) {
    const std::string_view read = text.substr(0, kReadLength);
    const std::size_t start = SkipBlanks(read, 0);
    const std::string_view number = read.substr(start);
    const NumberScan scan = ScanNumber(number);
    if (!scan.valid || SkipBlanks(number, scan.end) != number.size()) {
        return false;
    }
    // from_chars takes no '+' sign, so the sign is applied here.
    const std::size_t signLength = (number[0] == '+' || number[0] == '-') ? 1 : 0;
    const std::string_view digits = number.substr(signLength, scan.end - signLength);
    double magnitude = 0.0;
    if (!ConvertMagnitude(digits, scan.negativeExponent, magnitude)) {
        return false;
    }
    if (magnitude == 0.0 && number[0] != '0') {
        return false;
    }
    value = scan.negative ? -magnitude : magnitude;
    return true;
}

std::string FormatDialogDouble(double value) {
    // std::to_chars with a precision writes exactly as printf's %.*g in the C locale.
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
}

bool InDialogRange(double value, double min, double max) {
    return min <= value && value <= max;
}

std::string RangeRefusalText(double min, double max, std::string_view pattern) {
    std::string text(pattern);
    for (const auto& [placeholder, bound] : {std::pair{"%1", min}, std::pair{"%2", max}}) {
        if (const std::size_t at = text.find(placeholder); at != std::string::npos) {
            text.replace(at, 2, FormatDialogDouble(bound));
        }
    }
    return text;
}
