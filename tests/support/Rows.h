#pragma once

#include <optional>
#include <vector>

#include "JournalRow.h"

// A row that counts, as the journal records it, with its stopwatch time.
inline CJournalRow RowOf(int run, double mass, double pulleyRadius, double weightRadius,
                         std::optional<double> height, double time) {
    CJournalRow row;
    row.run = run;
    row.mass = mass;
    row.pulleyRadius = pulleyRadius;
    row.weightRadius = weightRadius;
    row.height = height;
    row.time = time;
    return row;
}

// Rows that count, of one set-up, whose stopwatch stopped `delays` (s) after their light gate saw
// the cargo at 3 s.
inline std::vector<CJournalRow> RowsLateBy(const std::vector<double>& delays) {
    std::vector<CJournalRow> rows;
    for (const double delay : delays) {
        CJournalRow row =
            RowOf(static_cast<int>(rows.size()) + 1, 0.2, 0.02, 0.05, 0.5, 3.0 + delay);
        row.gate = {CGateTime::State::Reached, 3.0};
        rows.push_back(row);
    }
    return rows;
}
