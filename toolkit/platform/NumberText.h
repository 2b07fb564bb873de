#pragma once

// Numbers in dialog fields: how a double is read from a field's text and written into it, and
// the range check with its refusal texts.
//
// Implements: ParseDialogDouble, FormatDialogDouble, InDialogRange, RangeRefusalText,
// kNumberRefusalText and kRangeRefusalPattern. The refusals are marked for translation in the
// data exchange's context (Translatable.h).
//
// Pure functions of their arguments: any thread. Nothing here depends on the locale; the decimal
// separator is always the point.

#include <string>
#include <string_view>

#include "Translatable.h"

// Shown when a field's text is not a number.
constexpr std::string_view kNumberRefusalText =
    Translatable("CDataExchange", "Please enter a number.");
// Shown when a number is out of range, with the bounds in place of %1 and %2.
constexpr std::string_view kRangeRefusalPattern =
    Translatable("CDataExchange", "Please enter a number between %1 and %2.");

// Reads a double from a field's text; `value` is written only when the text is accepted.
// Only the first 31 characters are read. Leading blanks and tabs are skipped; then the longest
// decimal prefix of the form [+|-] digits [. digits] [(e|E) [+|-] digits] is taken (at least one
// mantissa digit; an exponent only with at least one digit, else it is left over); only blanks
// and tabs may follow it. No "inf", "nan", hexadecimal or decimal comma. A result equal to zero
// is refused unless the text's first non-blank character is '0', so an empty field, "-0" and
// ".0" are refused while "0" and "0.0" are accepted. A value too large for a double reads as
// plus or minus infinity and one too small as zero (or as the nearest subnormal), as strtod
// gives them; a range check then refuses an infinity, and the zero rule an underflow.
bool ParseDialogDouble(std::string_view text, double& value);

// Writes a double as "%.*g" with precision 15 would in the C locale: 0 as "0", 0.05 as "0.05",
// 1e-05 as "1e-05".
std::string FormatDialogDouble(double value);

// Whether min <= value <= max; NaN is never within.
bool InDialogRange(double value, double min, double max);

// `pattern` with the bounds in place of %1 and %2, written by FormatDialogDouble: "Please enter
// a number between <min> and <max>." for the original.
std::string RangeRefusalText(double min, double max,
                             std::string_view pattern = kRangeRefusalPattern);
