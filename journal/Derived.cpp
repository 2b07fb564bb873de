#include "Derived.h"

#include "Device.h"

std::optional<CDerived> CDerived::From(double mass, double pulleyRadius, double weightRadius,
                                       double height, double time) {
    if (!(pulleyRadius > 0.0) || !(height > 0.0) || !(time > 0.0)) {
        return std::nullopt;
    }
    CDerived d;
    d.acceleration = 2.0 * height / (time * time);
    d.angularAcceleration = d.acceleration / pulleyRadius;
    d.torque = mass * pulleyRadius * (CDevice::kGravity - d.acceleration);
    d.inertia = d.torque / d.angularAcceleration;
    d.inertiaTheory = CDevice::InertiaAt(weightRadius);
    d.differencePercent = (d.inertia - d.inertiaTheory) / d.inertiaTheory * 100.0;
    return d;
}
