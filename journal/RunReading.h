#pragma once

#include <array>

// What the laboratory window shows when STOP ends a run: the set-up of the apparatus and the
// stopwatch. The cargo flags, the pulley step and R together redo the motion exactly.
struct CRunReading {
    double mass = 0.0;            // m, total of the selected cargo weights, kg
    std::array<bool, 5> cargo{};  // selected cargo weights, index 0..4 = 20..60 g
    int pulley = 1;               // active pulley step: 1 = small, 2 = big
    double pulleyRadius = 0.02;   // r, m
    double weightRadius = 0.05;   // R, distance of the rod weights from the axis, m
    double heightCm = 0.0;        // h, the last accepted height of the marker, cm
    bool heightAccepted = true;   // false while the h field holds a refused entry
    double time = 0.0;            // the time field, s
    int elapsedMs = 0;            // model time of the run, ms
};
