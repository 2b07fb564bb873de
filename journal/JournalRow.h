#pragma once

#include <optional>
#include <string>

#include "Derived.h"
#include "GateTime.h"
#include "RowReason.h"
#include "RunReading.h"
#include "TimeSource.h"

// One recorded run: what the window showed at STOP, whether it counts, and its light gate. Its
// numbers are those the window's fields show (ShownValue.h).
struct CJournalRow {
    int run = 0;                   // 1, 2, ... in the order of recording
    double mass = 0.0;             // m, kg
    double pulleyRadius = 0.0;     // r, m
    double weightRadius = 0.0;     // R, m
    std::optional<double> height;  // h, m; only for an accepted entry above 0 within the ruler
    double time = 0.0;             // the stopwatch, s
    CGateTime gate;
    RowReason reason = RowReason::None;
    std::string note;  // the student's own remark

    // The row of `reading`, with no light gate yet.
    static CJournalRow From(int run, const CRunReading& reading, RowReason reason);

    friend bool operator==(const CJournalRow&, const CJournalRow&) = default;

    bool IsValid() const { return reason == RowReason::None; }
    // The time the analysis takes from `source`; nothing for a row that does not count, and for
    // the light gate unless it was reached.
    std::optional<double> AnalysisTime(TimeSource source) const;
    std::optional<CDerived> Derive(TimeSource source) const;
};
