#pragma once

#include <optional>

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
