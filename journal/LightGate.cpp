#include "LightGate.h"

#include <algorithm>
#include <cmath>

#include "Device.h"
#include "ShownValue.h"

CGateTime CLightGate::Measure(const CRunReading& reading, double height) {
    const int position = CDevice::PositionOfWeightRadius(reading.weightRadius);
    if (!CDevice::IsPulleyStep(reading.pulley) || position == 0) {
        return {};
    }
    const double mass = CDevice::MassOf(reading.cargo);
    if (!(mass > 0.0)) {
        return {};
    }
    const double acceleration =
        CDevice::AccelerationOf(mass, CDevice::InertiaAt(CDevice::WeightRadiusAt(position)),
                                CDevice::PulleyRadiusOf(reading.pulley));
    // A gate later than the run's end is not needed, only known to be not reached.
    const int steps =
        std::min(std::max(reading.elapsedMs, 0) / kStepMs, StepBound(acceleration, height));
    double path = 0.0;
    double velocity = 0.0;
    for (int k = 1; k <= steps; ++k) {
        CDevice::Advance(path, velocity, acceleration, kStepMs);
        if (path >= height) {
            return {CGateTime::State::Reached,
                    ShownValue(static_cast<double>(k * kStepMs) * 0.001)};
        }
    }
    return {CGateTime::State::NotReached, 0.0};
}

int CLightGate::StepBound(double acceleration, double height) {
    // From rest the explicit steps give the path a·dt²·n(n − 1)/2 after n steps, which passes
    // h once n − 1 > sqrt(2h / (a·dt²)). The 1 % and the 2 steps more cover the rounding of
    // thousands of additions many times over. For the slowest set-up (20 g on the small step,
    // R = 0.25 m: a = 0.00145 m/s²) and h = 1.5 m that is 4594 steps.
    const double dt = kStepMs * 0.001;
    const double steps = std::sqrt(2.0 * height / (acceleration * dt * dt));
    return static_cast<int>(std::ceil(1.01 * steps)) + 2;
}
