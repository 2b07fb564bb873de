#pragma once

#include <QString>
#include <optional>

// Numbers as the journal's window shows them, in the C locale whatever the process locale.
class CValueText {
public:
    static constexpr int kDerivedDigits = 4;  // significant digits of a derived value
    // Limits of a fitted value's rounding to its error: places either side of the point, and
    // significant digits of the value. Beyond them the value is shown as Derived.
    static constexpr int kMaxDecimals = 15;
    static constexpr int kMaxDigits = 8;

    // A setting or a time as the laboratory window showed it, with 15 significant digits, so
    // that 0.57 s stays "0.57".
    static QString Shown(double value);
    // A value computed from the readings, with kDerivedDigits significant digits.
    static QString Derived(double value);
    // A difference in % with two decimals.
    static QString Percent(double value);
    // A reading as the laboratory window showed it (Shown) ± its standard uncertainty with two
    // significant digits, as "3.95 ± 0.07".
    static QString Reading(double value, double uncertainty);
    // A fitted value rounded where its standard error has its second significant digit, as
    // "0.812 ± 0.023"; the value alone as Derived when there is no error or it is 0; both in
    // exponent form when the error is so small that the rounding would show noise.
    static QString WithError(double value, std::optional<double> error);
};
