#pragma once

#include <array>

#include "RunReading.h"

// Readings as the laboratory window makes them at STOP, from the settings a student picks.
struct CSetUp {
    std::array<bool, 5> cargo{};  // 20, 30, 40, 50, 60 g
    int pulley = 1;
    int position = 20;  // of the R slider
    double heightCm = 100.0;
};

inline CRunReading ReadingOf(const CSetUp& setUp, int elapsedMs) {
    CRunReading reading;
    reading.cargo = setUp.cargo;
    for (int i = 0; i < 5; ++i) {
        if (setUp.cargo[static_cast<std::size_t>(i)]) {
            reading.mass = (i * 10 + 20) * 0.001 + reading.mass;
        }
    }
    reading.pulley = setUp.pulley;
    reading.pulleyRadius = setUp.pulley * 0.02;
    reading.weightRadius = (setUp.position * 0.25) / 100;
    reading.heightCm = setUp.heightCm;
    reading.heightAccepted = true;
    reading.elapsedMs = elapsedMs;
    reading.time = static_cast<double>(elapsedMs) * 0.001;
    return reading;
}

constexpr std::array<bool, 5> kAllCargo = {true, true, true, true, true};
constexpr std::array<bool, 5> kCargo20 = {true, false, false, false, false};
