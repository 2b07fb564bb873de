#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

// Numbers as the journal's window, its report and its plots show them: the digits of the C
// locale, with the decimal separator and the signs of the user's (QLocale's default), so that a
// German reads "0,57". The journal's file never takes these (TableText.h).
class CValueText {
public:
    static constexpr int kDerivedDigits = 4;  // significant digits of a derived value
    static constexpr int kRoughDigits = 2;    // of an uncertainty or a spread
    // Limits of a fitted value's rounding to its error: places either side of the point, and
    // significant digits of the value. Beyond them the value is shown as Derived.
    static constexpr int kMaxDecimals = 15;
    static constexpr int kMaxDigits = 8;

    // A setting or a time as the laboratory window showed it, with 15 significant digits, so
    // that 0.57 s stays "0.57".
    static QString Shown(double value);
    // A value computed from the readings, with kDerivedDigits significant digits.
    static QString Derived(double value);
    // An uncertainty or a spread, with kRoughDigits significant digits: all that it knows.
    static QString Rough(double value);
    // A difference in % with two decimals.
    static QString Percent(double value);
    // A reading as the laboratory window showed it (Shown) ± its standard uncertainty with two
    // significant digits, as "3.95 ± 0.07".
    static QString Reading(double value, double uncertainty);
    // A fitted value rounded where its standard error has its second significant digit, as
    // "0.812 ± 0.023"; the value alone as Derived when there is no error or it is 0; both in
    // exponent form when the error is so small that the rounding would show noise.
    static QString WithError(double value, std::optional<double> error);
    // A number written in the C locale ("-1.5e-05") with the user's locale's decimal separator,
    // signs and exponent.
    static QString InLocale(const QString& number);
    // A day as the user's locale writes it in a sentence (its long format), as "Sunday, 12 May
    // 2024" or "Sonntag, 12. Mai 2024".
    static QString Day(const QDate& day);
    // A time of day in hours and minutes as the user's locale writes it, as "14:03" or "2:03 PM".
    static QString TimeOfDay(const QTime& time);
};
