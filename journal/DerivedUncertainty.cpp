/*
 * Propagates the uncertainties of time and height into the acceleration, and from there into every
 * other value. Nothing is checked on entry: a division by zero shows up as an infinity or NaN,
 * which AllFinite turns into no result.
 */
#include "DerivedUncertainty.h"

#include <cmath>

#include "Device.h"

namespace {
bool AllFinite(const CDerivedUncertainty& u) {
    for (const double value : {u.time, u.height, u.acceleration, u.angularAcceleration, u.torque,
                               u.inertia, u.differencePercent}) {
        if (!std::isfinite(value)) {
            return false;
        }
    }
    return true;
}
}  // namespace

std::optional<CDerivedUncertainty> CDerivedUncertainty::Of(const CDerived& derived, double mass,
                                                           double pulleyRadius, double height,
                                                           double time, double timeUncertainty,
                                                           double heightUncertainty) {
    const double a = derived.acceleration;
    CDerivedUncertainty u;
    u.time = timeUncertainty;
    u.height = heightUncertainty;
    // Relative errors add in quadrature, time's doubled because it is squared. For h = 1 ± 0.03
    // and t = 2 ± 0.04 they are 0.03 and 0.04, together 0.05, so a = 0.5 gets 0.025.
    u.acceleration = a * std::hypot(heightUncertainty / height, 2.0 * timeUncertainty / time);
    u.angularAcceleration = u.acceleration / pulleyRadius;
    // Torque falls as the acceleration rises, but an uncertainty is a size, so the derivative's
    // minus sign is left out.
    u.torque = mass * pulleyRadius * u.acceleration;
    u.inertia = mass * pulleyRadius * pulleyRadius * CDevice::kGravity * u.acceleration / (a * a);
    // The theoretical inertia counts as exact.
    u.differencePercent = u.inertia / derived.inertiaTheory * 100.0;
    if (!AllFinite(u)) {
        return std::nullopt;
    }
    return u;
}
