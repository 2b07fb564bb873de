#pragma once

#include <optional>

// A measured value against what theory expects, counted in the value's standard uncertainties:
// it agrees within kWithin of them and differs beyond.
struct CAgreement {
    static constexpr double kWithin = 2.0;

    double deviations = 0.0;  // (value − expected) / u

    bool Agrees() const;

    // Nothing for an uncertainty that is not a positive finite number, or a deviation that
    // overflows.
    static std::optional<CAgreement> Of(double value, double uncertainty, double expected);
};
