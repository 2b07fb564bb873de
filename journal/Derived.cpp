/*
 * Computes the chain from fall time to moment of inertia and its difference from theory, each step
 * using the one before. Inputs are checked first and results once at the end, so the steps between
 * need no checks.
 */
#include "Derived.h"

#include <cmath>

#include "Device.h"

namespace {
bool AllFinite(const CDerived& d) {
    for (const double value : {d.acceleration, d.angularAcceleration, d.torque, d.inertia,
                               d.inertiaTheory, d.differencePercent}) {
        if (!std::isfinite(value)) {
            return false;
        }
    }
    return true;
}
}  // namespace

std::optional<CDerived> CDerived::From(double mass, double pulleyRadius, double weightRadius,
                                       double height, double time) {
    // Negated so that NaN fails as well. Mass and weightRadius are not tested here; a NaN in the
    // mass shows up in the results.
    if (!(pulleyRadius > 0.0) || !(height > 0.0) || !(time > 0.0)) {
        return std::nullopt;
    }
    CDerived d;
    // A height of 1 and a time of 2 give 0.5; with a pulley radius of 0.25 the angular
    // acceleration is 2. If time * time underflows to 0, the infinity is caught by AllFinite.
    d.acceleration = 2.0 * height / (time * time);
    d.angularAcceleration = d.acceleration / pulleyRadius;
    d.torque = mass * pulleyRadius * (CDevice::kGravity - d.acceleration);
    d.inertia = d.torque / d.angularAcceleration;
    d.inertiaTheory = CDevice::InertiaAt(weightRadius);
    d.differencePercent = (d.inertia - d.inertiaTheory) / d.inertiaTheory * 100.0;
    if (!AllFinite(d)) {
        return std::nullopt;
    }
    return d;
}
