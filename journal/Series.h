#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Derived.h"
#include "DerivedUncertainty.h"
#include "JournalRow.h"
#include "TimeSource.h"

// Repeats of one set-up: the rows that count and have derived values, with equal m, r, R and h
// (compared exactly: equal settings give equal doubles).
//
// The mean time's standard uncertainty combines the repeats' spread with the runs' own
// uncertainty (Uncertainty.h): u(mean t)² = (s² + random²) / n + fixed², where s is the sample
// deviation (0 for a single run). Repeating reduces what differs from run to run, the spread and
// the random part, but not what every repeat has alike. For the stopwatch s and the random part
// are two estimates of the same reaction's spread, so the sum errs on the safe side (by about √2
// where they agree), and a series of equal times (s = 0) still keeps its runs' uncertainty. u(h)
// is the runs', one marker for all.
struct CSeries {
    double mass = 0.0;                    // m, kg
    double pulleyRadius = 0.0;            // r, m
    double weightRadius = 0.0;            // R, m
    double height = 0.0;                  // h, m
    std::vector<int> runs;                // run numbers of the repeats, in the order of the table
    double meanTime = 0.0;                // s
    std::optional<double> timeDeviation;  // sample standard deviation (n − 1), s; from 2 repeats
    double timeUncertainty = 0.0;         // u(mean t), s
    std::optional<CDerived> derived;      // from the mean time
    // Of the derived values, from u(mean t) and u(h); with them, unless a value overflows.
    std::optional<CDerivedUncertainty> uncertainty;

    std::size_t Count() const { return runs.size(); }

    // The series of `rows` in the order of their first run, times taken from `source`, their
    // uncertainties from that source's (CUncertainty::Time, with the delays of `rows`).
    static std::vector<CSeries> Group(std::span<const CJournalRow> rows, TimeSource source);
};
