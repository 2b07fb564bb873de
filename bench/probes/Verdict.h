#pragma once

// How every probe marks a figure against its goal, so that a missed goal stands out in a log.
inline const char* Verdict(bool met) {
    return met ? "goal met" : "GOAL MISSED";
}
