#pragma once

#include <optional>

#include "Derived.h"

// The standard uncertainties of the values derived from one time (Derived.h), by first-order
// propagation of u(t) and u(h), m, r, R and g being exact. a = 2h / t² gives
// u(a) = a · √((u(h) / h)² + (2 · u(t) / t)²). ε, M and I are functions of a alone, so each has
// u(a) times its derivative: u(ε) = u(a) / r, u(M) = m · r · u(a) and, as I = m · r² · (g / a − 1),
// u(I) = m · r² · g · u(a) / a². I is not M / ε with independent errors: both come from the same
// a, and their errors partly cancel.
struct CDerivedUncertainty {
    double time = 0.0;                 // u(t), s
    double height = 0.0;               // u(h), m
    double acceleration = 0.0;         // u(a), m/s²
    double angularAcceleration = 0.0;  // u(ε), rad/s²
    double torque = 0.0;               // u(M), N·m
    double inertia = 0.0;              // u(I), kg·m²
    double differencePercent = 0.0;    // u(I) / I theory · 100, %

    // `derived` is of the same m, r, h and t (s), `timeUncertainty` and `heightUncertainty` are
    // u(t) in s and u(h) in m. Nothing unless every value is a finite number.
    static std::optional<CDerivedUncertainty> Of(const CDerived& derived, double mass,
                                                 double pulleyRadius, double height, double time,
                                                 double timeUncertainty, double heightUncertainty);

    friend bool operator==(const CDerivedUncertainty&, const CDerivedUncertainty&) = default;
};
