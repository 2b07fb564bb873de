#pragma once

// Which time the analysis takes for a row.
enum class TimeSource {
    Stopwatch,  // the time field at STOP
    LightGate,  // the model time at which the fall first reached the marker
};
