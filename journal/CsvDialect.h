#pragma once

// How a CSV file separates its fields and writes a decimal number's fraction.
struct CCsvDialect {
    char separator = ',';
    char decimal = '.';

    // RFC 4180 with the C locale's numbers: the journal's own file.
    static constexpr CCsvDialect Standard() { return {',', '.'}; }
    // For spreadsheets in locales whose decimal separator is the comma: semicolons between the
    // fields, commas in the numbers.
    static constexpr CCsvDialect DecimalComma() { return {';', ','}; }

    friend constexpr bool operator==(const CCsvDialect&, const CCsvDialect&) = default;
};
