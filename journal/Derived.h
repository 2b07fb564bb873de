#pragma once

#include <optional>

// The values a student derives from one timed fall from rest over a height h, with the
// apparatus's g, 4·m0 and I0.
struct CDerived {
    double acceleration = 0.0;         // a = 2h / t², m/s²
    double angularAcceleration = 0.0;  // ε = a / r, rad/s²
    double torque = 0.0;               // M = m·r·(g − a), N·m
    double inertia = 0.0;              // I = M / ε, kg·m²
    double inertiaTheory = 0.0;        // 4·m0·R² + I0, kg·m²
    double differencePercent = 0.0;    // (I − I theory) / I theory · 100, %

    // m in kg, r, R and h in m, t in s. Nothing unless r, h and t are positive and every value is
    // a finite number: a time or a height so small that a value overflows, or that a underflows
    // to 0, gives none, so that no table, plot or file ever holds an infinity.
    static std::optional<CDerived> From(double mass, double pulleyRadius, double weightRadius,
                                        double height, double time);
};
