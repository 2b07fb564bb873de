#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Derived.h"
#include "JournalRow.h"
#include "TimeSource.h"

// Repeats of one set-up: the rows that count and have derived values, with equal m, r, R and h
// (compared exactly: equal settings give equal doubles).
struct CSeries {
    double mass = 0.0;                    // m, kg
    double pulleyRadius = 0.0;            // r, m
    double weightRadius = 0.0;            // R, m
    double height = 0.0;                  // h, m
    std::vector<int> runs;                // run numbers of the repeats, in the order of the table
    double meanTime = 0.0;                // s
    std::optional<double> timeDeviation;  // sample standard deviation (n − 1), s; from 2 repeats
    std::optional<CDerived> derived;      // from the mean time

    std::size_t Count() const { return runs.size(); }

    // The series of `rows` in the order of their first run, times taken from `source`.
    static std::vector<CSeries> Group(std::span<const CJournalRow> rows, TimeSource source);
};
