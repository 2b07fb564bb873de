#include "ValueText.h"

#include <QLocale>
#include <cmath>

#include "NumberText.h"

namespace {
// `value` with `decimals` places (negative: rounded to tens, hundreds, ...), never "-0".
QString Fixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale) / scale;
    if (rounded == 0.0) {
        rounded = 0.0;
    }
    return CValueText::InLocale(QString::number(rounded, 'f', decimals > 0 ? decimals : 0));
}

QString Significant(double value, int digits) {
    return CValueText::InLocale(QString::number(value, 'g', digits));
}
}  // namespace

// The digits are the C locale's, so that every locale shows the same digits of a number; only
// its signs are the user's. No group separators: a table's column of numbers reads better
// without them, and "1.234" would be a thousand in German and a little more than one in English.
QString CValueText::InLocale(const QString& number) {
    const QLocale locale;
    QString shown;
    shown.reserve(number.size());
    for (const QChar c : number) {
        if (c == QLatin1Char('.')) {
            shown += locale.decimalPoint();
        } else if (c == QLatin1Char('-')) {
            shown += locale.negativeSign();
        } else if (c == QLatin1Char('+')) {
            shown += locale.positiveSign();
        } else if (c == QLatin1Char('e')) {
            shown += locale.exponential();
        } else {
            shown += c;
        }
    }
    return shown;
}

// As the laboratory window's fields write it: "%.15g", with the user's decimal separator.
QString CValueText::Shown(double value) {
    return InLocale(QString::fromStdString(FormatDialogDouble(value)));
}

QString CValueText::Derived(double value) {
    return Significant(value, kDerivedDigits);
}

QString CValueText::Rough(double value) {
    return Significant(value, kRoughDigits);
}

QString CValueText::Percent(double value) {
    return Fixed(value, 2);
}

QString CValueText::Reading(double value, double uncertainty) {
    return Shown(value) + " ± " + Rough(uncertainty);
}

QString CValueText::WithError(double value, std::optional<double> error) {
    if (!error || !(*error > 0.0) || !std::isfinite(*error) || !std::isfinite(value)) {
        return Derived(value);
    }
    const int decimals = 1 - static_cast<int>(std::floor(std::log10(*error)));
    const int integerDigits =
        value != 0.0 ? static_cast<int>(std::floor(std::log10(std::abs(value)))) + 1 : 1;
    if (decimals > kMaxDecimals || decimals < -kMaxDecimals ||
        decimals + integerDigits > kMaxDigits) {
        return Derived(value) + " ± " + Rough(*error);
    }
    return Fixed(value, decimals) + " ± " + Fixed(*error, decimals);
}

QString CValueText::Day(const QDate& day) {
    return QLocale().toString(day, QLocale::LongFormat);
}

// The C locale's short format has the seconds too, more than a person reads from a clock.
QString CValueText::TimeOfDay(const QTime& time) {
    const QLocale locale;
    return locale.language() == QLocale::C ? time.toString(QStringLiteral("HH:mm"))
                                           : locale.toString(time, QLocale::ShortFormat);
}
