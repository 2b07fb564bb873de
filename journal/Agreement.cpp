/*
 * Turns a measurement and its expected value into a signed count of uncertainties, and judges it
 * by its size.
 */
#include "Agreement.h"

#include <cmath>

bool CAgreement::Agrees() const {
    return std::abs(deviations) <= kWithin;
}

std::optional<CAgreement> CAgreement::Of(double value, double uncertainty, double expected) {
    // The negated comparison refuses NaN too.
    if (!(uncertainty > 0.0) || !std::isfinite(uncertainty)) {
        return std::nullopt;
    }
    // 10 against 7 with an uncertainty of 2 gives 1.5, which agrees.
    const double deviations = (value - expected) / uncertainty;
    if (!std::isfinite(deviations)) {
        return std::nullopt;
    }
    return CAgreement{deviations};
}
