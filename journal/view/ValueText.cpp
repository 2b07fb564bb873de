#include "ValueText.h"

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
    return QString::number(rounded, 'f', decimals > 0 ? decimals : 0);
}
}  // namespace

// As the laboratory window's fields write it: "%.15g" in the C locale.
QString CValueText::Shown(double value) {
    return QString::fromStdString(FormatDialogDouble(value));
}

QString CValueText::Derived(double value) {
    return QString::number(value, 'g', kDerivedDigits);
}

QString CValueText::Percent(double value) {
    return Fixed(value, 2);
}

QString CValueText::Reading(double value, double uncertainty) {
    return Shown(value) + " ± " + QString::number(uncertainty, 'g', 2);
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
        return Derived(value) + " ± " + QString::number(*error, 'g', 2);
    }
    return Fixed(value, decimals) + " ± " + Fixed(*error, decimals);
}
