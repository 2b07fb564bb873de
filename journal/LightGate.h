#pragma once

#include "GateTime.h"
#include "RunReading.h"

// A light gate at the height marker. It redoes the run's fall from rest with the apparatus's own
// numbers for the run's cargo, pulley and R (CDevice's masses, I, a and its step), in the
// laboratory's 10 ms steps and with the same double arithmetic, and takes the first step whose
// path reaches the marker.
class CLightGate {
public:
    static constexpr int kStepMs = 10;  // model time of one step, ms

    // `height` in m. State::None when the set-up cannot be redone (no cargo, a pulley other than
    // 1 or 2, an R off the slider's positions); State::NotReached when the gate time is later
    // than the run's elapsed model time.
    static CGateTime Measure(const CRunReading& reading, double height);

    // Steps enough for a fall from rest at `acceleration` (m/s², > 0) to pass `height` (m).
    static int StepBound(double acceleration, double height);
};
